// SPDX-FileCopyrightText: 2026 Tarvek Geliştiricileri
// SPDX-License-Identifier: GPL-3.0-or-later
// The answer key of a fraction sheet as printed: every answer legible in its
// cells, after its "=", with its fraction bars, nothing covered or cut.

#include <gtest/gtest.h>

#include <QColor>
#include <QImage>
#include <filesystem>
#include <string>
#include <vector>

#include "fraction/fraction_generators.h"
#include "fraction/fraction_key_page.h"
#include "fraction/fraction_page.h"
#include "ground/random_source.h"
#include "page/page_output.h"
#include "tests/page/pdf_tools.h"

namespace tarvek {
namespace {

using testing::PdfWord;
using testing::TenthsToPoints;

// The fraction page's left and top margins, 0.1 mm.
constexpr double kMarginLeft = 20, kMarginTop = 50;
constexpr double kTolerance = 0.5;  // points
constexpr int kImageDpi = 300;

struct Key {
    std::string name;
    FractionProblemStore store;
};

void PrintTo(const Key& key, std::ostream* os) { *os << key.name; }

Key Generated(const char* name, FractionGenerator generator, std::uint32_t seed) {
    Key key{name, {}};
    RandomSource random;
    random.SeedRand(seed);
    generator(random, key.store);
    return key;
}

// 4 5/6 x 4 5/6 = 841/36 = 23 13/36 in every place: the widest answer.
Key Widest() {
    Key key{"widest", {}};
    for (int k = 1; k <= kFractionProblemCount; ++k) {
        key.store.Whole1[k] = "4";
        key.store.Numerator1[k] = "5";
        key.store.Denominator1[k] = "6";
        key.store.OperatorText[k] = "x 4";
        key.store.Numerator2[k] = "5";
        key.store.Denominator2[k] = "6";
    }
    return key;
}

struct Points {
    double left, top, right, bottom;
};

Points InPoints(const Box& b) {
    return {TenthsToPoints(kMarginLeft + b.left), TenthsToPoints(kMarginTop + b.top),
            TenthsToPoints(kMarginLeft + b.left + b.width), TenthsToPoints(kMarginTop + b.top + b.height)};
}

double MidX(const PdfWord& w) { return (w.xMin + w.xMax) / 2; }
double MidY(const PdfWord& w) { return (w.yMin + w.yMax) / 2; }

bool Inside(const PdfWord& w, const Points& p) {
    return MidX(w) >= p.left && MidX(w) <= p.right && MidY(w) >= p.top && MidY(w) <= p.bottom;
}

// Whether ink shows inside a word's box on the drawn sheet: no later
// element covers it.
bool InkInside(const QImage& image, const PdfWord& word) {
    const double scale = kImageDpi / 72.0;
    for (int y = static_cast<int>(word.yMin * scale); y <= static_cast<int>(word.yMax * scale); ++y) {
        for (int x = static_cast<int>(word.xMin * scale); x <= static_cast<int>(word.xMax * scale); ++x) {
            if (image.valid(x, y) && qGray(image.pixel(x, y)) < 100) return true;
        }
    }
    return false;
}

bool Dark(const QImage& image, double xTenths, double yTenths) {
    const double perTenth = kImageDpi / 254.0;
    return qGray(image.pixel(static_cast<int>((kMarginLeft + xTenths) * perTenth),
                             static_cast<int>((kMarginTop + yTenths) * perTenth))) < 96;
}

class FractionKeyRender : public ::testing::TestWithParam<Key> {};

TEST_P(FractionKeyRender, EveryAnswerShowsInItsCellsWithItsBars) {
    const Key& fixture = GetParam();
    WorksheetPage sheet = MakeFractionPage();
    FillFractionPage(sheet, fixture.store);
    const WorksheetPage key = MakeFractionKeyPage(sheet, fixture.store, "Ali Yılmaz");

    const std::filesystem::path pdf = testing::FreshFolder("fraction-key-" + fixture.name) / "key.pdf";
    WritePagePdf(key, pdf.string());
    const std::vector<PdfWord> words = testing::PdfWords(pdf);
    const QImage image = RenderPageImage(key, kImageDpi);

    for (int k = 1; k <= kFractionProblemCount; ++k) {
        SCOPED_TRACE("problem " + std::to_string(k));
        // The answer's region: from the "=" to the end of its room, over the
        // problem's three lines.
        const Box equals = key.Element(FractionCellName(7 * k)).box;
        const Box numerator = key.Element(FractionCellName(7 * k - 6)).box;
        const Box denominator = key.Element(FractionCellName(7 * k - 5)).box;
        const double end = k % 2 == 1 ? key.Element(FractionCellName(7 * (k + 1) - 4)).box.left : key.BandWidth();
        const Points region = InPoints(Box{equals.left + equals.width, numerator.top, end - equals.left - equals.width,
                                           denominator.top + denominator.height - numerator.top});
        int inRegion = 0;
        for (const PdfWord& w : words) inRegion += Inside(w, region);

        int cells = 0;
        double barBelow = -1;  // points; the bar of the numerator just read
        for (int n = 1; key.Has(FractionAnswerCellName(k, n)); ++n, ++cells) {
            const PageElement& e = key.Element(FractionAnswerCellName(k, n));
            const PageTextCell& cell = std::get<PageTextCell>(e.body);
            SCOPED_TRACE(e.name + " \"" + cell.text + "\"");
            const Points box = InPoints(e.box);
            std::vector<PdfWord> in;
            for (const PdfWord& w : words) {
                if (Inside(w, box)) in.push_back(w);
            }
            ASSERT_EQ(in.size(), 1u);
            EXPECT_EQ(in[0].text, cell.text);
            // The whole word inside its cell, side to side, and not covered.
            EXPECT_GE(in[0].xMin, box.left - kTolerance);
            EXPECT_LE(in[0].xMax, box.right + kTolerance);
            EXPECT_TRUE(InkInside(image, in[0]));
            if (barBelow >= 0) {
                EXPECT_GT(MidY(in[0]), barBelow) << "a denominator under its bar";
            }
            barBelow = -1;
            if (cell.frame.bottom) {
                // The bar: dark all along the cell's bottom, one point thick,
                // the numerator over it.
                const double barY = e.box.top + e.box.height - 254.0 / 72.0 / 2;
                int dark = 0, samples = 0;
                for (double x = e.box.left + 2; x <= e.box.left + e.box.width - 2; x += 1.0, ++samples) {
                    dark += Dark(image, x, barY);
                }
                EXPECT_EQ(dark, samples);
                barBelow = box.bottom;
                EXPECT_LT(MidY(in[0]), barBelow);
            }
        }
        EXPECT_GT(cells, 0);
        EXPECT_EQ(inRegion, cells) << "the answer region holds only the answer";
    }
    std::filesystem::remove_all(pdf.parent_path());
}

INSTANTIATE_TEST_SUITE_P(FractionKey, FractionKeyRender,
                         ::testing::Values(Widest(), Generated("mul-mixed", GenerateMulMixed, 2008),
                                           Generated("div-mixed", GenerateDivMixed, 2008),
                                           Generated("add-mixed-multiple", GenerateAddMixedMultiple, 9),
                                           Generated("sub-mixed-different", GenerateSubMixedDifferent, 2008),
                                           Generated("add-simple-equal", GenerateAddSimpleEqual, 5)),
                         [](const ::testing::TestParamInfo<Key>& info) {
                             std::string name = info.param.name;
                             for (char& c : name) c = c == '-' ? '_' : c;
                             return name;
                         });

}  // namespace
}  // namespace tarvek

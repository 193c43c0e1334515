// SPDX-FileCopyrightText: 2026 Tarvek Geliştiricileri
// SPDX-License-Identifier: GPL-3.0-or-later
#include "numbers/number_key_page.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "numbers/number_answers.h"
#include "numbers/number_generators.h"
#include "page/page_skeletons.h"
#include "tests/support/case_names.h"
#include "tests/support/scripted_seam.h"

namespace tarvek {
namespace {

// Every byte as wide as a wide letter of the font.
class ByteWidths : public TextMeasure {
public:
    double WidthOf(std::string_view text, const PageFont& font) const override {
        return static_cast<double>(text.size()) * font.points * 1.6;
    }
};

struct Sheet {
    NumberItems items;
    WorksheetPage page = MakeNumberPage();
};

Sheet Filled(const char* kind, int d, const char* columns, std::uint32_t seed) {
    Sheet sheet;
    testing::ScriptedSeam seam;
    RandomSource random;
    random.SeedRand(seed);
    AppContext context{random, seam};
    for (const NumberKind& candidate : kNumberKinds) {
        if (std::string(kind) != candidate.name) continue;
        const NumberSheet made = candidate.make(d, sheet.items, context);
        SetInstruction(sheet.page, made.instruction);
        if (made.leftCellWidth) SetLeftCellWidth(sheet.page, *made.leftCellWidth);
    }
    FillNumberPage(sheet.page, sheet.items, columns);
    FitItemFonts(sheet.page, ByteWidths());
    const TeacherAndDateLabels labels = TeacherAndDateLabelsOf(PageKind::Number);
    WriteTeacherAndDate(sheet.page, labels.teacher, labels.date, "Ayşe Öğretmen", "01/06/2026");
    return sheet;
}

bool Overlap(const Box& a, const Box& b) {
    constexpr double e = 0.01;
    return a.left < b.left + b.width - e && b.left < a.left + a.width - e && a.top < b.top + b.height - e &&
           b.top < a.top + a.height - e;
}

struct Case {
    const char* kind;
    int d;
    const char* columns;
};

void PrintTo(const Case& c, std::ostream* os) { *os << c.kind << ", " << c.d << " digits, " << c.columns; }

class NumberKeyLines : public ::testing::TestWithParam<Case> {};

// Each shown item has its answer on a line of its own, under the item's
// text, inside its column, above the next row, covering nothing.
TEST_P(NumberKeyLines, EachItemHasItsAnswerOnALineUnderIt) {
    const Case& c = GetParam();
    const Sheet sheet = Filled(c.kind, c.d, c.columns, 2008);
    const ByteWidths measure;
    const WorksheetPage key = MakeNumberKeyPage(sheet.page, sheet.items, "Ali Yılmaz", measure);
    const NumberAnswers answers = *AnswerNumberItems(sheet.items);
    const bool twoColumns = std::string(c.columns) == kTwoColumns;

    EXPECT_EQ(key.Label("QRLabel55").caption, "Cevap anahtarı — Ali Yılmaz");
    EXPECT_EQ(key.Label("QRLabel56").caption, "");
    EXPECT_EQ(key.Label("QRLabel57").caption, "");
    EXPECT_EQ(key.Label("QRLabel53").caption, "Hazırlayan: Ayşe Öğretmen");
    const Box footer = key.Element("QRImage2").box;
    const double firstTop = key.Element(ItemCellName(1)).box.top;
    const double pitch = key.Element(ItemCellName(2)).box.top - firstTop;
    EXPECT_LE(pitch, kItemRowPitch * kTenthsPerPagePixel);
    EXPECT_GE(pitch, kItemRowPitch * kTenthsPerPagePixel - 1.5);

    double points = 0;
    for (int k = 1; k <= NumberItems::kCount; ++k) {
        SCOPED_TRACE("item " + std::to_string(k));
        const PageElement& itemWas = sheet.page.Element(ItemCellName(k));
        const PageElement& item = key.Element(ItemCellName(k));
        // The item as on the sheet, its row at most 3 mm higher.
        EXPECT_EQ(key.Cell(ItemCellName(k)).text, sheet.page.Cell(ItemCellName(k)).text);
        EXPECT_EQ(key.Cell(ItemCellName(k)).font.points, sheet.page.Cell(ItemCellName(k)).font.points);
        EXPECT_EQ(item.box.left, itemWas.box.left);
        EXPECT_EQ(item.box.width, itemWas.box.width);
        EXPECT_EQ(item.box.height, itemWas.box.height);
        EXPECT_NEAR(item.box.top, firstTop + pitch * ((k - 1) % 24), 1e-6);
        EXPECT_LE(itemWas.box.top - item.box.top, 30.0);

        const bool shown = !key.Cell(ItemCellName(k)).text.empty();
        ASSERT_EQ(key.Has(NumberAnswerCellName(k)), shown);
        if (!shown) continue;
        const PageElement& line = key.Element(NumberAnswerCellName(k));
        const PageTextCell& cell = key.Cell(NumberAnswerCellName(k));
        EXPECT_EQ(cell.text, answers.answers[static_cast<std::size_t>(k - 1)]);
        if (points == 0) points = cell.font.points;
        EXPECT_EQ(cell.font.points, points) << "the answer lines share one size";
        EXPECT_LE(cell.font.points, kAnswerLinePoints);
        EXPECT_LE(measure.WidthOf(cell.text, cell.font), line.box.width) << cell.text;

        // Under the item's text: past its number, below its cell.
        const std::string& text = key.Cell(ItemCellName(k)).text;
        EXPECT_DOUBLE_EQ(line.box.left, item.box.left + measure.WidthOf(text.substr(0, text.find("-) ") + 3),
                                                                        key.Cell(ItemCellName(k)).font));
        EXPECT_GE(line.box.top, item.box.top + kTallestItemHeight * kTenthsPerPagePixel - 1e-6);
        const double below = k % 24 == 0 ? footer.top : key.Element(ItemCellName(k + 1)).box.top;
        EXPECT_LE(line.box.top + line.box.height, below + 1e-6);
        const double right = k > 24       ? item.box.left + item.box.width
                             : twoColumns ? key.Element(ItemCellName(25)).box.left
                                          : key.BandWidth();
        EXPECT_LE(line.box.left + line.box.width, right + 1e-6);
        // A line of the answer's size fits the room under the item.
        EXPECT_GE(line.box.height, 45.0);

        // Nothing lies under the line but the empty cells of an empty right
        // column, which are drawn before it.
        bool before = true;
        for (const PageElement& other : key.Elements()) {
            if (other.name == line.name) {
                before = false;
                continue;
            }
            const auto* otherCell = std::get_if<PageTextCell>(&other.body);
            const bool blank = otherCell != nullptr && otherCell->text.empty();
            EXPECT_FALSE(Overlap(line.box, other.box) && !(blank && before)) << line.name << " meets " << other.name;
        }
    }
    EXPECT_GT(points, 0);
}

INSTANTIATE_TEST_SUITE_P(NumberKey, NumberKeyLines,
                         ::testing::Values(Case{"Sayı Okuma", 9, kTwoColumns}, Case{"Sayı Okuma", 9, kOneColumn},
                                           Case{"Sayı Okuma", 4, kTwoColumns}, Case{"Sayı Yazma", 9, kOneColumn},
                                           Case{"Sayı Yazma", 6, kTwoColumns}, Case{"Sıralama", 9, kTwoColumns},
                                           Case{"Tek ve Çift Sayılar", 5, kTwoColumns},
                                           Case{"Sayı Yuvarlama", 9, kOneColumn},
                                           Case{"Sayı Yuvarlama", 3, kTwoColumns}),
                         testing::PrintedCase());

TEST(NumberKeyPage, AComparisonHasItsSignInPlaceOfTheDots) {
    const Sheet sheet = Filled("Karşılaştırma", 5, kTwoColumns, 2008);
    const WorksheetPage key = MakeNumberKeyPage(sheet.page, sheet.items, "", ByteWidths());
    EXPECT_EQ(key.Label("QRLabel55").caption, "Cevap anahtarı");
    // Seed 2008: 24053 ..... 63576, 52145 ..... 1306, 851 ..... 2233.
    EXPECT_EQ(key.Cell(ItemCellName(1)).text, "  1-) 24053  <  63576");
    EXPECT_EQ(key.Cell(ItemCellName(2)).text, "  2-) 52145  >  1306");
    EXPECT_EQ(key.Cell(ItemCellName(3)).text, "  3-) 851  <  2233");
    for (int k = 1; k <= NumberItems::kCount; ++k) {
        EXPECT_EQ(key.Cell(ItemCellName(k)).text.find("....."), std::string::npos) << k;
        EXPECT_FALSE(key.Has(NumberAnswerCellName(k)));
        EXPECT_EQ(key.Element(ItemCellName(k)).box.top, sheet.page.Element(ItemCellName(k)).box.top);
    }
    NumberItems same;
    same.Item(4) = "7 ..... 7";
    same.task = NumberTask::Comparison;
    WorksheetPage page = MakeNumberPage();
    SetInstruction(page, kComparisonInstruction);
    FillNumberPage(page, same, kOneColumn);
    EXPECT_EQ(MakeNumberKeyPage(page, same, "", ByteWidths()).Cell(ItemCellName(4)).text, "  4-) 7  =  7");
}

// The key answers what the generator drew, not what the page's text says.
TEST(NumberKeyPage, TheKeyAnswersWhatTheSheetDrewWhateverItsText) {
    Sheet sheet = Filled("Sıralama", 6, kOneColumn, 2008);
    ASSERT_EQ(sheet.items.task, NumberTask::SmallestFirst);
    SetInstruction(sheet.page, kOrderingInstructions[0]);
    const WorksheetPage key = MakeNumberKeyPage(sheet.page, sheet.items, "", ByteWidths());
    EXPECT_EQ(key.Cell(NumberAnswerCellName(1)).text, "851 < 1306 < 52145 < 363576 < 424053");
    SetInstruction(sheet.page, "");
    EXPECT_EQ(MakeNumberKeyPage(sheet.page, sheet.items, "", ByteWidths()).Cell(NumberAnswerCellName(1)).text,
              "851 < 1306 < 52145 < 363576 < 424053");
}

// A sheet of no kind (none was chosen), even with the instruction of one,
// or with empty items gets a key with nothing added.
TEST(NumberKeyPage, NothingToAnswerAddsNothing) {
    WorksheetPage page = MakeNumberPage();
    NumberItems items;
    FillNumberPage(page, items, kTwoColumns);
    SetInstruction(page, kReadingInstruction);
    const WorksheetPage key = MakeNumberKeyPage(page, items, "", ByteWidths());
    EXPECT_EQ(key.Elements().size(), page.Elements().size());
    items.task = NumberTask::Reading;
    const WorksheetPage readingKey = MakeNumberKeyPage(page, items, "", ByteWidths());
    ASSERT_EQ(readingKey.Elements().size(), page.Elements().size());
    for (std::size_t i = 0; i < page.Elements().size(); ++i) {
        EXPECT_EQ(readingKey.Elements()[i].box.top, page.Elements()[i].box.top) << page.Elements()[i].name;
    }
}

}  // namespace
}  // namespace tarvek

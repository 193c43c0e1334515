// SPDX-FileCopyrightText: 2026 Tarvek Geliştiricileri
// SPDX-License-Identifier: GPL-3.0-or-later
// The page model, its operations and the six page skeletons.

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <variant>
#include <vector>

#include "ground/config.h"
#include "ground/error.h"
#include "page/page_skeletons.h"
#include "page/worksheet_page.h"
#include "tests/page/page_kind_name.h"
#include "tests/support/case_names.h"

namespace tarvek {
namespace {

WorksheetPage FullColumnPage() { return MakePageSkeleton(PageKind::FullColumn); }

struct TeacherDateCase {
    const char* teacher;
    const char* date;
    const char* teacherCaption;
    const char* dateCaption;
};

void PrintTo(const TeacherDateCase& c, std::ostream* os) { *os << "teacher \"" << c.teacher << "\" date \"" << c.date << '"'; }

class WriteTeacherAndDateTest : public ::testing::TestWithParam<TeacherDateCase> {};

TEST_P(WriteTeacherAndDateTest, FillsTheTeacherAndDateLine) {
    const TeacherDateCase& c = GetParam();
    WorksheetPage page = FullColumnPage();
    WriteTeacherAndDate(page, "QRLabel53", "QRLabel54", c.teacher, c.date);
    EXPECT_EQ(page.Label("QRLabel53").caption, c.teacherCaption);
    EXPECT_EQ(page.Label("QRLabel54").caption, c.dateCaption);
    EXPECT_EQ(page.Label("QRLabel52").caption, config::kPublisherCaption);
    EXPECT_EQ(page.Label("QRLabel55").caption, "Adı Soyadı:");
}

INSTANTIATE_TEST_SUITE_P(
    Cases, WriteTeacherAndDateTest,
    ::testing::Values(TeacherDateCase{"", "22/12/2026", "", "22/12/2026"},
                      TeacherDateCase{"   ", "", "Hazırlayan:    ", ""},
                      TeacherDateCase{" Ayşe Öğretmen ", "1.1.2027 ", "Hazırlayan:  Ayşe Öğretmen ", "1.1.2027 "},
                      TeacherDateCase{"İ", "bugün", "Hazırlayan: İ", "bugün"}),
    testing::PrintedCase());

TEST(WriteTeacherAndDate, AnEmptyTeacherClearsAnEarlierName) {
    WorksheetPage page = FullColumnPage();
    WriteTeacherAndDate(page, "QRLabel53", "QRLabel54", "Ali", "01/02/2026");
    WriteTeacherAndDate(page, "QRLabel53", "QRLabel54", "", "");
    EXPECT_EQ(page.Label("QRLabel53").caption, "");
    EXPECT_EQ(page.Label("QRLabel54").caption, "");
}

TEST(PageOperations, MovesAndSizesInPagePixels) {
    WorksheetPage page = FullColumnPage();
    page.AddLine("Line1", Box{10, 20, 30, 5}, 1);
    SetElementLeft(page, "Line1", 80);
    SetElementWidth(page, "Line1", 30);
    const Box& box = page.Element("Line1").box;
    EXPECT_NEAR(box.left, 211.67, 0.005);
    EXPECT_NEAR(box.width, 79.375, 1e-9);
    EXPECT_EQ(box.top, 20);
    EXPECT_EQ(box.height, 5);
    SetElementLeft(page, "Line1", -12);
    EXPECT_NEAR(page.Element("Line1").box.left, -31.75, 1e-9);
}

TEST(PageOperations, TextsReplaceWhatWasThere) {
    WorksheetPage page = FullColumnPage();
    PageTextCell cell;
    cell.text = "6754";
    cell.font = PageFont{"Arial", 16};
    page.AddCell("QRRichText1", Box{0, 100, 100, 50}, cell);
    SetCellText(page, "QRRichText1", "12\n345");
    EXPECT_EQ(page.Cell("QRRichText1").text, "12\n345");
    SetCellText(page, "QRRichText1", "");
    EXPECT_EQ(page.Cell("QRRichText1").text, "");
    SetLabelCaption(page, "QRLabel57", "Numarası uzun bir başlık:");
    EXPECT_EQ(page.Label("QRLabel57").caption, "Numarası uzun bir başlık:");
}

TEST(PageOperations, UnknownNamesAndWrongKindsAreErrors) {
    WorksheetPage page = FullColumnPage();
    EXPECT_THROW(SetCellText(page, "QRRichText99", "1"), TarvekError);
    EXPECT_THROW(SetCellText(page, "QRLabel53", "1"), TarvekError);
    EXPECT_THROW(SetLabelCaption(page, "QRImage1", "1"), TarvekError);
    EXPECT_THROW(SetElementLeft(page, "Yok", 1), TarvekError);
    EXPECT_THROW(page.AddLine("QRLabel53", Box{0, 0, 1, 1}, 1), TarvekError);
}

struct SkeletonCase {
    PageKind kind;
    const char* name;
    Paper paper;
    double marginLeft, marginRight;
    double bandHeight, bandWidth;
    std::vector<std::string> elements;  // in drawing order
    const char* teacher;
    const char* date;
};

void PrintTo(const SkeletonCase& c, std::ostream* os) { *os << PageKindName(c.kind); }

class SkeletonTest : public ::testing::TestWithParam<SkeletonCase> {};

TEST_P(SkeletonTest, HasItsPaperBandAndFurniture) {
    const SkeletonCase& c = GetParam();
    const WorksheetPage page = MakePageSkeleton(c.kind);
    EXPECT_EQ(page.Name(), c.name);
    EXPECT_EQ(page.PaperKind(), c.paper);
    EXPECT_EQ(page.PageMargins().top, 50);
    EXPECT_EQ(page.PageMargins().bottom, 50);
    EXPECT_EQ(page.PageMargins().left, c.marginLeft);
    EXPECT_EQ(page.PageMargins().right, c.marginRight);
    EXPECT_EQ(page.BandHeight(), c.bandHeight);
    EXPECT_EQ(page.BandWidth(), c.bandWidth);
    std::vector<std::string> names;
    for (const PageElement& element : page.Elements()) names.push_back(element.name);
    EXPECT_EQ(names, c.elements);
    EXPECT_EQ(page.Label(c.teacher).caption, "...............");
    EXPECT_EQ(page.Label(c.date).caption, "...............");
    EXPECT_EQ(std::string(TeacherAndDateLabelsOf(c.kind).teacher), c.teacher);
    EXPECT_EQ(std::string(TeacherAndDateLabelsOf(c.kind).date), c.date);
}

INSTANTIATE_TEST_SUITE_P(
    Pages, SkeletonTest,
    ::testing::Values(
        SkeletonCase{PageKind::FullColumn, "QuickRep1", Paper::A4, 100, 100, 2894.5, 1899.7,
                     {"QRLabel55", "QRLabel56", "QRLabel57", "QRImage1", "QRImage2", "QRLabel53", "QRLabel54",
                      "QRLabel52", "SheetCode"},
                     "QRLabel53", "QRLabel54"},
        SkeletonCase{PageKind::FullDivision, "QuickRep2", Paper::A4, 100, 100, 2873.4, 1899.7,
                     {"QRLabel58", "QRLabel59", "QRLabel60", "QRImage3", "QRImage4", "QRLabel51", "QRLabel61",
                      "QRLabel62", "SheetCode"},
                     "QRLabel51", "QRLabel61"},
        SkeletonCase{PageKind::HalfColumn, "QuickRep1", Paper::A5, 100, 100, 2026.7, 1277.9,
                     {"QRLabel58", "QRLabel59", "QRLabel60", "QRImage1", "QRImage2", "QRLabel53", "QRLabel54",
                      "QRLabel52", "SheetCode"},
                     "QRLabel53", "QRLabel54"},
        SkeletonCase{PageKind::HalfDivision, "QuickRep2", Paper::A5, 100, 100, 2005.5, 1277.9,
                     {"QRLabel55", "QRLabel56", "QRLabel57", "QRImage3", "QRImage4", "QRLabel61", "QRLabel62",
                      "QRLabel51", "SheetCode"},
                     "QRLabel61", "QRLabel62"},
        SkeletonCase{PageKind::Fraction, "QuickRep1", Paper::A4, 20, 50, 2873.4, 2032.0,
                     {"QRLabel58", "QRLabel59", "QRLabel60", "QRImage3", "QRImage2", "QRLabel53", "QRLabel54",
                      "QRLabel52", "SheetCode"},
                     "QRLabel53", "QRLabel54"},
        SkeletonCase{PageKind::Number, "QuickRepSayilar", Paper::A4, 100, 100, 2894.5, 1899.7,
                     {"QRLabel55", "QRLabel56", "QRLabel57", "QRImage1", "QRImage2", "QRLabel53", "QRLabel54",
                      "QRLabel52", "SheetCode"},
                     "QRLabel53", "QRLabel54"},
        SkeletonCase{PageKind::TextSheet, "QuickRepMetin", Paper::A4, 100, 100, 2894.5, 1899.7,
                     {"QRLabel55", "QRLabel56", "QRLabel57", "QRImage1", "QRImage2", "QRLabel53", "QRLabel54",
                      "QRLabel52", "SheetCode"},
                     "QRLabel53", "QRLabel54"}),
    testing::PrintedCase());

// The furniture of each page as its layout table gives it: the picture boxes
// (0 x 0 for an auto-sized picture), the top of the teacher and date line,
// and the captions, boxes and font of every label.
struct FurnitureBoxCase {
    PageKind kind;
    const char* header;
    Box headerBox;
    const char* footer;
    Box footerBox;
    double lineTop;
};

void PrintTo(const FurnitureBoxCase& c, std::ostream* os) { *os << PageKindName(c.kind); }

class FurnitureBoxTest : public ::testing::TestWithParam<FurnitureBoxCase> {};

TEST_P(FurnitureBoxTest, PicturesAndLabelsSitInTheirBoxes) {
    const FurnitureBoxCase& c = GetParam();
    const WorksheetPage page = MakePageSkeleton(c.kind);
    const bool a4 = page.PaperKind() == Paper::A4;
    const struct {
        const char* name;
        Box box;
        PictureId picture;
        PictureSize natural;
    } pictures[] = {
        {c.header, c.headerBox, a4 ? PictureId::A4Header : PictureId::A5Header,
         a4 ? PictureSize{704, 30} : PictureSize{408, 30}},
        {c.footer, c.footerBox, a4 ? PictureId::A4Footer : PictureId::A5Footer,
         a4 ? PictureSize{700, 31} : PictureSize{406, 25}},
    };
    for (const auto& p : pictures) {
        const PageElement& element = page.Element(p.name);
        const auto* picture = std::get_if<PagePicture>(&element.body);
        ASSERT_NE(picture, nullptr) << p.name;
        EXPECT_EQ(picture->picture, p.picture) << p.name;
        const bool autoSized = p.box.width == 0 && p.box.height == 0;
        EXPECT_EQ(element.box.left, p.box.left) << p.name;
        EXPECT_EQ(element.box.top, p.box.top) << p.name;
        EXPECT_NEAR(element.box.width, autoSized ? p.natural.width * 254.0 / 96 : p.box.width, 1e-9) << p.name;
        EXPECT_NEAR(element.box.height, autoSized ? p.natural.height * 254.0 / 96 : p.box.height, 1e-9) << p.name;
    }
    const TeacherAndDateLabels line = TeacherAndDateLabelsOf(c.kind);
    int pupilLine = 0, bottomLine = 0;
    for (const PageElement& element : page.Elements()) {
        const auto* label = std::get_if<PageLabel>(&element.body);
        if (label == nullptr || element.name == "SheetCode") continue;
        const bool atTop = label->caption == "Adı Soyadı:" || label->caption == "Sınıfı:" || label->caption == "Nu.:";
        (atTop ? pupilLine : bottomLine) += 1;
        EXPECT_EQ(element.box.top, atTop ? 0 : c.lineTop) << element.name;
        EXPECT_EQ(element.box.height, 52.9) << element.name;
        EXPECT_EQ(label->font.family, "Comic Sans MS") << element.name;
        EXPECT_EQ(label->font.points, 10) << element.name;
        EXPECT_TRUE(label->font.bold) << element.name;
        EXPECT_FALSE(label->font.underline) << element.name;
    }
    EXPECT_EQ(pupilLine, 3);
    EXPECT_EQ(bottomLine, 3);
    EXPECT_EQ(page.Label(line.teacher).caption, "...............");
}

INSTANTIATE_TEST_SUITE_P(
    Pages, FurnitureBoxTest,
    ::testing::Values(FurnitureBoxCase{PageKind::FullColumn, "QRImage1", {21.2, 58.2, 1886.5, 66.1}, "QRImage2",
                                       {0, 2730.5, 1886.5, 87.3}, 2815.2},
                      FurnitureBoxCase{PageKind::FullDivision, "QRImage3", {0, 52.9, 1907.6, 66.1}, "QRImage4",
                                       {0, 2730.5, 1886.5, 87.3}, 2815.2},
                      FurnitureBoxCase{PageKind::HalfColumn, "QRImage1", {0, 47.6, 0, 0}, "QRImage2",
                                       {0, 1905.0, 0, 0}, 1971.1},
                      FurnitureBoxCase{PageKind::HalfDivision, "QRImage3", {68.8, 47.6, 0, 0}, "QRImage4",
                                       {0, 1841.5, 1272.6, 66.1}, 1907.6},
                      FurnitureBoxCase{PageKind::Fraction, "QRImage3", {79.4, 58.2, 1907.6, 66.1}, "QRImage2",
                                       {63.5, 2730.5, 1886.5, 87.3}, 2815.2},
                      FurnitureBoxCase{PageKind::Number, "QRImage1", {21.2, 58.2, 1886.5, 66.1}, "QRImage2",
                                       {0, 2730.5, 1886.5, 87.3}, 2815.2},
                      FurnitureBoxCase{PageKind::TextSheet, "QRImage1", {21.2, 58.2, 1886.5, 66.1}, "QRImage2",
                                       {0, 2730.5, 1886.5, 87.3}, 2815.2}),
                         testing::PrintedCase());

TEST(Skeletons, AutoSizedPicturesTakeTheirNaturalSize) {
    const WorksheetPage half = MakePageSkeleton(PageKind::HalfColumn);
    const Box& header = half.Element("QRImage1").box;
    EXPECT_NEAR(header.width, 1079.5, 1e-9);
    EXPECT_NEAR(header.height, 79.375, 1e-9);
    EXPECT_EQ(header.left, 0);
    EXPECT_EQ(header.top, 47.6);
    const Box& footer = half.Element("QRImage2").box;
    EXPECT_NEAR(footer.width, 406 * 254.0 / 96, 1e-9);
    EXPECT_NEAR(footer.height, 25 * 254.0 / 96, 1e-9);
    const WorksheetPage division = MakePageSkeleton(PageKind::HalfDivision);
    const Box& fixed = division.Element("QRImage4").box;
    EXPECT_EQ(fixed.width, 1272.6);
    EXPECT_EQ(fixed.height, 66.1);
}

TEST(Skeletons, AnAnswerKeySaysSoWhereThePupilLineWas) {
    const struct {
        PageKind kind;
        const char* adiSoyadi;
        const char* sinifi;
        const char* nu;
    } pages[] = {
        {PageKind::FullColumn, "QRLabel55", "QRLabel56", "QRLabel57"},
        {PageKind::HalfDivision, "QRLabel55", "QRLabel56", "QRLabel57"},
        {PageKind::Fraction, "QRLabel58", "QRLabel59", "QRLabel60"},
    };
    for (const auto& p : pages) {
        WorksheetPage page = MakePageSkeleton(p.kind);
        SetAnswerKeyHeading(page, p.kind, "");
        EXPECT_EQ(page.Label(p.adiSoyadi).caption, "Cevap anahtarı");
        EXPECT_EQ(page.Label(p.sinifi).caption, "");
        EXPECT_EQ(page.Label(p.nu).caption, "");
        SetAnswerKeyHeading(page, p.kind, "Ayşe Yılmaz");
        EXPECT_EQ(page.Label(p.adiSoyadi).caption, "Cevap anahtarı — Ayşe Yılmaz");
    }
}

}  // namespace
}  // namespace tarvek

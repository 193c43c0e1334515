// SPDX-FileCopyrightText: 2026 Tarvek Geliştiricileri
// SPDX-License-Identifier: GPL-3.0-or-later
#include "page/page_skeletons.h"

#include <algorithm>

#include "ground/config.h"

namespace tarvek {

namespace {

struct PageFrame {
    const char* name;
    Paper paper;
    Margins margins;  // 0.1 mm
    const char* band;
    double bandHeight;
    double bandWidth;
};

// A furniture label: its left edge and its room, the width its caption may
// take (up to 2 mm before the next label's left, or up to the content
// area's right edge for the last label of a line), both in 0.1 mm.
struct PlacedLabel {
    const char* name;
    double left;
    double room;
};

struct PlacedPicture {
    const char* name;
    double left, top;
    double width, height;  // 0 x 0: auto size, the natural size of the picture
};

// The sheet code's label, in the white part of the footer strip, where it
// covers nothing of the page (see kPages): its left edge and its room.
struct PlacedCode {
    double left;
    double room;
};

struct Furniture {
    PlacedLabel adiSoyadi, sinifi, nu;
    PlacedPicture header, footer;
    PlacedLabel teacher, date, publisher;
    double lineTop;
    PlacedCode code;
};

struct PageRow {
    PageFrame frame;
    Furniture furniture;
};

constexpr Margins kStandardMargins{50, 50, 100, 100};
constexpr Margins kFractionMargins{50, 50, 20, 50};
constexpr double kLabelHeight = 52.9;
// A monospaced face whose every letter and digit has a shape of its own (a
// slashed zero; S and 5, B and 8, 6 and G plainly apart), large enough to
// read and type again from paper; a long code takes a second line.
const PageFont kSheetCodeFont{"Inconsolata", 8};
constexpr int kSheetCodeLines = 2;
// Kept free above the teacher and date line, 0.1 mm.
constexpr double kSheetCodeClearance = 5;

// One row a page, in the order of PageKind. The sheet code stands above the
// date, in the white right part of the footer strip, in the middle of its
// height: the half-page column sheet is full from its pupil line to its
// footer, and the answer keys use the room above the footer. On A5 its room
// reaches 5 mm into the right margin, so that the longest codes fit.
constexpr PageRow kPages[] = {
    {{"QuickRep1", Paper::A4, kStandardMargins, "DetailBand1", 2894.5, 1899.7},
     {{"QRLabel55", 105.8, 996.0}, {"QRLabel56", 1121.8, 361.0}, {"QRLabel57", 1502.8, 396.9},
      {"QRImage1", 21.2, 58.2, 1886.5, 66.1}, {"QRImage2", 0, 2730.5, 1886.5, 87.3},
      {"QRLabel53", 148.2, 911.3}, {"QRLabel54", 1079.5, 466.8}, {"QRLabel52", 1566.3, 333.4}, 2815.2,
      {1079.5, 820.2}}},
    {{"QuickRep2", Paper::A4, kStandardMargins, "DetailBand1", 2873.4, 1899.7},
     {{"QRLabel58", 105.8, 996.0}, {"QRLabel59", 1121.8, 361.0}, {"QRLabel60", 1502.8, 396.9},
      {"QRImage3", 0, 52.9, 1907.6, 66.1}, {"QRImage4", 0, 2730.5, 1886.5, 87.3},
      {"QRLabel51", 148.2, 911.3}, {"QRLabel61", 1079.5, 466.8}, {"QRLabel62", 1566.3, 333.4}, 2815.2,
      {1079.5, 820.2}}},
    {{"QuickRep1", Paper::A5, kStandardMargins, "DetailBand1", 2026.7, 1277.9},
     {{"QRLabel58", 63.5, 678.5}, {"QRLabel59", 762.0, 276.3}, {"QRLabel60", 1058.3, 219.6},
      {"QRImage1", 0, 47.6, 0, 0}, {"QRImage2", 0, 1905.0, 0, 0},
      {"QRLabel53", 42.3, 593.9}, {"QRLabel54", 656.2, 234.0}, {"QRLabel52", 910.2, 367.7}, 1971.1,
      {656.2, 671.7}}},
    {{"QuickRep2", Paper::A5, kStandardMargins, "DetailBand2", 2005.5, 1277.9},
     {{"QRLabel55", 63.5, 678.5}, {"QRLabel56", 762.0, 276.3}, {"QRLabel57", 1058.3, 219.6},
      {"QRImage3", 68.8, 47.6, 0, 0}, {"QRImage4", 0, 1841.5, 1272.6, 66.1},
      {"QRLabel61", 42.3, 593.9}, {"QRLabel62", 656.2, 234.0}, {"QRLabel51", 910.2, 367.7}, 1907.6,
      {656.2, 671.7}}},
    {{"QuickRep1", Paper::A4, kFractionMargins, "DetailBand1", 2873.4, 2032.0},
     {{"QRLabel58", 132.3, 996.0}, {"QRLabel59", 1148.3, 361.0}, {"QRLabel60", 1529.3, 502.7},
      {"QRImage3", 79.4, 58.2, 1907.6, 66.1}, {"QRImage2", 63.5, 2730.5, 1886.5, 87.3},
      {"QRLabel53", 211.7, 911.3}, {"QRLabel54", 1143.0, 466.8}, {"QRLabel52", 1629.8, 402.2}, 2815.2,
      {1143.0, 889.0}}},
    {{"QuickRepSayilar", Paper::A4, kStandardMargins, "DetailBand1", 2894.5, 1899.7},
     {{"QRLabel55", 105.8, 996.0}, {"QRLabel56", 1121.8, 361.0}, {"QRLabel57", 1502.8, 396.9},
      {"QRImage1", 21.2, 58.2, 1886.5, 66.1}, {"QRImage2", 0, 2730.5, 1886.5, 87.3},
      {"QRLabel53", 148.2, 911.3}, {"QRLabel54", 1079.5, 466.8}, {"QRLabel52", 1566.3, 333.4}, 2815.2,
      {1079.5, 820.2}}},
    // The text sheet's pages carry the number page's furniture.
    {{"QuickRepMetin", Paper::A4, kStandardMargins, "DetailBand1", 2894.5, 1899.7},
     {{"QRLabel55", 105.8, 996.0}, {"QRLabel56", 1121.8, 361.0}, {"QRLabel57", 1502.8, 396.9},
      {"QRImage1", 21.2, 58.2, 1886.5, 66.1}, {"QRImage2", 0, 2730.5, 1886.5, 87.3},
      {"QRLabel53", 148.2, 911.3}, {"QRLabel54", 1079.5, 466.8}, {"QRLabel52", 1566.3, 333.4}, 2815.2,
      {1079.5, 820.2}}},
    // So do the mixed sheet's.
    {{"QuickRepKarma", Paper::A4, kStandardMargins, "DetailBand1", 2894.5, 1899.7},
     {{"QRLabel55", 105.8, 996.0}, {"QRLabel56", 1121.8, 361.0}, {"QRLabel57", 1502.8, 396.9},
      {"QRImage1", 21.2, 58.2, 1886.5, 66.1}, {"QRImage2", 0, 2730.5, 1886.5, 87.3},
      {"QRLabel53", 148.2, 911.3}, {"QRLabel54", 1079.5, 466.8}, {"QRLabel52", 1566.3, 333.4}, 2815.2,
      {1079.5, 820.2}}},
};

const PageRow& RowOf(PageKind kind) { return kPages[static_cast<int>(kind)]; }

void AddPicture(WorksheetPage& page, const PlacedPicture& placed, PictureId picture) {
    if (placed.width == 0 && placed.height == 0) {
        page.AddAutoSizedPicture(placed.name, placed.left, placed.top, picture);
    } else {
        page.AddPicture(placed.name, Box{placed.left, placed.top, placed.width, placed.height}, picture);
    }
}

// The captions of the pupil line, and the pupil line of an answer key.
constexpr const char* kAdiSoyadi = "Adı Soyadı:";
constexpr const char* kSinifi = "Sınıfı:";
constexpr const char* kNu = "Nu.:";
constexpr const char* kAnswerKeyHeading = "Cevap anahtarı";

}  // namespace

PageFont FurnitureFont() { return PageFont{"Comic Sans MS", 10, true}; }

TeacherAndDateLabels TeacherAndDateLabelsOf(PageKind kind) {
    const Furniture& f = RowOf(kind).furniture;
    return {f.teacher.name, f.date.name};
}

PupilLineLabels PupilLineLabelsOf(PageKind kind) {
    const Furniture& f = RowOf(kind).furniture;
    return {f.adiSoyadi.name, f.sinifi.name, f.nu.name};
}

WorksheetPage MakePageSkeleton(PageKind kind) {
    const PageRow& row = RowOf(kind);
    const PageFrame& frame = row.frame;
    WorksheetPage page(frame.name, frame.paper, frame.margins, frame.band, frame.bandWidth, frame.bandHeight);

    const Furniture& f = row.furniture;
    const bool a4 = frame.paper == Paper::A4;
    const auto addLabel = [&page](const PlacedLabel& placed, double top, const char* caption) {
        page.AddLabel(placed.name, placed.left, top, kLabelHeight, caption, FurnitureFont(), placed.room);
    };
    addLabel(f.adiSoyadi, 0, kAdiSoyadi);
    addLabel(f.sinifi, 0, kSinifi);
    addLabel(f.nu, 0, kNu);
    AddPicture(page, f.header, a4 ? PictureId::A4Header : PictureId::A5Header);
    AddPicture(page, f.footer, a4 ? PictureId::A4Footer : PictureId::A5Footer);
    addLabel(f.teacher, f.lineTop, "...............");
    addLabel(f.date, f.lineTop, "...............");
    addLabel(f.publisher, f.lineTop, config::kPublisherCaption);
    // The code's lines keep to the height of the footer strip as it is
    // drawn, clear of the teacher and date line.
    const Box strip = DrawnPictureBox(page.Element(f.footer.name).box, a4 ? PictureId::A4Footer : PictureId::A5Footer);
    const double bottom = std::min(strip.top + strip.height, f.lineTop - kSheetCodeClearance);
    page.Add(kSheetCodeLabel, Box{f.code.left, strip.top, f.code.room, bottom - strip.top},
             PageLabel{"", kSheetCodeFont, f.code.room, kSheetCodeLines});
    return page;
}

void SetAnswerKeyHeading(WorksheetPage& page, PageKind kind, const std::string& pupil) {
    const Furniture& f = RowOf(kind).furniture;
    SetLabelCaption(page, f.adiSoyadi.name, pupil.empty() ? kAnswerKeyHeading : kAnswerKeyHeading + (" — " + pupil));
    SetLabelCaption(page, f.sinifi.name, "");
    SetLabelCaption(page, f.nu.name, "");
}

void SetPupilLine(WorksheetPage& page, PageKind kind, const std::string& name, const std::string& className,
                  const std::string& number) {
    const Furniture& f = RowOf(kind).furniture;
    const auto fill = [&page](const PlacedLabel& label, const char* caption, const std::string& text) {
        SetLabelCaption(page, label.name, text.empty() ? std::string(caption) : caption + (" " + text));
    };
    fill(f.adiSoyadi, kAdiSoyadi, name);
    fill(f.sinifi, kSinifi, className);
    fill(f.nu, kNu, number);
}

std::string SheetCodeLine(const std::string& code) { return "Sayfa kodu: " + code; }

void SetSheetCode(WorksheetPage& page, PageKind, const std::string& code) {
    SetLabelCaption(page, kSheetCodeLabel, code.empty() ? std::string() : SheetCodeLine(code));
}

}  // namespace tarvek

// SPDX-FileCopyrightText: 2026 Tarvek Geliştiricileri
// SPDX-License-Identifier: GPL-3.0-or-later
#include "page/page_skeletons.h"

#include "app/config.h"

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

struct PlacedLabel {
    const char* name;
    double left;
};

struct PlacedPicture {
    const char* name;
    double left, top;
    double width, height;  // 0 x 0: auto size, the natural size of the picture
};

struct Furniture {
    PlacedLabel adiSoyadi, sinifi, nu;
    PlacedPicture header, footer;
    PlacedLabel teacher, date, publisher;
    double lineTop;
};

struct PageRow {
    PageFrame frame;
    Furniture furniture;
};

constexpr Margins kStandardMargins{50, 50, 100, 100};
constexpr Margins kFractionMargins{50, 50, 20, 50};
constexpr double kLabelHeight = 52.9;

// One row a page, in the order of PageKind.
constexpr PageRow kPages[] = {
    {{"QuickRep1", Paper::A4, kStandardMargins, "DetailBand1", 2894.5, 1899.7},
     {{"QRLabel55", 105.8}, {"QRLabel56", 1121.8}, {"QRLabel57", 1502.8},
      {"QRImage1", 21.2, 58.2, 1886.5, 66.1}, {"QRImage2", 0, 2730.5, 1886.5, 87.3},
      {"QRLabel53", 148.2}, {"QRLabel54", 1079.5}, {"QRLabel52", 1566.3}, 2815.2}},
    {{"QuickRep2", Paper::A4, kStandardMargins, "DetailBand1", 2873.4, 1899.7},
     {{"QRLabel58", 105.8}, {"QRLabel59", 1121.8}, {"QRLabel60", 1502.8},
      {"QRImage3", 0, 52.9, 1907.6, 66.1}, {"QRImage4", 0, 2730.5, 1886.5, 87.3},
      {"QRLabel51", 148.2}, {"QRLabel61", 1079.5}, {"QRLabel62", 1566.3}, 2815.2}},
    {{"QuickRep1", Paper::A5, kStandardMargins, "DetailBand1", 2026.7, 1277.9},
     {{"QRLabel58", 63.5}, {"QRLabel59", 762.0}, {"QRLabel60", 1058.3},
      {"QRImage1", 0, 47.6, 0, 0}, {"QRImage2", 0, 1905.0, 0, 0},
      {"QRLabel53", 42.3}, {"QRLabel54", 656.2}, {"QRLabel52", 910.2}, 1971.1}},
    {{"QuickRep2", Paper::A5, kStandardMargins, "DetailBand2", 2005.5, 1277.9},
     {{"QRLabel55", 63.5}, {"QRLabel56", 762.0}, {"QRLabel57", 1058.3},
      {"QRImage3", 68.8, 47.6, 0, 0}, {"QRImage4", 0, 1841.5, 1272.6, 66.1},
      {"QRLabel61", 42.3}, {"QRLabel62", 656.2}, {"QRLabel51", 910.2}, 1907.6}},
    {{"QuickRep1", Paper::A4, kFractionMargins, "DetailBand1", 2873.4, 2032.0},
     {{"QRLabel58", 132.3}, {"QRLabel59", 1148.3}, {"QRLabel60", 1529.3},
      {"QRImage3", 79.4, 58.2, 1907.6, 66.1}, {"QRImage2", 63.5, 2730.5, 1886.5, 87.3},
      {"QRLabel53", 211.7}, {"QRLabel54", 1143.0}, {"QRLabel52", 1629.8}, 2815.2}},
    {{"QuickRepSayilar", Paper::A4, kStandardMargins, "DetailBand1", 2894.5, 1899.7},
     {{"QRLabel55", 105.8}, {"QRLabel56", 1121.8}, {"QRLabel57", 1502.8},
      {"QRImage1", 21.2, 58.2, 1886.5, 66.1}, {"QRImage2", 0, 2730.5, 1886.5, 87.3},
      {"QRLabel53", 148.2}, {"QRLabel54", 1079.5}, {"QRLabel52", 1566.3}, 2815.2}},
    // The text sheet's pages carry the number page's furniture.
    {{"QuickRepMetin", Paper::A4, kStandardMargins, "DetailBand1", 2894.5, 1899.7},
     {{"QRLabel55", 105.8}, {"QRLabel56", 1121.8}, {"QRLabel57", 1502.8},
      {"QRImage1", 21.2, 58.2, 1886.5, 66.1}, {"QRImage2", 0, 2730.5, 1886.5, 87.3},
      {"QRLabel53", 148.2}, {"QRLabel54", 1079.5}, {"QRLabel52", 1566.3}, 2815.2}},
};

const PageRow& RowOf(PageKind kind) { return kPages[static_cast<int>(kind)]; }

void AddPicture(WorksheetPage& page, const PlacedPicture& placed, PictureId picture) {
    if (placed.width == 0 && placed.height == 0) {
        page.AddAutoSizedPicture(placed.name, placed.left, placed.top, picture);
    } else {
        page.AddPicture(placed.name, Box{placed.left, placed.top, placed.width, placed.height}, picture);
    }
}

// The pupil line of an answer key.
constexpr const char* kAnswerKeyHeading = "Cevap anahtarı";

}  // namespace

PageFont FurnitureFont() { return PageFont{"Comic Sans MS", 10, true}; }

TeacherAndDateLabels TeacherAndDateLabelsOf(PageKind kind) {
    const Furniture& f = RowOf(kind).furniture;
    return {f.teacher.name, f.date.name};
}

WorksheetPage MakePageSkeleton(PageKind kind) {
    const PageRow& row = RowOf(kind);
    const PageFrame& frame = row.frame;
    WorksheetPage page(frame.name, frame.paper, frame.margins, frame.band, frame.bandWidth, frame.bandHeight);

    const Furniture& f = row.furniture;
    const bool a4 = frame.paper == Paper::A4;
    page.AddLabel(f.adiSoyadi.name, f.adiSoyadi.left, 0, kLabelHeight, "Adı Soyadı:", FurnitureFont());
    page.AddLabel(f.sinifi.name, f.sinifi.left, 0, kLabelHeight, "Sınıfı:", FurnitureFont());
    page.AddLabel(f.nu.name, f.nu.left, 0, kLabelHeight, "Nu.:", FurnitureFont());
    AddPicture(page, f.header, a4 ? PictureId::A4Header : PictureId::A5Header);
    AddPicture(page, f.footer, a4 ? PictureId::A4Footer : PictureId::A5Footer);
    page.AddLabel(f.teacher.name, f.teacher.left, f.lineTop, kLabelHeight, "...............", FurnitureFont());
    page.AddLabel(f.date.name, f.date.left, f.lineTop, kLabelHeight, "...............", FurnitureFont());
    page.AddLabel(f.publisher.name, f.publisher.left, f.lineTop, kLabelHeight, config::kPublisherCaption,
                  FurnitureFont());
    return page;
}

void SetAnswerKeyHeading(WorksheetPage& page, PageKind kind, const std::string& pupil) {
    const Furniture& f = RowOf(kind).furniture;
    SetLabelCaption(page, f.adiSoyadi.name, pupil.empty() ? kAnswerKeyHeading : kAnswerKeyHeading + (" — " + pupil));
    SetLabelCaption(page, f.sinifi.name, "");
    SetLabelCaption(page, f.nu.name, "");
}

}  // namespace tarvek

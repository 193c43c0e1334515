// SPDX-FileCopyrightText: 2026 Tarvek Geliştiricileri
// SPDX-License-Identifier: GPL-3.0-or-later
#include "page/worksheet_page.h"

#include <algorithm>
#include <utility>

#include "ground/error.h"

namespace tarvek {

PaperSize SizeOf(Paper paper) {
    return paper == Paper::A4 ? PaperSize{2100.0, 2970.0} : PaperSize{1480.0, 2100.0};
}

PictureSize NaturalSize(PictureId picture) {
    switch (picture) {
        case PictureId::A4Header: return {704, 30};
        case PictureId::A4Footer: return {700, 31};
        case PictureId::A5Header: return {408, 30};
        case PictureId::A5Footer: return {406, 25};
    }
    return {0, 0};
}

WorksheetPage::WorksheetPage(std::string name, Paper paper, Margins margins, std::string bandName,
                             double bandWidth, double bandHeight)
    : name_(std::move(name)),
      paper_(paper),
      margins_(margins),
      bandName_(std::move(bandName)),
      bandWidth_(bandWidth),
      bandHeight_(bandHeight) {}

PageElement& WorksheetPage::Add(std::string name, const Box& box, ElementBody body) {
    if (index_.contains(name)) throw TarvekError("Sayfada iki kez aynı öğe: " + name);
    index_.emplace(name, elements_.size());
    elements_.push_back(PageElement{std::move(name), box, std::move(body)});
    return elements_.back();
}

PageElement& WorksheetPage::AddLabel(std::string name, double left, double top, double height,
                                     std::string caption, PageFont font, std::optional<double> room) {
    return Add(std::move(name), Box{left, top, 0.0, height},
               PageLabel{std::move(caption), std::move(font), room});
}

PageElement& WorksheetPage::AddCell(std::string name, const Box& box, PageTextCell cell) {
    return Add(std::move(name), box, std::move(cell));
}

PageElement& WorksheetPage::AddLine(std::string name, const Box& box, int pen) {
    return Add(std::move(name), box, PageLine{pen});
}

Box DrawnPictureBox(const Box& box, PictureId picture) {
    const PictureSize size = NaturalSize(picture);
    const double width = size.width * kTenthsPerPagePixel;
    const double height = size.height * kTenthsPerPagePixel;
    const double left = std::max(box.left, box.left + (box.width - width) / 2);
    const double top = std::max(box.top, box.top + (box.height - height) / 2);
    return Box{left, top, std::min(width, box.width), std::min(height, box.height)};
}

PageElement& WorksheetPage::AddAutoSizedPicture(std::string name, double left, double top, PictureId picture) {
    const PictureSize size = NaturalSize(picture);
    return AddPicture(std::move(name),
                      Box{left, top, size.width * kTenthsPerPagePixel, size.height * kTenthsPerPagePixel},
                      picture);
}

PageElement& WorksheetPage::AddPicture(std::string name, const Box& box, PictureId picture) {
    return Add(std::move(name), box, PagePicture{picture});
}

bool WorksheetPage::Has(std::string_view name) const { return index_.contains(std::string(name)); }

const PageElement& WorksheetPage::Element(std::string_view name) const {
    const auto found = index_.find(std::string(name));
    if (found == index_.end()) throw TarvekError("Sayfada böyle bir öğe yok: " + std::string(name));
    return elements_[found->second];
}

PageElement& WorksheetPage::Element(std::string_view name) {
    return const_cast<PageElement&>(std::as_const(*this).Element(name));
}

namespace {

template <typename Kind>
const Kind& BodyOf(const PageElement& element) {
    if (const Kind* body = std::get_if<Kind>(&element.body)) return *body;
    throw TarvekError("Sayfa öğesi beklenen türde değil: " + element.name);
}

}  // namespace

const PageTextCell& WorksheetPage::Cell(std::string_view name) const { return BodyOf<PageTextCell>(Element(name)); }
PageTextCell& WorksheetPage::Cell(std::string_view name) {
    return const_cast<PageTextCell&>(std::as_const(*this).Cell(name));
}
const PageLabel& WorksheetPage::Label(std::string_view name) const { return BodyOf<PageLabel>(Element(name)); }
PageLabel& WorksheetPage::Label(std::string_view name) {
    return const_cast<PageLabel&>(std::as_const(*this).Label(name));
}

void SetCellText(WorksheetPage& page, std::string_view cell, std::string text) {
    page.Cell(cell).text = std::move(text);
}

void SetLabelCaption(WorksheetPage& page, std::string_view label, std::string text) {
    page.Label(label).caption = std::move(text);
}

void SetElementLeft(WorksheetPage& page, std::string_view element, int pagePixels) {
    page.Element(element).box.left = pagePixels * kTenthsPerPagePixel;
}

void SetElementWidth(WorksheetPage& page, std::string_view element, int pagePixels) {
    page.Element(element).box.width = pagePixels * kTenthsPerPagePixel;
}

void WriteTeacherAndDate(WorksheetPage& page, std::string_view teacherLabel, std::string_view dateLabel,
                         const std::string& teacherText, const std::string& dateText) {
    SetLabelCaption(page, teacherLabel, "");
    if (!teacherText.empty()) SetLabelCaption(page, teacherLabel, "Hazırlayan: " + teacherText);
    SetLabelCaption(page, dateLabel, dateText);
}

}  // namespace tarvek

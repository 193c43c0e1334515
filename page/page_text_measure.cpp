// SPDX-FileCopyrightText: 2026 Tarvek Geliştiricileri
// SPDX-License-Identifier: GPL-3.0-or-later
#include "page/page_text_measure.h"

#include <compare>
#include <map>
#include <mutex>
#include <string>

#include "page/page_renderer.h"

namespace tarvek {

namespace {

double Measured(std::string_view text, const PageFont& font) {
    const QFont qfont = ToQFont(font);
    return LaidOutWidth(TextForFont(std::string(text), qfont), qfont);
}

// The layouts that add up the widths of digits and signs ask for the same
// single characters again and again: their widths are kept once measured,
// for every measure alike.
struct CharacterInFont {
    std::string character;
    std::string family;
    double points;
    bool bold;
    bool underline;
    auto operator<=>(const CharacterInFont&) const = default;
};

class CharacterWidths {
public:
    double Of(std::string_view character, const PageFont& font) {
        const CharacterInFont key{std::string(character), font.family, font.points, font.bold, font.underline};
        const std::lock_guard<std::mutex> lock(mutex_);
        const auto found = widths_.find(key);
        if (found != widths_.end()) return found->second;
        // The pages use a handful of fonts and sizes: a bound that is never
        // met in their use, only kept.
        if (widths_.size() >= kMostKept) widths_.clear();
        return widths_.emplace(key, Measured(character, font)).first->second;
    }

private:
    static constexpr std::size_t kMostKept = 1 << 16;
    std::mutex mutex_;
    std::map<CharacterInFont, double> widths_;
};

// A text of one character: one byte, or a UTF-8 lead byte and its
// continuation bytes.
bool OneCharacter(std::string_view text) {
    if (text.empty() || text.size() > 4) return false;
    for (std::size_t i = 1; i < text.size(); ++i) {
        if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80) return false;
    }
    return true;
}

}  // namespace

double PageTextMeasure::WidthOf(std::string_view text, const PageFont& font) const {
    if (!OneCharacter(text)) return Measured(text, font);
    static CharacterWidths characters;
    return characters.Of(text, font);
}

}  // namespace tarvek

// SPDX-FileCopyrightText: 2026 Tarvek Geliştiricileri
// SPDX-License-Identifier: GPL-3.0-or-later
#include "page/page_text_measure.h"

#include <algorithm>
#include <array>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <vector>

#include "page/page_renderer.h"

namespace tarvek {

namespace {

double Measured(std::string_view text, const PageFont& font) {
    const QFont qfont = ToQFont(font);
    return LaidOutWidth(TextForFont(std::string(text), qfont), qfont);
}

// The layouts that add up the widths of digits and signs ask for the same
// single characters again and again: their widths are kept once measured,
// for every measure alike, by font, and in each font an ASCII character by
// its byte, so that asking again builds no text.
class CharacterWidths {
public:
    double Of(std::string_view character, const PageFont& font) {
        const std::lock_guard<std::mutex> lock(mutex_);
        Font& kept = FontOf(font);
        const auto byte = static_cast<unsigned char>(character.front());
        if (character.size() == 1 && byte < kept.ascii.size()) {
            double& width = kept.ascii[byte];
            if (width < 0) width = Measured(character, font);
            return width;
        }
        const auto found = kept.others.find(character);
        if (found != kept.others.end()) return found->second;
        if (kept.others.size() >= kMostOthers) kept.others.clear();
        return kept.others.emplace(std::string(character), Measured(character, font)).first->second;
    }

private:
    struct Font {
        PageFont font;
        std::array<double, 128> ascii;  // negative until measured
        std::map<std::string, double, std::less<>> others;
    };

    Font& FontOf(const PageFont& font) {
        const auto same = [&](const Font& kept) {
            return kept.font.points == font.points && kept.font.bold == font.bold &&
                   kept.font.underline == font.underline && kept.font.family == font.family;
        };
        if (last_ < fonts_.size() && same(fonts_[last_])) return fonts_[last_];
        const auto found = std::find_if(fonts_.begin(), fonts_.end(), same);
        last_ = static_cast<std::size_t>(found - fonts_.begin());
        if (found != fonts_.end()) return *found;
        // The pages use a handful of fonts and sizes: a bound that is never
        // met in their use, only kept.
        if (fonts_.size() >= kMostFonts) fonts_.clear();
        last_ = fonts_.size();
        Font& added = fonts_.emplace_back(Font{font, {}, {}});
        added.ascii.fill(-1);
        return added;
    }

    static constexpr std::size_t kMostFonts = 1 << 10;
    static constexpr std::size_t kMostOthers = 1 << 12;
    std::mutex mutex_;
    std::vector<Font> fonts_;
    std::size_t last_ = 0;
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

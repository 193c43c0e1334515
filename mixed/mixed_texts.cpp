// SPDX-FileCopyrightText: 2026 Tarvek Geliştiricileri
// SPDX-License-Identifier: GPL-3.0-or-later
#include "mixed/mixed_texts.h"

namespace tarvek::mixed_texts {

// Joins numbers and names into the Turkish wording of the mixed sheet's messages, captions and
// list lines. The functions keep no state and check nothing: limits and totals are handed in by
// the caller. Some build on others, as a preset's title does on the grade's name, and the text of
// a stale section is meant to be passed on into that of its template.
std::string SummaryLine(int sections, int problems) {
    if (sections == 0) return "Henüz bölüm yok.";
    return std::to_string(sections) + " bölüm, " + std::to_string(problems) + " işlem";
}

std::string GradeName(int grade) { return std::to_string(grade) + ". sınıf"; }

std::string PresetTitle(int grade, const std::string& topic) { return GradeName(grade) + " — " + topic; }

// Here "Sınıf" has a capital, as a heading wants, so GradeName with its "2. sınıf" cannot be used.
std::string PresetHeading(int grade) { return std::to_string(grade) + ". Sınıf Matematik Çalışması"; }

std::string SectionCaptionLine(int number, const std::string& caption) {
    return std::to_string(number) + ". " + caption;
}

std::string Continued(const std::string& caption) { return caption + " (devam)"; }

std::string ProblemNumber(int number) { return std::to_string(number) + ")"; }

// The brackets hold the window and, after a semicolon, the limit; with an empty limit the
// semicolon is left out too, as in "Toplama, 8 işlem (Pencere)".
std::string SectionLine(const std::string& caption, int count, const std::string& window, const std::string& limit) {
    std::string line = caption + ", " + std::to_string(count) + " işlem (" + window;
    if (!limit.empty()) line += "; " + limit;
    return line + ")";
}

std::string TooManySections(int most) {
    return "Bir karma ödevde en çok " + std::to_string(most) +
           " bölüm olabilir. Yeni bir bölüm eklemek için "
           "önce bir bölümü kaldırınız.";
}

// The second number is the total with the new section in it, not that section's own count: 95
// problems and a section of 10 are told as 105.
std::string TooManyProblems(int most, int withNew) {
    return "Bir karma ödevde en çok " + std::to_string(most) + " işlem olabilir; bu bölümle " +
           std::to_string(withNew) + " işlem olurdu.";
}

std::string LimitNotKept(const std::string& caption) {
    return "\"" + caption + "\" bölümü için sınırlarına uyan yeterince işlem bulunamadı.";
}

std::string CodeTooLong(std::size_t most) {
    return "Bu bölümlerle sayfa kodu, sayfadan okunup yazılamayacak kadar uzun olur (en çok " + std::to_string(most) +
           " karakter). Daha az bölümle ya da daha küçük değerlerle deneyiniz.";
}

std::string ReplaceTemplate(const std::string& name) {
    return "\"" + name + "\" adında bir şablon zaten var. Yerine bu şablon kaydedilsin mi?";
}

std::string DeleteTemplate(const std::string& name) { return "\"" + name + "\" şablonu silinsin mi?"; }

std::string TemplateSaved(const std::string& name) { return "\"" + name + "\" şablonu kaydedildi."; }

// The reason is put in as it comes and nothing follows it, so it has to bring its own full stop,
// as the two texts below do.
std::string StaleTemplate(const std::string& name, const std::string& what) {
    return "\"" + name + "\" şablonu açılamadı: " + what;
}

std::string StaleSection(const std::string& window, const std::string& kind) {
    return "\"" + window + "\" penceresinin \"" + kind +
           "\" alıştırması bu sürümde yok ya da seçenekleri "
           "artık kullanılamıyor.";
}

std::string StalePresetSection(const std::string& caption) {
    return "\"" + caption + "\" hazır bölümü bu sürümde yok.";
}

}  // namespace tarvek::mixed_texts

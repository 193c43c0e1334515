// SPDX-FileCopyrightText: 2026 Tarvek Geliştiricileri
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The texts of the mixed sheet and its window: the window's captions and
// buttons, its dialogs, the instructions and captions on the pages, and
// every message. One table, as every window keeps its own.

#include <cstddef>
#include <string>

namespace tarvek::mixed_texts {

// The window.
inline constexpr const char* kCaption = "Karma Ödev";
inline constexpr const char* kHeading = "Başlık :";
inline constexpr const char* kHeadingHint = "Sayfanın başında yazacak başlık, örneğin \"3-A Haftalık Tekrar\".";
inline constexpr const char* kSections = "Bölümler :";
inline constexpr const char* kAddSection = "Bölüm Ekle…";
inline constexpr const char* kRemoveSection = "Kaldır";
inline constexpr const char* kMoveUp = "Yukarı";
inline constexpr const char* kMoveDown = "Aşağı";
inline constexpr const char* kPresets = "Hazır Ödevler…";
inline constexpr const char* kSaveTemplate = "Şablon Olarak Kaydet…";
inline constexpr const char* kOpenTemplate = "Şablon Aç…";
inline constexpr const char* kTeacher = "Öğretmen";
inline constexpr const char* kDate = "Tarih";
inline constexpr const char* kPrepare = "Yeni Hazırla";
inline constexpr const char* kLook = "Bak";
inline constexpr const char* kPrint = "Yazdır";
// Under the list: how many sections and problems it holds.
std::string SummaryLine(int sections, int problems);

// The dialog of a new section.
inline constexpr const char* kSectionDialogCaption = "Bölüm Ekle";
inline constexpr const char* kSubject = "Pencere :";
inline constexpr const char* kKind = "Alıştırma :";
inline constexpr const char* kProblemCount = "İşlem sayısı :";
inline constexpr const char* kAdd = "Ekle";
inline constexpr const char* kDigitCount = "Basamak :";
// The dialog of the ready-made sheets.
inline constexpr const char* kPresetsCaption = "Hazır Ödevler";
inline constexpr const char* kGrade = "Sınıf :";
inline constexpr const char* kTopics = "Konular :";
inline constexpr const char* kTopicsHint = "Bir ya da daha fazla konu işaretleyiniz.";
inline constexpr const char* kFill = "Bölümlere Yerleştir";
// The dialog of the templates.
inline constexpr const char* kTemplatesCaption = "Şablonlar";
inline constexpr const char* kOpen = "Aç";
inline constexpr const char* kDelete = "Sil";
inline constexpr const char* kClose = "Kapat";
inline constexpr const char* kNoTemplates = "Kaydedilmiş şablon yok.";

// "1. sınıf", "2. sınıf" ...
std::string GradeName(int grade);
// A ready-made sheet as the list names it: "2. sınıf — Eldeli toplama,
// toplamı 100'e kadar".
std::string PresetTitle(int grade, const std::string& topic);
// The heading a composition of ready-made sheets gets when it has none.
std::string PresetHeading(int grade);

// The pages.
// What a section asks, where its sheet's page says nothing of it.
inline constexpr const char* kDoTheProblems = "İşlemleri yapınız.";
inline constexpr const char* kWriteTheWords = "Sayıların okunuşlarını yazınız.";
inline constexpr const char* kFillTheBlanks = "Boşlukları doldurunuz.";
// "3. Bölme — Temel bölme (2-3. sınıf)"
std::string SectionCaptionLine(int number, const std::string& caption);
// The caption again, over the rows of a section that go on over a page.
std::string Continued(const std::string& caption);
// The number of a problem within its section: "4)".
std::string ProblemNumber(int number);

// A section as the window's list shows it: what it is, "8 işlem", and the
// limit a ready-made section keeps.
std::string SectionLine(const std::string& caption, int count, const std::string& window, const std::string& limit);

// Messages.
inline constexpr const char* kNoSection =
    "Karma ödevde hiç bölüm yok. Önce \"Bölüm Ekle…\" ile ya da "
    "\"Hazır Ödevler…\" ile bölüm ekleyiniz.";
inline constexpr const char* kChooseKind = "Önce bir pencere ve alıştırma seçiniz.";
inline constexpr const char* kChooseSection = "Önce listeden bir bölüm seçiniz.";
inline constexpr const char* kChooseTopic = "Önce bir ya da daha fazla konu işaretleyiniz.";
inline constexpr const char* kChooseTemplate = "Önce listeden bir şablon seçiniz.";
std::string TooManySections(int most);
std::string TooManyProblems(int most, int withNew);
// The field the count of a section is typed in, as messages name it.
inline constexpr const char* kProblemCountField = "İşlem sayısı";
// When a section's problems cannot keep its limit.
std::string LimitNotKept(const std::string& caption);
// When a sheet of the sections would have a code too long to type again
// from its page.
std::string CodeTooLong(std::size_t most);
inline constexpr const char* kNoScratchFolder = "Karma ödev hazırlanamadı: geçici klasör oluşturulamadı";
inline constexpr const char* kReplaceSections = "Bölüm listesi seçtiğiniz hazır ödevlerle değiştirilsin mi?";

// Templates.
inline constexpr const char* kAskTemplateName = "Şablonun adını yazınız.";
inline constexpr const char* kEmptyTemplateName = "Şablonun adı boş olamaz. Lütfen bir ad yazınız.";
std::string ReplaceTemplate(const std::string& name);
std::string DeleteTemplate(const std::string& name);
std::string TemplateSaved(const std::string& name);
inline constexpr const char* kTemplatesUnreadable = "Kaydedilmiş şablonlar okunamadı; şablon listesi bozulmuş.";
// A template that names what this version has not: its name and what it
// names.
std::string StaleTemplate(const std::string& name, const std::string& what);
std::string StaleSection(const std::string& window, const std::string& kind);
std::string StalePresetSection(const std::string& caption);

}  // namespace tarvek::mixed_texts

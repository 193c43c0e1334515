// SPDX-FileCopyrightText: 2026 Tarvek Geliştiricileri
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The side-by-side window's catalogue: the 28 exercise kinds in menu order
// with their captions, list items, descriptions, generators and answers, one
// row each, the help entries, and the welcome text.

#include <array>
#include <cstddef>
#include <filesystem>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "sidebyside/text_answers.h"
#include "sidebyside/text_kind.h"

namespace tarvek {

// The submenus of "&İşlemler", in menu order.
enum class KindGroup { Toplama, Cikarma, Carpma, Bolme, Olculer, SayiOkuma };

struct KindGroupEntry {
    KindGroup group;
    const char* caption;
    const char* name;  // the submenu's object name
};

// The items of a combo box: the numbers first ... last in rising order, or,
// when words[0] is set, the words.
struct ComboItems {
    int first = 0;
    int last = -1;
    std::array<const char*, 3> words{};
};

// A combo box with its caption; a nullptr caption hides both (the box is
// then never read).
struct KindField {
    const char* caption = nullptr;
    ComboItems items;
    bool Shown() const { return caption != nullptr; }
};

struct KindEntry {
    int code;
    KindGroup group;
    const char* menuCaption;
    const char* name;  // the menu item's object name; its handler is name + "Click"
    KindField a;       // Label4 and ComboBox1
    KindField b;       // Label5 and ComboBox2
    const char* option;  // Label6 with CheckBox1; nullptr hides both
    const char* description;  // Label1
    const TextGenerator* generator;
    LineAnswer answer;
};

struct HelpEntry {
    const char* caption;  // the menu item's caption, also shown in Label8
    const char* name;     // the menu item's object name
    std::string text;     // Label1
};

std::span<const KindGroupEntry> KindGroups();
// The 28 kinds, in menu order (not code order).
std::span<const KindEntry> KindEntries();
// nullptr for a code that is no kind.
const KindEntry* FindKindEntry(int code);
// The texts of a combo box's items.
std::vector<std::string> ItemTexts(const ComboItems& items);

// A caption on one line, as messages quote it: every run of blanks and line
// breaks becomes one blank, and none is left at either end.
std::string OneLine(std::string_view caption);
// The names of the fields the kind reads, for messages: "Alıştırma sayısı"
// and the captions of Label4 and Label5 on one line (empty when hidden).
SheetFieldNames FieldNamesOf(const KindEntry& kind);

// The five entries of "&Yardım", in menu order.
std::span<const HelpEntry> HelpEntries();

// The texts the window shows besides the catalogue.
namespace sidebyside_texts {
inline constexpr const char* kKindsMenu = "&İşlemler";
inline constexpr const char* kHelpMenu = "&Yardım";
inline constexpr const char* kDescriptionHeading = "Açıklama:";
inline constexpr const char* kKindHeading = "Açıklama";
inline constexpr const char* kFillIn = "Aşağıdaki boşlukları eksiksiz doldurunuz!";
inline constexpr const char* kCount = "Alıştırma sayısı";
inline constexpr const char* kPrepare = "Ödev Hazırla >>";
// The completion note: its first line, the folder's path followed by
// kInFolder, and its last lines.
inline constexpr const char* kDoneHeading = " <<İşlem tamam. ödev hazırlandı.>>";
inline constexpr const char* kInFolder = " klasöründe ";
inline constexpr const char* kDoneRest = "  Tarvek.txt dosyasına bakınız.\n  Cevaplar: Tarvek Cevap.txt";
// The note after "İptal", with the lines the sheet holds in the middle.
inline constexpr const char* kStoppedHeading = " <<Ödev hazırlama durduruldu.>>";
inline constexpr const char* kStoppedSheet = " Tarvek.txt dosyasında\n  ";
inline constexpr const char* kStoppedLines = " satır var.";
// The buttons shown with the completion note: the sheet's pages again, and
// the file in another program.
inline constexpr const char* kLook = "Bak";
inline constexpr const char* kOpenFile = "Dosyayı Aç";
inline constexpr const char* kLookHint = "Ödevin sayfalarını ve cevap anahtarını gösterir.";
inline constexpr const char* kOpenFileHint =
    "Tarvek.txt dosyasını bir kelime işlemcide ya da metin düzenleyicide açar.";
// The title of the sheet's pages, followed by the kind's name.
inline constexpr const char* kSheetTitle = "Tarvek - ";
inline constexpr const char* kPreparingPages = "Sayfalar hazırlanıyor...";
inline constexpr const char* kVersionCaption = "Tarvek 2.02";
inline constexpr const char* kPreparing = "Ödev hazırlanıyor...";
inline constexpr const char* kNoGenerator = "Bu alıştırma türü bu sürümde henüz hazırlanamıyor.";
inline constexpr const char* kNoWorkingFolder = "Çalışma klasörü bulunamadı; program başka bir klasörden başlatılmalı.";
// Said before a value that cannot be used when "Sayılarda sıfır bulunsun" is
// not ticked.
inline constexpr const char* kWithoutZerosInNumbers = "Sayılarda sıfır bulunmayacaksa";
inline constexpr const char* kRemakeFromCode = "Kodla yeniden hazırla…";
// The class menu: a sheet for every pupil of the class list, each in a file
// of its own.
inline constexpr const char* kClassMenu = "&Sınıf";
inline constexpr const char* kChooseClassList = "Sınıf listesi…";
inline constexpr const char* kRemoveClassList = "Sınıf listesini kaldır";
inline constexpr const char* kPrepareForClass = "Sınıf için hazırla…";
inline constexpr const char* kChooseKindFirst =
    "Önce \"İşlemler\" menüsünden bir alıştırma seçip alanlarını doldurunuz.";
inline constexpr const char* kAskSetFolder = "Ödevlerin yazılacağı klasörü seçiniz";
// The note after a class set: its first line with the count, the folder's
// path followed by kInFolder, then its last lines.
std::string SetDoneHeading(std::size_t sheets);
inline constexpr const char* kSetDoneRest = "  her öğrencinin ödevi ve cevapları\n  kendi adıyla yazıldı.";
// The note after "İptal": how far the set came, then the sheet left
// halfway, when there is one.
inline constexpr const char* kSetStoppedSheet = "  Yarım kalan: ";
// Asked before the files of a set take the place of files of those names.
std::string SetOverwriteQuestion(std::size_t files, const std::string& first);
// Asked before a sheet larger than a few megabytes is handed to another
// program; its name and size ("9,5 MB") are told.
std::string LargeSheetQuestion(const std::string& name, const std::string& size);
// Told before the desktop's default application opens the sheet.
std::string CodePageNote(const std::string& name);
// When no program opens the sheet: where it is.
std::string NoViewer(const std::string& name, const std::string& folder);
// The answers could not take their place after the sheet had: said after
// the answer file's failure, whether an answer file was there before (and
// is gone) or not.
inline constexpr const char* kAnswersMissingPreviousRemoved =
    "Yeni ödev yazıldı, ancak cevapları yazılamadı. Önceki ödevin cevap dosyası, yeni ödevle karıştırılmasın "
    "diye silindi.";
inline constexpr const char* kAnswersMissing = "Yeni ödev yazıldı, ancak cevapları yazılamadı.";
// Another preparation holds the folder.
std::string FolderBusy(const std::filesystem::path& folder);
// Asked before a very long sheet: the estimated size of both files, the
// lines, each file's size, and the room left on the disk when they would
// not fit (empty otherwise).
std::string RunawaySheetQuestion(const std::string& total, const std::string& lines, const std::string& sheet,
                                 const std::string& answers, const std::string& room);
// Offered after "İptal": the size of the unfinished files.
std::string RemoveUnfinishedQuestion(const std::string& size);
// The note's line once they are removed.
inline constexpr const char* kUnfinishedRemoved = " Yarım kalan dosyalar silindi.";
}  // namespace sidebyside_texts

// The count field takes this many characters.
inline constexpr int kCountFieldLength = 9;

// The thirteen lines shown before any kind is chosen.
std::string WelcomeText();

}  // namespace tarvek

// SPDX-FileCopyrightText: 2026 Tarvek Geliştiricileri
// SPDX-License-Identifier: GPL-3.0-or-later
#include "mixed/presets.h"

namespace tarvek {

namespace {

using W = SheetWindow;

// Each field keeps its default, so Any() is true for this limit and Keeps accepts every problem
// without reading it. Rows that use it leave their limit text empty, as their kind's own choices
// already hold the numbers of the grade.
constexpr ProblemLimit kNone{};
// The bound is inclusive, so a row captioned "100'den küçük" passes 99. Keeps applies it to the
// numbers of the answer as well as to those of the problem, which is how a sum is held down: with
// AtMost(20), 12 + 9 goes when its answer says 21. A bound of 0 would mean no limit at all, not
// "only zeros".
constexpr ProblemLimit AtMost(std::int64_t most) { return ProblemLimit{.mostNumber = most}; }
// Two two-digit numbers whose sum, at most 100, needs carrying.
constexpr ProblemLimit kTwoDigitsCarrying{
    .mostNumber = 100, .leastFirst = 10, .leastSecond = 10, .carrying = Carrying::With};

// Grade 1 works with numbers to 20, grade 2 to 100, grade 3 to 1000, grade
// 4 to 999 999. The column kinds are those of the full-page window (A4).
// Their values are the answers to the kind's dialogs in the order it asks
// them (Evet 1, Hayır 0); a number kind's the digit count and the columns
// (1: two); a side-by-side kind's the count, its two lists and its check
// box.
//
// id, grade, topic, caption, window, kind, kind's title, values, how many,
// count, limit, the limit in words
// clang-format off
constexpr PresetSection kSections[] = {
    {1, 1, "Toplama, toplamı 20'ye kadar", "Toplama",
     W::SideBySide, 101, "Tek basamaklı sayılar ile toplama", {10, 9, 0, 1}, 4, 10, kNone, ""},
    {2, 1, "Toplama, toplamı 20'ye kadar", "Eldesiz toplama",
     W::FullColumn, 1, "Toplama - Eldesiz Toplama", {2}, 1, 10, AtMost(20), "toplamı en çok 20"},
    {3, 1, "Çıkarma, 20'ye kadar", "Çıkarma",
     W::SideBySide, 201, "Tek basamaklı sayılar ile çıkarma", {10, 9, 0, 1}, 4, 10, kNone, ""},
    {4, 1, "Çıkarma, 20'ye kadar", "Alt alta çıkarma",
     W::FullColumn, 5, "Çıkarma - 20'den küçük sayılar ile", {}, 0, 10, kNone, ""},
    {5, 1, "Sayıları okuma, 20'ye kadar", "Sayıları okuma",
     W::Number, 0, "Sayı Okuma", {2, 1}, 2, 8, AtMost(20), "sayılar en çok 20"},
    {6, 1, "Sayıları karşılaştırma, 10'a kadar", "Karşılaştırma",
     W::Number, 2, "Karşılaştırma", {1, 1}, 2, 8, kNone, ""},

    {7, 2, "Eldeli toplama, toplamı 100'e kadar", "Eldeli toplama",
     W::FullColumn, 3, "Toplama - Eldeli sayılarla karışık", {2}, 1, 10,
     kTwoDigitsCarrying, "iki basamaklı, eldeli, toplamı en çok 100"},
    {8, 2, "Eldeli toplama, toplamı 100'e kadar", "Eldeli toplama (yan yana)",
     W::SideBySide, 104, "Eldeli sayılar ile karışık toplama", {10, 2, 2, 0}, 4, 10,
     kTwoDigitsCarrying, "iki basamaklı, eldeli, toplamı en çok 100"},
    {9, 2, "Eldesiz toplama, toplamı 100'e kadar", "Eldesiz toplama",
     W::FullColumn, 1, "Toplama - Eldesiz Toplama", {2}, 1, 10, kNone, ""},
    {10, 2, "Onluk bozarak çıkarma, 100'e kadar", "Onluk bozarak çıkarma",
     W::FullColumn, 7, "Çıkarma - Onluk bozarak çıkarma", {2}, 1, 10,
     ProblemLimit{.carrying = Carrying::With}, "onluk bozarak"},
    {11, 2, "Onluk bozmadan çıkarma, 100'e kadar", "Onluk bozmadan çıkarma",
     W::FullColumn, 6, "Çıkarma - Onluk bozmadan çıkarma", {2}, 1, 10, kNone, ""},
    {12, 2, "Çarpım tablosu, 5'e kadar", "Çarpma",
     W::FullColumn, 9, "Çarpma - Çarpım tablosu", {5}, 1, 10, kNone, ""},
    {13, 2, "Çarpım tablosu, 5'e kadar", "Çarpma (yan yana)",
     W::SideBySide, 301, "Çarpım tablosu (karışık alıştırmalar)", {10, 5, 0, 0}, 4, 10, kNone, ""},
    {14, 2, "Bölme, bölünen 20'ye kadar, kalansız", "Bölme",
     W::FullColumn, 14, "Bölme - Temel bölme (2-3. sınıf)", {5, 4, 0}, 3, 8, kNone, ""},
    {15, 2, "Sayıları karşılaştırma ve sıralama, 100'den küçük", "Karşılaştırma",
     W::Number, 2, "Karşılaştırma", {2, 1}, 2, 8, AtMost(99), "sayılar 100'den küçük"},
    {16, 2, "Sayıları karşılaştırma ve sıralama, 100'den küçük", "Sıralama",
     W::Number, 3, "Sıralama", {2, 1}, 2, 6, AtMost(99), "sayılar 100'den küçük"},
    {17, 2, "En yakın onluğa yuvarlama", "Yuvarlama",
     W::Number, 5, "Sayı Yuvarlama", {2, 1}, 2, 10, kNone, ""},

    {18, 3, "Toplama, toplamı 1000'den küçük", "Toplama",
     W::FullColumn, 3, "Toplama - Eldeli sayılarla karışık", {3}, 1, 10, AtMost(999), "toplamı 1000'den küçük"},
    {19, 3, "Toplama, toplamı 1000'den küçük", "Toplama (yan yana)",
     W::SideBySide, 104, "Eldeli sayılar ile karışık toplama", {10, 3, 3, 0}, 4, 10,
     AtMost(999), "toplamı 1000'den küçük"},
    {20, 3, "Çıkarma, üç basamaklı sayılarla", "Çıkarma",
     W::FullColumn, 7, "Çıkarma - Onluk bozarak çıkarma", {3}, 1, 10, kNone, ""},
    {21, 3, "Çarpım tablosu", "Çarpım tablosu",
     W::FullColumn, 9, "Çarpma - Çarpım tablosu", {9}, 1, 10, kNone, ""},
    {22, 3, "Çarpma, çarpımı 1000'den küçük", "Bir basamaklı sayı ile çarpma",
     W::FullColumn, 11, "Çarpma - Tek basamaklı sayı ile eldeli", {3, 9}, 2, 8,
     AtMost(999), "çarpımı 1000'den küçük"},
    {23, 3, "Çarpma, çarpımı 1000'den küçük", "İki basamaklı sayılarla çarpma",
     W::FullColumn, 13, "Çarpma - Çok basamaklı sayılarla eldeli", {2, 2}, 2, 6,
     AtMost(999), "çarpımı 1000'den küçük"},
    {24, 3, "Kalanlı bölme, iki basamaklı ÷ bir basamaklı", "Kalanlı bölme",
     W::FullColumn, 15, "Bölme - İleri seviye bölme (3-4-5. sınıf)", {2, 1, 1}, 3, 8,
     ProblemLimit{.leastFirst = 10, .remainder = Remainder::With}, "bölünen iki basamaklı, kalanlı"},
    {25, 3, "Kalansız bölme, iki basamaklı ÷ bir basamaklı", "Kalansız bölme",
     W::FullColumn, 15, "Bölme - İleri seviye bölme (3-4-5. sınıf)", {2, 1, 0}, 3, 8,
     ProblemLimit{.leastFirst = 10}, "bölünen iki basamaklı"},
    {26, 3, "Üç basamaklı sayıları okuma", "Sayıları okuma",
     W::Number, 0, "Sayı Okuma", {3, 1}, 2, 8, kNone, ""},
    {27, 3, "Sayıları sıralama, 1000'den küçük", "Sıralama",
     W::Number, 3, "Sıralama", {3, 1}, 2, 6, AtMost(999), "sayılar 1000'den küçük"},
    {28, 3, "Onluğa ve yüzlüğe yuvarlama", "Yuvarlama",
     W::Number, 5, "Sayı Yuvarlama", {3, 1}, 2, 10, kNone, ""},
    {29, 3, "Tek ve çift sayılar, 100'den küçük", "Tek ve çift sayılar",
     W::Number, 4, "Tek ve Çift Sayılar", {2, 1}, 2, 6, AtMost(99), "sayılar 100'den küçük"},

    {30, 4, "Dört basamaklı sayılarla toplama ve çıkarma", "Toplama",
     W::FullColumn, 3, "Toplama - Eldeli sayılarla karışık", {4}, 1, 8, kNone, ""},
    {31, 4, "Dört basamaklı sayılarla toplama ve çıkarma", "Çıkarma",
     W::FullColumn, 7, "Çıkarma - Onluk bozarak çıkarma", {4}, 1, 8, kNone, ""},
    {32, 4, "Çarpma, üç basamaklı ile iki basamaklı", "Çarpma",
     W::FullColumn, 13, "Çarpma - Çok basamaklı sayılarla eldeli", {3, 2}, 2, 6,
     ProblemLimit{.leastFirst = 100}, "çarpılan üç basamaklı"},
    {33, 4, "Bölme, üç basamaklı ÷ bir basamaklı", "Bölme",
     W::FullColumn, 15, "Bölme - İleri seviye bölme (3-4-5. sınıf)", {3, 1, 1}, 3, 6,
     ProblemLimit{.leastFirst = 100}, "bölünen üç basamaklı"},
    {34, 4, "Bölme, üç basamaklı ÷ iki basamaklı", "Bölme",
     W::FullColumn, 15, "Bölme - İleri seviye bölme (3-4-5. sınıf)", {3, 2, 1}, 3, 6,
     ProblemLimit{.leastFirst = 100, .leastSecond = 10}, "bölünen üç, bölen iki basamaklı"},
    {35, 4, "Paydaları eşit kesirlerle toplama", "Kesirlerle toplama",
     W::Fraction, 0, "Toplama - Basit Kesir - Paydaları Eşit", {}, 0, 10, kNone, ""},
    {36, 4, "Paydaları eşit kesirlerle çıkarma", "Kesirlerle çıkarma",
     W::Fraction, 6, "Çıkarma - Basit Kesir - Paydaları Eşit", {}, 0, 10, kNone, ""},
    {37, 4, "Tam sayılı kesirlerle toplama, paydaları eşit", "Tam sayılı kesirlerle toplama",
     W::Fraction, 3, "Toplama - Tam Sayılı Kesir - Paydaları Eşit", {}, 0, 8, kNone, ""},
    {38, 4, "Altı basamaklı sayıları okuma ve yazma", "Sayıları okuma",
     W::Number, 0, "Sayı Okuma", {6, 1}, 2, 6, kNone, ""},
    {39, 4, "Altı basamaklı sayıları okuma ve yazma", "Sayıları yazma",
     W::Number, 1, "Sayı Yazma", {6, 1}, 2, 6, kNone, ""},
    {40, 4, "Sayıları sıralama, altı basamaklı", "Sıralama",
     W::Number, 3, "Sıralama", {6, 1}, 2, 6, AtMost(999999), "sayılar en çok altı basamaklı"},
};
// clang-format on

}  // namespace

// The span looks straight into kSections, which lives as long as the program, so callers may keep
// pointers to its rows and must not free them.
std::span<const PresetSection> PresetSections() { return kSections; }

// Looks the row up by its number and not by its position, so rows may be moved within the table
// without changing what a kept number leads to. The first match wins: a number given to two rows
// would leave the later one out of reach here. The numbers in the table run from 1 to 40, so 0
// finds nothing.
const PresetSection* FindPresetSection(int id) {
    // Bound by reference because the address of the row is handed out below; a copy would be gone
    // when the function returns.
    for (const PresetSection& section : kSections) {
        if (section.id == id) return &section;
    }
    // A number may come from a code or a template, so finding no row is an ordinary outcome, and
    // the caller has to test for it before using the pointer.
    return nullptr;
}

// Builds the topics in one pass by gathering neighbouring rows whose topic text is the same. For
// grade 1, rows 1 and 2 share a topic, rows 3 and 4 share the next, and rows 5 and 6 have one
// each, which makes four topics. A grade with no rows gives an empty list.
std::vector<PresetTopic> PresetTopics(int grade) {
    std::vector<PresetTopic> topics;
    for (const PresetSection& section : kSections) {
        // Rows of other grades are passed over before topics are compared, so one standing between
        // two rows of a topic would not split it.
        if (section.grade != grade) continue;
        // The test for an empty list comes first, since back() needs an element. The topic is held
        // as a std::string, so this compares the text and not the address of the literals. Only
        // the last topic is looked at: rows of one topic that were parted by another topic of the
        // same grade would come out as two topics with the same name.
        if (topics.empty() || topics.back().topic != section.topic) topics.push_back({grade, section.topic, {}});
        // By now the last topic is this row's, whether just added or begun by an earlier row. What
        // is stored is the address of the table's row, not of a copy, so it outlives this list.
        topics.back().sections.push_back(&section);
    }
    return topics;
}

// Carries over the row's choices but not its caption, its kind's title or its limit. The row's id
// goes along as the last field, and with it FindPresetSection can reach those again.
Section SectionOf(const PresetSection& preset) {
    // The row's array has four places whatever the kind asks, so only the first valueCount are
    // taken: row 21 gives {9}, and row 4 gives an empty list. The count cannot be told from
    // trailing zeros, because 0 is itself an answer: row 14 has {5, 4, 0} with three values, the
    // last a "Hayır". A valueCount above 4 would read past the array.
    return Section{preset.window,
                   preset.kind,
                   {preset.values.begin(), preset.values.begin() + preset.valueCount},
                   preset.count,
                   preset.id};
}

// Flattens the topics into one list, topic after topic and row after row. Nothing is sorted or
// merged, so a topic given twice puts its sections in twice, and no topics give an empty list.
std::vector<Section> SectionsOf(const std::vector<PresetTopic>& topics) {
    std::vector<Section> sections;
    for (const PresetTopic& topic : topics) {
        // The pointers are followed without a test, so a topic must hold only rows of the table,
        // as PresetTopics fills it.
        for (const PresetSection* preset : topic.sections) sections.push_back(SectionOf(*preset));
    }
    // All the topics of grade 1 together give six sections here, rows 1 to 6 in that order.
    return sections;
}

}  // namespace tarvek

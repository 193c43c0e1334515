// SPDX-FileCopyrightText: 2026 Tarvek Geliştiricileri
// SPDX-License-Identifier: GPL-3.0-or-later
// The catalogue of the side-by-side kinds, the help entries and the welcome
// text.

#include "sidebyside/catalogue.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "sidebyside/text_answers.h"
#include "sidebyside/text_kinds.h"

namespace tarvek {
namespace {

TEST(Catalogue, TheKindsInMenuOrder) {
    std::vector<int> codes;
    for (const KindEntry& kind : KindEntries()) codes.push_back(kind.code);
    EXPECT_EQ(codes, (std::vector<int>{101, 102, 103, 104, 105, 106, 201, 202, 203, 204, 205, 301, 302, 303, 304, 305,
                                       308, 306, 307, 401, 402, 403, 404, 602, 601, 603, 501, 502}));
    std::vector<KindGroup> groups;
    for (const KindEntry& kind : KindEntries()) {
        if (groups.empty() || groups.back() != kind.group) groups.push_back(kind.group);
    }
    std::vector<KindGroup> menuGroups;
    for (const KindGroupEntry& g : KindGroups()) menuGroups.push_back(g.group);
    EXPECT_EQ(groups, menuGroups);  // each group's kinds together, groups in menu order
    EXPECT_EQ(KindGroups()[4].caption, std::string("Ölçüler"));
    EXPECT_EQ(FindKindEntry(601)->menuCaption, std::string("İleri seviye"));
    EXPECT_EQ(FindKindEntry(0), nullptr);
}

TEST(Catalogue, RowsAsTheWindowShowsThem) {
    const KindEntry& k105 = *FindKindEntry(105);
    EXPECT_STREQ(k105.a.caption, "Bir işlemde en fazla \nkaç sayı bulunsun?");
    EXPECT_EQ(ItemTexts(k105.a.items), (std::vector<std::string>{"3", "4", "5", "6", "7", "8", "9"}));
    EXPECT_EQ(ItemTexts(k105.b.items).front(), "2");
    EXPECT_EQ(k105.option, nullptr);
    EXPECT_STREQ(FindKindEntry(101)->option, "Sayılar sıfır içersin.");
    EXPECT_FALSE(FindKindEntry(101)->b.Shown());
    EXPECT_STREQ(FindKindEntry(101)->description,
                 "Tek basamaklı sayılar ile toplama ödevi \nhazırlar. Toplama işlemini öğretmeye yeni \nbaşlamışsanız "
                 "5'den küçük sayılarla hazırlayın. \nEğer 0 sayısını da biliyorlarsa alttaki kutuyu \nişaretleyin. ");
    EXPECT_STREQ(FindKindEntry(103)->description,
                 "2 basamaklı bir sayı ile 1 basamaklı bir \nsayının \"her zaman\" eldeli toplama \noluşturmasını "
                 "sağlar. Eldeli toplama ilk \nöğretildiğinde kullanılabilir. Bunun yerine \n\"eldeli sayılar ile "
                 "karışık toplama\"  \nseçeneğini kullanmanızı öneririm.");
    EXPECT_STREQ(FindKindEntry(306)->a.caption, "Sayıların tam kısmı en fazla\n kaç basamaklı olsun?");
    EXPECT_EQ(ItemTexts(FindKindEntry(501)->a.items).back(), "15");
    EXPECT_EQ(ItemTexts(FindKindEntry(303)->b.items), (std::vector<std::string>{"1", "2"}));
    EXPECT_EQ(ItemTexts(FindKindEntry(601)->a.items), (std::vector<std::string>{"Metre", "Litre", "Gram"}));
    EXPECT_EQ(ItemTexts(FindKindEntry(601)->b.items), (std::vector<std::string>{"Doğal Sayılı", "Ondalık Sayı"}));
    EXPECT_EQ(ItemTexts(FindKindEntry(602)->a.items), (std::vector<std::string>{"Metre", "Gram"}));
    for (int code : {103, 202, 603}) {
        const KindEntry& k = *FindKindEntry(code);
        EXPECT_FALSE(k.a.Shown() || k.b.Shown() || k.option != nullptr) << code;
    }
}

// A kind's generator reads exactly the fields its row shows.
TEST(Catalogue, EveryGeneratorReadsTheFieldsItsRowShows) {
    for (const KindEntry& kind : KindEntries()) {
        const TextGenerator& g = *kind.generator;
        if (g.words != nullptr) {
            // The lists hold words, read as texts instead of converted.
            EXPECT_FALSE(g.use.a || g.use.b) << kind.code;
            EXPECT_TRUE(kind.a.Shown()) << kind.code;
        } else {
            EXPECT_EQ(g.use.a, kind.a.Shown()) << kind.code;
            EXPECT_EQ(g.use.b, kind.b.Shown()) << kind.code;
        }
        EXPECT_EQ(g.use.option, kind.option != nullptr) << kind.code;
        // A code gives back its words.
        EXPECT_EQ(g.texts != nullptr, g.words != nullptr) << kind.code;
    }
    EXPECT_EQ(FindTextGenerator(700), nullptr);
}

// Messages name a field by its caption on one line.
TEST(Catalogue, FieldNamesAreTheCaptionsOnOneLine) {
    EXPECT_EQ(OneLine(" Sayılar en fazla\n kaç basamaklı olsun?"), "Sayılar en fazla kaç basamaklı olsun?");
    EXPECT_EQ(OneLine("Bir işlemde en fazla \nkaç sayı bulunsun?"), "Bir işlemde en fazla kaç sayı bulunsun?");
    EXPECT_EQ(OneLine(" \n\t "), "");
    for (const KindEntry& kind : KindEntries()) {
        const SheetFieldNames names = FieldNamesOf(kind);
        EXPECT_EQ(names.count, "Alıştırma sayısı");
        for (const auto& [field, name] : {std::pair{&kind.a, names.a}, std::pair{&kind.b, names.b}}) {
            SCOPED_TRACE(std::to_string(kind.code) + ": " + name);
            EXPECT_EQ(name.empty(), !field->Shown());
            if (!field->Shown()) continue;
            EXPECT_EQ(name.find_first_of("\n\t"), std::string::npos);
            EXPECT_EQ(name.find("  "), std::string::npos);
            EXPECT_NE(name.front(), ' ');
            EXPECT_NE(name.back(), ' ');
        }
    }
}

TEST(Catalogue, HelpEntries) {
    const auto help = HelpEntries();
    ASSERT_EQ(help.size(), 5u);
    std::vector<std::string> captions;
    for (const HelpEntry& h : help) captions.push_back(h.caption);
    EXPECT_EQ(captions, (std::vector<std::string>{"Programın Kullanımı", "Program Hakkında", "Programcı Hakkında",
                                                  "Sürüm Bilgileri", "Web adresleri"}));
    // How the program is used today: the files it writes, the preview,
    // Writer, the codes and the class sets; no word processor named after
    // another system, nothing that opens by itself.
    EXPECT_TRUE(help[0].text.starts_with("       Programın İŞLEMLER menüsünden \nhazırlamak "));
    for (const char* said : {"ÖDEV HAZIRLA", "Tarvek.txt", "Tarvek Cevap.txt", "önizlemede", "PDF", "BAK",
                             "DOSYAYI AÇ", "LibreOffice \nWriter", "sayfa kodu", "KODLA YENİDEN HAZIRLA",
                             "SINIF İÇİN HAZIRLA"}) {
        EXPECT_NE(help[0].text.find(said), std::string::npos) << said;
    }
    for (const char* gone : {"word", "Word", "kendiliğinden", "TARVEK.TXT"}) {
        EXPECT_EQ(help[0].text.find(gone), std::string::npos) << gone;
    }
    EXPECT_TRUE(help[1].text.ends_with("\ngeliştirme konusunda beni  \nheveslendirecektir."));
    EXPECT_EQ(help[3].text,
              "Programın ilk sürümü olan Tarvek 1.0 \nDOS penceresinde çalışıyordu ve kullanımı \nkolay değildi. 2.0 "
              "ile Windows işletim sistemine\nyaraşır bir grafik arayüze kavuştu. 1 yıl içinde\nTarvek sitesinden "
              "30.000 defa indirildi.  \n2.01 sürümü ile ölçüler ve sayı okuma eklendi.\nGelecek sürümde programda "
              "sizlerin\nönereceği değişiklikler yapılacak, kesirler gibi\nkonular eklenecek. Umarım bu   \nprogram "
              "ülkemiz öğrenci ve öğretmenlerine \nfaydalı olur.");
    EXPECT_EQ(help[4].text,
              "  Program adresi:\n  https://www.example.org/tarvek\n  İndirme adresi:\n  "
              "https://www.example.org/tarvek/indir\n\n");
}

TEST(Catalogue, WelcomeTextHasThirteenLines) {
    EXPECT_EQ(WelcomeText(), "\n\n                      Tarvek 2.02\n\n                 < www.example.org >\n\n\n\n\n\n\n"
                             "                       Son derleme tarihi :\n                             27.02.2007");
}

}  // namespace
}  // namespace tarvek

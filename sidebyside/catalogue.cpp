// SPDX-FileCopyrightText: 2026 Tarvek Geliştiricileri
// SPDX-License-Identifier: GPL-3.0-or-later
#include "sidebyside/catalogue.h"

#include <algorithm>

#include "ground/config.h"
#include "ground/text_encoding.h"
#include "sidebyside/prepared_sheet.h"
#include "sidebyside/text_answers.h"
#include "sidebyside/text_kinds.h"

namespace tarvek {
namespace {

constexpr ComboItems Range(int first, int last) { return {first, last, {}}; }
constexpr ComboItems Words(const char* w1, const char* w2, const char* w3 = nullptr) { return {0, -1, {w1, w2, w3}}; }

constexpr KindGroupEntry kGroups[] = {
    {KindGroup::Toplama, "Toplama", "Toplama1"},     {KindGroup::Cikarma, "Çıkarma", "karma1"},
    {KindGroup::Carpma, "Çarpma", "arpma1"},         {KindGroup::Bolme, "Bölme", "Blme1"},
    {KindGroup::Olculer, "Ölçüler", "ller1"},        {KindGroup::SayiOkuma, "Sayı Okuma", "SayOkuma1"},
};

// code, group, menu caption, item name,
// {Label4, ComboBox1 items}, {Label5, ComboBox2 items}, Label6, description,
// generator, answer
constexpr KindEntry kKinds[] = {
    {101, KindGroup::Toplama, "Tek basamaklı sayılar ile toplama", "Tekbasamaklsaylariletoplama1",
     {"Sayıların en büyük değeri", Range(1, 9)},
     {},
     "Sayılar sıfır içersin.",
     "Tek basamaklı sayılar ile toplama ödevi \nhazırlar. Toplama işlemini öğretmeye yeni \nbaşlamışsanız 5'den küçük sayılarla hazırlayın. \nEğer 0 sayısını da biliyorlarsa alttaki kutuyu \nişaretleyin. ",
     &WriteAddSingleDigit, AnswerSumLine},
    {102, KindGroup::Toplama, "Eldesiz toplama işlemi", "Eldesiztoplamailemi1",
     {"1. sayının basamak sayısı", Range(1, 9)},
     {"2. sayının basamak sayısı", Range(1, 9)},
     nullptr,
     "İstenilen basamağa kadar eldesiz toplama \nödevi hazırlar. 1. ve 2. sayılara ait basamak \nsayılarını belirleyiniz.",
     &WriteAddNoCarry, AnswerSumLine},
    {103, KindGroup::Toplama, "Eldeli toplama işlemi (basit)", "Eldelitoplamailemibasit1",
     {},
     {},
     nullptr,
     "2 basamaklı bir sayı ile 1 basamaklı bir \nsayının \"her zaman\" eldeli toplama \noluşturmasını sağlar. Eldeli toplama ilk \nöğretildiğinde kullanılabilir. Bunun yerine \n\"eldeli sayılar ile karışık toplama\"  \nseçeneğini kullanmanızı öneririm.",
     &WriteAddCarrySimple, AnswerSumLine},
    {104, KindGroup::Toplama, "Eldeli sayılar ile karışık toplama", "Eldelisaylarilekarktoplamailemi1",
     {"1. sayının basamak sayısı", Range(1, 9)},
     {"2. sayının basamak sayısı", Range(1, 9)},
     nullptr,
     "Hem eldeli hem de eldesiz toplama işlemi \niçeren karışık alıştırmalar hazırlar. Burada \nsayıların basamak sayılarını ayarlayabilirsiniz.",
     &WriteAddMixed, AnswerSumLine},
    {105, KindGroup::Toplama, "İkiden fazla sayı ile toplama", "kidenfazlasayiletoplama1",
     {"Bir işlemde en fazla \nkaç sayı bulunsun?", Range(3, 9)},
     {"Sayılar en fazla kaç \nbasamaklı olsun?", Range(2, 9)},
     nullptr,
     "Eldeli veya eldesiz olabilecek şekilde karışık \nikiden fazla sayının 45+713+7+52= \nalıştırmasına benzer şekilde toplanmasını \nveren alıştırmalar hazırlar. Burada sayıların \nbasamak sayısını ve  adedini ayarlayabilirsiniz.",
     &WriteAddManyTerms, AnswerSumLine},
    {106, KindGroup::Toplama, "Ondalıklı sayı ile toplama", "Ondalklsayiletoplama1",
     {"Sayıların tam kısmı en çok \nkaç basamaklı olsun?", Range(1, 9)},
     {"Sayıların kesir kısmı en çok \nkaç basamaklı olsun?", Range(1, 9)},
     nullptr,
     "Ondalık sayılar ile toplama işlemi ödevi  \nhazırlar. Ondalık sayıların tam ve kesir \nkısımlarının basamak sayılarının alabileceği \nen büyük değeri ayarlayabilirsiniz.",
     &WriteAddDecimal, AnswerSumLine},
    {201, KindGroup::Cikarma, "Tek basamaklı sayılar ile çıkarma", "Tekbasamaklsaylarilekarma1",
     {"En büyük sayı kaç olsun?", Range(2, 9)},
     {},
     "Sayılarda sıfır bulunsun",
     "Tek basamaklı sayılar ile çıkarma işlemi ödevi \nhazırlar. İlk defa öğretmeye başladıysanız en \nbüyük değeri belirleyebilirsiniz. Eğer \nöğrencilerinize 0 sayısını içeren alıştırmalar da \nvermek istiyorsanız alttaki kutuyu \nişaretleyin.",
     &WriteSubSingleDigit, AnswerDifferenceLine},
    {202, KindGroup::Cikarma, "20'den küçük sayılar ile çıkarma", "N20denkksaylarilekarma1",
     {},
     {},
     nullptr,
     "20 ile 10 arasındaki bir sayıdan tek basamaklı \nbir sayıyı çıkaran alıştırmalar hazırlar. Onluk \nbozarak çıkarma işlemini öğretecek iseniz ön \nhazırlık olarak bu alıştırmalardan bol bol \nhazırlayın.",
     &WriteSubBelowTwenty, AnswerDifferenceLine},
    {203, KindGroup::Cikarma, "Onluk bozmayı gerektirmeyen sayılarla", "Onlukbozmaygerektirmeyensaylarla1",
     {"Sayılar en fazla kaç \nbasamaklı olsun?", Range(2, 9)},
     {},
     nullptr,
     "Onluk bozmayı gerektirmeyen sayılar ile \nçıkarma işlemi ödevi hazırlar. Bu sayıların \nbasamak sayılarını istediğiniz gibi \nayarlayabilirsiniz.",
     &WriteSubNoBorrow, AnswerDifferenceLine},
    {204, KindGroup::Cikarma, "Onluk bozmayı gerektiren sayılar ile karışık", "Onlukbozmaygerektirensaylarile1",
     {"Sayılar en fazla kaç \nbasamaklı olsun?", Range(2, 9)},
     {},
     nullptr,
     "Onluk bozmayı gerektiren sayılar ile çıkarma \nişlemi ödevi hazırlar. Bu sayıların basamak \nsayılarını istediğiniz gibi ayarlayabilirsiniz.",
     &WriteSubMixed, AnswerDifferenceLine},
    {205, KindGroup::Cikarma, "Ondalık sayılar ile çıkarma", "Ondalksaylarilekarma1",
     {"Sayıların tam kısmı en çok \nkaç basamaklı olsun?", Range(1, 9)},
     {"Sayıların kesir kısmı en çok \nkaç basamaklı olsun?", Range(1, 9)},
     nullptr,
     "Ondalıklı sayılar ile çıkarma işlemi ödevi \nhazırlar. Ondalık sayıların tam ve kesir \nkısımlarını ayarlayabilirsiniz.",
     &WriteSubDecimal, AnswerDifferenceLine},
    {301, KindGroup::Carpma, "Çarpım tablosu (karışık alıştırmalar)", "arpmtablosukarkaltrmalar1",
     {"Çarpım tablosunda en büyük \nsayı kaç olsun?", Range(2, 9)},
     {},
     nullptr,
     "Çarpım tablosunu tekrar etmek için tek \nbasamaklı sayılar ile çarpma ödevi hazırlar. \nBu alıştırmalardan çok sayıda hazırlayıp \nvererek çarpım tablosunu iyi ve hızlı \nöğrenmeleri sağlanabilir.",
     &WriteMulTable, AnswerProductLine},
    {302, KindGroup::Carpma, "Tek basamaklı sayılar ile çarpma", "Tekbasamaklsaylarilearpma1",
     {"Çarpılan sayıların en büyük \ndeğeri kaç olsun?", Range(2, 9)},
     {},
     nullptr,
     "Tek basamaklı sayılar ile çarpma ödevi \nhazırlar. Çarpım tablosundan farklı olarak \nburada en büyük sayıyı belirleyebilirsiniz. \nÖrneğin en büyük sayıyı 5 seçerseniz 5x4= \nalıştırması oluşurken 5x7= alıştırması 7'nin \n5'den büyük olması nedenyle oluşmayacktır.",
     &WriteMulSingleDigit, AnswerProductLine},
    {303, KindGroup::Carpma, "Eldesiz çarpma", "Eldesizarpma1",
     {"1. sayı en fazla kaç \nbasamaklı olsun?", Range(1, 5)},
     {"2. sayı en fazla kaç \nbasamaklı olsun?", Range(1, 2)},
     nullptr,
     "Eldesiz olacak şekilde çarpma alıştırması \nhazırlar. 2. çarpanın basamak sayısının 1 veya \n2 olabileceğine dikkat ediniz. Eğer 2. çarpan 2 \nolursa çarpma işlemi eldesiz olurken buradaki \ntoplamanın eldesiz olacağını garanti \nedemiyoruz. Örnek alıştırma: 2103x32=",
     &WriteMulNoCarry, AnswerProductLine},
    {304, KindGroup::Carpma, "Tek basamaklı sayılarla eldeli çarpma", "Tekbasamaklsaylarlaeldeliarpma1",
     {"1. sayı en fazla kaç \nbasamaklı olsun?", Range(1, 9)},
     {"2. sayının değeri en fazla \nkaç olsun?", Range(1, 9)},
     nullptr,
     "Çok basamaklı bir sayı ile tek basamaklı bir \nsayının eldeli çarpılması ödevi hazırlar. Eldeli \nçarpmayı öğretirken öğrencileri fazla \nzorlamamak için tek basamaklı sayının \ndeğerini küçük seçebilirsiniz.",
     &WriteMulBySingleDigit, AnswerProductLine},
    {305, KindGroup::Carpma, "Çok basamaklı sayılarla çarpma", "okbasamaklsaylarlaarpma1",
     {"1. sayı en fazla kaç \nbasamaklı olsun?", Range(1, 9)},
     {"2. sayı en fazla kaç \nbasamaklı olsun?", Range(1, 9)},
     nullptr,
     "Çok basamaklı sayılar ile çarpma işlemi ödevi \nhazırlar. Burada sayıların basamak sayılarını \nbelirleyebilirsiniz.",
     &WriteMulMultiDigit, AnswerProductLine},
    {308, KindGroup::Carpma, "Doğal sayıları 10,100,1000 ile çarpma", "N101001000ilearma1",
     {"Doğal sayı en fazla\n kaç basamaklı olsun?", Range(1, 9)},
     {},
     nullptr,
     "Doğal sayıları 10, 100, 1000 ile kısa yoldan \nçarpma işlemi ödevi hazırlar. Çarpılacak \nsayının basamak sayısını belirleyebilirsiniz.",
     &WriteMulNaturalByPowerOfTen, AnswerProductLine},
    {306, KindGroup::Carpma, "Ondalıklı sayılar ile çarpma", "Ondalklsaylarilearpma1",
     {"Sayıların tam kısmı en fazla\n kaç basamaklı olsun?", Range(1, 9)},
     {"Sayıların kesir kısmı en fazla\n kaç basamaklı olsun?", Range(1, 9)},
     nullptr,
     "Ondalık sayılar ile çarpma işlemi ödevi \nhazırlar. Sayıların tam ve kesir kısımlarını \nayarlayabilirsiniz. Bu kısımlardaki sayıları \nküçük seçmenizde fayda var. Yoksa \nöğrencinin işlemi yapması uzun sürebilir.",
     &WriteMulDecimal, AnswerProductLine},
    {307, KindGroup::Carpma, "Ondalık sayıları 10,100,1000 ile çarpma", "Ondalksaylar101001000ilearpma1",
     {"Sayıların tam kısmı en fazla\n kaç basamaklı olsun?", Range(1, 9)},
     {"Sayıların kesir kısmı en fazla\n kaç basamaklı olsun?", Range(1, 9)},
     nullptr,
     "Ondalıklı sayıları 10, 100, 1000 ile kısa yoldan \nçarpma işlemi ödevi hazırlar. Sayıların tam ve \nkesir kısımlarını belirleyebilirsiniz",
     &WriteMulDecimalByPowerOfTen, AnswerProductLine},
    {401, KindGroup::Bolme, "Temel bölme (başlangıç veya 2-3. sınıf)", "Temelblmebalangveya23snf1",
     {"Bölen sayı en fazla \nkaç olsun?", Range(2, 9)},
     {"Bölmenin sonucu (bölüm) \nen fazla kaç olsun?", Range(2, 9)},
     "Bölme işleminde bazen \nkalan olsun",
     "Bölenin ve bölümün 1 basamaklı olduğu basit \nbölme işlemleri hazırlar.Örneğin 20'den küçük \nsayılar ile bölme(2.Snf.Müfredatı) hazırlamak \nisterseniz bölen kutusunu 5'e, bölüm kutusunu \n4'e (5x4=20) getirin. Bölmenin kalanlı \nolmasını isterseniz alttaki kutuyu işaretleyin.",
     &WriteDivBasic, AnswerWholeQuotientLine},
    {402, KindGroup::Bolme, "İleri bölme (3-4-5. sınıf)", "leriblme345snf1",
     {"Bölünen en fazla kaç \nbasamaklı olsun?", Range(2, 9)},
     {"Bölen en fazla kaç \nbasamaklı olsun?", Range(1, 9)},
     "Bölme işleminde bazen \nkalan olsun",
     "Bölme işlemi ödevi hazırlar. Bölünen ve \nbölenin basamak sayılarını belirleyebilirsiniz. \nBölme sonucunda kalan olmasını istiyorsanız \nalttaki kutuyu işaretleyin. Bölünenin basamak \nsayısının bölenden fazla olması gerektiğine \ndikkat edin.",
     &WriteDivAdvanced, AnswerWholeQuotientLine},
    {403, KindGroup::Bolme, "Ondalık sayılar ile bölme", "Ondalksaylarileblme1",
     {"Sayıların tam kısmı en fazla\n kaç basamaklı olsun?", Range(1, 9)},
     {"Sayıların kesir kısmı en fazla\n kaç basamaklı olsun?", Range(1, 9)},
     nullptr,
     "Ondalık sayılar ile bölme işlemi ödevi \nhazırlar. Sayıların tam ve ondalık kısımlarını \nbelirleyebilirsiniz.",
     &WriteDivDecimal, AnswerDecimalQuotientLine},
    {404, KindGroup::Bolme, "Ondalık sayıları 10,100,1000 ile bölme", "Ondalksaylar101001000ileblme1",
     {"Sayıların tam kısmı en fazla\n kaç basamaklı olsun?", Range(1, 9)},
     {"Sayıların kesir kısmı en fazla\n kaç basamaklı olsun?", Range(1, 9)},
     nullptr,
     "Ondalık sayıları 10, 100, 1000 ile kısa yoldan \nbölme işlemi ödevi hazırlar. Sayıların tam ve \nondalık kısımlarını belirleyebilirsiniz.",
     &WriteDivDecimalByPowerOfTen, AnswerDecimalQuotientLine},
    {602, KindGroup::Olculer, "Basit", "Basit1",
     {" Hangi ölçü birimi kullanılsın?", Words("Metre", "Gram")},
     {},
     nullptr,
     "Ölçülerle ilgili birim çevirme ödevi hazırlar. \nKütle için g, kg, t. Uzunluk için cm, m, km \nbirimleri arasında basit birim çevirme ödevleri \nhazırlar.",
     &WriteMeasureSimple, AnswerSimpleConversionLine},
    {601, KindGroup::Olculer, "İleri seviye", "leriseviye1",
     {" Hangi ölçü birimi kullanılsın?", Words("Metre", "Litre", "Gram")},
     {" Hangi tür sayıları içersin?", Words("Doğal Sayılı", "Ondalık Sayı")},
     nullptr,
     "Ölçülerde birim çevirme ödevi hazırlar. \nİstediğiniz birimi, sayı türü olarak da doğal \nveya ondalıklı sayıları seçebilirsiniz.",
     &WriteMeasureAdvanced, AnswerMetricConversionLine},
    {603, KindGroup::Olculer, "Zaman", "Zaman1",
     {},
     {},
     nullptr,
     "Zaman ölçüleri ile ilgili karışık alıştırmalar\nhazırlar.",
     &WriteMeasureTime, AnswerTimeConversionLine},
    {501, KindGroup::SayiOkuma, "Doğal sayı okuma", "Doalsayokuma1",
     {" Sayılar en fazla\n kaç basamaklı olsun?", Range(3, 15)},
     {},
     nullptr,
     "Doğal sayı okuma alıştırması yapmak için\nbelirttiğiniz basamakta sayı üretir. Bu sayıları\nçıktı alarak okunuşunun nasıl olduğunu\nyazmalarını isteyebilirsiniz.",
     &WriteReadNatural, AnswerNaturalReadingLine},
    {502, KindGroup::SayiOkuma, "Ondalık sayı okuma", "Ondalksayokuma1",
     {" Sayının tam kısmı en fazla\n kaç basamaklı olsun?", Range(1, 6)},
     {" Sayının kesir kısmı en fazla\n kaç basamaklı olsun?", Range(1, 6)},
     nullptr,
     "Ondalık sayı okuma alıştırması yapmak için\nbelirttiğiniz özellikte sayı üretir. Bu sayıları\nçıktı alarak okunuşunun nasıl olduğunu\nyazmalarını isteyebilirsiniz.",
     &WriteReadDecimal, AnswerDecimalReadingLine},
};

constexpr const char* kUsageText =
    "       Programın İŞLEMLER menüsünden \nhazırlamak istediğiniz alıştırmayı seçiniz. \nForm üzerinde gösterilen "
    "kutuları eksiksiz \ndoldurup ÖDEV HAZIRLA düğmesine basınız.\n      Ödev, bildirimde yazan klasördeki "
    "\nTarvek.txt dosyasına, cevapları da \nTarvek Cevap.txt dosyasına yazılır. \nÖdevin sayfaları cevap "
    "anahtarıyla \nbirlikte önizlemede açılır; buradan \nyazdırabilir ya da PDF olarak "
    "\nkaydedebilirsiniz. BAK düğmesi önizlemeyi \nyeniden açar.\n      DOSYAYI AÇ düğmesi ödevi LibreOffice "
    "\nWriter ile Türkçe harfleriyle açar; \norada dilediğiniz gibi düzenleyebilirsiniz.\n      Her ödevin bir "
    "sayfa kodu vardır: \nsayfaların altında ve cevap dosyasının \nilk satırında yazar. İŞLEMLER menüsündeki "
    "\nKODLA YENİDEN HAZIRLA ile aynı ödevi \nyeniden hazırlayabilirsiniz.\n      SINIF menüsünden sınıf "
    "listenizi \nseçtiyseniz SINIF İÇİN HAZIRLA her \nöğrenciye kendi adıyla ayrı bir ödev \nhazırlar.";

constexpr const char* kAboutText =
    "Bu program sınıf öğretmenleri için matematik \nderslerinde yardımcı olması amacıyla çok \nuzun zaman ve emek "
    "harcanarak \nhazırlanmıştır. Bu program ile öğrencilerinize \nistediğiniz özelliklerde sınırsız sayıda "
    "\nalıştırma hazırlayabilirsiniz. Alıştırmalar \nprogramın içinde kayıtlı  değildir. Bu nedenle \nprogramı her "
    "çalıştırdığınızda bilgisayar \nrasgele olacak şekilde size farklı alıştırmalar \nhazırlayacaktır. Programı "
    "özellikle \nbirleştirilmiş sınıflı köy okullarında görev \nyapan öğretmen arkadaşlara tavsiye edeceğim. \nBu "
    "program sayesinde kısa zamanda konuyu \nöğrettikten sonra ödevli derslerde alıştırma \nvererek tekrar "
    "yaptıracak ve zaman \nkazanacaksınız.  Bu durumda bana bilgi \namaçlı bir e-posta atarsanız sevinirim. "
    "\nProgram hakkındaki öneri ve eleştirilerinizi \nmutlaka bana yazın. Bundan çok mutlu \nolacağım. Bu, aynı "
    "zamanda programı \ngeliştirme konusunda beni  \nheveslendirecektir.";

std::string Joined(std::initializer_list<std::string> lines) {
    std::string text;
    bool first = true;
    for (const std::string& line : lines) {
        if (!first) text += '\n';
        text += line;
        first = false;
    }
    return text;
}

std::string VersionText() {
    return Joined({
        "Programın ilk sürümü olan Tarvek 1.0 ",
        "DOS penceresinde çalışıyordu ve kullanımı ",
        "kolay değildi. 2.0 ile Windows işletim sistemine",
        "yaraşır bir grafik arayüze kavuştu. 1 yıl içinde",
        std::string(config::kPublisherCaption) + " sitesinden 30.000 defa indirildi.  ",
        "2.01 sürümü ile ölçüler ve sayı okuma eklendi.",
        "Gelecek sürümde programda sizlerin",
        "önereceği değişiklikler yapılacak, kesirler gibi",
        "konular eklenecek. Umarım bu   ",
        "program ülkemiz öğrenci ve öğretmenlerine ",
        "faydalı olur.",
    });
}

std::string AddressText() {
    return "  Program adresi:\n  " + std::string(config::kProgramPageAddress) + "\n  İndirme adresi:\n  " +
           config::kDownloadAddress + "\n\n";
}

}  // namespace

std::span<const KindGroupEntry> KindGroups() { return kGroups; }

std::span<const KindEntry> KindEntries() { return kKinds; }

const TextGenerator* FindTextGenerator(int code) {
    const KindEntry* entry = FindKindEntry(code);
    return entry != nullptr ? entry->generator : nullptr;
}

LineAnswer FindLineAnswer(int code) {
    const KindEntry* entry = FindKindEntry(code);
    return entry != nullptr ? entry->answer : nullptr;
}

const KindEntry* FindKindEntry(int code) {
    const auto found = std::find_if(std::begin(kKinds), std::end(kKinds), [code](const KindEntry& k) { return k.code == code; });
    return found == std::end(kKinds) ? nullptr : found;
}

std::vector<std::string> ItemTexts(const ComboItems& items) {
    std::vector<std::string> texts;
    if (items.words[0] != nullptr) {
        for (const char* word : items.words) {
            if (word != nullptr) texts.emplace_back(word);
        }
        return texts;
    }
    for (int i = items.first; i <= items.last; ++i) texts.push_back(std::to_string(i));
    return texts;
}

std::string OneLine(std::string_view caption) {
    std::string line;
    bool blank = false;
    for (const char c : caption) {
        if (c == ' ' || c == '\n' || c == '\t') {
            blank = true;
            continue;
        }
        if (blank && !line.empty()) line += ' ';
        blank = false;
        line += c;
    }
    return line;
}

SheetFieldNames FieldNamesOf(const KindEntry& kind) {
    const auto name = [](const KindField& field) { return field.Shown() ? OneLine(field.caption) : std::string(); };
    return {sidebyside_texts::kCount, name(kind.a), name(kind.b)};
}

std::span<const HelpEntry> HelpEntries() {
    static const HelpEntry entries[] = {
        {"Programın Kullanımı", "Programnkullanm1", kUsageText},
        {"Program Hakkında", "ProgramHakknda1", kAboutText},
        {"Programcı Hakkında", "ProgramcHakknda1", config::kAuthorText},
        {"Sürüm Bilgileri", "SrmTarihi1", VersionText()},
        {"Web adresleri", "Webadresleri1", AddressText()},
    };
    return entries;
}

std::string sidebyside_texts::LargeSheetQuestion(const std::string& name, const std::string& size) {
    return "\"" + name + "\" dosyası " + size +
           " büyüklüğünde. Bu kadar büyük bir dosyanın başka bir programda açılması uzun sürebilir. Yine de "
           "açılsın mı?";
}

std::string sidebyside_texts::SetDoneHeading(std::size_t sheets) {
    return " <<İşlem tamam. " + std::to_string(sheets) + " ödev hazırlandı.>>";
}

std::string sidebyside_texts::SetOverwriteQuestion(std::size_t files, const std::string& first) {
    return "Seçilen klasörde bu adlarla " + std::to_string(files) + " dosya zaten var (\"" + first +
           "\" gibi). Yeni ödevler onların yerine yazılsın mı?";
}

std::string sidebyside_texts::CodePageNote(const std::string& name) {
    return "\"" + name +
           "\" dosyası Windows-1254 (Türkçe) kodlamasındadır. Açılan programda Türkçe harfler bozuk görünürse "
           "dosyayı o programda bu kodlamayı seçerek açınız.";
}

std::string sidebyside_texts::NoViewer(const std::string& name, const std::string& folder) {
    return "\"" + name + "\" dosyasını açacak bir program bulunamadı. Dosya \"" + folder + "\" klasöründedir.";
}

std::string WelcomeText() {
    const std::string none;
    return Joined({none, none, std::string(22, ' ') + "Tarvek 2.02", none,
                   std::string(17, ' ') + "< " + config::kPublisherAddress + " >", none, none, none, none, none, none,
                   std::string(23, ' ') + "Son derleme tarihi :", std::string(29, ' ') + "27.02.2007"});
}

std::string sidebyside_texts::FolderBusy(const std::filesystem::path& folder) {
    return "\"" + TextOfFileName(folder.native()) +
           "\" klasöründe şu anda başka bir ödev hazırlanıyor. O bittikten sonra yeniden deneyiniz.";
}

std::string sidebyside_texts::RunawaySheetQuestion(const std::string& total, const std::string& lines,
                                                   const std::string& sheet, const std::string& answers,
                                                   const std::string& room) {
    std::string question = "Bu ödev yaklaşık " + total + " yer tutacak: " + lines + " satır; \"" + kTextSheetName +
                           "\" yaklaşık " + sheet + ", \"" + kAnswerSheetName + "\" yaklaşık " + answers + ".";
    if (!room.empty()) question += " Diskte yalnızca " + room + " boş yer var.";
    return question + " Yine de hazırlansın mı?";
}

std::string sidebyside_texts::RemoveUnfinishedQuestion(const std::string& size) {
    return std::string("Ödev hazırlama durduruldu. Yarım kalan \"") + kTextSheetName + "\" ve \"" +
           kAnswerSheetName + "\" dosyaları " + size + " yer tutuyor. Silinsinler mi?";
}

}  // namespace tarvek

// SPDX-FileCopyrightText: 2026 Tarvek Geliştiricileri
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The texts of the board and of practice on the screen: the buttons that
// open them, the window's own, what a pupil is told of an answer, the
// summary and the results file.

namespace tarvek::board_texts {

// The buttons and menu items that open the window, and their tips.
inline constexpr const char* kShowOnBoard = "Tahtada Göster";
inline constexpr const char* kShowOnBoardTip = "Sayfanın sorularını tahtada tam ekran, birer birer gösterir.";
inline constexpr const char* kSolveOnScreen = "Ekranda Çöz";
inline constexpr const char* kSolveOnScreenTip = "Sayfanın soruları ekranda çözülür, cevaplar hemen denetlenir.";

// The window.
inline constexpr const char* kClose = "Kapat";
inline constexpr const char* kPrevious = "‹ Önceki";
inline constexpr const char* kNext = "Sonraki ›";
inline constexpr const char* kReveal = "Cevabı Göster";
inline constexpr const char* kNextStep = "Sonraki adım";
inline constexpr const char* kRevealed = "Cevap gösterildi";
inline constexpr const char* kShuffle = "Karıştır";
inline constexpr const char* kInOrder = "Sırayla";
inline constexpr const char* kTimer = "Süre:";
inline constexpr const char* kNoTimer = "yok";
// After a number of seconds: "5 sn".
inline constexpr const char* kSeconds = " sn";
inline constexpr const char* kNoProblems = "Bu sayfada gösterilecek soru yok.";

// Practice: the fields, the pad and what an answer is told.
inline constexpr const char* kAnswer = "Cevap:";
inline constexpr const char* kQuotient = "Bölüm";
inline constexpr const char* kRemainder = "Kalan";
inline constexpr const char* kWhole = "Tam";
inline constexpr const char* kNumerator = "Pay";
inline constexpr const char* kDenominator = "Payda";
inline constexpr const char* kDelete = "Sil";
inline constexpr const char* kSpace = "Boşluk";
inline constexpr const char* kCheck = "Tamam";
inline constexpr const char* kFinish = "Bitir";
inline constexpr const char* kMarkHint = "İstenen sayılara dokunun, sonra \"Tamam\"a basın.";
inline constexpr const char* kRight = "Doğru!";
inline constexpr const char* kWrongTryAgain = "Yanlış. Bir daha deneyin.";
// After the second wrong try, before the right answer.
inline constexpr const char* kWrongShown = "Yanlış. Doğru cevap: ";
inline constexpr const char* kNotChecked = "Bu sorunun cevabı denetlenemiyor.";

// Why an answer is not taken as one: it is not counted as a try.
inline constexpr const char* kWriteAnAnswer = "Önce cevabı yazınız.";
inline constexpr const char* kNotANumber = "Cevabı rakamlarla yazınız.";
inline constexpr const char* kUseComma = "Ondalık sayıları virgülle yazınız (3,5 gibi).";
inline constexpr const char* kWholeNumber = "Bu sorunun cevabı bir doğal sayıdır; virgül kullanmayınız.";
inline constexpr const char* kTooLong = "Bu sayı çok uzun.";
inline constexpr const char* kWriteQuotient = "Bölümü yazınız.";
inline constexpr const char* kBothParts = "Payı ve paydayı birlikte yazınız.";
inline constexpr const char* kZeroDenominator = "Payda sıfır olamaz.";
inline constexpr const char* kWriteWords = "Sayının okunuşunu harflerle yazınız.";
inline constexpr const char* kChooseSign = "Bir işaret seçiniz.";
// Before the count of the problem's numbers: "5 sayının tamamını sıralayınız."
inline constexpr const char* kOrderAll = " sayının tamamını sıralayınız.";
// Before the unit: "Cevabı hm cinsinden yazınız."
inline constexpr const char* kInUnitBefore = "Cevabı ";
inline constexpr const char* kInUnitAfter = " cinsinden yazınız.";
// How the summary writes an answer.
inline constexpr const char* kRemainderWord = "kalan";
inline constexpr const char* kNone = "yok";
inline constexpr const char* kBlank = "(boş)";

// The summary.
// After the counts: "27 / 30 doğru".
inline constexpr const char* kRightCount = " doğru";
inline constexpr const char* kTimeTaken = "Süre: ";
inline constexpr const char* kMinutes = " dk ";
inline constexpr const char* kWrongHeading = "Yanlış ya da boş bırakılan sorular:";
inline constexpr const char* kPupilsAnswer = "Cevabın: ";
inline constexpr const char* kRightAnswer = "Doğrusu: ";
// After the count of the problems left out of the list: "ve 12 soru daha".
inline constexpr const char* kMoreBefore = "ve ";
inline constexpr const char* kMoreAfter = " soru daha";
inline constexpr const char* kAllRight = "Hepsi doğru. Tebrikler!";
inline constexpr const char* kSaveResults = "Sonuçları Kaydet";
inline constexpr const char* kResultsFolder = "Kayıt Klasörü…";
inline constexpr const char* kAskResultsFolder = "Sonuçların kaydedileceği klasörü seçiniz";
inline constexpr const char* kAskPupilName = "Adınızı ve soyadınızı yazınız:";
inline constexpr const char* kPupilNameCaption = "Sonuçları Kaydet";
// After the file's path.
inline constexpr const char* kSavedIn = "Sonuçlar kaydedildi: ";
inline constexpr const char* kNotOurs = " dosyası Tarvek'in sonuç dosyası değil; üzerine yazılmadı.";
inline constexpr const char* kUnsavedQuestion = "Sonuçlar kaydedilmedi. Yine de kapatılsın mı?";
inline constexpr const char* kFinishQuestion = "Cevaplanmamış sorular var. Yine de bitirilsin mi?";

// The results file: its name's beginning and its first line.
inline constexpr const char* kResultsFileStem = "Tarvek Sonuçlar";
inline constexpr const char* kResultsHeader = "Tarih;Sınıf;Öğrenci;Nu.;Sayfa kodu;Doğru;Yanlış;Süre (sn)";

}  // namespace tarvek::board_texts

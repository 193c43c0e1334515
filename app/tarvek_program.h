// SPDX-FileCopyrightText: 2026 Tarvek Geliştiricileri
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The seven windows of the program, each created once, in a fixed order,
// each running its creation step; they live until the program ends.
//
// The launcher is made first and alone: its creation step shows the update
// reminder when it is due, before anything else is on the screen. The six
// worksheet windows follow in their order once the launcher has been painted,
// so that the person does not wait for them (the first of them loads the
// font database, which takes longer than the launcher itself); a launcher
// button pressed before that makes them at once.

#include <memory>

#include "ground/app_context.h"

namespace tarvek {

class TFormTarvekAna;
class TFormTarvekSayilar;
class TFormTarvekKesir;
class TFormTarvekAltAlta;
class TFormTarvekAltAltaTamSayfa;
class TFormTarvekEski;
class TFormTarvekKarma;

class TarvekProgram {
public:
    // Creates the launcher.
    explicit TarvekProgram(AppContext& context);
    ~TarvekProgram();
    TarvekProgram(const TarvekProgram&) = delete;
    TarvekProgram& operator=(const TarvekProgram&) = delete;

    // Shows the launcher; once it has been painted, gives every window the
    // program's icon and creates the worksheet windows. An error on the way
    // is reported and ends the event loop, as one at start-up ends the
    // program.
    void Start();
    // Creates the six worksheet windows in their order, unless they exist.
    void CreateWorksheetWindows();

    TFormTarvekAna& FormTarvekAna() { return *ana_; }
    // The worksheet windows, created first when they do not exist yet.
    TFormTarvekSayilar& FormTarvekSayilar();
    TFormTarvekKesir& FormTarvekKesir();
    TFormTarvekAltAlta& FormTarvekAltAlta();
    TFormTarvekAltAltaTamSayfa& FormTarvekAltAltaTamSayfa();
    TFormTarvekEski& FormTarvekEski();
    TFormTarvekKarma& FormTarvekKarma();

private:
    // CreateWorksheetWindows for the event loop: false when it failed, after
    // the error has been reported and the loop told to end.
    bool EnsureWorksheetWindows();

    AppContext& context_;
    std::unique_ptr<TFormTarvekAna> ana_;
    std::unique_ptr<TFormTarvekSayilar> sayilar_;
    std::unique_ptr<TFormTarvekKesir> kesir_;
    std::unique_ptr<TFormTarvekAltAlta> altAlta_;
    std::unique_ptr<TFormTarvekAltAltaTamSayfa> tamSayfa_;
    std::unique_ptr<TFormTarvekEski> eski_;
    std::unique_ptr<TFormTarvekKarma> karma_;
};

}  // namespace tarvek

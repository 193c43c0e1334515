// SPDX-FileCopyrightText: 2026 Tarvek Geliştiricileri
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The six windows of the program, created once, in a fixed order, each
// running its creation step; they live until the program ends.

#include <memory>

#include "app/app_context.h"

namespace tarvek {

class TFormTarvekAna;
class TFormTarvekSayilar;
class TFormTarvekKesir;
class TFormTarvekAltAlta;
class TFormTarvekAltAltaTamSayfa;
class TFormTarvekEski;

class TarvekProgram {
public:
    explicit TarvekProgram(AppContext& context);
    ~TarvekProgram();
    TarvekProgram(const TarvekProgram&) = delete;
    TarvekProgram& operator=(const TarvekProgram&) = delete;

    TFormTarvekAna& FormTarvekAna() { return *ana_; }
    TFormTarvekSayilar& FormTarvekSayilar() { return *sayilar_; }
    TFormTarvekKesir& FormTarvekKesir() { return *kesir_; }
    TFormTarvekAltAlta& FormTarvekAltAlta() { return *altAlta_; }
    TFormTarvekAltAltaTamSayfa& FormTarvekAltAltaTamSayfa() { return *tamSayfa_; }
    TFormTarvekEski& FormTarvekEski() { return *eski_; }

private:
    std::unique_ptr<TFormTarvekAna> ana_;
    std::unique_ptr<TFormTarvekSayilar> sayilar_;
    std::unique_ptr<TFormTarvekKesir> kesir_;
    std::unique_ptr<TFormTarvekAltAlta> altAlta_;
    std::unique_ptr<TFormTarvekAltAltaTamSayfa> tamSayfa_;
    std::unique_ptr<TFormTarvekEski> eski_;
};

}  // namespace tarvek

// SPDX-FileCopyrightText: 2026 Tarvek Geliştiricileri
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/tarvek_program.h"

#include "app/launcher_window.h"
#include "column/column_window.h"
#include "fraction/fraction_window.h"
#include "numbers/number_window.h"
#include "sidebyside/sidebyside_window.h"

namespace tarvek {

TarvekProgram::TarvekProgram(AppContext& context)
    : ana_(std::make_unique<TFormTarvekAna>(context)),
      sayilar_(std::make_unique<TFormTarvekSayilar>(context)),
      kesir_(std::make_unique<TFormTarvekKesir>(context)),
      altAlta_(std::make_unique<TFormTarvekAltAlta>(context)),
      tamSayfa_(std::make_unique<TFormTarvekAltAltaTamSayfa>(context)),
      eski_(std::make_unique<TFormTarvekEski>(context)) {
    ana_->SetTargets({eski_.get(), sayilar_.get(), tamSayfa_.get(), kesir_.get(), altAlta_.get()});
}

TarvekProgram::~TarvekProgram() = default;

}  // namespace tarvek

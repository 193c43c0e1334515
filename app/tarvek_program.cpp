// SPDX-FileCopyrightText: 2026 Tarvek Geliştiricileri
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/tarvek_program.h"

#include <QCoreApplication>
#include <QEvent>
#include <QTimer>
#include <functional>
#include <utility>

#include "app/launcher_window.h"
#include "app/tarvek_application.h"
#include "column/column_window.h"
#include "fraction/fraction_window.h"
#include "mixed/mixed_window.h"
#include "numbers/number_window.h"
#include "sidebyside/sidebyside_window.h"

namespace tarvek {

namespace {

// Runs an action once, as soon as the widget's first paint is done (and so
// on its way to the screen); then deletes itself.
class AfterFirstPaint : public QObject {
public:
    AfterFirstPaint(QWidget& widget, std::function<void()> action)
        : QObject(&widget), widget_(widget), action_(std::move(action)) {
        widget_.installEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == &widget_ && event->type() == QEvent::Paint) {
            widget_.removeEventFilter(this);
            QTimer::singleShot(0, this, [this] {
                action_();
                deleteLater();
            });
        }
        return false;
    }

private:
    QWidget& widget_;
    std::function<void()> action_;
};

}  // namespace

TarvekProgram::TarvekProgram(AppContext& context)
    : context_(context), ana_(std::make_unique<TFormTarvekAna>(context)) {
    ana_->SetTargets([this] {
        if (!EnsureWorksheetWindows()) return TFormTarvekAna::Targets{};
        return TFormTarvekAna::Targets{eski_.get(),  sayilar_.get(), tamSayfa_.get(),
                                       kesir_.get(), altAlta_.get(), karma_.get()};
    });
}

TarvekProgram::~TarvekProgram() = default;

void TarvekProgram::Start() {
    ana_->show();
    new AfterFirstPaint(*ana_, [this] {
        InstallProgramIcon();
        EnsureWorksheetWindows();
    });
}

void TarvekProgram::CreateWorksheetWindows() {
    if (!sayilar_) sayilar_ = std::make_unique<TFormTarvekSayilar>(context_);
    if (!kesir_) kesir_ = std::make_unique<TFormTarvekKesir>(context_);
    if (!altAlta_) altAlta_ = std::make_unique<TFormTarvekAltAlta>(context_);
    if (!tamSayfa_) tamSayfa_ = std::make_unique<TFormTarvekAltAltaTamSayfa>(context_);
    if (!eski_) eski_ = std::make_unique<TFormTarvekEski>(context_);
    if (!karma_) karma_ = std::make_unique<TFormTarvekKarma>(context_);
}

bool TarvekProgram::EnsureWorksheetWindows() {
    try {
        CreateWorksheetWindows();
        return true;
    } catch (...) {
        ReportCurrentException();
        QCoreApplication::exit(0);
        return false;
    }
}

TFormTarvekSayilar& TarvekProgram::FormTarvekSayilar() {
    CreateWorksheetWindows();
    return *sayilar_;
}

TFormTarvekKesir& TarvekProgram::FormTarvekKesir() {
    CreateWorksheetWindows();
    return *kesir_;
}

TFormTarvekAltAlta& TarvekProgram::FormTarvekAltAlta() {
    CreateWorksheetWindows();
    return *altAlta_;
}

TFormTarvekAltAltaTamSayfa& TarvekProgram::FormTarvekAltAltaTamSayfa() {
    CreateWorksheetWindows();
    return *tamSayfa_;
}

TFormTarvekEski& TarvekProgram::FormTarvekEski() {
    CreateWorksheetWindows();
    return *eski_;
}

TFormTarvekKarma& TarvekProgram::FormTarvekKarma() {
    CreateWorksheetWindows();
    return *karma_;
}

}  // namespace tarvek

// SPDX-FileCopyrightText: 2026 Tarvek Geliştiricileri
// SPDX-License-Identifier: GPL-3.0-or-later
#include "sheet/subject.h"

#include "ground/error.h"
#include "sheet/sheet_recipes.h"

namespace tarvek {

SharedSheet Subject::Remake(const SheetRecipe& like, Making& making) const {
    if (like.window != Window()) throw TarvekError(sheet_code_texts::OtherWindowCode(like.window, Window()));
    return RemakeKind(like, making);
}

SharedSheet Subject::Reopen(const SheetRecipe& recipe, const SheetFiles* files, DialogSeam& dialogs) const {
    return RemakeFromCode(*this, recipe, dialogs, files);
}

SharedSheet RemakeFromCode(const Subject& subject, const SheetRecipe& recipe, DialogSeam& dialogs,
                           const SheetFiles* files, Progress* progress) {
    RandomSource random;
    random.SetState(recipe.state);
    Making making{random, dialogs, progress, files};
    return subject.Remake(recipe, making);
}

}  // namespace tarvek

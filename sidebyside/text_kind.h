// SPDX-FileCopyrightText: 2026 Tarvek Geliştiricileri
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What a side-by-side kind is made of: the fields it reads, the values they
// give, and its generator, in three steps.

#include <cstdint>
#include <optional>
#include <string>

#include "ground/integer_text.h"
#include "ground/random_source.h"
#include "sidebyside/text_sheet_file.h"

namespace tarvek {

// The names a person knows the fields by, for the messages about what was
// typed into them: the captions beside them, each on one line. A field
// without a name gets messages that name none.
struct SheetFieldNames {
    std::string count;
    std::string a;
    std::string b;
};

// The texts of the window's fields as typed, and its check box.
struct SheetFields {
    std::string count;  // Edit1: N
    std::string a;      // ComboBox1: A
    std::string b;      // ComboBox2: B
    bool option = false;  // CheckBox1: Z
    SheetFieldNames names{};
};

// Which fields a kind reads.
struct FieldUse {
    bool a = false;
    bool b = false;
    bool option = false;
};

// The converted values.
struct SheetParams {
    std::int32_t n = 0;
    std::int32_t a = 0;
    std::int32_t b = 0;
    bool z = false;
};

// A typed value that makes a bound of a kind's draws 0, and the values that
// work instead.
struct UnusableValue {
    enum class Field { A, B } field;
    WorkingValues works;
    // Said first when the value can be used with the option ticked; may be
    // nullptr.
    const char* condition = nullptr;
};

// A side-by-side kind's generator, in three steps.
struct TextGenerator {
    FieldUse use{};
    // The message that refuses input whose draws could never end or would
    // overrun; nullptr to accept. Called with the converted values before the
    // file is touched; may be nullptr when every input is sound.
    const char* (*refusal)(const SheetParams&) = nullptr;
    // Once after A and B are converted and before the count is (for example,
    // B becomes A when A < B); may raise an error; may be nullptr.
    void (*prepare)(SheetParams&) = nullptr;
    // Draws and writes one line.
    void (*line)(const SheetParams&, RandomSource&, TextSheet&) = nullptr;
    // For kinds whose lists hold words: reads the A and B texts as words
    // (compared, never converted) into the values, in the place of A and B's
    // conversion; may be nullptr.
    void (*words)(const SheetFields&, SheetParams&) = nullptr;
    // With words: the texts of A and B that read as the values; false when a
    // value is no word's.
    bool (*texts)(const SheetParams&, SheetFields&) = nullptr;
    // When a draw's bound has become 0 (or the preparing step divided by 0):
    // which of the values as converted (before the preparing step) made it
    // so. Values that can make a bound 0 only by chance count as well; A is
    // told before B. nullptr for a kind whose bounds never become 0.
    std::optional<UnusableValue> (*zeroBound)(const SheetParams&) = nullptr;
};

}  // namespace tarvek

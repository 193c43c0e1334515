// SPDX-FileCopyrightText: 2026 Tarvek Geliştiricileri
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Names of the cases of parameterised tests: short, readable, the same in
// every build. Every INSTANTIATE_TEST_SUITE_P names its cases, with one of
// the generators below or a lambda of its own; the test list shows these
// names and nothing of the parameter's bytes.

#include <gtest/gtest.h>

#include <string>
#include <string_view>

namespace tarvek::testing {

// The text as a test name: letters and digits in CamelCase, the Turkish
// letters as their Latin base letter, everything else between words
// dropped ("Tek basamaklı (2)" is "TekBasamakli2", "" is "Case").
std::string CaseName(std::string_view text);

// Names each case after its `name` member.
struct NamedCase {
    template <typename Case>
    std::string operator()(const ::testing::TestParamInfo<Case>& info) const {
        return CaseName(info.param.name);
    }
};

// Names each case after what its PrintTo prints.
struct PrintedCase {
    template <typename Case>
    std::string operator()(const ::testing::TestParamInfo<Case>& info) const {
        return CaseName(::testing::PrintToString(info.param));
    }
};

}  // namespace tarvek::testing

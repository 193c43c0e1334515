// SPDX-FileCopyrightText: 2026 Tarvek Geliştiricileri
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Shared by the fuzz targets: the input split into the lines a person could
// type, a seed worked out from the whole input, and a check that aborts.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

namespace tarvek::fuzz {

// The input's lines without their "\n"; a missing line is empty. A typed
// field holds no line break, so none of the texts does.
inline std::vector<std::string> InputLines(const std::uint8_t* data, std::size_t size, std::size_t count) {
    std::vector<std::string> lines(count);
    std::string_view rest(reinterpret_cast<const char*>(data), size);
    for (std::size_t i = 0; i < count && !rest.empty(); ++i) {
        const std::size_t end = rest.find('\n');
        lines[i] = std::string(rest.substr(0, end));
        rest.remove_prefix(end == std::string_view::npos ? rest.size() : end + 1);
    }
    return lines;
}

// FNV-1a over the input, so that one input always gives the same draws.
inline std::uint32_t InputSeed(const std::uint8_t* data, std::size_t size) {
    std::uint32_t hash = 2166136261u;
    for (std::size_t i = 0; i < size; ++i) hash = (hash ^ data[i]) * 16777619u;
    return hash;
}

// A broken property is a finding: abort, so that libFuzzer keeps the input.
inline void Check(bool condition) {
    if (!condition) std::abort();
}

}  // namespace tarvek::fuzz

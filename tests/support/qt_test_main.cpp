// SPDX-FileCopyrightText: 2026 Tarvek Geliştiricileri
// SPDX-License-Identifier: GPL-3.0-or-later
// The main of every window test: the offscreen platform unless another is
// set, a private runtime folder and cache, the program's signal settings and
// its application object.

#include <gtest/gtest.h>

#include <cstdlib>
#include <system_error>
#include <filesystem>
#include <string>
#include <unistd.h>

#include "app/tarvek_application.h"
#include "ground/safe_file.h"

int main(int argc, char** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    if (std::getenv("XDG_RUNTIME_DIR") == nullptr) {
        const std::filesystem::path runtime =
            std::filesystem::temp_directory_path() / ("tarvek-runtime-" + std::to_string(getuid()));
        std::filesystem::create_directories(runtime);
        std::filesystem::permissions(runtime, std::filesystem::perms::owner_all);
        setenv("XDG_RUNTIME_DIR", runtime.c_str(), 1);
    }
    // What the windows keep in the cache (the copies of the sheets opened)
    // stays out of the person's own, and goes with the tests.
    std::string cache = (std::filesystem::temp_directory_path() / "tarvek-cache-XXXXXX").string();
    if (mkdtemp(cache.data()) == nullptr) return 1;
    setenv("XDG_CACHE_HOME", cache.c_str(), 1);
    tarvek::IgnoreWriteSignals();
    ::testing::InitGoogleTest(&argc, argv);
    int failed = 0;
    {
        tarvek::TarvekApplication app(argc, argv);
        failed = RUN_ALL_TESTS();
    }
    std::error_code ignored;
    std::filesystem::remove_all(cache, ignored);
    return failed;
}

// SPDX-FileCopyrightText: 2026 Tarvek Geliştiricileri
// SPDX-License-Identifier: GPL-3.0-or-later
// A PDF that does not reach the disk whole is an error, never a success.

#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <string>
#include <sys/resource.h>

#include "app/error.h"
#include "page/page_output.h"
#include "page/page_skeletons.h"
#include "tests/support/test_folders.h"

namespace tarvek {
namespace {

namespace fs = std::filesystem;

// Files of this process may not grow beyond a few kilobytes while the
// object lives: a write past the limit fails with "File too large", as on a
// disk that has just filled up.
class SmallFileLimit {
public:
    explicit SmallFileLimit(rlim_t bytes) {
        previousHandler_ = std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &previous_);
        const rlimit small{bytes, previous_.rlim_max};
        setrlimit(RLIMIT_FSIZE, &small);
    }
    ~SmallFileLimit() {
        setrlimit(RLIMIT_FSIZE, &previous_);
        std::signal(SIGXFSZ, previousHandler_);
    }
    SmallFileLimit(const SmallFileLimit&) = delete;
    SmallFileLimit& operator=(const SmallFileLimit&) = delete;

private:
    rlimit previous_{};
    void (*previousHandler_)(int) = nullptr;
};

TEST(PageOutputFailure, PdfThatDoesNotFitIsAnError) {
    testing::TemporaryFolder folder;
    const fs::path pdf = folder.path() / "sayfa.pdf";
    const std::string path = pdf.string();
    try {
        const SmallFileLimit limit(4096);
        WritePagePdf(MakePageSkeleton(PageKind::Number), path);
        ADD_FAILURE() << "a cut PDF of " << fs::file_size(pdf) << " bytes was reported as written";
    } catch (const TarvekError& error) {
        EXPECT_EQ(std::string(error.what()).rfind("PDF dosyası yazılamadı: " + path, 0), 0u) << error.what();
    }
}

}  // namespace
}  // namespace tarvek

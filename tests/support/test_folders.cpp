// SPDX-FileCopyrightText: 2026 Tarvek Geliştiricileri
// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/support/test_folders.h"

#include <csignal>
#include <cstdlib>
#include <stdexcept>
#include <string>
#include <sys/fsuid.h>
#include <unistd.h>

namespace tarvek::testing {

namespace {

constexpr uid_t kNobody = 65534;

std::filesystem::path MakeTemporaryFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "tarvek-test-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
    return pattern;
}

}  // namespace

TemporaryFolder::TemporaryFolder() : path_(MakeTemporaryFolder()) {}

TemporaryFolder::~TemporaryFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

UnwritableFolder::UnwritableFolder() : path_(MakeTemporaryFolder()) {
    namespace fs = std::filesystem;
    fs::permissions(path_, fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read |
                               fs::perms::group_exec | fs::perms::others_read | fs::perms::others_exec);
    if (geteuid() == 0) {
        // Root passes every mode check; the file-system user id alone decides
        // file access, and only for this thread.
        previousFsuid_ = setfsuid(kNobody);
        if (static_cast<uid_t>(setfsuid(static_cast<uid_t>(-1))) != kNobody) {
            throw std::runtime_error("setfsuid failed");
        }
    }
}

UnwritableFolder::~UnwritableFolder() {
    if (previousFsuid_ >= 0) setfsuid(static_cast<uid_t>(previousFsuid_));
    std::error_code ignored;
    std::filesystem::permissions(path_, std::filesystem::perms::owner_all, ignored);
    std::filesystem::remove_all(path_, ignored);
}

FileSizeLimit::FileSizeLimit(rlim_t bytes) {
    previousHandler_ = std::signal(SIGXFSZ, SIG_IGN);
    getrlimit(RLIMIT_FSIZE, &previous_);
    const rlimit small{bytes, previous_.rlim_max};
    if (setrlimit(RLIMIT_FSIZE, &small) != 0) throw std::runtime_error("setrlimit failed");
}

FileSizeLimit::~FileSizeLimit() {
    setrlimit(RLIMIT_FSIZE, &previous_);
    std::signal(SIGXFSZ, previousHandler_);
}

}  // namespace tarvek::testing

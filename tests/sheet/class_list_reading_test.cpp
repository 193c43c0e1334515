// SPDX-FileCopyrightText: 2026 Tarvek Geliştiricileri
// SPDX-License-Identifier: GPL-3.0-or-later
// Reading a class list away from the window: a read that never returns (a
// network folder that does not answer) is stopped by the teacher or given
// up at its limit, and showing the choice never reads the list.

#include <gtest/gtest.h>
#include <unistd.h>

#include <condition_variable>
#include <fstream>
#include <map>
#include <mutex>
#include <string>
#include <vector>

#include "ground/error.h"
#include "sheet/class_choice.h"
#include "sheet/class_set.h"
#include "tests/support/scripted_seam.h"
#include "tests/support/test_folders.h"

namespace tarvek {
namespace {

using testing::ScriptedSeam;

// Reads that wait on a pipe nothing is written to, as a read of a folder
// that does not answer waits, until the test ends.
class HangingReads {
public:
    HangingReads() {
        if (::pipe(pipe_) != 0) throw std::runtime_error("pipe failed");
    }
    ~HangingReads() {
        End();
        ::close(pipe_[0]);
    }
    HangingReads(const HangingReads&) = delete;
    HangingReads& operator=(const HangingReads&) = delete;

    ClassListReader Reader() {
        return [this](const std::filesystem::path&, std::stop_token stop) -> ClassList {
            {
                const std::lock_guard hold(lock_);
                ++running_;
                ++started;
            }
            char byte = 0;
            while (::read(pipe_[0], &byte, 1) < 0 && errno == EINTR) {
            }
            const std::lock_guard hold(lock_);
            if (stop.stop_requested()) ++askedToStop;
            --running_;
            returned_.notify_all();
            throw TarvekError("okunamadı");
        };
    }

    // Counted as the reads begin and end.
    int started = 0;
    int askedToStop = 0;

    // Ends the reads and waits until every one has returned.
    void End() {
        if (pipe_[1] >= 0) ::close(pipe_[1]);
        pipe_[1] = -1;
        std::unique_lock hold(lock_);
        returned_.wait(hold, [&] { return running_ == 0; });
    }

private:
    int pipe_[2] = {-1, -1};
    std::mutex lock_;
    std::condition_variable returned_;
    int running_ = 0;
};

using Told = std::vector<std::pair<std::int64_t, std::int64_t>>;

// Goes on `times` times, then stops the work; what it was told is kept in
// `told`, which outlives it.
class StopAfter final : public Progress {
public:
    StopAfter(int times, Told& told) : times_(times), told_(told) {}
    bool Continue(std::int64_t done, std::int64_t whole) override {
        told_.emplace_back(done, whole);
        return static_cast<int>(told_.size()) <= times_;
    }

private:
    int times_;
    Told& told_;
};

class ClassListReading : public ::testing::Test {
protected:
    ClassListReading() {
        const std::filesystem::path path = folder.path() / "4-B.txt";
        std::ofstream(path, std::ios::binary) << "1;Ayşe Yılmaz\r\n2;Ali Kaya\r\n3;Can Er\r\n";
        seam.openPaths = {path.string()};
        seam.textAnswers = {"4-B"};
        EXPECT_TRUE(ClassChoice(seam).Choose());
        chosen = seam.settings;
    }

    testing::TemporaryFolder folder;
    ScriptedSeam seam;
    std::map<std::string, std::string> chosen;
    HangingReads hanging;
};

TEST_F(ClassListReading, ShowingTheChoiceNeverReadsTheList) {
    int reads = 0;
    ClassChoice choice(seam, {}, [&](const std::filesystem::path& path, std::stop_token) {
        ++reads;
        return ReadClassList(path);
    });
    for (int k = 0; k < 3; ++k) choice.Refresh();
    EXPECT_EQ(choice.Line(), "4-B: 3 öğrenci");
    EXPECT_EQ(reads, 0);
    EXPECT_EQ(ClassSetPupils(choice, seam).size(), 3u);
    EXPECT_EQ(reads, 1) << "a set reads it";
}

TEST_F(ClassListReading, TheTeacherStopsAReadThatNeverReturns) {
    Told told;
    ClassChoice choice(seam, [&] { return std::make_unique<StopAfter>(3, told); }, hanging.Reader());
    EXPECT_TRUE(ClassSetPupils(choice, seam).empty()) << "no set is made";
    EXPECT_EQ(told.size(), 4u);
    EXPECT_EQ(choice.Line(), "4-B: 3 öğrenci") << "the last count stays";
    EXPECT_EQ(seam.settings, chosen);
    EXPECT_EQ(seam.errors.size(), 0u);

    // A list chosen and stopped while it is read changes nothing.
    seam.openPaths = {(folder.path() / "ağ.txt").string()};
    EXPECT_FALSE(choice.Choose());
    EXPECT_EQ(seam.settings, chosen);
    EXPECT_EQ(seam.askedTexts.size(), 1u) << "no class name is asked";

    hanging.End();
    EXPECT_EQ(hanging.started, 2);
    EXPECT_EQ(hanging.askedToStop, 2) << "the reader is told to stop";
}

TEST_F(ClassListReading, AReadThatNeverReturnsIsGivenUpAtItsLimit) {
    Told told;
    ClassChoice choice(seam, [&] { return std::make_unique<StopAfter>(1'000'000, told); }, hanging.Reader(),
                       std::chrono::milliseconds(150));
    std::string error;
    try {
        choice.ReadList();
    } catch (const TarvekError& refused) {
        error = refused.what();
    }
    EXPECT_EQ(error,
              "\"4-B.txt\" sınıf listesi 1 saniyede okunamadı: dosyanın bulunduğu klasör yanıt vermiyor (bir ağ "
              "klasörü ya da çıkarılmış bir disk olabilir). Klasöre yeniden erişilebildiğinde tekrar deneyiniz.");
    EXPECT_EQ(choice.Line(), "4-B: liste okunamıyor");
    // The progress heard how long the read took, of the limit.
    ASSERT_FALSE(told.empty());
    for (const auto& [waited, limit] : told) {
        EXPECT_EQ(limit, 150);
        EXPECT_LT(waited, 150);
    }
    hanging.End();
    EXPECT_EQ(hanging.askedToStop, 1);
}

TEST_F(ClassListReading, AnErrorOfTheReadReachesTheTeacher) {
    ClassChoice choice(seam, {}, [](const std::filesystem::path&, std::stop_token) -> ClassList {
        throw TarvekError("\"4-B.txt\" dosyası okunamadı: Erişim izni yok.");
    });
    std::string error;
    try {
        choice.ReadList();
    } catch (const TarvekError& refused) {
        error = refused.what();
    }
    EXPECT_EQ(error, "\"4-B.txt\" dosyası okunamadı: Erişim izni yok.");
    EXPECT_EQ(choice.Line(), "4-B: liste okunamıyor");
}

}  // namespace
}  // namespace tarvek

// SPDX-FileCopyrightText: 2026 Tarvek Geliştiricileri
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// How a long piece of work tells how far it is, and is stopped: a sheet's
// lines, the reading of its pages, the sheets of a class set, the drawing
// of a document's pages. The work tells its progress now and then; when the
// progress says to stop, the work raises Cancelled.

#include <cstdint>
#include <functional>

namespace tarvek {

class Progress {
public:
    virtual ~Progress() = default;
    // How far the work is: `done` of `whole`. False to stop it.
    virtual bool Continue(std::int64_t done, std::int64_t whole) = 0;
    // Runs a step that cannot tell its progress (the closing of large files,
    // which keeps the file system busy for a second or more), while the one
    // who follows the work keeps going; an error the step raises is raised
    // here. This default runs it at once.
    virtual void Wait(const std::function<void()>& step) { step(); }
};

// Raised when the work is stopped by its progress.
struct Cancelled {};

// A part of a larger piece of work, told to the whole's progress as the
// share it takes: the part's `done` of `whole` is the whole's `before` plus
// that share of `size`, of `inAll`.
class PartProgress final : public Progress {
public:
    PartProgress(Progress& whole, std::int64_t before, std::int64_t size, std::int64_t inAll)
        : whole_(whole), before_(before), size_(size), inAll_(inAll) {}

    bool Continue(std::int64_t done, std::int64_t whole) override {
        __extension__ using Wide = __int128;
        const auto share = whole > 0 ? static_cast<std::int64_t>(Wide{done} * size_ / whole) : 0;
        return whole_.Continue(before_ + share, inAll_);
    }
    void Wait(const std::function<void()>& step) override { whole_.Wait(step); }

private:
    Progress& whole_;
    std::int64_t before_;
    std::int64_t size_;
    std::int64_t inAll_;
};

}  // namespace tarvek

// SPDX-FileCopyrightText: 2026 Tarvek Geliştiricileri
// SPDX-License-Identifier: GPL-3.0-or-later
// Start-up: the time from exec to the program's first window mapped on the
// screen, against a minimal Qt Widgets program with one window of the
// launcher's size and one button, run interleaved on one X server. Run it
// under Xvfb (DISPLAY), pinned to one core; every child is pinned with it.
//
// Two cases: today, when the update reminder is the first window (it is
// shown before the launcher and before the other windows are created); and
// a day soon after the release (through faketime, for both programs), when
// all six windows are created and then the launcher is shown.

#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <xcb/xcb.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

#include "bench/bench_report.h"

namespace {

using Clock = std::chrono::steady_clock;

// The X server every run shows its windows on; told of every window that is
// mapped as a child of the root window.
class Screen {
public:
    Screen() : connection_(xcb_connect(nullptr, nullptr)) {
        if (xcb_connection_has_error(connection_) != 0) return;
        root_ = xcb_setup_roots_iterator(xcb_get_setup(connection_)).data->root;
        const std::uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
        xcb_change_window_attributes(connection_, root_, XCB_CW_EVENT_MASK, &mask);
        xcb_flush(connection_);
        ok_ = true;
    }
    ~Screen() { xcb_disconnect(connection_); }
    Screen(const Screen&) = delete;
    Screen& operator=(const Screen&) = delete;

    bool Ok() const { return ok_; }

    // Waits for the next window mapped on the root; 0 when the connection
    // broke.
    xcb_window_t NextMapped() {
        while (xcb_generic_event_t* event = xcb_wait_for_event(connection_)) {
            const std::unique_ptr<xcb_generic_event_t, decltype(&std::free)> owned(event, &std::free);
            if ((event->response_type & 0x7F) != XCB_MAP_NOTIFY) continue;
            const auto* map = reinterpret_cast<const xcb_map_notify_event_t*>(event);
            if (map->event == root_) return map->window;
        }
        return 0;
    }

    // Forgets what the last run left behind.
    void Drain() {
        Sync();
        while (xcb_generic_event_t* event = xcb_poll_for_event(connection_)) std::free(event);
    }

    std::string Title(xcb_window_t window) {
        const xcb_get_property_cookie_t cookie =
            xcb_get_property(connection_, 0, window, XCB_ATOM_WM_NAME, XCB_GET_PROPERTY_TYPE_ANY, 0, 256);
        xcb_get_property_reply_t* reply = xcb_get_property_reply(connection_, cookie, nullptr);
        if (reply == nullptr) return {};
        const std::string title(static_cast<const char*>(xcb_get_property_value(reply)),
                                static_cast<std::size_t>(xcb_get_property_value_length(reply)));
        std::free(reply);
        return title;
    }

private:
    void Sync() { std::free(xcb_get_input_focus_reply(connection_, xcb_get_input_focus(connection_), nullptr)); }

    xcb_connection_t* connection_;
    xcb_window_t root_ = 0;
    bool ok_ = false;
};

Screen& TheScreen() {
    static Screen screen;
    return screen;
}

// The programs, as CMake built them.
const char* const kProgram = TARVEK_PROGRAM;
const char* const kMinimal = TARVEK_MINIMAL_PROGRAM;
// Within the 180 days after the release, so that no update reminder is
// due; the clock runs on from there.
const char* const kFaketimeLibrary = "/usr/lib/x86_64-linux-gnu/faketime/libfaketime.so.1";
const char* const kSoonAfterRelease = "@2008-06-01 12:00:00";

// Starts the program, waits for its first window and ends it; the seconds
// from exec to the window, or a negative value when it failed.
double TimeToFirstWindow(const char* program, bool soonAfterRelease, std::string& title) {
    Screen& screen = TheScreen();
    screen.Drain();
    const Clock::time_point start = Clock::now();
    const pid_t child = fork();
    if (child == 0) {
        if (soonAfterRelease) {
            setenv("LD_PRELOAD", kFaketimeLibrary, 1);
            setenv("FAKETIME", kSoonAfterRelease, 1);
            setenv("FAKETIME_DONT_FAKE_MONOTONIC", "1", 1);
            // File times stay true, so that the font caches stay valid.
            setenv("NO_FAKE_STAT", "1", 1);
        }
        const int quiet = open("/dev/null", O_WRONLY);
        dup2(quiet, STDOUT_FILENO);
        dup2(quiet, STDERR_FILENO);
        execl(program, program, static_cast<char*>(nullptr));
        _exit(127);
    }
    if (child < 0) return -1;
    const xcb_window_t window = screen.NextMapped();
    const Clock::time_point mapped = Clock::now();
    if (window != 0) title = screen.Title(window);
    kill(child, SIGTERM);
    int status = 0;
    waitpid(child, &status, 0);
    if (window == 0) return -1;
    return std::chrono::duration<double>(mapped - start).count();
}

void Start(benchmark::State& state, const char* program) {
    if (!TheScreen().Ok()) {
        state.SkipWithError("no X server: run it under Xvfb (DISPLAY)");
        return;
    }
    const bool soonAfterRelease = state.range(0) == 1;
    std::string title;
    for (auto _ : state) {
        const double seconds = TimeToFirstWindow(program, soonAfterRelease, title);
        if (seconds < 0) {
            state.SkipWithError("the program did not show a window");
            return;
        }
        state.SetIterationTime(seconds);
    }
    state.SetLabel((soonAfterRelease ? "2008-06-01: " : "today: ") + title);
}

void BM_StartProgram(benchmark::State& state) { Start(state, kProgram); }
void BM_StartMinimal(benchmark::State& state) { Start(state, kMinimal); }

// A start takes some tens of milliseconds: more runs even out the machine.
constexpr int kStarts = 21;
BENCHMARK(BM_StartProgram)->Arg(0)->Arg(1)->UseManualTime()->Apply([](auto* b) {
    tarvek::bench::RepeatedOnce(b, kStarts);
});
BENCHMARK(BM_StartMinimal)->Arg(0)->Arg(1)->UseManualTime()->Apply([](auto* b) {
    tarvek::bench::RepeatedOnce(b, kStarts);
});

const bool kCompared = tarvek::bench::AddComparison(
    {"Start-up: exec to the first window mapped, against a minimal Qt Widgets program", "BM_StartProgram",
     "BM_StartMinimal", "", 1, ""});

}  // namespace

int main(int argc, char** argv) { return tarvek::bench::RunBenchmarks(argc, argv); }

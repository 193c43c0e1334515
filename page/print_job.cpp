// SPDX-FileCopyrightText: 2026 Tarvek Geliştiricileri
// SPDX-License-Identifier: GPL-3.0-or-later
#include "page/print_job.h"

#include <cups/cups.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <iterator>
#include <optional>
#include <vector>

#include "ground/error.h"

namespace tarvek {

namespace {

using Clock = std::chrono::steady_clock;

// How often a wait on the server looks at the cancel flag and the clock.
constexpr double kLookSeconds = 0.25;
// A job that is given up is withdrawn on a connection of its own, which
// waits this long at most.
constexpr std::chrono::seconds kWithdrawPatience{2};
constexpr std::size_t kChunkBytes = 64 * 1024;

// The texts the teacher reads. The server's own words, which CUPS gives in
// English, follow on a line of their own.
constexpr const char* kFailed = "Yazdırılamadı: ";
constexpr const char* kNoServer = "yazdırma hizmetine (CUPS) bağlanılamadı; hizmet çalışmıyor olabilir.";
constexpr const char* kNoAnswerBefore = "yazdırma hizmeti (CUPS) ";
constexpr const char* kNoAnswerAfter = " saniye içinde yanıt vermedi.";
constexpr const char* kNoPrinter = "bu bilgisayarda kurulu bir yazıcı bulunamadı.";
constexpr const char* kNoDefault =
    "varsayılan yazıcı seçilmemiş. Lütfen bir yazıcıyı varsayılan yazıcı olarak ayarlayınız.";
constexpr const char* kNotAccepting = " yazıcısı şu anda iş kabul etmiyor.";
constexpr const char* kStopped = " yazıcısı durdurulmuş. Yazıcı yeniden çalıştırıldığında tekrar deneyiniz.";
constexpr const char* kRefused = " yazıcısı işi kabul etmedi.";
constexpr const char* kNotTaken = " yazıcısına gönderilen iş yazdırma hizmetince alınmadı.";
constexpr const char* kEnded = " yazıcısına gönderilen iş yazdırılmadan sona erdi.";
constexpr const char* kServerError = "yazdırma hizmeti bir hata bildirdi.";
constexpr const char* kUnreadable = "yazdırılacak belge okunamadı: ";
constexpr const char* kReason = "\nYazdırma hizmetinin bildirdiği: ";
constexpr const char* kNoScratch = "Yazdırılamadı: yazdırılacak belge için geçici dosya açılamadı (";

std::string Quoted(const std::string& name) { return "\"" + name + "\""; }

std::string Reason(const std::string& words) { return words.empty() ? std::string() : kReason + words; }

std::string LastReason() {
    const char* words = cupsLastErrorString();
    return Reason(words != nullptr ? words : "");
}

// No password is ever asked: CUPS would otherwise read one from the
// terminal the program was started from, on this thread, without end.
const char* NoPassword(const char*, http_t*, const char*, const char*, void*) { return nullptr; }

// A write to a server that has gone away raises SIGPIPE, which would end
// the program. While this lives the signal is held back on this thread, so
// that the write fails with EPIPE instead; one that came is taken away
// before the thread's own mask is put back.
class BrokenPipesHeld {
public:
    BrokenPipesHeld() {
        sigemptyset(&pipe_);
        sigaddset(&pipe_, SIGPIPE);
        pthread_sigmask(SIG_BLOCK, &pipe_, &previous_);
    }
    ~BrokenPipesHeld() {
        const timespec now{0, 0};
        while (sigtimedwait(&pipe_, nullptr, &now) == SIGPIPE) {
        }
        pthread_sigmask(SIG_SETMASK, &previous_, nullptr);
    }
    BrokenPipesHeld(const BrokenPipesHeld&) = delete;
    BrokenPipesHeld& operator=(const BrokenPipesHeld&) = delete;

private:
    sigset_t pipe_{};
    sigset_t previous_{};
};

// One connection to the default print server. Each wait on it ends when
// the cancel flag is set or when the server has been silent for the
// patience; which of the two, the connection tells.
class Connection {
public:
    Connection(PrintCancel& cancel, Clock::duration patience) : cancel_(cancel), patience_(patience) {}
    ~Connection() {
        if (http_ != nullptr) httpClose(http_);
    }
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    bool Open() {
        Heard();
        const auto msec = std::chrono::duration_cast<std::chrono::milliseconds>(patience_).count();
        http_ = httpConnect2(cupsServer(), ippPort(), nullptr, AF_UNSPEC, cupsEncryption(), 1,
                             static_cast<int>(msec), cancel_.ForConnect());
        if (http_ == nullptr) {
            silent_ = !cancel_.Cancelled() && Clock::now() - heard_ >= patience_;
            return false;
        }
        httpSetTimeout(http_, kLookSeconds, &Connection::KeepWaiting, this);
        return true;
    }

    http_t* Http() const { return http_; }
    // The server has just answered, or is about to be asked: the patience
    // starts again.
    void Heard() { heard_ = Clock::now(); }
    bool Silent() const { return silent_; }
    bool Cancelled() const { return cancel_.Cancelled(); }

    // Asks and waits for the answer; nullptr when there is none (the
    // request is freed either way).
    ipp_t* Ask(ipp_t* request) {
        Heard();
        return cupsDoRequest(http_, request, "/");
    }

private:
    static int KeepWaiting(http_t*, void* data) {
        auto* self = static_cast<Connection*>(data);
        if (self->cancel_.Cancelled()) return 0;
        if (Clock::now() - self->heard_ < self->patience_) return 1;
        self->silent_ = true;
        return 0;
    }

    PrintCancel& cancel_;
    const Clock::duration patience_;
    http_t* http_ = nullptr;
    Clock::time_point heard_;
    bool silent_ = false;
};

struct Outcome {
    static PrintJobOutcome Cancelled() { return {PrintJobOutcome::Status::Cancelled, {}, {}}; }
    static PrintJobOutcome Failed(const std::string& text) {
        return {PrintJobOutcome::Status::Failed, {}, kFailed + text};
    }
    // After a request that brought no answer: cancelled, silent, or the
    // text of the failure.
    static PrintJobOutcome Broken(const Connection& server, const std::string& text) {
        if (server.Cancelled()) return Cancelled();
        if (server.Silent()) {
            return Failed(kNoAnswerBefore + std::to_string(kPrintServerPatience.count()) + kNoAnswerAfter);
        }
        return Failed(text);
    }
};

std::string TextOf(ipp_t* response, const char* name) {
    const char* text = ippGetString(ippFindAttribute(response, name, IPP_TAG_TEXT), 0, nullptr);
    return text != nullptr ? text : "";
}

// The reasons of a state as the server words them: its message, or else
// its keywords ("paused"), without "none".
std::string StateWords(ipp_t* response, const char* message, const char* reasons) {
    std::string words = TextOf(response, message);
    if (!words.empty()) return words;
    ipp_attribute_t* keywords = ippFindAttribute(response, reasons, IPP_TAG_KEYWORD);
    for (int i = 0; i < ippGetCount(keywords); ++i) {
        const char* keyword = ippGetString(keywords, i, nullptr);
        if (keyword == nullptr || std::strcmp(keyword, "none") == 0) continue;
        if (!words.empty()) words += ", ";
        words += keyword;
    }
    return words;
}

struct Destination {
    std::string name;
    std::string uri;
};

// The default destination as CUPS chooses it for this user (LPDEST or
// PRINTER, lpoptions, the server's default).
std::optional<Destination> DefaultDestination(Connection& server) {
    server.Heard();
    cups_dest_t* dest = cupsGetNamedDest(server.Http(), nullptr, nullptr);
    if (dest == nullptr) return std::nullopt;
    Destination found{dest->name, ""};
    if (const char* uri = cupsGetOption("printer-uri-supported", dest->num_options, dest->options)) found.uri = uri;
    cupsFreeDests(1, dest);
    if (found.uri.empty()) {
        char uri[HTTP_MAX_URI];
        httpAssembleURIf(HTTP_URI_CODING_ALL, uri, sizeof uri, "ipp", nullptr, "localhost", ippPort(),
                         "/printers/%s", found.name.c_str());
        found.uri = uri;
    }
    return found;
}

// Why there is no default destination: no printer at all, or none chosen.
PrintJobOutcome WithoutDefault(Connection& server) {
    if (server.Cancelled() || server.Silent()) return Outcome::Broken(server, "");
    if (cupsLastError() != IPP_STATUS_ERROR_NOT_FOUND) return Outcome::Broken(server, kServerError + LastReason());
    ipp_t* request = ippNewRequest(IPP_OP_CUPS_GET_PRINTERS);
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "requested-attributes", nullptr, "printer-name");
    ippAddInteger(request, IPP_TAG_OPERATION, IPP_TAG_INTEGER, "limit", 1);
    ipp_t* response = server.Ask(request);
    const bool any = response != nullptr && ippFindAttribute(response, "printer-name", IPP_TAG_NAME) != nullptr;
    ippDelete(response);
    if (any) return Outcome::Failed(kNoDefault);
    if (cupsLastError() == IPP_STATUS_ERROR_NOT_FOUND) return Outcome::Failed(kNoPrinter);
    return Outcome::Broken(server, kServerError + LastReason());
}

ipp_t* PrinterState(Connection& server, const Destination& printer) {
    static const char* const kAttributes[] = {"printer-state", "printer-state-message", "printer-state-reasons",
                                              "printer-is-accepting-jobs"};
    ipp_t* request = ippNewRequest(IPP_OP_GET_PRINTER_ATTRIBUTES);
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_URI, "printer-uri", nullptr, printer.uri.c_str());
    ippAddStrings(request, IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "requested-attributes",
                  static_cast<int>(std::size(kAttributes)), nullptr, kAttributes);
    return server.Ask(request);
}

// Refuses, before any job exists, a printer that would not print it now:
// one that takes no jobs, and one that is stopped (a job would wait there,
// unprinted, until someone starts the printer again, perhaps hours later).
std::optional<PrintJobOutcome> Unready(Connection& server, const Destination& printer) {
    ipp_t* state = PrinterState(server, printer);
    if (state == nullptr || cupsLastError() > IPP_STATUS_OK_CONFLICTING) {
        ippDelete(state);
        return Outcome::Broken(server, kServerError + LastReason());
    }
    const std::string reason = Reason(StateWords(state, "printer-state-message", "printer-state-reasons"));
    // A server that does not say takes jobs; Create-Job tells otherwise.
    ipp_attribute_t* accepts = ippFindAttribute(state, "printer-is-accepting-jobs", IPP_TAG_BOOLEAN);
    const bool accepting = accepts == nullptr || ippGetBoolean(accepts, 0);
    const int stateValue = ippGetInteger(ippFindAttribute(state, "printer-state", IPP_TAG_ENUM), 0);
    ippDelete(state);
    if (!accepting) return Outcome::Failed(Quoted(printer.name) + kNotAccepting + reason);
    if (stateValue == IPP_PSTATE_STOPPED) return Outcome::Failed(Quoted(printer.name) + kStopped + reason);
    return std::nullopt;
}

// Cancels a job that is given up, on a connection of its own that no
// cancel flag stops; whether the server hears it does not change what the
// teacher is told.
void Withdraw(const Destination& printer, int job) {
    PrintCancel never;
    Connection server(never, kWithdrawPatience);
    if (server.Open()) cupsCancelJob2(server.Http(), printer.name.c_str(), job, 0);
}

// Writes the whole document into the open job.
std::optional<PrintJobOutcome> SendDocument(Connection& server, const Destination& printer, int job,
                                            const PrintJobRequest& request) {
    server.Heard();
    if (cupsStartDocument(server.Http(), printer.name.c_str(), job, request.title.c_str(), CUPS_FORMAT_PDF, 1) !=
        HTTP_STATUS_CONTINUE) {
        return Outcome::Broken(server, Quoted(printer.name) + kNotTaken + LastReason());
    }
    std::vector<char> chunk(kChunkBytes);
    for (off_t at = 0;;) {
        const ssize_t bytes = pread(request.pdf, chunk.data(), chunk.size(), at);
        if (bytes < 0 && errno == EINTR) continue;
        if (bytes < 0) return Outcome::Failed(kUnreadable + std::string(std::strerror(errno)));
        if (bytes == 0) break;
        if (server.Cancelled()) return Outcome::Cancelled();
        server.Heard();
        if (cupsWriteRequestData(server.Http(), chunk.data(), static_cast<size_t>(bytes)) != HTTP_STATUS_CONTINUE) {
            return Outcome::Broken(server, Quoted(printer.name) + kNotTaken + LastReason());
        }
        at += bytes;
    }
    server.Heard();
    if (cupsFinishDocument(server.Http(), printer.name.c_str()) > IPP_STATUS_OK_CONFLICTING) {
        return Outcome::Broken(server, Quoted(printer.name) + kNotTaken + LastReason());
    }
    return std::nullopt;
}

// A job the server has taken whole may still have ended at once (a filter
// that failed, a printer stopped on it): ask for its state.
std::optional<PrintJobOutcome> Ended(Connection& server, const Destination& printer, int job) {
    static const char* const kAttributes[] = {"job-state", "job-state-message", "job-state-reasons"};
    ipp_t* request = ippNewRequest(IPP_OP_GET_JOB_ATTRIBUTES);
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_URI, "printer-uri", nullptr, printer.uri.c_str());
    ippAddInteger(request, IPP_TAG_OPERATION, IPP_TAG_INTEGER, "job-id", job);
    ippAddStrings(request, IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "requested-attributes",
                  static_cast<int>(std::size(kAttributes)), nullptr, kAttributes);
    ipp_t* response = server.Ask(request);
    // Without an answer the job stands as the server took it.
    if (response == nullptr || cupsLastError() > IPP_STATUS_OK_CONFLICTING) {
        ippDelete(response);
        return std::nullopt;
    }
    const int state = ippGetInteger(ippFindAttribute(response, "job-state", IPP_TAG_ENUM), 0);
    const std::string reason = Reason(StateWords(response, "job-state-message", "job-state-reasons"));
    ippDelete(response);
    if (state == IPP_JSTATE_STOPPED) {
        Withdraw(printer, job);
        return Outcome::Failed(Quoted(printer.name) + kStopped + reason);
    }
    if (state == IPP_JSTATE_CANCELED || state == IPP_JSTATE_ABORTED) {
        return Outcome::Failed(Quoted(printer.name) + kEnded + reason);
    }
    return std::nullopt;
}

PrintJobOutcome Submit(const PrintJobRequest& request, PrintCancel& cancel) {
    cupsSetPasswordCB2(&NoPassword, nullptr);
    Connection server(cancel, kPrintServerPatience);
    if (!server.Open()) return Outcome::Broken(server, kNoServer);

    const std::optional<Destination> printer = DefaultDestination(server);
    if (!printer) return WithoutDefault(server);
    if (std::optional<PrintJobOutcome> unready = Unready(server, *printer)) return *unready;
    if (server.Cancelled()) return Outcome::Cancelled();

    cups_option_t* options = nullptr;
    const int optionCount = cupsAddOption("media", request.media.c_str(), 0, &options);
    server.Heard();
    const int job = cupsCreateJob(server.Http(), printer->name.c_str(), request.title.c_str(), optionCount, options);
    cupsFreeOptions(optionCount, options);
    if (job == 0) {
        if (cupsLastError() == IPP_STATUS_ERROR_NOT_ACCEPTING_JOBS) {
            return Outcome::Broken(server, Quoted(printer->name) + kNotAccepting + LastReason());
        }
        return Outcome::Broken(server, Quoted(printer->name) + kRefused + LastReason());
    }
    if (std::optional<PrintJobOutcome> broken = SendDocument(server, *printer, job, request)) {
        Withdraw(*printer, job);
        return *broken;
    }
    if (std::optional<PrintJobOutcome> ended = Ended(server, *printer, job)) return *ended;
    return {PrintJobOutcome::Status::Printed, {printer->name, job}, {}};
}

}  // namespace

PrintJobOutcome SubmitPrintJob(const PrintJobRequest& request, PrintCancel& cancel) noexcept {
    const BrokenPipesHeld pipes;
    try {
        return Submit(request, cancel);
    } catch (const std::exception& error) {
        return Outcome::Failed(error.what());
    }
}

ScratchFile ScratchFile::Create(const std::string& folder) {
    int fd = open(folder.c_str(), O_TMPFILE | O_RDWR | O_CLOEXEC, S_IRUSR | S_IWUSR);
    if (fd < 0 && (errno == EOPNOTSUPP || errno == EISDIR || errno == EINVAL)) {
        // A file system without unnamed files: a named one, unlinked at once.
        std::string name = folder + "/tarvek-yazdir-XXXXXX";
        fd = mkostemp(name.data(), O_CLOEXEC);
        if (fd >= 0) unlink(name.c_str());
    }
    if (fd < 0) throw TarvekError(kNoScratch + folder + "): " + std::strerror(errno));
    return ScratchFile(fd);
}

ScratchFile::~ScratchFile() {
    if (fd_ >= 0) close(fd_);
}

}  // namespace tarvek

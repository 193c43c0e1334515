// SPDX-FileCopyrightText: 2026 Tarvek Geliştiricileri
// SPDX-License-Identifier: GPL-3.0-or-later
#include "sheet/class_choice.h"

#include <condition_variable>
#include <exception>
#include <mutex>
#include <thread>
#include <utility>

#include "ground/config.h"
#include "ground/error.h"
#include "ground/file_texts.h"
#include "ground/text_encoding.h"

namespace tarvek {

namespace {

// How often a read is looked at while it runs.
constexpr std::chrono::milliseconds kLookEvery{20};
// The lines of the cut names are told up to this many; beyond, their count.
constexpr std::size_t kMostLinesTold = 10;

// The trailing separator goes first because the filename part of a path that ends in one is empty.
std::string FileNameOf(const std::string& path) {
    return TextOfFileName(WithoutTrailingSeparator(path).filename().string());
}

std::string TooSlowMessage(const std::string& path, std::chrono::milliseconds limit) {
    // Rounded up, so a limit of 1500 ms is told as 2 seconds and a limit under a second never as
    // 0.
    const auto seconds = std::chrono::ceil<std::chrono::seconds>(limit).count();
    return "\"" + FileNameOf(path) + "\" sınıf listesi " + std::to_string(seconds) +
           " saniyede okunamadı: dosyanın bulunduğu klasör yanıt vermiyor (bir ağ klasörü ya da çıkarılmış bir disk "
           "olabilir). Klasöre yeniden erişilebildiğinde tekrar deneyiniz.";
}

// Expects at least one line number; Choose calls it only when names were cut.
std::string CutNamesNote(const std::string& path, const std::vector<std::size_t>& lines) {
    const std::string most = std::to_string(kMostNameCharacters);
    std::string where;
    if (lines.size() > kMostLinesTold) {
        where = std::to_string(lines.size()) + " satırındaki adlar";
    } else {
        for (std::size_t k = 0; k < lines.size(); ++k) {
            if (k > 0) where += k + 1 < lines.size() ? ", " : " ve ";
            where += std::to_string(lines[k]) + ".";
        }
        where += lines.size() == 1 ? " satırındaki ad" : " satırlarındaki adlar";
    }
    return "\"" + FileNameOf(path) + "\" listesinin " + where + " " + most + " harften uzun; sayfalara " +
           (lines.size() == 1 ? "adın" : "bu adların") + " ilk " + most + " harfi yazılacak.";
}

std::string CutClassNameNote(const std::string& name) {
    return "Sınıfın adı " + std::to_string(kMostNameCharacters) + " harften uzun olduğu için kısaltıldı: \"" + name +
           "\".";
}

// The typed name without blanks around it and invisible characters, and
// whether it is longer than a page holds.
struct ClassNameParts {
    std::u32string whole;
    std::u32string kept;
};

// Keeps both forms so that a caller can tell from their sizes whether the name was shortened. The
// second tidying is there because the cut can fall just after a blank, which would then end the
// name.
ClassNameParts ClassNameOf(std::string_view typed) {
    ClassNameParts name;
    name.whole = Tidied(WithoutInvisibles(Utf8CodePoints(typed)));
    name.kept = Tidied(CutToCharacters(name.whole, kMostNameCharacters));
    return name;
}

}  // namespace

std::string ClassNameText(std::string_view typed) { return Utf8Text(ClassNameOf(typed).kept); }

ClassChoice::ClassChoice(UserSeam& seam, ProgressMaker progress, ClassListReader reader,
                         std::chrono::milliseconds limit)
    : seam_(seam), progress_(std::move(progress)), reader_(std::move(reader)), limit_(limit) {
    Refresh();
}

// Nothing of the earlier choice changes until the new list has been read: cancelling the file
// dialog, stopping the read or a read that throws leaves path, name, count and settings as they
// were. It calls Read and not ReadList, since ReadList would mark the earlier list unreadable when
// the new file fails.
bool ClassChoice::Choose() {
    const std::string folder = HasList() ? std::filesystem::path(path_).parent_path().string() : std::string();
    const std::string path = seam_.AskOpenPath(class_texts::kChooseCaption, folder, class_texts::kListFilter);
    if (path.empty()) return false;
    const std::optional<ClassList> list = Read(path);
    if (!list) return false;
    if (!list->cutNames.empty()) seam_.ShowInformation(CutNamesNote(path, list->cutNames));
    const ClassNameParts name =
        ClassNameOf(seam_.AskText(config::kPublisherCaption, class_texts::kAskClassName, list->name));
    if (name.kept.size() < name.whole.size()) seam_.ShowInformation(CutClassNameNote(Utf8Text(name.kept)));
    path_ = path;
    className_ = Utf8Text(name.kept);
    seam_.WriteSetting(kClassListSetting, path_);
    seam_.WriteSetting(kClassNameSetting, className_);
    KeepPupils(list->pupils.size());
    return true;
}

// The pupils setting is emptied too, so that a later Refresh finds neither a count nor the
// unreadable mark.
void ClassChoice::Clear() {
    path_.clear();
    className_.clear();
    pupils_.reset();
    unreadable_ = false;
    seam_.WriteSetting(kClassListSetting, "");
    seam_.WriteSetting(kClassNameSetting, "");
    seam_.WriteSetting(kClassPupilsSetting, "");
}

void ClassChoice::Refresh() {
    path_ = seam_.ReadSetting(kClassListSetting);
    // The stored name goes through the same cleaning and cut as a typed one, so an altered setting
    // cannot bring in a longer name.
    className_ = ClassNameText(seam_.ReadSetting(kClassNameSetting));
    const std::string pupils = seam_.ReadSetting(kClassPupilsSetting);
    unreadable_ = pupils == kUnreadableSetting;
    pupils_.reset();
    // Only one to three digits are taken, so std::stoul can neither throw nor overflow; "24" gives
    // 24, while "12a" leaves the count unset without marking the list unreadable.
    if (!pupils.empty() && pupils.size() <= 3 && pupils.find_first_not_of("0123456789") == std::string::npos) {
        pupils_ = std::stoul(pupils);
    }
}

// No value means that the list could not be read; the member, the flag and the setting are changed
// together so that Refresh restores the same state.
void ClassChoice::KeepPupils(std::optional<std::size_t> pupils) {
    pupils_ = pupils;
    unreadable_ = !pupils;
    seam_.WriteSetting(kClassPupilsSetting, pupils ? std::to_string(*pupils) : kUnreadableSetting);
}

// Reads the chosen list again and renews the stored count. A TarvekError, the time limit's
// included, marks the list unreadable and goes on to the caller; a read stopped through the
// progress gives an empty list and leaves the stored state alone.
ClassList ClassChoice::ReadList() {
    std::optional<ClassList> list;
    try {
        list = Read(path_);
    } catch (const TarvekError&) {
        KeepPupils(std::nullopt);
        throw;
    }
    if (!list) return {};
    KeepPupils(list->pupils.size());
    return std::move(*list);
}

// Reads on a thread of its own while the caller waits in short turns, so that a folder that
// doesn't answer cannot hold the program past the limit. Gives no value when the progress says to
// stop, and throws when the limit passes or the reader threw.
std::optional<ClassList> ClassChoice::Read(const std::string& path) {
    ClassListReader reader = reader_;
    if (!reader) {
        // The spreadsheet reader is obtained here on the calling thread and captured by value, so
        // the lambda doesn't hold this object.
        reader = [spreadsheets = InstalledSpreadsheetReader(seam_)](const std::filesystem::path& list,
                                                                    std::stop_token stop) {
            return ReadClassList(list, spreadsheets, std::move(stop));
        };
    }
    // What the reading thread leaves: it may outlive this call, when the
    // read never returns.
    struct Outcome {
        std::mutex lock;
        std::condition_variable finished;
        bool done = false;
        std::optional<ClassList> list;
        std::exception_ptr failure;
    };
    const auto outcome = std::make_shared<Outcome>();
    std::stop_source stop;
    // Detached, because joining would wait for a read that may never return. All captures are
    // values or shared ownership, since the thread may run on after this call's locals are gone.
    std::thread([outcome, reader = std::move(reader), path, token = stop.get_token()] {
        std::optional<ClassList> list;
        std::exception_ptr failure;
        // An exception leaving a thread's function would end the program, so it is carried over to
        // the waiting side.
        try {
            list = reader(path, token);
        } catch (...) {
            failure = std::current_exception();
        }
        // Locked only to hand over the finished result; held during the read, it would block the
        // waiting loop.
        const std::lock_guard hold(outcome->lock);
        outcome->list = std::move(list);
        outcome->failure = failure;
        outcome->done = true;
        outcome->finished.notify_all();
    }).detach();

    const std::unique_ptr<Progress> progress = progress_ ? progress_() : nullptr;
    const auto start = std::chrono::steady_clock::now();
    std::unique_lock hold(outcome->lock);
    // The predicate is tested before waiting, so a result that arrives before the first wait isn't
    // missed. Each false return means 20 ms passed without one: with a limit of 50 ms the looks
    // come at about 20, 40 and 60 ms, and the third throws.
    while (!outcome->finished.wait_for(hold, kLookEvery, [&] { return outcome->done; })) {
        const auto waited =
            std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start);
        if (waited >= limit_) {
            stop.request_stop();
            throw TarvekError(TooSlowMessage(path, limit_));
        }
        // Unlocked while the progress runs, so that the reading thread can leave its result
        // meanwhile.
        hold.unlock();
        const bool goOn = progress == nullptr || progress->Continue(waited.count(), limit_.count());
        hold.lock();
        if (!goOn) {
            // Only a request: the reader may go on for a while, and its late result goes into the
            // shared outcome, which nobody reads any more.
            stop.request_stop();
            return std::nullopt;
        }
    }
    // The loop ends here only with done set and the lock held, so both fields are complete; the
    // reader's exception comes out on the caller's thread.
    if (outcome->failure) std::rethrow_exception(outcome->failure);
    return std::move(outcome->list);
}

// With the name "5-A" and 24 pupils the line is "5-A: 24" followed by the pupils text; without a
// name the state stands alone. When neither a count nor a failure is known, the name is shown, or
// the file's name if that is empty.
std::string ClassChoice::Line() const {
    if (!HasList()) return class_texts::kNoList;
    std::string state;
    if (pupils_) {
        state = std::to_string(*pupils_) + class_texts::kPupils;
    } else if (unreadable_) {
        state = class_texts::kUnreadable;
    } else {
        return className_.empty() ? FileNameOf(path_) : className_;
    }
    return className_.empty() ? state : className_ + ": " + state;
}

}  // namespace tarvek

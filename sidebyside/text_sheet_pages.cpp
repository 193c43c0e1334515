// SPDX-FileCopyrightText: 2026 Tarvek Geliştiricileri
// SPDX-License-Identifier: GPL-3.0-or-later
#include "sidebyside/text_sheet_pages.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <optional>
#include <string_view>
#include <utility>

#include "ground/error.h"
#include "ground/safe_reader.h"
#include "ground/text_encoding.h"
#include "page/page_skeletons.h"

namespace tarvek {

namespace {

// The geometry of a page's exercises, in 0.1 mm from the content area's
// top-left corner. Below the header picture:
constexpr double kFirstRowTop = 160;
// The rows lie as far apart as the number page's, room for a child's hand.
constexpr double kRowPitch = 40 * kTenthsPerPagePixel;
// A line of the largest size with its descenders.
constexpr double kCellHeight = 60;
// A number cell is this much wider than its widest number, then comes the
// gap to the line.
constexpr double kNumberSlack = 10;
constexpr double kNumberGap = 15;
// Kept free at the right of each column.
constexpr double kColumnGap = 40;
// The least room after a line for the pupil's answer; a line has room for
// the widest answer of its sheet as the key prints it, at least this.
constexpr double kLeastRoom = 150;
constexpr int kMostColumns = 6;
constexpr double kMostPoints = 14;
constexpr double kLeastPoints = 8;
// A sheet of less than a page is set as large as its page holds, up to a
// size for first graders; its rows lie apart as much as the page allows, up
// to three times as far as their size asks.
constexpr double kYoungestPoints = 24;
constexpr double kLargerStep = 0.5;
constexpr double kMostRowSpread = 3;
// A line is laid out as a little wider than its letters' advances add up
// to, for the pairs the font sets closer or wider and for the rounding of
// the devices it is drawn on.
constexpr double kWidthShare = 1.04;
// No byte is taken as narrower than this at the largest size, so a row can
// hold only so many bytes.
constexpr double kLeastAdvance = 4;
// The page number, in the footer just above the footer picture, beside the
// left edge of the pupil line.
constexpr const char* kPageNumberLabel = "PageNumber";
constexpr double kPageNumberLeft = 105.8;
constexpr double kPageNumberTop = 2677.6;
constexpr double kLabelHeight = 52.9;

static_assert(kFirstRowTop + (TextSheetDocument::kRows - 1) * kRowPitch + kCellHeight < kPageNumberTop,
              "the last row ends above the page number");
// How low a row's cell may reach on a sheet set larger: as low as on a full
// page.
constexpr double kLowestRowBottom = kFirstRowTop + (TextSheetDocument::kRows - 1) * kRowPitch + kCellHeight;

// The pupil line's lines to write on: each from its caption's end to the
// end of the caption's room, just below the captions' base line.
constexpr double kWritingLineTop = 40;
constexpr double kWritingLineHeight = 8;
constexpr double kWritingLineAfterCaption = 15;

// Rows are read from a buffer that holds at least this much of the file
// ahead of the row, or all of the file that is left: more than any row can
// hold (a row is no wider than the page, and no byte narrower than
// kLeastAdvance at the least size).
constexpr std::size_t kAheadBytes = 4096;
constexpr std::size_t kBufferBytes = std::size_t{1} << 16;
// The most page beginnings a document keeps.
constexpr std::size_t kMostStarts = 4096;
// The reading through tells its progress after this many bytes.
constexpr std::int64_t kProgressBytes = std::int64_t{1} << 20;

// Where a row may break when its line does not fit: after a sign or a blank.
bool BreaksAfter(char byte) {
    switch (byte) {
        case '+':
        case '-':
        case 'X':
        case '\xF7':  // ÷
        case '=':
        case ' ':
        case ')':
            return true;
        default:
            return false;
    }
}

// The width of the page's content area, which the columns share.
double BandWidth() {
    static const double width = MakePageSkeleton(PageKind::TextSheet).BandWidth();
    return width;
}

ByteAdvances Floored(const ByteAdvances& advances) {
    ByteAdvances floored = advances;
    for (double& advance : floored) advance = std::max(advance, kLeastAdvance);
    return floored;
}

ByteAdvances Scaled(const ByteAdvances& advances, double points) {
    ByteAdvances scaled = advances;
    for (double& advance : scaled) advance *= points / kMostPoints * kWidthShare;
    return scaled;
}

double WidthOf(std::string_view bytes, const ByteAdvances& advances) {
    double width = 0;
    for (const char byte : bytes) width += advances[static_cast<unsigned char>(byte)];
    return width;
}

// The number before a line.
std::string NumberText(std::int64_t line) { return std::to_string(line + 1) + ")"; }

// A file read from a place on, in chunks, with what is left of a chunk
// moved to the front before the next.
class ChunkedFile {
public:
    ChunkedFile(const SafeReader& file, std::int64_t offset)
        : file_(file), buffer_(kBufferBytes), offset_(offset) {}

    // The bytes from the reading place on: at least `least` of them, or all
    // that are left in the file.
    std::string_view Ahead(std::size_t least) {
        if (used_ - at_ < least && offset_ + static_cast<std::int64_t>(used_) < file_.Size()) {
            std::memmove(buffer_.data(), buffer_.data() + at_, used_ - at_);
            offset_ += static_cast<std::int64_t>(at_);
            used_ -= at_;
            at_ = 0;
            used_ += file_.ReadAt(offset_ + static_cast<std::int64_t>(used_), buffer_.data() + used_,
                                  buffer_.size() - used_);
        }
        return std::string_view(buffer_.data() + at_, used_ - at_);
    }
    void Skip(std::size_t bytes) { at_ += bytes; }
    std::int64_t Offset() const { return offset_ + static_cast<std::int64_t>(at_); }
    bool AtEnd() const { return Offset() >= file_.Size(); }

private:
    const SafeReader& file_;
    std::vector<char> buffer_;
    std::int64_t offset_;  // of buffer_[0]
    std::size_t used_ = 0;
    std::size_t at_ = 0;
};

// Tells the progress where a reading through has got to, every
// kProgressBytes; raises Cancelled when it says to stop.
class ProgressTeller {
public:
    ProgressTeller(Progress* progress, std::int64_t inAll) : progress_(progress), inAll_(inAll) {}

    void At(std::int64_t bytes) {
        if (progress_ == nullptr || bytes < told_ + kProgressBytes) return;
        told_ = bytes;
        if (!progress_->Continue(bytes, inAll_)) throw Cancelled{};
    }

private:
    Progress* progress_;
    std::int64_t inAll_;
    std::int64_t told_ = 0;
};

// One line's width after another, at the advances' size.
class LineWidths {
public:
    LineWidths(const SafeReader& file, std::int64_t offset, const ByteAdvances& advances)
        : file_(file, offset), advances_(advances) {}

    bool Next(double& width) {
        if (file_.AtEnd()) return false;
        width = 0;
        char last = 0;
        for (;;) {
            const std::string_view ahead = file_.Ahead(1);
            if (ahead.empty()) break;  // a last line without its line end
            const void* found = std::memchr(ahead.data(), '\n', ahead.size());
            const std::size_t length =
                found != nullptr ? static_cast<std::size_t>(static_cast<const char*>(found) - ahead.data())
                                 : ahead.size();
            width += WidthOf(ahead.substr(0, length), advances_);
            if (length > 0) last = ahead[length - 1];
            file_.Skip(found != nullptr ? length + 1 : length);
            if (found != nullptr) break;
        }
        // The carriage return of the line end takes no room.
        if (last == '\r') width -= advances_[static_cast<unsigned char>('\r')];
        return true;
    }
    std::int64_t Offset() const { return file_.Offset(); }

private:
    ChunkedFile file_;
    const ByteAdvances& advances_;
};

// What the first reading through finds.
struct FileWidths {
    std::int64_t lines = 0;
    double widest = 0;  // at the largest size
};

struct SheetWidths {
    FileWidths sheet;
    FileWidths key;
    // The most an answer line is wider than its exercise's line.
    double widestAnswer = 0;
};

// The first line of the answer file: the sheet's code. Its end is where the
// key's first answer begins; nothing when the file does not open with a code.
struct CodeLine {
    std::string code;
    std::int64_t end = 0;
};
std::optional<CodeLine> ReadCodeLine(const SafeReader& answers) {
    char bytes[256];
    const std::string_view read(bytes, answers.ReadAt(0, bytes, sizeof bytes));
    const std::size_t end = read.find('\n');
    const std::string prefix = SheetCodeLine("");
    if (end == std::string_view::npos || !read.starts_with(prefix)) return std::nullopt;
    std::string_view code = read.substr(prefix.size(), end - prefix.size());
    if (!code.empty() && code.back() == '\r') code.remove_suffix(1);
    return CodeLine{std::string(code), static_cast<std::int64_t>(end + 1)};
}

// The sheet's lines and the key's side by side.
SheetWidths MeasureLines(const SafeReader& sheet, const SafeReader* answers, std::int64_t keyStart,
                         const ByteAdvances& advances, Progress* progress) {
    SheetWidths found;
    LineWidths sheetLines(sheet, 0, advances);
    std::optional<LineWidths> keyLines;
    if (answers != nullptr) keyLines.emplace(*answers, keyStart, advances);
    ProgressTeller teller(progress, sheet.Size() + (answers != nullptr ? answers->Size() - keyStart : 0));
    double sheetWidth = 0;
    double keyWidth = 0;
    for (;;) {
        const bool sheetLine = sheetLines.Next(sheetWidth);
        const bool keyLine = keyLines && keyLines->Next(keyWidth);
        if (!sheetLine && !keyLine) break;
        if (sheetLine) {
            ++found.sheet.lines;
            found.sheet.widest = std::max(found.sheet.widest, sheetWidth);
        }
        if (keyLine) {
            ++found.key.lines;
            found.key.widest = std::max(found.key.widest, keyWidth);
            if (sheetLine) found.widestAnswer = std::max(found.widestAnswer, keyWidth - sheetWidth);
        }
        teller.At(sheetLines.Offset() + (keyLines ? keyLines->Offset() - keyStart : 0));
    }
    return found;
}

// The widths of a line set at `points`, as laid out.
double AtPoints(double widthAtMost, double points) { return widthAtMost * points / kMostPoints * kWidthShare; }

// The shape in which every line has a row of its own: the largest size at
// which the widest line, with its number and its least room, fits a column,
// and as many columns as fit that. `answer` is the widest answer at the
// largest size, for the room after the lines; none for a key.
std::optional<TextPageShape> RowsShape(double widest, double numberWidth, std::optional<double> answer) {
    const double leastRoom = answer ? kLeastRoom : 0;
    const double fixed = kNumberSlack + kNumberGap + kColumnGap + leastRoom;
    double points = kMostPoints;
    if (const double needed = AtPoints(widest + numberWidth, kMostPoints); needed > BandWidth() - fixed) {
        points = std::floor(kMostPoints * (BandWidth() - fixed) / needed * 10) / 10;
    }
    if (points < kLeastPoints) return std::nullopt;

    TextPageShape shape;
    shape.points = points;
    shape.rowPitch = kRowPitch;
    shape.cellHeight = kCellHeight;
    shape.numberWidth = AtPoints(numberWidth, points);
    const double line = AtPoints(widest, points);
    const double numbered = shape.numberWidth + kNumberSlack + kNumberGap;
    double room = 0;
    if (answer) {
        room = std::clamp(AtPoints(*answer, points), kLeastRoom,
                          std::max(kLeastRoom, BandWidth() - kColumnGap - numbered - line));
    }
    const double column = numbered + line + room + kColumnGap;
    shape.columns = std::clamp(static_cast<int>(BandWidth() / column), 1, kMostColumns);
    shape.columnPitch = BandWidth() / shape.columns;
    shape.textWidth = shape.columnPitch - kColumnGap - numbered;
    shape.rowWidth = shape.textWidth;
    return shape;
}

// One column of rows at the least size; a line wider than a row goes on in
// the rows below it, and a sheet's rows leave the least room for the answer.
TextPageShape WrappedShape(double numberWidth, bool room) {
    TextPageShape shape;
    shape.points = kLeastPoints;
    shape.rowPitch = kRowPitch;
    shape.cellHeight = kCellHeight;
    shape.numberWidth = AtPoints(numberWidth, kLeastPoints);
    shape.columns = 1;
    shape.columnPitch = BandWidth();
    shape.textWidth = BandWidth() - kColumnGap - shape.numberWidth - kNumberSlack - kNumberGap;
    shape.wrapped = true;
    shape.rowWidth = shape.textWidth - (room ? kLeastRoom : 0);
    return shape;
}

// A sheet of fewer lines than its page holds at the size that fits its
// widest line, set larger: the largest size, up to kYoungestPoints, at
// which the widest line, its number and its room fit a column and the rows
// of the fewest columns fit the page, the rows then spread down the page.
// Nothing when no larger size will do.
std::optional<TextPageShape> LargerShape(const TextPageShape& usual, const FileWidths& widths, double numberWidth,
                                         std::optional<double> answer) {
    const std::int64_t lines = widths.lines;
    if (usual.wrapped || lines == 0 || lines > std::int64_t{usual.rows} * usual.columns) return std::nullopt;
    const double leastRoom = answer ? kLeastRoom : 0;
    for (double points = kYoungestPoints; points > usual.points; points -= kLargerStep) {
        const double numbered = AtPoints(numberWidth, points) + kNumberSlack + kNumberGap;
        const double line = AtPoints(widths.widest, points);
        const double room = answer ? std::max(kLeastRoom, AtPoints(*answer, points)) : leastRoom;
        const int most =
            std::clamp(static_cast<int>(BandWidth() / (numbered + line + room + kColumnGap)), 0, kMostColumns);
        const double pitch = kRowPitch * points / kMostPoints;
        const double cell = kCellHeight * points / kMostPoints;
        for (int columns = 1; columns <= most; ++columns) {
            const auto rows = static_cast<int>((lines + columns - 1) / columns);
            if (kFirstRowTop + (rows - 1) * pitch + cell > kLowestRowBottom) continue;
            TextPageShape shape = usual;
            shape.points = points;
            shape.columns = columns;
            shape.rows = rows;
            shape.cellHeight = cell;
            const double spread = rows > 1 ? (kLowestRowBottom - kFirstRowTop - cell) / (rows - 1) : pitch;
            shape.rowPitch = std::min(pitch * kMostRowSpread, std::max(pitch, spread));
            shape.numberWidth = AtPoints(numberWidth, points);
            shape.columnPitch = BandWidth() / columns;
            shape.textWidth = shape.columnPitch - kColumnGap - numbered;
            shape.rowWidth = shape.textWidth;
            return shape;
        }
    }
    return std::nullopt;
}

TextPageShape ShapeOf(const FileWidths& widths, double numberWidth, std::optional<double> answer) {
    if (std::optional<TextPageShape> rows = RowsShape(widths.widest, numberWidth, answer)) {
        if (std::optional<TextPageShape> larger = LargerShape(*rows, widths, numberWidth, answer)) return *larger;
        return *rows;
    }
    return WrappedShape(numberWidth, answer.has_value());
}

// The key in the sheet's columns when its lines fit them at the sheet's size
// or one not below the least; otherwise in a shape of its own.
TextPageShape KeyShapeOf(const TextPageShape& sheet, const FileWidths& key, double numberWidth) {
    if (!sheet.wrapped) {
        const double widest = AtPoints(key.widest, sheet.points);
        TextPageShape shape = sheet;
        if (widest > sheet.textWidth) {
            shape.points = std::floor(sheet.points * sheet.textWidth / widest * 10) / 10;
        }
        if (shape.points >= kLeastPoints) return shape;
    }
    return ShapeOf(key, numberWidth, std::nullopt);
}

WorksheetPage FrameOf(bool key, const TextMeasure& measure) {
    WorksheetPage page = MakePageSkeleton(PageKind::TextSheet);
    if (key) SetAnswerKeyHeading(page, PageKind::TextSheet, "");
    // A sheet's pupil line has a line to write on after each caption.
    const PupilLineLabels pupil = PupilLineLabelsOf(PageKind::TextSheet);
    for (const char* name : {pupil.name, pupil.className, pupil.number}) {
        if (key) break;
        const PageElement& element = page.Element(name);
        const PageLabel& label = page.Label(name);
        const double left = element.box.left + measure.WidthOf(label.caption, label.font) + kWritingLineAfterCaption;
        const double right = element.box.left + label.room.value_or(page.BandWidth() - element.box.left);
        if (right > left) {
            page.AddLine(WritingLineName(name), Box{left, kWritingLineTop, right - left, kWritingLineHeight}, 1);
        }
    }
    page.AddLabel(kPageNumberLabel, kPageNumberLeft, kPageNumberTop, kLabelHeight, "", FurnitureFont());
    return page;
}

}  // namespace

PageFont TextSheetFont() { return PageFont{"Arial", kMostPoints}; }

std::string WritingLineName(const std::string& label) { return "WritingLine" + label; }

ByteAdvances MeasureBytes(const TextMeasure& measure) {
    const PageFont font = TextSheetFont();
    ByteAdvances advances{};
    for (int byte = 0; byte < 256; ++byte) {
        const char bytes[] = {static_cast<char>(byte)};
        advances[static_cast<std::size_t>(byte)] = measure.WidthOf(ShownText(std::string_view(bytes, 1)), font);
    }
    return advances;
}

std::string ShownText(std::string_view bytes) {
    std::u32string text = Windows1254CodePoints(bytes);
    for (char32_t& c : text) {
        if (c < 0x20 || c == 0x7F) c = U' ';
    }
    return Utf8Text(text);
}

// Reads the rows of a document one after the other: a whole line each, or,
// on a wrapped sheet, as much of a line as fits a row.
class TextSheetDocument::RowReader {
public:
    struct Row {
        std::string_view bytes;  // without the line end; valid until the next row
        std::int64_t line;
        bool continued;
    };

    RowReader(const TextSheetDocument& document, const TextPageStart& start)
        : document_(document), file_(*document.file_, start.offset), line_(start.line), continued_(start.continued) {}

    bool Next(Row& row) {
        const std::string_view ahead = file_.Ahead(kAheadBytes);
        if (ahead.empty()) return false;
        std::size_t length = 0;
        std::size_t next = 0;
        bool ends = false;
        if (document_.shape_.wrapped) {
            double width = 0;
            const ByteAdvances& advances = document_.advances_;
            ends = true;
            for (; length < ahead.size(); ++length) {
                const char byte = ahead[length];
                if (byte == '\n' || (byte == '\r' && length + 1 < ahead.size() && ahead[length + 1] == '\n')) break;
                width += advances[static_cast<unsigned char>(byte)];
                if (width > document_.shape_.rowWidth && length > 0) {
                    ends = false;
                    break;
                }
            }
            if (!ends) {
                // Broken after the last sign or blank of its later half,
                // where there is one.
                for (std::size_t at = length; at > length / 2; --at) {
                    if (BreaksAfter(ahead[at - 1])) {
                        length = at;
                        break;
                    }
                }
            }
            next = length;
        } else {
            const void* found = std::memchr(ahead.data(), '\n', std::min(ahead.size(), kAheadBytes));
            length = found != nullptr ? static_cast<std::size_t>(static_cast<const char*>(found) - ahead.data())
                                      : std::min(ahead.size(), kAheadBytes);
            ends = found != nullptr || length == ahead.size();
            next = length;
        }
        if (ends && next < ahead.size() && ahead[next] == '\r') ++next;
        if (ends && next < ahead.size() && ahead[next] == '\n') ++next;
        std::string_view bytes = ahead.substr(0, length);
        if (ends && !bytes.empty() && bytes.back() == '\r') bytes.remove_suffix(1);
        row = Row{bytes, line_, continued_};
        file_.Skip(next);
        if (ends) ++line_;
        continued_ = !ends;
        return true;
    }

    TextPageStart Position() const { return {file_.Offset(), line_, continued_}; }

private:
    const TextSheetDocument& document_;
    ChunkedFile file_;
    std::int64_t line_;
    bool continued_;
};

TextSheetDocument::TextSheetDocument(std::shared_ptr<const SafeReader> file, std::int64_t firstLine,
                                     std::int64_t lineCount, TextPageShape shape, const ByteAdvances& advances,
                                     WorksheetPage frame, Progress* progress)
    : file_(std::move(file)),
      firstLine_(firstLine),
      lineCount_(lineCount),
      shape_(shape),
      advances_(Scaled(Floored(advances), shape.points)),
      frame_(std::move(frame)) {
    // The second reading through: where the pages begin.
    ProgressTeller teller(progress, file_->Size() - firstLine_);
    RowReader reader(*this, {firstLine_, 0, false});
    const std::int64_t rowsPerPage = shape_.wrapped ? shape_.rows : LinesPerPage();
    std::int64_t pages = 0;
    RowReader::Row row;
    while (pages < std::numeric_limits<int>::max()) {
        const TextPageStart start = reader.Position();
        if (!reader.Next(row)) break;
        if (pages % stride_ == 0) {
            if (starts_.size() == kMostStarts) {
                // Every other beginning goes.
                for (std::size_t i = 0; i < kMostStarts / 2; ++i) starts_[i] = starts_[2 * i];
                starts_.resize(kMostStarts / 2);
                stride_ *= 2;
            }
            if (pages % stride_ == 0) starts_.push_back(start);
        }
        ++pages;
        for (std::int64_t r = 1; r < rowsPerPage && reader.Next(row); ++r) {
        }
        teller.At(reader.Position().offset - firstLine_);
    }
    pageCount_ = static_cast<int>(pages);
}

TextPageStart TextSheetDocument::StartOf(int index) const {
    const TextPageStart& kept = starts_.at(static_cast<std::size_t>(index / stride_));
    const int skipped = index % stride_;
    if (skipped == 0) return kept;
    RowReader reader(*this, kept);
    const std::int64_t rows = std::int64_t{skipped} * (shape_.wrapped ? shape_.rows : LinesPerPage());
    RowReader::Row row;
    for (std::int64_t r = 0; r < rows && reader.Next(row); ++r) {
    }
    return reader.Position();
}

WorksheetPage TextSheetDocument::Page(int index) const {
    WorksheetPage page = frame_;
    if (index < 0 || index >= pageCount_) return page;
    if (pageCount_ > 1) {
        SetLabelCaption(page, kPageNumberLabel, std::to_string(index + 1) + "/" + std::to_string(pageCount_));
    }
    const TextPageStart start = StartOf(index);
    // A page that is not full spreads its lines evenly over the columns.
    std::int64_t slots = shape_.rows;
    std::int64_t rows = shape_.rows;
    if (!shape_.wrapped) {
        slots = std::min(LinesPerPage(), lineCount_ - start.line);
        if (slots < LinesPerPage()) rows = (slots + shape_.columns - 1) / shape_.columns;
    }
    const PageFont font{TextSheetFont().family, shape_.points};
    RowReader reader(*this, start);
    RowReader::Row row;
    for (std::int64_t slot = 0; slot < slots && reader.Next(row); ++slot) {
        const double left = static_cast<double>(slot / rows) * shape_.columnPitch;
        const double top = kFirstRowTop + static_cast<double>(slot % rows) * shape_.rowPitch;
        const std::string name = std::to_string(slot + 1);
        if (!row.continued) {
            PageTextCell number;
            number.text = NumberText(row.line);
            number.font = font;
            number.align = Align::Right;
            page.AddCell("Number" + name, Box{left, top, shape_.numberWidth + kNumberSlack, shape_.cellHeight},
                         std::move(number));
        }
        PageTextCell line;
        line.text = ShownText(row.bytes);
        line.font = font;
        page.AddCell("Line" + name,
                     Box{left + shape_.numberWidth + kNumberSlack + kNumberGap, top, shape_.textWidth,
                         shape_.cellHeight},
                     std::move(line));
    }
    return page;
}

TextSheetDocuments OpenTextSheetDocuments(const std::filesystem::path& sheet, const std::filesystem::path& answers,
                                          const TextMeasure& measure, Progress* progress) {
    const ByteAdvances advances = MeasureBytes(measure);
    const auto sheetFile = std::make_shared<const SafeReader>(sheet);
    std::shared_ptr<const SafeReader> answerFile;
    std::optional<CodeLine> code;
    try {
        answerFile = SafeReader::OpenIfPresent(answers);
        if (answerFile) code = ReadCodeLine(*answerFile);
    } catch (const TarvekError&) {
        // The sheet stands without its key.
    }
    if (!code) answerFile.reset();
    const std::int64_t keyStart = code ? code->end : 0;

    // Each file is read through twice: for the widest line, then for where
    // the pages begin.
    const std::int64_t sheetBytes = sheetFile->Size();
    const std::int64_t keyBytes = answerFile ? answerFile->Size() - keyStart : 0;
    const std::int64_t inAll = 2 * (sheetBytes + keyBytes);
    // One reading through of several, told to the caller's progress as a
    // share of them all.
    std::optional<PartProgress> passes[3];
    if (progress != nullptr) {
        passes[0].emplace(*progress, 0, sheetBytes + keyBytes, inAll);
        passes[1].emplace(*progress, sheetBytes + keyBytes, sheetBytes, inAll);
        passes[2].emplace(*progress, 2 * sheetBytes + keyBytes, keyBytes, inAll);
    }
    const auto pass = [&passes](int i) -> Progress* { return passes[i] ? &*passes[i] : nullptr; };

    const ByteAdvances floored = Floored(advances);
    const SheetWidths widths = MeasureLines(*sheetFile, answerFile.get(), keyStart, floored, pass(0));
    const std::int64_t numbered = std::max(widths.sheet.lines, widths.key.lines);
    const double numberWidth = WidthOf(NumberText(std::max<std::int64_t>(numbered - 1, 0)), floored);
    const TextPageShape sheetShape = ShapeOf(widths.sheet, numberWidth, answerFile ? widths.widestAnswer : 0.0);

    TextSheetDocuments documents;
    documents.sheet = std::make_shared<const TextSheetDocument>(sheetFile, 0, widths.sheet.lines, sheetShape, advances,
                                                                FrameOf(false, measure), pass(1));
    if (answerFile) {
        documents.key = std::make_shared<const TextSheetDocument>(
            answerFile, keyStart, widths.key.lines, KeyShapeOf(sheetShape, widths.key, numberWidth), advances,
            FrameOf(true, measure), pass(2));
    }
    return documents;
}

}  // namespace tarvek

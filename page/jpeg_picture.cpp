// SPDX-FileCopyrightText: 2026 Tarvek Geliştiricileri
// SPDX-License-Identifier: GPL-3.0-or-later
#include "page/jpeg_picture.h"

#include <csetjmp>
#include <cstdio>

#include <jpeglib.h>

#include "ground/error.h"

namespace tarvek {

namespace {

// Far more than any page picture (the widest strip is 704 × 31); a header
// that claims more is damaged, and is refused before anything is made for
// the picture.
constexpr std::size_t kMostPixels = std::size_t{1} << 22;
// A progressive picture comes in scans, each of which the decoder takes over
// the whole picture; encoders use about ten. A stream of many more is
// damaged, or made to keep the decoder busy.
constexpr int kMostScans = 100;

// libjpeg reports errors through a callback that must not return; it jumps
// back to DecodeInto instead. Warnings (a truncated or damaged stream, which
// libjpeg would otherwise patch over with grey) count as errors too.
struct ErrorManager {
    jpeg_error_mgr base;
    std::jmp_buf escape;
};

[[noreturn]] void JumpOut(j_common_ptr info) {
    std::longjmp(reinterpret_cast<ErrorManager*>(info->err)->escape, 1);
}

void OnMessage(j_common_ptr info, int level) {
    if (level < 0) JumpOut(info);
}

// Called as the decoder works through the stream.
void OnProgress(j_common_ptr info) {
    if (reinterpret_cast<j_decompress_ptr>(info)->input_scan_number > kMostScans) JumpOut(info);
}

// Returns false when libjpeg gave up. No object with a destructor is created
// between setjmp and the calls that may jump.
bool DecodeInto(std::span<const unsigned char> jpeg, RgbPicture& out) {
    jpeg_decompress_struct info{};
    ErrorManager errors{};
    jpeg_progress_mgr progress{};
    info.err = jpeg_std_error(&errors.base);
    errors.base.error_exit = JumpOut;
    errors.base.emit_message = OnMessage;
    progress.progress_monitor = OnProgress;
    if (setjmp(errors.escape)) {
        jpeg_destroy_decompress(&info);
        return false;
    }
    jpeg_create_decompress(&info);
    info.progress = &progress;
    jpeg_mem_src(&info, jpeg.data(), static_cast<unsigned long>(jpeg.size()));
    jpeg_read_header(&info, TRUE);
    // Starting allocates for the whole picture, and for a progressive one
    // reads every scan.
    if (std::size_t{info.image_width} * info.image_height > kMostPixels) {
        jpeg_destroy_decompress(&info);
        return false;
    }
    info.out_color_space = JCS_RGB;
    jpeg_start_decompress(&info);
    out.width = static_cast<int>(info.output_width);
    out.height = static_cast<int>(info.output_height);
    const std::size_t stride = std::size_t{info.output_width} * 3;
    out.rgb.resize(stride * info.output_height);
    while (info.output_scanline < info.output_height) {
        JSAMPROW row = out.rgb.data() + stride * info.output_scanline;
        jpeg_read_scanlines(&info, &row, 1);
    }
    jpeg_finish_decompress(&info);
    jpeg_destroy_decompress(&info);
    return true;
}

}  // namespace

RgbPicture DecodeJpeg(std::span<const unsigned char> jpeg) {
    RgbPicture picture;
    if (jpeg.empty() || !DecodeInto(jpeg, picture)) {
        throw TarvekError("Sayfanın resmi bozuk olduğu için okunamadı.");
    }
    return picture;
}

}  // namespace tarvek

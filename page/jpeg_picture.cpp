// SPDX-FileCopyrightText: 2026 Tarvek Geliştiricileri
// SPDX-License-Identifier: GPL-3.0-or-later
#include "page/jpeg_picture.h"

#include <csetjmp>
#include <cstdio>

#include <jpeglib.h>

#include "app/error.h"

namespace tarvek {

namespace {

// Far more than any page picture; a header claiming more is damaged.
constexpr std::size_t kMostPixels = std::size_t{1} << 24;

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

// Returns false when libjpeg gave up. No object with a destructor is created
// between setjmp and the calls that may jump.
bool DecodeInto(std::span<const unsigned char> jpeg, RgbPicture& out) {
    jpeg_decompress_struct info{};
    ErrorManager errors{};
    info.err = jpeg_std_error(&errors.base);
    errors.base.error_exit = JumpOut;
    errors.base.emit_message = OnMessage;
    if (setjmp(errors.escape)) {
        jpeg_destroy_decompress(&info);
        return false;
    }
    jpeg_create_decompress(&info);
    jpeg_mem_src(&info, jpeg.data(), static_cast<unsigned long>(jpeg.size()));
    jpeg_read_header(&info, TRUE);
    info.out_color_space = JCS_RGB;
    jpeg_start_decompress(&info);
    if (std::size_t{info.output_width} * info.output_height > kMostPixels) {
        jpeg_destroy_decompress(&info);
        return false;
    }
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

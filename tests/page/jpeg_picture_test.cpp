// SPDX-FileCopyrightText: 2026 Tarvek Geliştiricileri
// SPDX-License-Identifier: GPL-3.0-or-later
// Decoding the page pictures, and refusing damaged ones.

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <vector>

#include <jpeglib.h>

#include "ground/error.h"
#include "page/jpeg_picture.h"
#include "page/picture_bytes.h"

namespace tarvek {
namespace {

constexpr PictureId kPictures[] = {PictureId::A4Header, PictureId::A4Footer, PictureId::A5Header,
                                   PictureId::A5Footer};

TEST(JpegPicture, EveryStripDecodesAtItsNaturalSize) {
    for (const PictureId id : kPictures) {
        const RgbPicture picture = DecodeJpeg(PictureJpegBytes(id));
        EXPECT_EQ(picture.width, NaturalSize(id).width);
        EXPECT_EQ(picture.height, NaturalSize(id).height);
        ASSERT_EQ(picture.rgb.size(), static_cast<std::size_t>(picture.width) * picture.height * 3);
        // A white corner and some colour in the band.
        EXPECT_GT(picture.rgb[0], 240);
        bool coloured = false;
        for (std::size_t i = 0; i + 2 < picture.rgb.size(); i += 3) {
            const int r = picture.rgb[i], g = picture.rgb[i + 1], b = picture.rgb[i + 2];
            coloured = coloured || std::max({r, g, b}) - std::min({r, g, b}) > 80;
        }
        EXPECT_TRUE(coloured);
    }
}

std::vector<unsigned char> StripBytes() {
    const auto bytes = PictureJpegBytes(PictureId::A4Header);
    return {bytes.begin(), bytes.end()};
}

TEST(JpegPicture, DamagedDataIsAnErrorNotACrash) {
    const std::vector<unsigned char> good = StripBytes();
    std::vector<std::vector<unsigned char>> damaged;
    damaged.emplace_back();                                      // nothing
    damaged.emplace_back(good.begin(), good.begin() + 2);       // only the start marker
    damaged.emplace_back(good.begin(), good.begin() + 600);     // header, no picture
    damaged.emplace_back(good.begin(), good.begin() + good.size() / 2);  // cut in the middle
    damaged.emplace_back(good.begin(), good.end() - 2);         // no end marker
    damaged.emplace_back(4000, static_cast<unsigned char>(0x5a));  // not a JPEG at all
    std::vector<unsigned char> scrambled = good;
    for (std::size_t i = 700; i < scrambled.size(); i += 97) scrambled[i] = 0xff;
    damaged.push_back(scrambled);
    for (std::size_t i = 0; i < damaged.size(); ++i) {
        SCOPED_TRACE(i);
        try {
            DecodeJpeg(damaged[i]);
            ADD_FAILURE() << "decoded damaged data";
        } catch (const TarvekError& error) {
            EXPECT_STREQ(error.what(), "Sayfanın resmi bozuk olduğu için okunamadı.");
        }
    }
}

// A grey picture encoded by libjpeg: baseline, or progressive in the scans
// given.
std::vector<unsigned char> EncodeGrey(int width, int height, const std::vector<jpeg_scan_info>& scans = {}) {
    jpeg_compress_struct info{};
    jpeg_error_mgr errors{};
    info.err = jpeg_std_error(&errors);
    jpeg_create_compress(&info);
    unsigned char* buffer = nullptr;
    unsigned long size = 0;
    jpeg_mem_dest(&info, &buffer, &size);
    info.image_width = static_cast<JDIMENSION>(width);
    info.image_height = static_cast<JDIMENSION>(height);
    info.input_components = 1;
    info.in_color_space = JCS_GRAYSCALE;
    jpeg_set_defaults(&info);
    if (!scans.empty()) {
        info.scan_info = scans.data();
        info.num_scans = static_cast<int>(scans.size());
    }
    jpeg_start_compress(&info, TRUE);
    std::vector<unsigned char> row(static_cast<std::size_t>(width));
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) row[static_cast<std::size_t>(x)] = static_cast<unsigned char>((x * 7 + y * 3) % 256);
        JSAMPROW rows[] = {row.data()};
        jpeg_write_scanlines(&info, rows, 1);
    }
    jpeg_finish_compress(&info);
    std::vector<unsigned char> bytes(buffer, buffer + size);
    std::free(buffer);
    jpeg_destroy_compress(&info);
    return bytes;
}

// The DC coefficients in one scan, then each AC coefficient in a scan of
// its own; with `refined`, each AC coefficient in two: all its bits but the
// lowest, then the lowest.
std::vector<jpeg_scan_info> OneScanPerCoefficient(bool refined) {
    std::vector<jpeg_scan_info> scans{{1, {0}, 0, 0, 0, 0}};
    for (int k = 1; k < 64; ++k) scans.push_back({1, {0}, k, k, 0, refined ? 1 : 0});
    if (refined) {
        for (int k = 1; k < 64; ++k) scans.push_back({1, {0}, k, k, 1, 0});
    }
    return scans;
}

bool Decodes(const std::vector<unsigned char>& jpeg) {
    try {
        DecodeJpeg(jpeg);
        return true;
    } catch (const TarvekError&) {
        return false;
    }
}

// Every scan of a progressive picture is a pass over the whole picture:
// a stream of more scans than any encoder writes is refused.
TEST(JpegPicture, APictureOfTooManyScansIsRefused) {
    const std::vector<unsigned char> sixtyFour = EncodeGrey(64, 48, OneScanPerCoefficient(false));
    const RgbPicture picture = DecodeJpeg(sixtyFour);
    EXPECT_EQ(picture.width, 64);
    EXPECT_EQ(picture.height, 48);
    EXPECT_FALSE(Decodes(EncodeGrey(64, 48, OneScanPerCoefficient(true)))) << "127 scans";
}

// The size is taken from the header, before the decoder makes anything for
// the picture: up to four million pixels, far more than any page picture.
TEST(JpegPicture, APictureLargerThanTheCapIsRefused) {
    EXPECT_TRUE(Decodes(EncodeGrey(2048, 2048)));
    EXPECT_FALSE(Decodes(EncodeGrey(2048, 2049)));
    EXPECT_FALSE(Decodes(EncodeGrey(2049, 2048, OneScanPerCoefficient(false))));

    // A progressive stream whose header claims 65535 × 65535 pixels.
    std::vector<unsigned char> claiming = EncodeGrey(64, 48, OneScanPerCoefficient(false));
    bool patched = false;
    for (std::size_t i = 0; i + 8 < claiming.size() && !patched; ++i) {
        if (claiming[i] != 0xFF || claiming[i + 1] != 0xC2) continue;
        for (std::size_t b = i + 5; b < i + 9; ++b) claiming[b] = 0xFF;
        patched = true;
    }
    ASSERT_TRUE(patched);
    EXPECT_FALSE(Decodes(claiming));
}

}  // namespace
}  // namespace tarvek

// SPDX-FileCopyrightText: 2026 Tarvek Geliştiricileri
// SPDX-License-Identifier: GPL-3.0-or-later
// Decoding the page pictures, and refusing damaged ones.

#include <gtest/gtest.h>

#include <vector>

#include "app/error.h"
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

}  // namespace
}  // namespace tarvek

/*
 * Feeds whole, cut, oversized and foreign files to the picture decoder and checks that only
 * complete PNG and JPEG files of acceptable size give an image. The decoder is installed for the
 * whole process, so each test sets the one it needs before decoding.
 */
#include "platform/PictureDecoder.h"

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <string>

#include "platform/sdl/SdlPictureDecoder.h"
#include "services/promotion/PictureBytes.h"

namespace {
// What SDL itself writes for a surface, as the bytes of the file.
std::string Saved(bool jpeg) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 24, 12, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, 30, 160, 220, 255));
    // The memory stream cannot grow, so the buffer is made far larger than a 24 x 12 picture
    // needs, and the string must not be resized while the stream is open.
    std::string bytes(64 * 1024, '\0');
    SDL_RWops* rw = SDL_RWFromMem(bytes.data(), static_cast<int>(bytes.size()));
    if (jpeg) {
        IMG_SaveJPG_RW(s, rw, 0, 90);
    } else {
        SDL_SaveBMP_RW(s, rw, 0);
    }
    // The write position is the length of the file; it has to be read before the stream is closed.
    bytes.resize(static_cast<size_t>(SDL_RWtell(rw)));
    SDL_RWclose(rw);
    SDL_FreeSurface(s);
    return bytes;
}

struct Case {
    const char* name;
    std::string bytes;
    int width;  // 0: no picture
    int height;
};
}  // namespace

TEST(PictureDecoder, DecodesWholePngAndJpegFilesAndNothingElse) {
    SdlPictureDecoder::Install();
    const std::string png = PngBytes(40, 20);
    const std::string jpeg = Saved(true);
    ASSERT_GT(jpeg.size(), 100u);
    // The claimed sizes test the limits by the header: 2049 x 1 has few pixels but is still
    // refused for its width.
    for (const Case& c : {
             Case{"png", png, 40, 20},
             Case{"jpeg", jpeg, 24, 12},
             Case{"truncated png", png.substr(0, png.size() / 2), 0, 0},
             Case{"truncated jpeg", jpeg.substr(0, 200), 0, 0},
             Case{"png header claiming 30000 x 30000", PngClaiming(30000, 30000), 0, 0},
             Case{"png header claiming 2049 x 1", PngClaiming(2049, 1), 0, 0},
             Case{"png header claiming 0 x 5", PngClaiming(0, 5), 0, 0},
             Case{"bmp", Saved(false), 0, 0},
             Case{"text", "<html>not found</html>", 0, 0},
             Case{"empty", "", 0, 0},
         }) {
        auto image = PictureDecoder::DecodePicture(c.bytes);
        if (c.width == 0) {
            EXPECT_FALSE(image.has_value()) << c.name;
            continue;
        }
        ASSERT_TRUE(image.has_value()) << c.name;
        EXPECT_EQ(image->width, c.width) << c.name;
        EXPECT_EQ(image->height, c.height) << c.name;
    }
    auto image = PictureDecoder::DecodePicture(png);
    ASSERT_TRUE(image);
    // The colour is checked on the PNG only, as JPEG is lossy and need not give back exact values.
    EXPECT_EQ(image->At(3, 5), Color(200, 40, 90));
}

TEST(PictureDecoder, WithoutADecoderNothingIsTrusted) {
    PictureDecoder::Install(nullptr);
    EXPECT_FALSE(PictureDecoder::DecodePicture(PngBytes(4, 4)));
    // Puts the decoder back, or tests run later in this process would find none.
    SdlPictureDecoder::Install();
}

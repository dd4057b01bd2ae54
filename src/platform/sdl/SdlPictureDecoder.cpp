/*
 * Turns the bytes of a PNG or JPEG into an RGBA Image, or nothing when they are refused. Decode
 * lets SDL_image tell the format, reads the claimed size from the raw header itself, and hands the
 * bytes to the decoder when that size fits. The header readers answer a failure with a zero size,
 * which Fits turns down, so they need no error path of their own.
 */
#include "platform/sdl/SdlPictureDecoder.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstdint>

#include "platform/PictureDecoder.h"

namespace {
struct Size {
    uint32_t width = 0;
    uint32_t height = 0;
};

uint32_t BigEndian(std::string_view b, size_t at, int bytes) {
    uint32_t v = 0;
    for (int i = 0; i < bytes; ++i) {
        v = (v << 8) | static_cast<unsigned char>(b[at + static_cast<size_t>(i)]);
    }
    return v;
}

// The size a PNG's header claims: IHDR is always the first chunk.
Size PngSize(std::string_view b) {
    // The signature takes 8 bytes and the chunk length 4, so the chunk name sits at 12, the width
    // at 16 and the height at 20, which ends at byte 24.
    if (b.size() < 24 || b.substr(12, 4) != "IHDR") return {};
    return {BigEndian(b, 16, 4), BigEndian(b, 20, 4)};
}

// The size in a JPEG's first frame header, walking the marker segments before it.
Size JpegSize(std::string_view b) {
    size_t at = 2;
    while (at + 4 <= b.size()) {
        if (static_cast<unsigned char>(b[at]) != 0xFF) return {};
        auto marker = static_cast<unsigned char>(b[at + 1]);
        if (marker == 0xFF) {  // fill byte
            ++at;
            continue;
        }
        bool frame =
            marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
        if (frame) {
            if (at + 9 > b.size()) return {};
            // Height comes before width here, after the segment length and one precision byte.
            return {BigEndian(b, at + 7, 2), BigEndian(b, at + 5, 2)};
        }
        if (marker == 0xDA || marker == 0xD9) return {};  // image data before any frame
        if ((marker >= 0xD0 && marker <= 0xD7) || marker == 0x01) {
            at += 2;
            continue;
        }
        // The stored length counts its own two bytes but not the marker: a segment at 2 with
        // length 16 ends at 20, where the next marker must be.
        at += 2 + BigEndian(b, at + 2, 2);
    }
    return {};
}

bool Fits(Size s) {
    const auto side = static_cast<uint32_t>(PictureDecoder::kMaxSide);
    return s.width > 0 && s.height > 0 && s.width <= side && s.height <= side;
}
}  // namespace

namespace SdlPictureDecoder {

std::optional<Image> Decode(std::string_view bytes) {
    if (bytes.size() > static_cast<size_t>(INT32_MAX)) return std::nullopt;
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    if (!rw) return std::nullopt;
    // The header is read before decoding, so a small file claiming a vast picture never gets
    // the memory it asks for.
    Size claimed;
    const char* type = nullptr;
    if (IMG_isPNG(rw)) {
        claimed = PngSize(bytes);
        type = "PNG";
    } else if (IMG_isJPG(rw)) {
        claimed = JpegSize(bytes);
        type = "JPG";
    }
    if (!type || !Fits(claimed)) {
        SDL_RWclose(rw);
        return std::nullopt;
    }
    // The 1 makes SDL_image close rw, also on failure, so it must not be closed again.
    SDL_Surface* decoded = IMG_LoadTyped_RW(rw, 1, type);
    if (!decoded) return std::nullopt;
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(decoded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(decoded);
    if (!rgba) return std::nullopt;
    Image image(rgba->w, rgba->h);
    SDL_LockSurface(rgba);
    for (int y = 0; y < rgba->h; ++y) {
        // Rows may be padded, so the step is the pitch and not four bytes times the width.
        const auto* row = static_cast<const uint8_t*>(rgba->pixels) + y * rgba->pitch;
        for (int x = 0; x < rgba->w; ++x) {
            const uint8_t* p = row + x * 4;
            image.At(x, y) = Color(p[0], p[1], p[2], p[3]);
        }
    }
    SDL_UnlockSurface(rgba);
    SDL_FreeSurface(rgba);
    return image;
}

void Install() {
    PictureDecoder::Install(Decode);
}

}  // namespace SdlPictureDecoder

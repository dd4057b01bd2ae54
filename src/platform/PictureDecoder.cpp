/*
 * Holds one decoder for the whole process and returns its picture only when both sides lie between
 * 1 and kMaxSide.
 */
#include "platform/PictureDecoder.h"

#include <utility>

PictureDecoder::Decode& PictureDecoder::Installed() {
    // Built on the first call, so Install works even during static initialisation.
    static Decode decode;
    return decode;
}

void PictureDecoder::Install(Decode decode) {
    Installed() = std::move(decode);
}

std::optional<Image> PictureDecoder::DecodePicture(std::string_view bytes) {
    if (!Installed() || bytes.empty()) return std::nullopt;
    std::optional<Image> image = Installed()(bytes);
    if (!image || image->width <= 0 || image->height <= 0 || image->width > kMaxSide ||
        image->height > kMaxSide) {
        return std::nullopt;
    }
    return image;
}

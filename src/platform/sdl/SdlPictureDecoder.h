#pragma once
#include <optional>
#include <string_view>

#include "platform/Image.h"

// PNG and JPEG decoding by SDL_image; other formats are refused before any decoder sees
// them, and so is a picture whose header claims more than PictureDecoder::kMaxSide.
namespace SdlPictureDecoder {
std::optional<Image> Decode(std::string_view bytes);
// Makes it the game's PictureDecoder.
void Install();
}  // namespace SdlPictureDecoder

#pragma once
#include <functional>
#include <optional>
#include <string_view>

#include "platform/Image.h"

// Turns the bytes of a PNG or JPEG file into a picture. The window's back end installs the
// real decoder; without one nothing decodes, so a downloaded picture is never trusted unread.
class PictureDecoder {
public:
    static constexpr int kMaxSide = 2048;

    using Decode = std::function<std::optional<Image>(std::string_view bytes)>;
    static void Install(Decode decode);
    // No picture when the bytes are not a whole PNG or JPEG, or either side is zero or above
    // kMaxSide.
    static std::optional<Image> DecodePicture(std::string_view bytes);

private:
    static Decode& Installed();
};

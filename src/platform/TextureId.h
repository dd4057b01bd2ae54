#pragma once
#include <cstdint>
#include <string_view>

// A texture is named once ("ball_3", "ice_2") and referred to by a small interned number,
// so draw commands stay cheap to record every frame.
struct TextureId {
    uint32_t value = 0;  // 0 = none
    static TextureId Named(std::string_view name);
    std::string_view Name() const;
    explicit operator bool() const { return value != 0; }
    bool operator==(const TextureId&) const = default;
};

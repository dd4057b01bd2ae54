#pragma once
#include <cstdint>

#include "shell/prefs/PlayerSettings.h"

// A player setting asked for while drawing, every frame: read from the store again only
// after some setting has changed, so drawing never pays for a store read and a decryption.
class CachedSetting {
public:
    explicit CachedSetting(bool (*read)()) : read_(read) {}

    bool Get() const {
        const uint32_t generation = PlayerSettings::Generation();
        if (!read_once_ || generation != generation_) {
            value_ = read_();
            generation_ = generation;
            read_once_ = true;
        }
        return value_;
    }

private:
    bool (*read_)();
    mutable uint32_t generation_ = 0;
    mutable bool read_once_ = false;
    mutable bool value_ = false;
};

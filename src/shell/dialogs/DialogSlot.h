#pragma once
#include <cstddef>

// A slot of the scene's dialog table. Which dialog sits in which slot is scene data; the names
// say what the code asking for a slot expects to find there. A new slot goes before kCount,
// which sizes every table of slots.
enum class DialogSlot {
    QuitGame = 0,
    Pause = 1,
    Settings = 2,
    YesNo = 3,
    Ok = 4,
    Shop = 5,
    // The home screen's quit question with another game's promotion.
    PromotionQuit = 6,
    ContinueOffer = 7,
    Result = 8,
    Rate = 9,
    kCount
};

inline constexpr size_t kDialogSlotCount = static_cast<size_t>(DialogSlot::kCount);

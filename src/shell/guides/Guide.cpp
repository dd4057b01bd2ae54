/*
 * Shows and closes a hint overlay and keeps a saved flag for each guide type. Closing hides the
 * content and writes the flag, whether game code or the scheduled timer asks for it. The flag's
 * key is built from the type's name, and showing a guide does not consult the flag.
 */
#include "shell/guides/Guide.h"

#include <iterator>

#include "platform/Object.h"
#include "shell/core/Timer.h"
#include "shell/prefs/PrefKeys.h"
#include "shell/prefs/Preferences.h"

const char* Guide::TypeName(Type type) {
    // Entries follow the order of Type and some differ from the enumerator: GreenBoss (4) gives
    // "bossxanh". They form the saved keys, so renaming one loses its record.
    static const char* const kNames[] = {
        "SwitchBalls",
        "TipSkipBall",
        "TipSwitchBalls",
        "boss",
        "bossxanh",
        "ngaunhien",
        "lua",
        "khicau",
        "bang",
        "baboss",
        "bossbang",
        "ballmilk",
        "bomtime",
        "Pusher",
        "Hidden",
        "Black",
        "Ghost",
        "Stone",
        "ItemBomb",
        "ItemColor",
        "ItemMultiColor",
        "ItemBackward",
        "ItemPause",
        "ItemRainBomb",
        "ItemCoin",
        "ItemThunder",
        "BoosterRainOfBombs",
        "BoosterBombBall",
        "BoosterMultiColorBalls",
        "BoosterColorBall",
        "BoosterPushBack",
        "UltimateMeter",
        "CountdownBomb",
        "LevelClock",
        "TimeBonus",
        "RubyBox",
        "IceBomb",
    };
    // Checks the count only; a swapped pair would still compile.
    static_assert(std::size(kNames) == kTypeCount);
    auto index = static_cast<size_t>(type);
    // A negative type wraps to a huge index, so one comparison covers both ends.
    return index < std::size(kNames) ? kNames[index] : "unknown";
}

void Guide::SetDone(Type type, bool isDone) {
    Preferences::SetBool(PrefKeys::GuideDone(TypeName(type)), isDone);
}

bool Guide::IsDone(Type type) {
    return Preferences::GetBool(PrefKeys::GuideDone(TypeName(type)), false);
}

void Guide::Show() {
    if (content) content->SetActive(true);
    if (autoHideAfterTime != kNever) Timer::Schedule(*this, autoHideAfterTime, [this] { Done(); });
}

void Guide::Done() {
    if (content) content->SetActive(false);
    SetDone(type, true);
}

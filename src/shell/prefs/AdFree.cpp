/*
 * Keeps the ad-free flag in the preferences; a missing key or any value but 1 reads as off.
 */
#include "shell/prefs/AdFree.h"

#include "shell/prefs/PrefKeys.h"
#include "shell/prefs/Preferences.h"

bool AdFree::IsOn() {
    return Preferences::HasKey(PrefKeys::REMOVE_ADS) &&
           Preferences::GetInt(PrefKeys::REMOVE_ADS) == 1;
}

void AdFree::Set(bool value) {
    Preferences::SetBool(PrefKeys::REMOVE_ADS, value);
}

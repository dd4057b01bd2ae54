/*
 * Applies the chosen switches to the preference store and then saves it, even when none was set.
 */
#include "shell/prefs/DevelopmentOnly.h"

#include "shell/prefs/Preferences.h"
#include "shell/prefs/Progress.h"
#include "shell/prefs/Rubies.h"

void DevelopmentOnly::Apply() const {
    if (setRuby) Rubies::SetBalance(ruby);
    if (setUnlockLevel) Progress::SetUnlockLevel(unlockLevel);
    if (clearAllPrefs) Preferences::DeleteAll();
    Preferences::Save();
}

/*
 * Overwrites the ruby balance and unlocked level or clears preferences, each behind its own flag.
 */
#include "shell/DevelopmentOnly.h"

#include "shell/CPlayerPrefs.h"
#include "shell/CurrencyController.h"
#include "shell/LevelController.h"

void DevelopmentOnly::Apply() const {
    if (setRuby) CurrencyController::SetBalance(ruby);
    if (setUnlockLevel) LevelController::SetUnlockLevel(unlockLevel);
    if (clearAllPrefs) CPlayerPrefs::DeleteAll();
    // Saves even when no flag is set.
    CPlayerPrefs::Save();
}

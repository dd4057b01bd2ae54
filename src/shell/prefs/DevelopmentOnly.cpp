#include "shell/prefs/DevelopmentOnly.h"

#include "shell/prefs/CPlayerPrefs.h"
#include "shell/prefs/CurrencyController.h"
#include "shell/prefs/LevelController.h"

void DevelopmentOnly::Apply() const {
    if (setRuby) CurrencyController::SetBalance(ruby);
    if (setUnlockLevel) LevelController::SetUnlockLevel(unlockLevel);
    if (clearAllPrefs) CPlayerPrefs::DeleteAll();
    CPlayerPrefs::Save();
}

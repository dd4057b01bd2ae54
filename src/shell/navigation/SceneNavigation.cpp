#include "shell/navigation/SceneNavigation.h"

#include "platform/Component.h"
#include "platform/Engine.h"
#include "shell/core/CUtils.h"

bool SceneNavigation::Load(Component& requester, int sceneIndex, bool useScreenFader) {
    if (IsPending()) return false;
    pending_ = requester.LifeToken();
    CUtils::LoadScene(sceneIndex, useScreenFader);
    return true;
}

bool SceneNavigation::Reload(Component& requester, bool useScreenFader) {
    return Load(requester, requester.engine().SceneIndex(), useScreenFader);
}

#pragma once
#include <vector>

#include "platform/Component.h"
#include "platform/Ref.h"
#include "platform/Scene.h"
#include "shell/guides/Guide.h"

// Finds the scene's guides and shows or closes every guide of a type.
class GuideController : public Component {
public:
    // The scene's guide manager, or null in a scene without guides.
    static GuideController* In(const Scene& scene) {
        return scene.FindComponent<GuideController>();
    }

    // The active guides found at the last refresh.
    std::vector<Ref<Guide>> guides;

    void Show(Guide::Type type);
    void Done(Guide::Type type);
    // Whether the first guide of the type (as last refreshed) has its content up.
    bool IsShowing(Guide::Type type) const;
    // Whether any guide of the scene has its content up now.
    bool IsAnyShowing();

private:
    void Refresh();
};

#pragma once
#include <string>

#include "platform/Ref.h"
#include "shell/navigation/SceneController.h"

class Object;
class UiText;

// The level map: scrolls to the newest level when it opens, offers the rating prompt now and
// then, and opens the shop. Its footer invites the player to look for more levels until the
// last one is won, and then says so.
class MapController : public SceneController {
public:
    static constexpr int kRateFirstLevel = 6;
    static constexpr int kRateEvery = 5;
    static constexpr double kRateWaitSeconds = 1800;
    static constexpr const char* kMoreLevelsHint = "Drag or scroll to see more levels";
    static constexpr const char* kShopComingTitle = "Shop";
    static constexpr const char* kShopComingMessage =
        "The ruby shop opens soon. Keep your rubies for the boosters!";

    // Parent of the level buttons, in level order.
    Ref<Object> levelButtons;
    // The scrolling content; carries a MapScroll.
    Ref<Object> content;
    Ref<UiText> footerHint;
    int unlockLevel = 1;

    void Awake() override;
    void Start() override;
    void OpenShop();

    // How far the content starts scrolled (world units from its start) so that the newest
    // level is in view: `buttonX` is that button's position along the content, `visibleHalf`
    // the half width the camera shows.
    static float InitialOffset(int unlockLevel, float buttonX, float contentWidth,
                               float visibleHalf);
    static bool ShouldAskRate(int unlockLevel, bool rated, double now, double askRateTime);
    // The footer's words for a map of `levels` levels.
    static std::string FooterHint(int unlockLevel, int levels);
};

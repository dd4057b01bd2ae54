#pragma once
#include <functional>
#include <memory>

#include "platform/Component.h"
#include "services/ads/RewardedVideo.h"

// What the ruby-video buttons share: a click asks for the rewarded video, and the button
// hears the reward of the video that was current on its first frame, which is in practice
// the first one shown after its scene started; later videos pay only the controller's credit.
class RubyVideoButton : public Component {
public:
    void Start() override;
    void OnDestroy() override;

    // Bound to the button. True when a video was asked to show; `onEnded` hears how it
    // ended once it has left the screen.
    bool OnClick(std::function<void(VideoEnd)> onEnded = {});

protected:
    virtual void OnUserEarnedReward() = 0;

private:
    std::weak_ptr<RewardedVideo> heardVideo_;
    Multicast<const AdReward&>::Handle subscription_ = 0;
};

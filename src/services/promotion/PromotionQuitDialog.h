#pragma once
#include <optional>

#include "platform/Ref.h"
#include "platform/TextureId.h"
#include "services/promotion/Promotion.h"
#include "shell/dialogs/YesNoDialog.h"

class UiImage;
class UiText;

// The quit confirmation that also shows another game: its picture, its message and a button
// to its store page. Without a picture that loads it gives way to the plain quit dialog.
class PromotionQuitDialog : public YesNoDialog {
public:
    static constexpr const char* kFeatureTexture = "promotion_feature";
    // The picture's room on the panel, in world units; a larger picture is shown smaller.
    static constexpr float kFeatureMaxWidth = 5.4f;
    static constexpr float kFeatureMaxHeight = 1.76f;

    Ref<Object> feature;         // carries the UiImage the picture goes into
    Ref<Object> promoteMessage;  // carries the message's UiText; its parent is the box
    Ref<Object> installButton;

    void Start() override;
    void OnDestroy() override;
    void OnInstallClick();

    const std::optional<Promotion>& Shown() const { return promotion_; }

private:
    void FallBackToPlainQuit();
    void LayOutMessage();

    std::optional<Promotion> promotion_;
    bool ownsTexture_ = false;
};

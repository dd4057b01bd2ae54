#include "services/promotion/PromotionQuitDialog.h"

#include <algorithm>

#include "platform/Engine.h"
#include "platform/Object.h"
#include "platform/Render.h"
#include "services/promotion/PromotionController.h"
#include "shell/core/Application.h"
#include "shell/dialogs/DialogController.h"
#include "shell/prefs/Rating.h"
#include "shell/prefs/Settings.h"
#include "shell/sound/UiSound.h"
#include "shell/ui/UiImage.h"
#include "shell/ui/UiText.h"

namespace {
constexpr float kPixelsPerUnit = 100.f;
constexpr float kMessagePadding = 0.3f;   // 30 pixels around the text
constexpr float kMessageMaxWidth = 5.8f;  // the panel's inner width
}  // namespace

void PromotionQuitDialog::Start() {
    YesNoDialog::Start();
    onYesClick = [this] { Application::Quit(engine()); };
    PromotionController* controller = scene().FindComponent<PromotionController>();
    if (controller) promotion_ = controller->GetPromotion(PromotionPlace::QuitDialog);
    std::optional<Image> picture;
    if (promotion_) picture = controller->Cache().Load(promotion_->featureUrl);
    if (!picture) {
        FallBackToPlainQuit();
        return;
    }
    UiImage* image = feature ? feature->GetComponent<UiImage>() : nullptr;
    if (image) {
        const TextureId id = TextureId::Named(kFeatureTexture);
        engine().render().AddTexture(id, *picture);
        ownsTexture_ = true;
        image->texture = id;
        // The size the document asks for, else the picture's own, fitted into its room.
        float w = static_cast<float>(promotion_->featureWidth > 0 ? promotion_->featureWidth
                                                                  : picture->width);
        float h = static_cast<float>(promotion_->featureHeight > 0 ? promotion_->featureHeight
                                                                   : picture->height);
        w /= kPixelsPerUnit;
        h /= kPixelsPerUnit;
        float fit = std::min({1.f, kFeatureMaxWidth / w, kFeatureMaxHeight / h});
        image->size = {w * fit, h * fit, 0};
    }
    LayOutMessage();
}

void PromotionQuitDialog::LayOutMessage() {
    UiText* text = promoteMessage ? promoteMessage->GetComponent<UiText>() : nullptr;
    Object* box = promoteMessage ? promoteMessage->Parent() : nullptr;
    const bool hide =
        promotion_->message.empty() || promotion_->rewardType == InstallReward::RemoveAds;
    if (!text || !box) return;
    if (hide) {
        // The install button moves up into the room it shared with the message, centred
        // there, so it neither touches the picture nor leaves a hole above the answers.
        if (installButton) {
            Vec3 at = installButton->localPosition;
            installButton->localPosition = {at.x, (at.y + box->localPosition.y) * 0.5f, at.z};
        }
        box->SetActive(false);
        return;
    }
    text->SetText(promotion_->message);
    if (auto* background = box->GetComponent<UiImage>()) {
        // Measured at the text's own size: the dialog is still growing in on its first frame.
        float width = engine().render().MeasureText(promotion_->message, text->textSize);
        background->size.x = std::min(width + kMessagePadding, kMessageMaxWidth);
    }
}

void PromotionQuitDialog::FallBackToPlainQuit() {
    DialogController* dc = DialogController::In(scene());
    // Gone before its first frame is drawn, so no half-empty box is ever seen.
    hidingAnimation = 0;
    Close();
    if (dc) dc->ShowDialog(dc->GetDialog(DialogSlot::QuitGame), DialogShow::ReplaceCurrent);
}

void PromotionQuitDialog::OnInstallClick() {
    if (!isShowing || !promotion_) return;
    Rating::OpenStore(engine(), Settings::String("promote_store_url_prefix") + promotion_->package);
    PromotionController::OnInstallClick(promotion_->package);
    UiSound::Click(engine());
    Close();
}

void PromotionQuitDialog::OnDestroy() {
    if (ownsTexture_) engine().render().RemoveTexture(TextureId::Named(kFeatureTexture));
    YesNoDialog::OnDestroy();
}

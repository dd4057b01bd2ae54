#include "play/score/ScoreProgressBar.h"

#include <algorithm>

#include "platform/DrawList.h"
#include "platform/Object.h"
#include "shell/ui/UiLayers.h"

void ScoreProgressBar::Awake() {
    reachTargets.assign(targetsPercent.size(), false);
    UpdateBar();
}

void ScoreProgressBar::SetCurrent(float value) {
    current = value;
    UpdateBar();
}

void ScoreProgressBar::UpdateBar() {
    // A level without a target has no bar and earns no stars.
    if (maxProgress == 0) return;
    float f = std::clamp(current / maxProgress, 0.f, 1.f);
    fillWidth = f * maxWidth;
    if (reachTargets.size() < targetsPercent.size()) {
        reachTargets.resize(targetsPercent.size(), false);
    }
    for (size_t i = 0; i < targetsPercent.size(); ++i) {
        if (reachTargets[i] || targetsPercent[i] > f) continue;
        if (i < stars.size() && stars[i]) stars[i]->SetActive(true);
        reachTargets[i] = true;
    }
}

int ScoreProgressBar::GetReachedTarget() const {
    return static_cast<int>(std::count(reachTargets.begin(), reachTargets.end(), true));
}

Vec3 ScoreProgressBar::MarkPosition(size_t i) const {
    float f = i < targetsPercent.size() ? targetsPercent[i] : 0.f;
    return object().Position() + Vec3(f * maxWidth * object().WorldScale().x, 0);
}

void ScoreProgressBar::Draw(DrawList& out) const {
    // The object's position is the left end of the bar; sizes follow the HUD block's scale.
    const float k = object().WorldScale().x;
    const float width = maxWidth * k, thick = height * k, fill = fillWidth * k;
    Vec3 left = object().Position();
    Vec3 centre = left + Vec3(width * 0.5f, 0);
    out.Rect(centre, {width + 0.06f * k, thick + 0.06f * k}, Color(20, 18, 40, 210), UiLayers::kHud,
             thick * 0.5f);
    if (fill > 0) {
        out.Rect(left + Vec3(fill * 0.5f, 0), {fill, thick}, Color(120, 220, 110), UiLayers::kHud,
                 thick * 0.4f);
    }
    // Unlit marks; the star objects draw themselves over them once lit.
    static const TextureId kUnlit = TextureId::Named("star_empty");
    for (size_t i = 0; i < targetsPercent.size(); ++i) {
        out.Sprite(kUnlit, MarkPosition(i), {0.32f * k, 0.32f * k}, 0, Color(), UiLayers::kHud);
    }
}

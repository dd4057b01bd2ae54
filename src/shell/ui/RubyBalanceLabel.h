/*
 * Declares a label whose text is cached: Start fills it, change notices refresh it through
 * UpdateBalance, and Draw only reads it.
 */
#pragma once
#include <string>

#include "platform/Color.h"
#include "platform/Component.h"
#include "platform/DrawList.h"
#include "shell/core/Multicast.h"
#include "shell/ui/UiLayers.h"

// The ruby label: shows the balance and refreshes on every credit and debit.
class RubyBalanceLabel : public Component {
public:
    void Start() override;
    void OnDestroy() override;
    void Draw(DrawList& out) const override;

    void UpdateBalance();
    void OnBalanceChanged() { UpdateBalance(); }
    const std::string& text() const { return text_; }

    // Multiplied by the object's vertical world scale: at scale 2 the text is drawn at 0.64.
    float textSize = 0.32f;
    Color color{255, 255, 255};
    TextAlign align = TextAlign::Left;
    int layer = UiLayers::kHud;

private:
    std::string text_;
    Multicast<>::Handle subscription_ = 0;
};

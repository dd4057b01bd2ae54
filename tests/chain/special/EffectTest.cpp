/*
 * Checks that the special rules' effects draw something and clean up after themselves, and that
 * the reduced flashing setting dims a burst. The first test takes its templates from the registry
 * of a running game, and the second draws a single burst into a draw list and reads the colours
 * back.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "chain/special/Burst.h"
#include "chain/special/SpecialFixture.h"
#include "platform/DrawList.h"
#include "platform/EngineFixture.h"
#include "shell/prefs/PlayerSettings.h"
#include "shell/prefs/Preferences.h"

TEST(Effects, EveryEffectOfTheSpecialRulesDrawsAndEndsByItself) {
    SpecialFixture f;
    TemplateRegistry* registry = &f.state().templates;
    ASSERT_NE(registry, nullptr);
    std::vector<const Template*> effects = {&registry->bombExplosion, &registry->colorExplosion,
                                            &registry->hiddenExplosion, &registry->ghostExplosion,
                                            &registry->timeBombExplosion};
    // Checked first because an empty list would let the loop below pass without testing a single
    // crack.
    ASSERT_EQ(registry->breakIceFx.size(), 4u);
    for (const Template& crack : registry->breakIceFx)
        effects.push_back(&crack);
    for (const Template* effect : effects) {
        ASSERT_TRUE(*effect) << "a registry effect is empty";
        Object& o = f.engine().scene().Instantiate(*effect, {0, 0, -1});
        const Burst* burst = o.GetComponent<Burst>();
        ASSERT_NE(burst, nullptr) << effect->name;
        DrawList out;
        burst->Draw(out);
        EXPECT_FALSE(out.Commands().empty()) << effect->name;
        // The handle turns false once the object is gone, whereas the reference o must not be used
        // after that.
        Ref<Object> alive = &o;
        // Copies made without a lifetime must still go, or they would pile up on the field.
        f.RunFor(1.0f);
        EXPECT_FALSE(alive) << effect->name;
    }
}

TEST(BurstLook, ReducedFlashingSoftensTheBrightCoreAtOnce) {
    // Preferences outlive a test, so they are cleared before and after.
    Preferences::DeleteAll();
    EngineFixture f;
    auto& burst = f.scene().CreateObject("burst").AddComponent<Burst>();
    auto brightest = [&] {
        DrawList out;
        burst.Draw(out);
        int alpha = 0;
        for (const DrawCommand& c : out.Commands()) {
            if (c.kind == DrawCommand::Kind::Circle) alpha = std::max(alpha, int(c.color.a));
        }
        return alpha;
    };
    const int normal = brightest();
    PlayerSettings::SetReducedFlashing(true);
    // No step runs between the two draws, so the setting has to be read while drawing.
    const int reduced = brightest();
    EXPECT_GT(normal, 180);
    EXPECT_LT(reduced, 70);
    EXPECT_GT(reduced, 0) << "the burst still shows where the balls went";
    Preferences::DeleteAll();
}

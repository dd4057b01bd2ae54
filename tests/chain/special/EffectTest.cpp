#include <gtest/gtest.h>

#include "chain/Burst.h"
#include "chain/MonoUtils.h"
#include "chain/special/SpecialFixture.h"
#include "platform/DrawList.h"

TEST(Effects, EveryEffectOfTheSpecialRulesDrawsAndEndsByItself) {
    SpecialFixture f;
    MonoUtils* registry = MonoUtils::instance;
    ASSERT_NE(registry, nullptr);
    std::vector<const Template*> effects = {&registry->bombExplosion, &registry->colorExplosion,
                                            &registry->hiddenExplosion, &registry->GhostExplosion,
                                            &registry->Bomtime};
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
        Ref<Object> alive = &o;
        // Copies made without a lifetime must still go, or they would pile up on the field.
        f.RunFor(1.0f);
        EXPECT_FALSE(alive) << effect->name;
    }
}

/*
 * Turns the gadget section of a level definition into scene objects. Build leaves at once when the
 * section holds nothing; otherwise it works out one list of HUD blocks and hands it to the clock
 * and meter builders, which find their place in it by name. The other gadgets stand on the field
 * where the definition puts them. Contact rules go into the level scope before the gadgets that
 * need them are created. Callbacks reach their gadget through a Ref and test it at each call,
 * while the clock holds plain pointers to its two texts.
 */
#include "scenes/level/LevelGadgets.h"

#include "boss/fight/FillBar.h"
#include "boss/gadget/CountdownBomb.h"
#include "boss/gadget/IceBomb.h"
#include "boss/gadget/LevelClock.h"
#include "boss/gadget/RubyBox.h"
#include "boss/gadget/TimeBonus.h"
#include "boss/gadget/UltimateMeter.h"
#include "chain/level/LevelDefinition.h"
#include "chain/level/LevelHudBlocks.h"
#include "chain/level/LevelScope.h"
#include "platform/Object.h"
#include "platform/Scene.h"
#include "play/level/LevelPlay.h"
#include "scenes/level/HudBlock.h"
#include "shell/ui/UiButton.h"
#include "shell/ui/UiImage.h"
#include "shell/ui/UiLayers.h"
#include "shell/ui/UiText.h"

namespace {
using namespace LevelHudBlocks;

const Color kPlate(14, 18, 34, 150);

Object& HudRoot(Scene& scene, const char* name, const std::vector<HudLayout::Block>& blocks,
                const char* blockName) {
    // The index does two jobs: it picks the home from this list and marks the HudBlock, so that
    // LevelHud::Arrange can later look up the same block in the level's layout. Both lists must
    // keep one order, and blockName must be in this one.
    const size_t index = IndexOf(blocks, blockName);
    Object& root = scene.CreateObject(name);
    root.localPosition = blocks[index].home;
    root.AddComponent<HudBlock>().index = index;
    return root;
}

void BuildClock(Scene& scene, const GadgetSection::Clock& setup,
                const std::vector<HudLayout::Block>& blocks) {
    Object& root = HudRoot(scene, "ClockBlock", blocks, kClockName);
    auto& plate = scene.CreateObject("Plate", &root).AddComponent<UiImage>();
    plate.size = kClockSize;
    plate.color = kPlate;
    plate.cornerRadius = 0.16f;
    auto& text = scene.CreateObject("ClockText", &root).AddComponent<UiText>();
    text.textSize = 0.3f;
    text.shadow = true;

    // The warning stands large in the middle of the field, above the chains.
    Object& hurry = scene.CreateObject("HurryUp");
    // The warning is no child of the clock block, so moving that block for the level's layout
    // leaves it in the middle.
    hurry.localPosition = {0, 0.6f};
    auto& warning = hurry.AddComponent<UiText>();
    warning.text = "Hurry up!";
    warning.textSize = 0.72f;
    warning.color = Color(255, 96, 72);
    warning.shadow = true;
    warning.layer = UiLayers::kHud + 5;

    auto& clock = scene.CreateObject("LevelClock").AddComponent<LevelClock>();
    clock.secondsLeft = setup.timed;
    clock.winsWhenTimeRunsOut = setup.winsWhenTimeRunsOut;
    clock.clockText = &text;
    clock.hurryUpText = &warning;
}

void BuildUltimate(Scene& scene, LevelPlay& level, const std::vector<HudLayout::Block>& blocks) {
    Object& root = HudRoot(scene, "UltimateBlock", blocks, kUltimateName);
    Object& body = scene.CreateObject("UltimateMeter", &root);
    auto& meter = body.AddComponent<UltimateMeter>();
    auto& button = body.AddComponent<UiButton>();
    button.size = {UltimateMeter::kSize, UltimateMeter::kSize};
    // Half the side as corner radius turns the square into a circle; with the transparent colour
    // below, the button adds just a round tap area.
    button.cornerRadius = UltimateMeter::kSize * 0.5f;
    button.color = Color(0, 0, 0, 0);
    // Both callbacks copy this Ref, so a tap or a charge that comes after the meter is gone does
    // nothing.
    Ref<UltimateMeter> pressed(meter);
    button.onClick.Subscribe([pressed] {
        if (UltimateMeter* m = pressed.Get()) m->OnPressed();
    });
    if (TemplateRegistry* registry = LevelScope::TemplatesIn(scene))
        registry->ultimateMeter = &body;
    level.onUltimateCharge = [pressed](int points) {
        if (UltimateMeter* m = pressed.Get()) m->Add(static_cast<float>(points));
    };
}

// The bomb with its fuse bar over it, shown while it burns.
void BuildIceBomb(Scene& scene, const GadgetSection::IceBomb& setup) {
    IceBomb::InstallContactRule(LevelScope::Ensure(scene).contacts);
    Object& o = scene.CreateObject("IceBomb");
    o.tag = IceBomb::kTag;
    o.localPosition = setup.at;
    auto& bomb = o.AddComponent<IceBomb>(setup);
    // The bar is not a child of the bomb; it gets its place from the anchor in each reading.
    auto& bar = scene.CreateObject("FuseBar").AddComponent<FillBar>();
    bar.width = 0.9f;
    bar.height = 0.1f;
    bar.fillColor = Color(255, 160, 50);
    Ref<IceBomb> source(bomb);
    bar.source = [source]() -> std::optional<FillBar::Reading> {
        FillBar::Reading reading;
        const IceBomb* b = source.Get();
        // Present is false both when the bomb is gone and when it is not burning. In the first
        // case the other values keep their defaults, as there is nothing to read them from.
        reading.present = b && b->Burning();
        if (!b) return reading;
        reading.value = b->fuseLeft;
        reading.maximum = b->fuse;
        reading.anchor = b->object().Position() + Vec3(0, IceBomb::kRadius + 0.2f);
        return reading;
    };
}

// Kind is added last, so tag, place and collider are set by the time the component starts.
template <class Kind>
Object& FieldObject(Scene& scene, const char* name, Vec3 at, const char* tag, float radius) {
    Object& o = scene.CreateObject(name);
    o.tag = tag;
    o.localPosition = at;
    o.collider = Collider::MakeSphere(radius);
    o.AddComponent<Kind>();
    return o;
}
}  // namespace

// Must run before LevelHud::Arrange, as the level-loaded handler does: the clock and meter blocks
// have to exist for that pass to move them.
void LevelGadgets::Build(Scene& scene, LevelPlay& level, const LevelDefinition& definition) {
    const GadgetSection& g = definition.gadgets;
    if (!g.Any()) return;
    const std::vector<HudLayout::Block> blocks = Blocks(g);
    if (g.clock) BuildClock(scene, *g.clock, blocks);
    if (g.ultimate) BuildUltimate(scene, level, blocks);
    if (g.countdownBomb) {
        Object& bomb = scene.CreateObject("CountdownBomb");
        bomb.localPosition = *g.countdownBomb;
        bomb.AddComponent<CountdownBomb>().highestStart = g.countdownBombHighestStart;
    }
    // Installed once for the whole list, not once per bonus, and skipped when the level has none.
    if (!g.timeBonuses.empty()) TimeBonus::InstallContactRule(LevelScope::Ensure(scene).contacts);
    for (Vec3 at : g.timeBonuses) {
        FieldObject<TimeBonus>(scene, "TimeBonus", at, TimeBonus::kTag, TimeBonus::kRadius);
    }
    if (g.iceBomb) BuildIceBomb(scene, *g.iceBomb);
    for (Vec3 at : g.rubyBoxes) {
        FieldObject<RubyBox>(scene, "RubyBox", at, RubyBox::kTag, RubyBox::kRadius);
    }
}

/*
 * Opens the shell's and the level's dialogs one at a time on a bare scene and checks their layout
 * and banner behaviour. DialogStage stands in for the game: it registers the dialogs and turns the
 * banner hooks into a flag. Each DialogCase opens one dialog on a new stage, the engine runs until
 * it has settled, and the stage then reports its texts and buttons as boxes in world units. Those
 * boxes are compared with the banner's own box. The last two tests cover the banner across stacked
 * dialogs and the filling of the dialog table.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "platform/EngineFixture.h"
#include "platform/Log.h"
#include "platform/Object.h"
#include "play/dialogs/ResultDialog.h"
#include "scenes/dialogs/LevelDialogs.h"
#include "scenes/dialogs/ShellDialogs.h"
#include "scenes/items/ShopTemplate.h"
#include "services/ads/AdController.h"
#include "shell/core/ContentDir.h"
#include "shell/core/RunState.h"
#include "shell/dialogs/DialogController.h"
#include "shell/navigation/ReplayButton.h"
#include "shell/prefs/Preferences.h"
#include "shell/ui/UiButton.h"
#include "shell/ui/UiLayers.h"
#include "shell/ui/UiText.h"

namespace {

// The comparisons are strict, so boxes that merely share an edge do not overlap: [0, 1] and [1, 2]
// are clear of each other.
struct Box {
    float left, right, bottom, top;
    bool Overlaps(const Box& o) const {
        return left < o.right && o.left < right && bottom < o.top && o.bottom < top;
    }
};

// Lets a failed expectation print the box in its message.
std::ostream& operator<<(std::ostream& out, const Box& b) {
    return out << "[" << b.left << ", " << b.right << "] x [" << b.bottom << ", " << b.top << "]";
}

// Walks the tree depth first, a parent before its children, and takes hidden buttons too;
// ButtonsOf drops those afterwards.
void CollectButtons(Object& o, std::vector<UiButton*>& out) {
    if (auto* b = o.GetComponent<UiButton>()) out.push_back(b);
    for (Object* child : o.Children())
        CollectButtons(*child, out);
}

// The buttons of the dialog in front that the player can see.
std::vector<UiButton*> ButtonsOf(Dialog& dialog) {
    std::vector<UiButton*> all, shown;
    CollectButtons(dialog.object(), all);
    for (UiButton* b : all) {
        // A button may be active itself and still be hidden by an inactive parent, so the whole
        // chain of parents counts.
        if (b->object().ActiveInHierarchy()) shown.push_back(b);
    }
    return shown;
}

// A dialog on its own, with every slot the shell and the level fill.
struct DialogStage : EngineFixture {
    DialogController* dialogs = nullptr;
    // Follows the latest hook call, so it tells what the dialogs last asked for and not what is
    // drawn.
    bool bannerShown = false;

    DialogStage() {
        // Stored preferences outlive a stage, so they are wiped to give each case the same start.
        Preferences::DeleteAll();
        ServiceHooks& hooks = RunState::Of(engine).hooks;
        // Both hooks hold this stage's address, so the stage must stay where it was built while
        // its engine runs.
        hooks.showBigBanner = [this] { bannerShown = true; };
        hooks.hideBigBanner = [this] { bannerShown = false; };
        dialogs = &scene().CreateObject("Dialogs").AddComponent<DialogController>();
        ShellDialogs::Register(*dialogs);
        LevelDialogs::Register(*dialogs, ContentDir() + "/levels");
    }
    void Show(DialogSlot type) { dialogs->ShowDialog(type, DialogShow::ReplaceCurrent); }
    // Clicks the button of that name on the dialog in front.
    void Click(const std::string& name) {
        // Looks at the dialog in front alone, so one must be open, and a button of that name in a
        // dialog beneath is not found.
        for (UiButton* b : ButtonsOf(*dialogs->current)) {
            if (b->object().name == name) return b->Click();
        }
        // Reached when no visible button matched. The failure is not fatal, so the test goes on to
        // its own checks.
        ADD_FAILURE() << "no button " << name;
    }

    // Where each text of the dialog in front is drawn, with its words.
    std::vector<std::pair<std::string, Box>> Texts() {
        // Draws first, so that the list describes the dialog as it stands now and not an earlier
        // frame.
        engine.Draw();
        std::vector<std::pair<std::string, Box>> out;
        for (const DrawCommand& c : engine.LastDrawList().Commands()) {
            if (c.kind != DrawCommand::Kind::Text || c.layer != UiLayers::kDialog) continue;
            float width = render.MeasureText(c.text, c.textSize);
            // Assumes centred text and then corrects for the other two alignments. A text 2 wide
            // at x = 1 spans 0 to 2 when centred, 1 to 3 when left aligned and -1 to 1 when right
            // aligned.
            float left = c.position.x - width * 0.5f;
            if (c.align == TextAlign::Left) left = c.position.x;
            if (c.align == TextAlign::Right) left = c.position.x - width;
            out.push_back({c.text,
                           {left, left + width, c.position.y - c.textSize * 0.5f,
                            c.position.y + c.textSize * 0.5f}});
        }
        return out;
    }
    std::vector<std::pair<std::string, Box>> Buttons() {
        std::vector<std::pair<std::string, Box>> out;
        for (UiButton* b : ButtonsOf(*dialogs->current)) {
            // The position is the button's centre, so half the size goes to each side.
            Vec3 at = b->object().Position(), half = b->WorldSize() * 0.5f;
            out.push_back(
                {b->object().name, {at.x - half.x, at.x + half.x, at.y - half.y, at.y + half.y}});
        }
        return out;
    }
};

// The large banner, centred on the screen.
Box Banner() {
    // The factor is half of 0.01: a banner 300 wide reaches from -1.5 to 1.5, which is 3 world
    // units.
    float halfWidth = AdController::kBannerBigSize.width * 0.005f;
    float halfHeight = AdController::kBannerBigSize.height * 0.005f;
    return {-halfWidth, halfWidth, -halfHeight, halfHeight};
}

// The name appears in failure messages; open receives a fresh stage and leaves the dialog showing
// or about to show.
struct DialogCase {
    const char* name;
    std::function<void(DialogStage&)> open;
};

const DialogCase kDialogs[] = {
    {"quit", [](DialogStage& s) { s.Show(DialogSlot::QuitGame); }},
    {"rate", [](DialogStage& s) { s.Show(DialogSlot::Rate); }},
    {"ok message",
     [](DialogStage& s) {
         s.dialogs->ShowOkDialog("Level 3", "Level 3 could not be loaded: the file is missing",
                                 nullptr, DialogShow::ReplaceCurrent);
     }},
    {"replay confirmation",
     [](DialogStage& s) {
         auto& replay = s.scene().CreateObject("Replay").AddComponent<ReplayButton>();
         replay.showConfirmDialog = true;
         // Gives the new button one frame in the scene before it is pressed.
         s.engine.Step();
         replay.OnButtonClick();
     }},
    {"pause", [](DialogStage& s) { s.Show(DialogSlot::Pause); }},
    {"replay confirmation over the pause",
     [](DialogStage& s) {
         s.Show(DialogSlot::Pause);
         // The pause dialog has to be in front before the click, because Click searches the
         // current dialog.
         s.engine.RunFor(0.5f);
         s.Click("Replay");
     }},
    {"continue offer", [](DialogStage& s) { s.Show(DialogSlot::ContinueOffer); }},
    {"result of a win",
     [](DialogStage& s) {
         auto* result = dynamic_cast<ResultDialog*>(s.dialogs->GetDialog(DialogSlot::Result));
         // The result is filled in before it is shown, so the dialog opens with these values.
         result->isWin = true;
         result->numStars = 2;
         result->score = 123456;
         s.dialogs->ShowDialog(result, DialogShow::ReplaceCurrent);
     }},
    {"result of a loss",
     [](DialogStage& s) {
         auto* result = dynamic_cast<ResultDialog*>(s.dialogs->GetDialog(DialogSlot::Result));
         // Leaves isWin at its default, which is what makes this the loss.
         result->score = 98765;
         s.dialogs->ShowDialog(result, DialogShow::ReplaceCurrent);
     }},
};

}  // namespace

TEST(DialogsWithTheBanner, KeepEverythingToReadOrPressClearOfIt) {
    for (const DialogCase& c : kDialogs) {
        DialogStage stage;
        c.open(stage);
        stage.engine.RunFor(3.0f);  // in, and done counting
        // An assertion here ends the whole test, so later cases are not tried; the expectations
        // below let the loop go on.
        ASSERT_TRUE(stage.dialogs->IsDialogShowing()) << c.name;
        ASSERT_TRUE(stage.bannerShown) << c.name << " comes with the banner";
        auto texts = stage.Texts();
        // Without this check a dialog that drew no text would pass the loop below unexamined.
        EXPECT_FALSE(texts.empty()) << c.name;
        for (const auto& [words, box] : texts)
            EXPECT_FALSE(box.Overlaps(Banner())) << c.name << ": \"" << words << "\" at " << box;
        for (const auto& [button, box] : stage.Buttons())
            EXPECT_FALSE(box.Overlaps(Banner()))
                << c.name << ": button " << button << " at " << box;
    }
}

TEST(DialogsWithTheBanner, EveryQuestionHasATitle) {
    for (const DialogCase& c : kDialogs) {
        DialogStage stage;
        c.open(stage);
        stage.engine.RunFor(0.5f);
        Dialog& dialog = *stage.dialogs->current;
        if (!dialog.title) continue;  // the level's cards carry their headline on a ribbon
        auto* title = dialog.title->GetComponent<UiText>();
        ASSERT_NE(title, nullptr) << c.name;
        EXPECT_FALSE(title->text.empty()) << c.name;
    }
}

TEST(DialogsWithoutTheBanner, TheSettingsHideItAndTheDialogBelowBringsItBack) {
    DialogStage stage;
    stage.Show(DialogSlot::Pause);
    stage.engine.RunFor(0.5f);
    EXPECT_TRUE(stage.bannerShown);
    // Goes past Show, which replaces the current dialog: here the pause has to stay underneath to
    // come back later.
    stage.dialogs->ShowDialog(DialogSlot::Settings, DialogShow::Stack);
    stage.engine.RunFor(0.5f);
    EXPECT_FALSE(stage.bannerShown);
    // The settings are in front now, so this closes them and uncovers the pause.
    stage.dialogs->current->Close();
    stage.engine.RunFor(0.5f);
    ASSERT_TRUE(stage.dialogs->IsDialogShowing(DialogSlot::Pause));
    EXPECT_TRUE(stage.bannerShown);
}

TEST(DialogFamilies, TheShellTheLevelAndTheShopEachFindTheirSlotsFreeAndFillTheTable) {
    EngineFixture f;
    std::vector<std::string> log;
    // The sink writes to a local vector, so the previous one must be back in place before this
    // function returns.
    Log::Sink previous = Log::SetSink([&log](const std::string& line) { log.push_back(line); });
    auto& dialogs = f.scene().CreateObject("Dialogs").AddComponent<DialogController>();
    ShellDialogs::Register(dialogs);
    LevelDialogs::Register(dialogs, ContentDir() + "/levels");
    ShopTemplate::Register(dialogs);
    Log::SetSink(previous);
    // The message is evaluated only when the check fails, so front() is not called on an empty
    // log.
    EXPECT_TRUE(log.empty()) << log.front();
    for (size_t i = 0; i < kDialogSlotCount; ++i)
        EXPECT_TRUE(dialogs.HasTemplate(static_cast<DialogSlot>(i))) << "slot " << i;
}

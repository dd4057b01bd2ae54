/*
 * Drives DialogController through its public calls, the back key and the dialogs' own buttons,
 * then looks at three things: the dialog list with its current entry, the opened and closed
 * notifications, and the overlay that follows them. Showing a dialog starts an entrance animation
 * and closing one usually starts an exit animation, so the tests step the engine between actions
 * and let time pass before they expect a dialog to be gone. Most of them differ in the DialogShow
 * option, which decides what happens to a dialog already on screen.
 */
#include <gtest/gtest.h>

#include <optional>

#include "platform/Animator.h"
#include "shell/dialogs/DialogController.h"
#include "shell/dialogs/DialogOverlay.h"
#include "shell/dialogs/OkDialog.h"
#include "shell/dialogs/YesNoDialog.h"
#include "shell/ui/UiFixture.h"
#include "shell/ui/UiImage.h"
#include "shell/ui/UiText.h"

namespace {

// A yes/no dialog with title and message labels and the standard animation.
Template YesNo(const std::string& name) {
    // The function runs for each dialog made from the template, so every instance gets its own
    // labels. The labels are children of the dialog's object and go with it.
    return {name, [](Object& o) {
                auto& d = o.AddComponent<YesNoDialog>();
                Scene& s = o.GetScene();
                Object& title = s.CreateObject("title", &o);
                title.AddComponent<UiText>();
                Object& message = s.CreateObject("message", &o);
                message.AddComponent<UiText>();
                d.title = &title;
                d.message = &message;
            }};
}

// A dialog whose animator has no closing animation: it closes in the frame it is asked to.
Template Instant(const std::string& name) {
    return {name, [](Object& o) {
                o.AddComponent<Animator>().AddState(Dialog::kIdle);
                o.AddComponent<OkDialog>();
            }};
}

// Every slot holds a yes/no dialog, Ok an instant one; `empty` leaves one slot without.
struct DialogFixture : UiFixture {
    DialogController* dc = nullptr;
    DialogOverlay* overlay = nullptr;
    int opened = 0, closed = 0;

    // With no argument `empty` holds no value, which compares unequal to every slot, so the loop
    // skips none.
    explicit DialogFixture(std::optional<DialogSlot> empty = std::nullopt) {
        Object& controller = scene().CreateObject("dialogs");
        dc = &controller.AddComponent<DialogController>();
        for (size_t i = 0; i < kDialogSlotCount; ++i) {
            const auto slot = static_cast<DialogSlot>(i);
            if (slot == empty) continue;
            // The slot number becomes part of the template's name, which lets a test tell from an
            // object or a log line which registration it came from, as with "dialog9" for Rate.
            dc->Register(
                slot, slot == DialogSlot::Ok ? Instant("ok") : YesNo("dialog" + std::to_string(i)));
        }
        overlay = &scene().CreateObject("overlay").AddComponent<DialogOverlay>();
        // The fixture outlives the controller, so its listeners need no removal.
        dc->onDialogsOpened.Subscribe([this] { ++opened; });
        dc->onDialogsClosed.Subscribe([this] { ++closed; });
        // This step lets the new components start before a test shows its first dialog.
        engine.Step();
    }
    // The returned pointer stays valid just as long as the dialog does. Tests in which the dialog
    // may be removed put it in a Ref, which turns false once the object is gone.
    Dialog* Show(DialogSlot type, DialogShow option) {
        Dialog* d = dc->GetDialog(type);
        dc->ShowDialog(d, option);
        engine.Step();
        return d;
    }
    // Long enough for any opening or closing animation.
    void Settle() { Seconds(0.5f); }
};

}  // namespace

TEST(DialogController, ShowAndCloseRaiseEachNotificationOnceAndDriveTheOverlay) {
    DialogFixture f;
    Dialog* shop = f.Show(DialogSlot::Shop, DialogShow::ReplaceCurrent);
    EXPECT_EQ(f.opened, 1);
    EXPECT_TRUE(f.overlay->IsOn());
    EXPECT_TRUE(f.dc->IsDialogShowing(DialogSlot::Shop));
    EXPECT_EQ(shop->dialogType, DialogSlot::Shop);
    f.Settle();
    shop->Close();
    f.Settle();
    // The notification belongs to the screen as a whole: it comes when no dialog is left, not for
    // each dialog that goes away.
    EXPECT_EQ(f.closed, 1);
    EXPECT_FALSE(f.overlay->IsOn());
    EXPECT_FALSE(f.dc->IsDialogShowing());
    EXPECT_TRUE(f.dc->dialogs.empty());
}

// Both engines live in one process, so a controller or listener list shared between them would
// show up as a count or a dimmed overlay in the first.
TEST(DialogController, TwoRunsInOneProcessEachDimOnlyTheirOwnScreen) {
    DialogFixture first;
    DialogFixture second;
    second.Show(DialogSlot::Shop, DialogShow::ReplaceCurrent);
    EXPECT_EQ(second.opened, 1);
    EXPECT_TRUE(second.overlay->IsOn());
    EXPECT_EQ(first.opened, 0) << "the other run heard nothing";
    EXPECT_FALSE(first.overlay->IsOn());
    EXPECT_EQ(DialogController::In(first.scene()), first.dc);
    EXPECT_EQ(DialogController::In(second.scene()), second.dc);
}

TEST(DialogController, DontShowIfOthersShowingDiscardsTheNewDialog) {
    DialogFixture f;
    Dialog* first = f.Show(DialogSlot::Pause, DialogShow::ReplaceCurrent);
    // GetDialog already creates the dialog, so a refused one has to be removed again or it would
    // stay in the scene unseen. The Ref shows that this happened.
    Ref<Dialog> second = f.dc->GetDialog(DialogSlot::Settings);
    f.dc->ShowDialog(second.Get(), DialogShow::IfNoneShowing);
    f.engine.Step();
    EXPECT_FALSE(second) << "the discarded dialog is removed";
    EXPECT_EQ(f.dc->current.Get(), first);
    EXPECT_EQ(f.dc->dialogs.size(), 1u);
    EXPECT_EQ(f.opened, 1);
    // The one-argument form uses the same option.
    f.dc->ShowDialog(DialogSlot::Rate);
    f.engine.Step();
    EXPECT_EQ(f.dc->current.Get(), first);
    EXPECT_EQ(f.dc->dialogs.size(), 1u);
}

// Pause is deactivated, not closed, while the confirmation covers it, and both stay in the list.
// Closing the top one activates pause again; the list must then hold one entry, since a second
// push would leave a stale one behind after pause closes.
TEST(DialogController, StackHidesTheLowerDialogAndBringsItBackOnceWithoutPushingItTwice) {
    DialogFixture f;
    Dialog* pause = f.Show(DialogSlot::Pause, DialogShow::ReplaceCurrent);
    f.Settle();
    Dialog* confirm = f.Show(DialogSlot::YesNo, DialogShow::Stack);
    EXPECT_FALSE(pause->object().IsActiveSelf());
    EXPECT_FALSE(pause->IsShowing());
    EXPECT_EQ(f.dc->dialogs.size(), 2u);
    f.Settle();
    confirm->Close();
    f.Settle();
    EXPECT_TRUE(pause->object().IsActiveSelf());
    EXPECT_TRUE(pause->IsShowing());
    EXPECT_EQ(f.dc->current.Get(), pause);
    ASSERT_EQ(f.dc->dialogs.size(), 1u);
    EXPECT_EQ(f.dc->dialogs[0].Get(), pause);
    // Pause, the confirmation and pause again make three. The return counts as an opening, while
    // `closed` stays at 0 because the screen was not free of dialogs in between.
    EXPECT_EQ(f.opened, 3);
    EXPECT_EQ(f.closed, 0);
    EXPECT_TRUE(f.overlay->IsOn());
    pause->Close();
    f.Settle();
    EXPECT_EQ(f.closed, 1);
    EXPECT_TRUE(f.dc->dialogs.empty());
}

// No settling between the two calls: pause is deactivated while its opening animation is still
// running, and it must not get stuck in that half-open state when it returns.
TEST(DialogController, ADialogStackedDuringItsEntranceStillComesBack) {
    DialogFixture f;
    Dialog* pause = f.Show(DialogSlot::Pause, DialogShow::ReplaceCurrent);
    Dialog* confirm = f.Show(DialogSlot::YesNo, DialogShow::Stack);
    f.Settle();
    confirm->Close();
    f.Settle();
    EXPECT_TRUE(pause->IsShowing());
}

// The dialog stays alive during its closing animation and can still be clicked. The second click
// and the back key arrive in that time and must neither repeat the callback nor report another
// close.
TEST(DialogController, ADialogClosesOnceWhateverAsksTwice) {
    DialogFixture f;
    auto* d = static_cast<YesNoDialog*>(f.Show(DialogSlot::YesNo, DialogShow::ReplaceCurrent));
    int yes = 0, closedReports = 0;
    d->onYesClick = [&] { ++yes; };
    d->onDialogClosed.Subscribe([&](Dialog&) { ++closedReports; });
    f.Settle();
    d->OnYesClick();
    d->OnYesClick();
    f.engine.input().BackPressed();
    f.Settle();
    EXPECT_EQ(yes, 1);
    EXPECT_EQ(closedReports, 1);
    EXPECT_EQ(f.closed, 1);
}

// The replaced dialog lives on until its exit animation ends, so its late finish reaches a
// controller that has moved on to another dialog. It must not be taken for the dialog to bring
// back when the newer one closes.
TEST(DialogController, AReplacedDialogThatFinishesClosingLaterIsNeverShownAgain) {
    DialogFixture f;
    Ref<Dialog> a = f.Show(DialogSlot::Pause, DialogShow::ReplaceCurrent);
    f.Settle();
    Dialog* b = f.Show(DialogSlot::Shop, DialogShow::ReplaceCurrent);
    EXPECT_TRUE(a) << "still running its closing animation";
    f.Settle();
    EXPECT_FALSE(a);
    f.Settle();
    b->Close();
    f.Settle();
    EXPECT_FALSE(f.dc->IsDialogShowing());
    EXPECT_TRUE(f.dc->dialogs.empty());
    // One notification for two dialogs: replacing the first did not leave the screen free, so just
    // the last close counts.
    EXPECT_EQ(f.closed, 1);
}

// The Ok dialog has no exit animation, so it is gone while the one below is still closing. The
// controller then has to treat the lower one as leaving, not as a stacked dialog waiting to
// return.
TEST(DialogController, ClosingTheTopWhileTheLowerOneIsStillClosingShowsNothing) {
    DialogFixture f;
    Ref<Dialog> a = f.Show(DialogSlot::Pause, DialogShow::ReplaceCurrent);
    f.Settle();
    // B replaces A and is closed at once, before A's closing animation is over.
    Dialog* b = f.Show(DialogSlot::Ok, DialogShow::ReplaceCurrent);
    b->Close();
    EXPECT_FALSE(f.dc->IsDialogShowing());
    f.Settle();
    EXPECT_FALSE(a);
    EXPECT_FALSE(f.dc->IsDialogShowing());
    EXPECT_EQ(f.closed, 1);
}

TEST(DialogController, ADialogWithoutHidingAnimationIsGoneInTheFrameItCloses) {
    DialogFixture f;
    Ref<Dialog> ok = f.Show(DialogSlot::Ok, DialogShow::ReplaceCurrent);
    ok->Close();
    // The object is marked destroyed inside Close, but the Ref keeps pointing at it until the next
    // step removes it, which is why the check on the Ref comes after Step.
    EXPECT_TRUE(ok->object().IsDestroyed());
    EXPECT_FALSE(f.dc->IsDialogShowing());
    f.engine.Step();
    EXPECT_FALSE(ok);
}

// A new fixture for every slot keeps one dialog's leftovers from deciding the next case. The loop
// runs over the slot count, so a slot added later is expected to close on the back key unless it
// is exempted here.
TEST(DialogController, TheBackKeyClosesEveryDialogButTheLevelResult) {
    for (int type = 0; type < static_cast<int>(kDialogSlotCount); ++type) {
        DialogFixture f;
        Ref<Dialog> d = f.Show(static_cast<DialogSlot>(type), DialogShow::ReplaceCurrent);
        f.Settle();
        f.Back();
        f.Settle();
        bool stays = static_cast<DialogSlot>(type) == DialogSlot::Result;
        EXPECT_EQ(static_cast<bool>(d), stays) << "slot " << type;
    }
}

// Shop is registered but not on screen, so asking to close it must leave pause untouched. Closing
// pause takes effect at once for IsShowing, before the exit animation has run.
TEST(DialogController, CloseDialogOnlyClosesTheCurrentOneOfThatType) {
    DialogFixture f;
    Dialog* pause = f.Show(DialogSlot::Pause, DialogShow::ReplaceCurrent);
    f.Settle();
    f.dc->CloseDialog(DialogSlot::Shop);
    EXPECT_TRUE(pause->IsShowing());
    f.dc->CloseDialog(DialogSlot::Pause);
    EXPECT_FALSE(pause->IsShowing());
}

TEST(DialogController, YesNoAndOkDialogsCarryTheirTextsAndCallbacks) {
    DialogFixture f;
    int yes = 0, no = 0, ok = 0;
    f.dc->ShowYesNoDialog(
        "Title", "Question?", [&] { ++yes; }, [&] { ++no; }, DialogShow::ReplaceCurrent);
    auto* d = static_cast<YesNoDialog*>(f.dc->current.Get());
    EXPECT_EQ(d->title->GetComponent<UiText>()->text, "Title");
    EXPECT_EQ(d->message->GetComponent<UiText>()->text, "Question?");
    f.Settle();
    // The No button runs its own callback and closes the dialog; the yes count has to stay at 0.
    d->OnNoClick();
    f.Settle();
    EXPECT_EQ(yes, 0);
    EXPECT_EQ(no, 1);
    f.dc->ShowOkDialog(
        "", "Done", [&] { ++ok; }, DialogShow::ReplaceCurrent);
    // The instant Ok dialog needs no settling: the callback has run and the dialog is gone when
    // the click returns.
    static_cast<OkDialog*>(f.dc->current.Get())->OnOkClick();
    EXPECT_EQ(ok, 1);
    EXPECT_FALSE(f.dc->IsDialogShowing());
}

// GetDialog gives null for a slot without a template, and showing that slot by its type logs the
// slot number, 6 here, without raising a notification.
TEST(DialogController, AnEmptySlotIsReportedAndShowsNothing) {
    DialogFixture f(DialogSlot::PromotionQuit);
    EXPECT_EQ(f.dc->GetDialog(DialogSlot::PromotionQuit), nullptr);
    f.dc->ShowDialog(DialogSlot::PromotionQuit, DialogShow::ReplaceCurrent);
    EXPECT_FALSE(f.dc->IsDialogShowing());
    EXPECT_EQ(f.opened, 0);
    ASSERT_FALSE(f.log.empty());
    EXPECT_NE(f.log.back().find("slot 6"), std::string::npos);
}

// Registration fails in three ways, each with its own log text and a false result. HasTemplate
// must give the same answer before and after, so a refusal neither fills an empty slot nor clears
// a full one.
TEST(DialogController, ASlotKeepsItsFirstTemplateAndRefusesWhatCannotFillIt) {
    struct Case {
        const char* what;
        DialogSlot slot;
        Template dialog;
        const char* logged;
    };
    const Case cases[] = {
        {"a second template", DialogSlot::Rate, YesNo("intruder"), "already holds 'dialog9'"},
        {"an empty template", DialogSlot::PromotionQuit, Template{"hollow", nullptr},
         "empty template 'hollow'"},
        {"a slot past the table", DialogSlot::kCount, YesNo("nowhere"), "outside"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        DialogFixture f(DialogSlot::PromotionQuit);
        const bool hadOne = f.dc->HasTemplate(c.slot);
        EXPECT_FALSE(f.dc->Register(c.slot, c.dialog));
        ASSERT_FALSE(f.log.empty());
        EXPECT_NE(f.log.back().find(c.logged), std::string::npos) << f.log.back();
        EXPECT_EQ(f.dc->HasTemplate(c.slot), hadOne);
        // For the occupied slot the log is not proof enough: showing the dialog and reading its
        // name confirms that the first template is the one still in use.
        if (hadOne) {
            Dialog* shown = f.Show(c.slot, DialogShow::ReplaceCurrent);
            ASSERT_NE(shown, nullptr);
            EXPECT_EQ(shown->object().name, "dialog9");
        }
    }
}

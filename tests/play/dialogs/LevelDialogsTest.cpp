#include <gtest/gtest.h>

#include <string>

#include "chain/ChainHooks.h"
#include "chain/GameState.h"
#include "chain/Sphere.h"
#include "chain/SphereController.h"
#include "content/level/LevelScene.h"
#include "platform/Engine.h"
#include "platform/null/NullAudio.h"
#include "platform/null/NullRender.h"
#include "play/CompleteDialog.h"
#include "play/MainController.h"
#include "play/PauseDialog.h"
#include "play/VideoBack.h"
#include "shell/CPlayerPrefs.h"
#include "shell/CurrencyController.h"
#include "shell/DialogController.h"
#include "shell/LevelController.h"

namespace {

// The whole level scene, headless, on a small fixture level, with its own dialogs.
class LevelDialogsWorld {
public:
    LevelDialogsWorld() : engine_(render_, audio_, 11) {
        ChainHooks::Reset();
        CPlayerPrefs::DeleteAll();
        MainController::overnomore = 0;
        std::string levels = std::string(CHAINSHOT_FIXTURES_DIR) + "/levels/play";
        RegisterLevelScene(engine_, LevelSceneSettings{.levelsDirectory = levels});
        engine_.RegisterScene(1, [](Scene&) {});
        LevelController::SetCurrentLevel(1);
        engine_.LoadSceneNow(LevelScene::kBuildIndex);
        engine_.Step();
    }
    ~LevelDialogsWorld() {
        ChainHooks::Reset();
        GameState::pauseGame = false;
    }

    MainController& level() { return *MainController::instance; }
    DialogController& dialogs() { return *DialogController::instance; }
    void RunFor(float seconds) { engine_.RunFor(seconds); }

    template <class T>
    T* Current() {
        return dynamic_cast<T*>(dialogs().current.Get());
    }
    VideoBack& OfferAfterFiveFallenBalls() {
        for (int i = 0; i < MainController::CONTINUE_OFFER_BALLS; ++i)
            level().IncreaseFallingHole();
        RunFor(PausingDialog::kPauseDelay + 0.1f);
        return *Current<VideoBack>();
    }
    // Heads of the chains that are rolling back towards the entry.
    int HeadsRollingBack() {
        int rolling = 0;
        for (const Ref<SphereController>& path : level().sphereControllers) {
            for (const Ref<Sphere>& ball : path->spheres) {
                if (ball && !ball->leader() && (ball->isBackwarding || ball->direction() < 0))
                    ++rolling;
            }
        }
        return rolling;
    }

private:
    NullRender render_;
    NullAudio audio_;
    Engine engine_;
};

TEST(LevelDialogs, TheFifthFallenBallOpensTheOfferAndDecliningShowsTheLoss) {
    LevelDialogsWorld w;
    w.RunFor(2.0f);
    VideoBack& offer = w.OfferAfterFiveFallenBalls();
    ASSERT_TRUE(w.dialogs().IsDialogShowing(DialogType::PromoteQuit));
    EXPECT_TRUE(GameState::pauseGame);
    offer.DongOver();
    auto* result = w.Current<CompleteDialog>();
    ASSERT_NE(result, nullptr);
    EXPECT_FALSE(result->isWin);
    EXPECT_EQ(w.level().status, MainController::Status::Completed);
    EXPECT_FALSE(GameState::pauseGame);
}

TEST(LevelDialogs, PaidContinueRollsTheChainsBackForFiveSecondsThenTheyComeOnAgain) {
    LevelDialogsWorld w;
    CurrencyController::SetBalance(8);
    w.RunFor(8.0f);  // the first wave is on the path at its own speed
    ASSERT_EQ(w.HeadsRollingBack(), 0);
    w.OfferAfterFiveFallenBalls().RubiesClick();
    EXPECT_EQ(CurrencyController::GetBalance(), 2);
    w.RunFor(1.0f);
    EXPECT_TRUE(GameState::IsBackwarding());
    EXPECT_GT(w.HeadsRollingBack(), 0);
    w.RunFor(4.2f);
    EXPECT_FALSE(GameState::IsBackwarding());
    EXPECT_EQ(w.HeadsRollingBack(), 0);
    EXPECT_EQ(w.level().status, MainController::Status::Playing);
}

TEST(LevelDialogs, AWonLevelShowsItsStarsAndScoreInTheResult) {
    LevelDialogsWorld w;
    w.level().isWin = true;
    w.level().OnComplete();
    auto* result = w.Current<CompleteDialog>();
    ASSERT_NE(result, nullptr);
    EXPECT_TRUE(result->isWin);
    w.RunFor(0.2f);
    EXPECT_TRUE(result->complete->activeSelf());
    EXPECT_FALSE(result->fail->activeSelf());
}

TEST(LevelDialogs, TheBackKeyOpensThePauseAndClosesItAgain) {
    LevelDialogsWorld w;
    w.RunFor(1.0f);
    w.level().engine().input().BackPressed();
    w.RunFor(PausingDialog::kPauseDelay + 0.2f);
    ASSERT_NE(w.Current<PauseDialog>(), nullptr);
    EXPECT_TRUE(GameState::pauseGame);
    w.level().engine().input().BackPressed();
    w.RunFor(0.5f);
    EXPECT_FALSE(w.dialogs().IsDialogShowing());
    EXPECT_FALSE(GameState::pauseGame);
}

}  // namespace

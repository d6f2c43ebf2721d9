// Rewarded videos through the ad manager: readiness by channel, the 1 s limiter, the callbacks of
// the end answers (held by weak handle), the views around a request, and the five-finger hold.
#include <gtest/gtest.h>

#include "ads/AdFixture.h"
#include "ads/MissRewardView.h"
#include "ads/RewardBtnEvent.h"
#include "platform/core/Engine.h"
#include "platform/input/Input.h"
#include "shell/WaitView.h"
#include "ui/ViewItemDisplay.h"

namespace {

using seaside::ADType;
using seaside::AdCallback;
using seaside::MyADManager;

// Callbacks write their names into `ends`, so a test can compare which of them ran and in what
// order.
class RewardVideoTest : public adtest::AdFixture {
  protected:
    /// A request with callbacks that note themselves in `ends`.
    void Ask(MyADManager& ad) {
        ad.ShowRewardVideo(AdCallback([this] { ends.push_back("finish"); }),
                           AdCallback([this] { ends.push_back("close"); }));
    }
    std::vector<std::string> ends;
};

// Each row fixes the two loaded flags and states whether a request may go out. "Google without"
// has an interstitial loaded and still fails, while Honor accepts one in place of a video. The
// Vivo rows turn on isVivoJuHe: the plain build is ready with nothing loaded, the aggregated one
// needs a video.
TEST_F(RewardVideoTest, ReadinessByChannel) {
    const struct {
        const char* name;
        ADType channel;
        bool juHe, reward, inter, ready;
    } cases[] = {
        {"Google with a video", ADType::Google, true, true, false, true},
        {"Google without", ADType::Google, true, false, true, false},
        {"Tencent without", ADType::Tencent, true, false, false, false},
        {"HonorHaiWai always", ADType::HonorHaiWai, true, false, false, true},
        {"Honor with an interstitial", ADType::Honor, true, false, true, true},
        {"Honor with nothing", ADType::Honor, true, false, false, false},
        {"plain Vivo always", ADType::Vivo, false, false, false, true},
        {"aggregated Vivo with a video", ADType::Vivo, true, true, false, true},
        {"aggregated Vivo without", ADType::Vivo, true, false, false, false},
        {"Oppo without", ADType::Oppo, true, false, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The rows share one test body, so the ad state is reset before each manager is made.
        // Otherwise a row would run against the manager of the row before.
        seatest::ResetAdState();
        MyADManager* ad = Make(c.channel, [&c](MyADManager& a) { a.isVivoJuHe = c.juHe; });
        ad->IsRewardStandBY = c.reward;
        ad->IsInterStandBY = c.inter;
        // Creating a manager already makes plugin calls such as IsBannerReady. They are dropped
        // here so that the exact comparison below sees the request alone.
        Plugin().ClearCalls();
        ends.clear();
        // A marker callback sits in the static slot before the request. Invoking the slot
        // afterwards tells whether the request replaced it ("finish") or left it alone ("old").
        MyADManager::mFinishAction = AdCallback([this] { ends.push_back("old"); });
        Ask(*ad);
        EXPECT_EQ(Calls(), std::vector<std::string>{c.ready ? "ShowRewardVideo" : "IsRewardVideoReady"});
        auto* missing = seaside::MissRewardView::Instance();
        // The display component on the view's node is the sign that the "missing" view was shown,
        // so it must be there exactly in the rows that are not ready.
        EXPECT_EQ(missing->GetNode().GetComponent<seaside::ViewItemDisplay>() != nullptr, !c.ready);
        EXPECT_FALSE(ad->IsRewardStandBY);
        MyADManager::mFinishAction();  // kept when not ready, replaced when ready
        EXPECT_EQ(ends, std::vector<std::string>{c.ready ? "finish" : "old"});
        // The node goes at once, not at a frame's end, so that a display added in this row can't
        // be taken for the next row's.
        GetEngine().DestroyImmediate(missing->GetNode());
    }
}

TEST_F(RewardVideoTest, OneRequestASecondAndTheEndAnswersCallBack) {
    // This channel is ready without a loaded video, so a refused second request can be put down to
    // the limiter alone.
    MyADManager* ad = Make(ADType::HonorHaiWai);
    Step();
    Plugin().ClearCalls();
    Ask(*ad);
    StepSeconds(0.5);
    Ask(*ad);  // within 1 s: nothing
    EXPECT_EQ(Plugin().Count("ShowRewardVideo"), 1);
    seatest::RecordingPlugin::Inject("RewardFinish");
    Step(2);
    EXPECT_EQ(ends, (std::vector<std::string>{"finish", "close"}));
    // Together with the 0.5 s above this is more than 1 s after the first request, but only about
    // 0.6 s after the ignored one. The third request passes, so an ignored request must not
    // restart the limit.
    StepSeconds(0.6);
    Ask(*ad);
    EXPECT_EQ(Plugin().Count("ShowRewardVideo"), 2);
    ends.clear();
    seatest::RecordingPlugin::Inject("RewardClose");
    Step(2);
    EXPECT_EQ(ends, (std::vector<std::string>{"close"}));
    EXPECT_TRUE(Logs().Contains("ADS Java触发 激励成功 RewardFinish"));
    EXPECT_TRUE(Logs().Contains("ADS Java触发 激励未成功 RewardClose"));
    EXPECT_TRUE(Logs().Contains("ADS RewardIsStandBY = False"));
}

// No frame is stepped between the request and the check: the finish callback has to run inside
// ShowRewardVideo itself, without the close callback and without a plugin call.
TEST_F(RewardVideoTest, WithEveryAdHiddenTheRewardComesAtOnce) {
    MyADManager* ad = Make(ADType::Google, [](MyADManager& a) { a.IsHideAllAD = true; });
    Plugin().ClearCalls();
    Ask(*ad);
    EXPECT_EQ(ends, (std::vector<std::string>{"finish"}));
    EXPECT_TRUE(Calls().empty());
}

TEST_F(RewardVideoTest, AnAnswerAfterItsButtonWasDestroyedDoesNothing) {
    ASSERT_TRUE(LoadSceneJson(R"({"nodes": [{"name": "Button", "components": [{"type": "WaitView"}]}]})", "Shop"));
    MyADManager* ad = Make(ADType::Google);
    ad->IsRewardStandBY = true;
    // The WaitView merely serves as a component to bind the callbacks to. Once its node is
    // destroyed with the scene, the weak handle no longer resolves and the lambdas must not run,
    // even when the answer arrives twice.
    sea::Component* button = Get<seaside::WaitView>("Button");
    int granted = 0;
    ad->ShowRewardVideo(AdCallback(*button, [&granted] { ++granted; }), AdCallback(*button, [&granted] { ++granted; }));
    ASSERT_TRUE(LoadSceneJson(R"({"nodes": [{"name": "Elsewhere"}]})", "Elsewhere"));  // the button is gone
    seatest::RecordingPlugin::Inject("RewardFinish");
    seatest::RecordingPlugin::Inject("RewardFinish");
    Step(2);
    EXPECT_EQ(granted, 0);
}

TEST_F(RewardVideoTest, TheWaitViewShowsForTwoSecondsAndTheEndHidesTheViews) {
    ASSERT_TRUE(LoadSceneJson(R"({"nodes": [{"name": "Wait", "components": [{"type": "WaitView"}]},
        {"name": "Missing", "components": [{"type": "MissRewardView"}]}]})", "Views"));
    MyADManager* ad = Make(ADType::Google);
    Step();
    auto* wait = Get<seaside::WaitView>("Wait");
    ad->IsRewardStandBY = true;
    Ask(*ad);
    // Fetched after the request, because the node has no display until the view is first shown;
    // HonorShowsNoWaitView relies on the same fact.
    auto* display = wait->GetNode().GetComponent<seaside::ViewItemDisplay>();
    ASSERT_NE(display, nullptr);
    EXPECT_TRUE(display->isShowing());
    StepSeconds(2.1);
    EXPECT_FALSE(display->isShowing());
    // Both views are put up by hand, so the checks below prove that the close answer hides them
    // and not the two-second timeout.
    Get<seaside::MissRewardView>("Missing")->Show();
    wait->Show();
    seatest::RecordingPlugin::Inject("RewardClose");
    Step(2);
    EXPECT_FALSE(display->isShowing());
    EXPECT_FALSE(Find("Missing")->GetComponent<seaside::ViewItemDisplay>()->isShowing());
}

// The video is marked as loaded, so the request does go out; the missing display component shows
// that the wait view was never shown.
TEST_F(RewardVideoTest, HonorShowsNoWaitView) {
    ASSERT_TRUE(LoadSceneJson(R"({"nodes": [{"name": "Wait", "components": [{"type": "WaitView"}]}]})", "Views"));
    MyADManager* ad = Make(ADType::Honor);
    ad->IsRewardStandBY = true;
    Ask(*ad);
    EXPECT_EQ(Find("Wait")->GetComponent<seaside::ViewItemDisplay>(), nullptr);
}

TEST_F(RewardVideoTest, LoadAnswersRefreshTheRewardButtonsWhereTheyWait) {
    std::vector<std::string> events;
    sea::Connection c = GetEngine().Events().Subscribe<seaside::RewardBtnEvent>(
        [&events](const seaside::RewardBtnEvent& e) { events.push_back(e.EventName); });
    MyADManager* ad = Make(ADType::Honor);
    seatest::RecordingPlugin::Inject("RewardSuccess");
    seatest::RecordingPlugin::Inject("RewardSuccess");  // already loaded: nothing more
    Step(2);
    EXPECT_TRUE(ad->IsRewardStandBY);
    EXPECT_EQ(events, std::vector<std::string>{"RefreshAll"});

    // The second half needs a new manager for another channel, and the event list must be empty
    // again for its exact comparisons.
    seatest::ResetAdState();
    events.clear();
    ad = Make(ADType::Google);
    EXPECT_FALSE(MyADManager::IsHideReward());
    seatest::RecordingPlugin::Inject("RewardSuccess");
    Step(2);
    EXPECT_TRUE(events.empty());  // Google shows its buttons anyway
    // This answer hides the reward buttons and also takes back the loaded flag, and here Google
    // does send the refresh that it skipped on loading.
    seatest::RecordingPlugin::Inject("PingBiReward");
    Step(2);
    EXPECT_TRUE(MyADManager::IsHideReward());
    EXPECT_FALSE(ad->IsRewardStandBY);
    EXPECT_EQ(events, std::vector<std::string>{"RefreshAll"});
}

TEST_F(RewardVideoTest, AStaleHonorVideoIsReloadedAfterEightMinutes) {
    MyADManager* ad = Make(ADType::Honor);
    ad->isPlaying = true;
    ad->SetRewardIsStandBY(true);
    // Eight minutes are 480 s: at 470 s nothing may have happened, at 481 s the reload must have
    // been asked for once and the flag taken down.
    StepSeconds(470);
    EXPECT_EQ(Plugin().Count("RewardReload"), 0);
    StepSeconds(11);
    EXPECT_EQ(Plugin().Count("RewardReload"), 1);
    EXPECT_FALSE(ad->IsRewardStandBY);
}

TEST_F(RewardVideoTest, FiveFingersHeldForFiveSecondsAskForAVideo) {
    MyADManager* ad = Make(ADType::HonorHaiWai);
    Step();
    Plugin().ClearCalls();
    auto fingers = [this](int n, sea::TouchPhase phase) {
        for (int i = 0; i < n; ++i) sea::Input::InjectTouch(i, phase, {100.0f + 50 * float(i), 300});
    };
    // Fingers 0 to 4 land at x = 100, 150, 200, 250 and 300, so the single touch at 300 below is
    // finger 4 again.
    fingers(5, sea::TouchPhase::Began);
    StepSeconds(4);
    sea::Input::InjectTouch(4, sea::TouchPhase::Ended, {300, 300});  // one lifted: the count starts over
    Step(2);
    EXPECT_EQ(ad->touchTime, 0);
    EXPECT_TRUE(Logs().Contains("Input.touchCount == 0 touchTime = 0"));
    sea::Input::InjectTouch(4, sea::TouchPhase::Began, {300, 300});
    // With the earlier 4 s this makes 8.5 s, so a count that had not started over would already
    // have asked. The next 0.6 s bring the new hold to 5.1 s.
    StepSeconds(4.5);
    EXPECT_EQ(Plugin().Count("ShowRewardVideo"), 0);
    StepSeconds(0.6);
    EXPECT_EQ(Plugin().Count("ShowRewardVideo"), 1);
    // The fingers are lifted first so that the next request can be due to the key alone. The 5.1 s
    // hold also takes it past the one-second limiter.
    fingers(5, sea::TouchPhase::Ended);
    Step(2);
    // On a desktop, holding R stands for the five fingers.
    sea::Input::InjectKey("R", true);
    StepSeconds(5.1);
    sea::Input::InjectKey("R", false);
    Step();
    EXPECT_EQ(Plugin().Count("ShowRewardVideo"), 2);
}

}  // namespace

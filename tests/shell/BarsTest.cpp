#include <gtest/gtest.h>

#include "ShellTestContent.h"
#include "platform/core/Engine.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/UiImage.h"
#include "platform/widgets/Slider.h"
#include "shell/LoadingAnim.h"
#include "shell/ProgressBar.h"
#include "shell/ProgressBar2.h"
#include "shell/ProgressBarDisplay.h"
#include "shell/WaitView.h"
#include "ui/ViewItemDisplay.h"

using namespace shelltest;

namespace {

class BarsTest : public ShellFixture {
  protected:
    void SetUp() override {
        ShellFixture::SetUp();
        ASSERT_TRUE(
            LoadSceneJson(R"({"nodes": [{"name": "Canvas", "components": [{"type": "Canvas"}], "children": [
            {"name": "Bar", "components": [{"type": "ProgressBar", "slider": "Canvas/Bar/Slider", "IsInstance": true}],
             "children": [{"name": "Slider", "components": [{"type": "Slider"}]},
                          {"name": "Glow", "components": [{"type": "ParticleSystem"}]}]},
            {"name": "Bar2", "components": [{"type": "ProgressBar2", "display": "Canvas/Bar2/Display",
               "headImg": "Canvas/Bar2/Head", "headImgStartPos": "Canvas/Bar2/Start", "headImgEndPos": "Canvas/Bar2/End"}],
             "children": [{"name": "Display", "components": [{"type": "ProgressBarDisplay", "fill": "Canvas/Bar2/Display/Fill"}],
                           "children": [{"name": "Fill", "components": [{"type": "Image",
                                         "fillMethod": "Horizontal", "fillAmount": 0.3}]}]},
                          {"name": "Head", "rect": {"pos": [0, 0]}},
                          {"name": "Start", "rect": {"pos": [-200, 0]}},
                          {"name": "End", "rect": {"pos": [200, 0]}}]},
            {"name": "Loading", "components": [{"type": "LoadingAnim", "progressBar": "Canvas/Bar2",
               "valueTxt": "Canvas/Loading/Percent", "animTime": 2}],
             "children": [{"name": "Percent", "components": [{"type": "Text", "text": "0%"}]}]}
        ]}]})",
                          "Bars"));
        Step();
    }
    float Fill() { return Get<sea::UiImage>("Canvas/Bar2/Display/Fill")->FillAmount(); }
};

}  // namespace

// Show(2) fills from 0 to 1 in two seconds and hides the bar (and its particles) when done;
// Show on a showing bar changes nothing; Hide on a hidden one only stops the value.
TEST_F(BarsTest, ProgressBarShowForATimeFillsAndHidesItself) {
    auto* bar = Get<seaside::ProgressBar>("Canvas/Bar");
    auto* slider = Get<sea::Slider>("Canvas/Bar/Slider");
    EXPECT_EQ(seaside::ProgressBar::Instance.Get(), bar);
    slider->SetValue(0.7f);
    bar->Show(2);
    EXPECT_EQ(slider->Value(), 0);
    EXPECT_TRUE(bar->isShowing);
    EXPECT_TRUE(Find("Canvas/Bar/Glow")->ActiveSelf());
    EXPECT_FALSE(bar->Show());
    StepSeconds(1);
    EXPECT_NEAR(slider->Value(), 0.5f, 0.03f);
    EXPECT_TRUE(bar->isShowing);
    StepSeconds(1.05);
    EXPECT_GT(slider->Value(), 0.98f);  // the hide at 2 s stops the value where it is
    EXPECT_FALSE(bar->isShowing);
    EXPECT_FALSE(Find("Canvas/Bar/Glow")->ActiveSelf());
    EXPECT_FALSE(bar->GetNode().GetComponent<seaside::ViewItemDisplay>()->isShowing());

    bar->UpdateValue(0, 1);
    StepSeconds(0.5);
    bar->Hide(false);
    const float stopped = slider->Value();
    StepSeconds(0.5);
    EXPECT_FLOAT_EQ(slider->Value(), stopped);
}

// Called every frame, ProgressBar2.UpdateValue raises valueChangeEvent at most twice a second; the
// fill follows linearly and the head picture travels from the start marker to the end marker.
TEST_F(BarsTest, ProgressBar2RaisesItsEventAtMostTwiceASecondAndMovesItsHead) {
    auto* bar = Get<seaside::ProgressBar2>("Canvas/Bar2");
    int raised = 0;
    bar->valueChangeEvent.AddListener([&raised] { ++raised; });
    bar->ShowWithZero();
    EXPECT_FLOAT_EQ(Fill(), 0);
    EXPECT_EQ(Find("Canvas/Bar2/Head")->Position(), Find("Canvas/Bar2/Start")->Position());
    const double end = GetEngine().Time().Time() + 2;
    while (GetEngine().Time().Time() < end) {
        bar->UpdateValue(0.5f, 0.1f);
        Step();
    }
    EXPECT_GE(raised, 3);
    EXPECT_LE(raised, 4);
    EXPECT_FLOAT_EQ(Fill(), 0.5f);
    const sea::Vec3 mid =
        (Find("Canvas/Bar2/Start")->Position() + Find("Canvas/Bar2/End")->Position()) * 0.5f;
    // The head now travels under the end marker.
    const sea::Vec3 head = Find("Canvas/Bar2/End/Head")->Position();
    EXPECT_NEAR(head.x, mid.x, 1e-3f);
    EXPECT_NEAR(head.y, mid.y, 1e-3f);

    bar->UpdateValue(1, 1);
    StepSeconds(0.5);
    EXPECT_NEAR(Fill(), 0.75f, 0.02f);
    bar->Hide(false);
    const float stopped = Fill();
    StepSeconds(0.5);
    EXPECT_FLOAT_EQ(Fill(), stopped);
}

TEST_F(BarsTest, ProgressBarDisplaySetsAtOnceOrTweensLinearly) {
    auto* d = Get<seaside::ProgressBarDisplay>("Canvas/Bar2/Display");
    d->UpdateValue(0.6f, 0);
    EXPECT_FLOAT_EQ(Fill(), 0.6f);
    d->UpdateValue(1, 0.4f);
    StepSeconds(0.2);
    EXPECT_NEAR(Fill(), 0.8f, 0.02f);
    d->Set0();
    const float kept = Fill();
    StepSeconds(0.3);
    EXPECT_FLOAT_EQ(Fill(), kept);
    d->value = 0.25f;
    d->DisplayUpdateTest();
    EXPECT_FLOAT_EQ(Fill(), 0.25f);
}

// The start-up bar: Play fills over animTime, Stop hides bar and label at once, Hide fades the
// whole node and lets the pointer through, Finish raises finEvent.
TEST_F(BarsTest, LoadingAnimFillsStopsAndHides) {
    auto* anim = Get<seaside::LoadingAnim>("Canvas/Loading");
    EXPECT_EQ(seaside::LoadingAnim::Instance.Get(), anim);
    anim->Play();
    EXPECT_TRUE(anim->isPlaying);
    StepSeconds(1);
    EXPECT_NEAR(Fill(), 0.65f, 0.03f);  // from 0.3 towards 1 over 2 s
    anim->StandbyShowAD();
    EXPECT_TRUE(anim->isStandbyShowAD);
    anim->Stop();
    EXPECT_FALSE(anim->isPlaying);
    EXPECT_EQ(Find("Canvas/Bar2")->GetComponent<sea::CanvasGroup>()->Alpha(), 0);
    EXPECT_EQ(Find("Canvas/Loading/Percent")->GetComponent<sea::CanvasGroup>()->Alpha(), 0);

    int finished = 0;
    anim->finEvent.AddListener([&finished] { ++finished; });
    anim->Finish();
    EXPECT_EQ(finished, 1);
    auto* group = anim->GetNode().GetComponent<sea::CanvasGroup>();
    ASSERT_NE(group, nullptr);
    EXPECT_FALSE(group->BlocksRaycasts());
    StepSeconds(0.25);
    EXPECT_GT(group->Alpha(), 0);
    StepSeconds(0.3);
    EXPECT_EQ(group->Alpha(), 0);
    group->SetAlpha(1);
    anim->HideImmediately();
    EXPECT_EQ(group->Alpha(), 0);
}

// WaitView is found or created, and shows and hides its panel at once.
TEST_F(BarsTest, WaitViewShowsAndHidesAtOnce) {
    seaside::WaitView* w = seaside::WaitView::Instance();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->GetNode().Name(), "(singleton) WaitView");
    w->Show();
    auto* display = w->GetNode().GetComponent<seaside::ViewItemDisplay>();
    ASSERT_NE(display, nullptr);
    EXPECT_TRUE(display->isShowing());
    w->Hide();
    EXPECT_FALSE(display->isShowing());
    EXPECT_EQ(seaside::WaitView::Instance(), w);
}

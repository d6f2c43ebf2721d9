#include <string>

#include "AnimFixture.h"
#include "platform/core/Node.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/UiTweens.h"
#include "ui/UIAnimBase.h"
#include "ui/UIFadeAnim.h"

namespace animtest {
namespace {

using seaside::UIFadeAnim;

class FadeAnimTest : public AnimFixture {
  protected:
    float Alpha() { return N()->GetComponent<sea::CanvasGroup>()->Alpha(); }
};

TEST_F(FadeAnimTest, FadeAddsAGroupAndANewFadeReplacesTheOld) {
    ASSERT_TRUE(LoadNode(R"({"type": "UIFadeAnim"})"));
    Step();
    auto* f = Get<UIFadeAnim>("Canvas/N");
    ASSERT_EQ(N()->GetComponent<sea::CanvasGroup>(), nullptr);
    f->Fade(0.25f, 0.5f);
    StepSeconds(0.6);
    EXPECT_FLOAT_EQ(Alpha(), 0.25f);

    // Mid-fade, a new fade first completes the old one.
    f->Fade(1, 1);
    StepSeconds(0.3);
    f->Fade(0, 1);
    EXPECT_FLOAT_EQ(Alpha(), 1.0f);
    StepSeconds(1.1);
    EXPECT_FLOAT_EQ(Alpha(), 0.0f);

    // Someone else's fade of the group is dropped, not completed.
    auto* g = N()->GetComponent<sea::CanvasGroup>();
    sea::UiTweens::DoFade(*g, 0.5f, 5);
    StepSeconds(0.5);
    const float before = Alpha();
    f->Fade(0.8f, 0.2f);
    EXPECT_FLOAT_EQ(Alpha(), before);
    StepSeconds(6);
    EXPECT_FLOAT_EQ(Alpha(), 0.8f);
}

// Records the order of the base's calls.
class Probe : public seaside::UIAnimBase {
  public:
    std::string calls;
    void Init() override { calls += 'I'; }
    void Play() override { calls += 'P'; }
};

TEST_F(FadeAnimTest, AnimBaseInitsThenPlaysOnTheFirstFrameWhenAutoStart) {
    ASSERT_TRUE(LoadNode(""));
    for (bool autoStart : {true, false}) {
        auto* p = N()->AddComponent<Probe>();
        p->autoStart = autoStart;  // set right after adding still counts
        EXPECT_EQ(p->calls, "");
        Step(3);
        EXPECT_EQ(p->calls, autoStart ? "IP" : "I");
    }
}

}  // namespace
}  // namespace animtest

/*
 * Checks the animation components through their names instead of their C++ members: fields set
 * from scene JSON, methods found in the type registry, and calls made by method name. The first
 * test loads one node per component and reads typed fields back, the second walks a table of type
 * and method pairs, and the third drives a running pulse by name and watches the node's scale. A
 * renamed field or method shows up here even when the C++ callers still compile.
 */
#include <string>

#include "AnimFixture.h"
#include "platform/reflect/TypeRegistry.h"
#include "ui/UIFrameAnim.h"
#include "ui/UIJumpAnim.h"
#include "ui/UIMoveAnim.h"
#include "ui/UIPunchRotationAnim.h"
#include "ui/UIRotate.h"
#include "ui/UIScaleAnim.h"

namespace animtest {
namespace {

class AnimRegistrationTest : public AnimFixture {};

// Scene data sets every field by name; a misspelt name fails the load.
TEST_F(AnimRegistrationTest, SceneDataSetsEveryFieldByName) {
    ASSERT_TRUE(LoadCanvas(R"(
        {"name": "S", "components": [{"type": "UIScaleAnim", "scaleMin": [0.8, 0.8, 1], "scaleMax": [1.2, 1.2, 1],
            "durationMin": 0.5, "durationMax": 1.5, "ease": "OutBack", "autoStart": false, "StopWhenTouch": true,
            "isPlaying": false}]},
        {"name": "M", "components": [{"type": "UIMoveAnim", "OffsetY": 12, "startY": 0, "endY": 0, "OffsetX": 3,
            "startX": 0, "endX": 0, "timeMin": 1, "timeMax": 2, "StartTop": false, "StartLeft": false}]},
        {"name": "F", "children": [{"name": "A"}], "components": [{"type": "UIFrameAnim", "imgs": ["Canvas/F/A"],
            "autoStart": false, "time": 0.2, "index": 0, "fadeTime": 0.05, "lastPlayTime": 0, "isPlaying": false,
            "isPlaying1Time": false}]},
        {"name": "R", "components": [{"type": "UIRotate", "m_duration": 0.2, "offsetZ": 15, "AutoStart": false}]},
        {"name": "P", "components": [{"type": "UIPunchRotationAnim", "autoStart": false}]},
        {"name": "J", "components": [{"type": "UIJumpAnim", "durationMin": 0.4, "durationMax": 0.6,
            "autoStart": false}]},
        {"name": "B", "components": [{"type": "UIAnimBase", "autoStart": false}, {"type": "UIFadeAnim"}]},
        {"name": "Q", "components": [{"type": "UIInteractiveManager", "AutoPlayFirst": false}],
         "children": [{"name": "Back", "components": [{"type": "UIPosReset"}]}]})"));
    auto* s = Get<seaside::UIScaleAnim>("Canvas/S");
    // Exact comparison works here because the JSON number and the literal round to the same float.
    EXPECT_EQ(s->scaleMax.x, 1.2f);
    EXPECT_EQ(s->durationMin, 0.5f);
    // The ease arrives as text in the JSON and must come out as the enum value.
    EXPECT_EQ(s->ease.value, sea::Ease::OutBack);
    EXPECT_FALSE(s->autoStart);
    EXPECT_TRUE(s->StopWhenTouch);
    // StartLeft is true unless the data says otherwise, so reading false shows that the field was
    // really written.
    EXPECT_FALSE(Get<seaside::UIMoveAnim>("Canvas/M")->StartLeft);
    // The path string in the JSON must resolve to the live node, here a child of the component's
    // own node.
    EXPECT_EQ(Get<seaside::UIFrameAnim>("Canvas/F")->imgs.at(0).Get(), Find("Canvas/F/A"));
    EXPECT_EQ(Get<seaside::UIRotate>("Canvas/R")->offsetZ, 15.0f);
    EXPECT_EQ(Get<seaside::UIJumpAnim>("Canvas/J")->durationMax, 0.6f);

    // Stays put with every auto start off.
    StepSeconds(1);
    // S and R are the nodes checked; both were loaded with their auto start off, so a second of
    // frames must leave scale 1 and angle 0.
    EXPECT_EQ(Find("Canvas/S")->LocalScale().x, 1.0f);
    EXPECT_EQ(Find("Canvas/R")->LocalEuler().z, 0.0f);
}

TEST_F(AnimRegistrationTest, OperationsAreCallableByName) {
    // Spelling and case matter: each pair is looked up exactly as written. A method renamed in its
    // registration needs its row changed too.
    const std::pair<const char*, const char*> ops[] = {
        {"UIScaleAnim", "Play"},      {"UIScaleAnim", "Stop"},         {"UIScaleAnim", "ToMax"},
        {"UIScaleAnim", "ToMin"},     {"UIMoveAnim", "Play"},          {"UIMoveAnim", "Stop"},
        {"UIMoveAnim", "FlowTop"},    {"UIMoveAnim", "FlowDown"},      {"UIMoveAnim", "FlowLeft"},
        {"UIMoveAnim", "FlowRight"},  {"UIFrameAnim", "Play"},         {"UIFrameAnim", "Play1Time"},
        {"UIFrameAnim", "Stop"},      {"UIFrameAnim", "ShowNext"},     {"UIFrameAnim", "ShowLast"},
        {"UIFrameAnim", "EditorInit"}, {"UIRotate", "PlayAnim"},       {"UIRotate", "SetSpeedAndRestart"},
        {"UIRotate", "Stop"},         {"UIPunchRotationAnim", "Punch"}, {"UIPunchRotationAnim", "Stop"},
        {"UIJumpAnim", "Play"},       {"UIJumpAnim", "Stop"},          {"UIAnimBase", "Init"},
        {"UIAnimBase", "Play"},       {"UIFadeAnim", "Init"},          {"UIPosReset", "SetEnable"},
        {"UIPosReset", "NextStep"},
    };
    auto& r = sea::TypeRegistry::Instance();
    for (const auto& [type, method] : ops) {
        const sea::TypeInfo* t = r.Find(type);
        // This one is fatal because the next line dereferences t; a missing method only fails its
        // own row, so the rest of the table is still checked.
        ASSERT_NE(t, nullptr) << type;
        EXPECT_NE(t->FindMethod(method), nullptr) << type << "." << method;
    }
}

TEST_F(AnimRegistrationTest, AMessageStopsThePulse) {
    ASSERT_TRUE(LoadNode(R"({"type": "UIScaleAnim"})"));
    StepSeconds(0.5);
    auto* s = Get<seaside::UIScaleAnim>("Canvas/N");
    // Stop arrives half a second in, during the first leg. The node then eases back to rest over
    // one leg time, 1 s by default, so the 2 s that follow cover it.
    EXPECT_EQ(sea::CallMethod(*s, "Stop"), sea::CallResult::Ok);
    StepSeconds(2);
    EXPECT_EQ(N()->LocalScale().x, 1.0f);
    // The argument false asks for a single leg, so the scale stays at the bound instead of pulsing
    // on.
    EXPECT_EQ(sea::CallMethod(*s, "ToMin", sea::Arg{false}), sea::CallResult::Ok);
    StepSeconds(2);
    // No bounds were given in the scene data, so 0.9 is the component's own default scaleMin.
    EXPECT_FLOAT_EQ(N()->LocalScale().x, 0.9f);
}

}  // namespace
}  // namespace animtest

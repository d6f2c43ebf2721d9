/*
 * Plays the two black transitions between a pair of canvases and checks their state at chosen
 * moments of game time. The fixture loads one scene holding both transitions, wired to the same
 * canvases, and a component that logs the messages they send. Each test starts a transition, steps
 * some tenths of a second and compares the overlay's alpha, the canvases' state and the log.
 * Banner calls are read from a recording plugin behind the ad manager. The times add up over a
 * test, so a changed step shifts each later check.
 */
#include <gtest/gtest.h>

#include "ShellTestContent.h"
#include "platform/core/Engine.h"
#include "platform/fx/ParticleSystem.h"
#include "platform/reflect/TypeRegistry.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "ads/MyADManager.h"
#include "helpers/AdTestSupport.h"
#include "helpers/RecordingPlugin.h"
#include "shell/BlackScreenTransition.h"
#include "shell/BlackViewTransition.h"

using namespace shelltest;

namespace {

// Receives the transitions' messages and notes them, with the game time, in a shared log.
class MessageLog : public sea::Component {
  public:
    // Static, so tests can read it without finding the component; it outlives the scene, which is
    // why SetUp clears it.
    static inline std::vector<std::string> log;
    void Before() { log.push_back("before"); }
    void After() { log.push_back("after"); }
    void Done() { log.push_back("done"); }
};

class TransitionsTest : public ShellFixture {
  protected:
    void SetUp() override {
        ShellFixture::SetUp();
        MessageLog::log.clear();
        // The scene below names this type and the transitions call its methods by name, so it has
        // to be registered before the scene is loaded.
        sea::TypeRegistry::Instance()
            .Add<MessageLog, sea::Component>("ShellMessageLog")
            .Method("Before", &MessageLog::Before)
            .Method("After", &MessageLog::After)
            .Method("Done", &MessageLog::Done);
        // Put in place before the ad manager is added, so that the manager's plugin calls are
        // recorded from the start.
        plugin_ = &seatest::RecordingPlugin::Use();
        // A Tencent build: no start-up of its own, every banner request granted.
        ASSERT_NE(seatest::AddAdManager(*this, [](seaside::MyADManager& a) { a.aDType = seaside::ADType::Tencent; }),
                  nullptr);
        // Both transitions lead from CanvasA to CanvasB. CanvasB starts inactive, so finding it on
        // later shows that the switch took place.
        ASSERT_TRUE(LoadSceneJson(R"({"nodes": [
            {"name": "CanvasA", "components": [{"type": "Canvas"}],
             "children": [{"name": "Sparkles", "components": [{"type": "ParticleSystem"}]}]},
            {"name": "CanvasB", "active": false, "components": [{"type": "Canvas"}]},
            {"name": "Log", "components": [{"type": "ShellMessageLog"}]},
            {"name": "View", "components": [{"type": "BlackViewTransition", "canvasOld": "CanvasA",
              "canvasNew": "CanvasB", "beforeOpenMsg": {"TargetGO": "Log", "MessageName": "Before"},
              "afterOpenMsg": {"TargetGO": "Log", "MessageName": "After"}}]},
            {"name": "Screen", "components": [{"type": "BlackScreenTransition", "canvasOld": "CanvasA",
              "canvasNew": "CanvasB", "finishMessage": {"TargetGO": "Log", "MessageName": "Done"}}]}
        ]})",
                                  "Canvases"));
    }
    sea::Node* Overlay(const std::string& canvas) { return Find(canvas + "/blackGO"); }
    float OverlayAlpha(const std::string& canvas) {
        sea::Node* n = Overlay(canvas);
        // -1 means there is no overlay, which keeps it apart from an overlay that is there but
        // fully clear at 0.
        return n ? n->GetComponent<sea::CanvasGroup>()->Alpha() : -1;
    }
    /// Whether the canvas is on: active, opaque and catching the pointer.
    bool On(const std::string& canvas) {
        sea::Node* n = Find(canvas);
        auto* g = n->GetComponent<sea::CanvasGroup>();
        return n->ActiveSelf() && g && g->Alpha() == 1 && g->BlocksRaycasts();
    }
    bool Off(const std::string& canvas) {
        sea::Node* n = Find(canvas);
        auto* g = n->GetComponent<sea::CanvasGroup>();
        // Not simply the opposite of On: a canvas without a CanvasGroup, or one that is half
        // faded, is neither on nor off.
        return !n->ActiveSelf() && g && g->Alpha() == 0 && !g->BlocksRaycasts();
    }
    /// The banner calls the ad manager made: "hideBanner", "showBanner".
    std::vector<std::string> BannerCalls() const {
        // Other plugin calls are dropped, so the tests can compare the whole list and still notice
        // a repeated or misplaced banner call.
        std::vector<std::string> out;
        for (const auto& c : plugin_->Calls()) {
            if (c.method == "HideBanner") out.push_back("hideBanner");
            if (c.method == "ShowBanner") out.push_back("showBanner");
        }
        return out;
    }
    seatest::RecordingPlugin* plugin_ = nullptr;
};

}  // namespace

// One second in all: black in, the switch with the before-message at 0.5 s, black out, the
// after-message and the banner back at 1 s, and the overlay gone.
TEST_F(TransitionsTest, BlackViewSwitchesCanvasesAtTheMiddleOfTheFlash) {
    auto* t = Get<seaside::BlackViewTransition>("View");
    auto* sparkles = Get<sea::ParticleSystem>("CanvasA/Sparkles");
    // Started by hand so that the later IsPlaying check shows the switch stopping it.
    sparkles->Play();
    bool centre = false, fin = false;
    t->Play([&centre] { centre = true; }, [&fin] { fin = true; });
    // No frame has run since Play: the overlay and the banner call must come from Play itself.
    ASSERT_NE(Overlay("CanvasA"), nullptr);
    EXPECT_EQ(OverlayAlpha("CanvasA"), 0);
    EXPECT_EQ(BannerCalls(), (std::vector<std::string>{"hideBanner"}));

    // 0.3 s into a 0.5 s fade, an even fade would stand at 0.6; the bound of 0.3 leaves room for
    // easing and frame rounding.
    StepSeconds(0.3);
    EXPECT_GT(OverlayAlpha("CanvasA"), 0.3f);
    EXPECT_TRUE(MessageLog::log.empty());
    EXPECT_FALSE(centre);

    // Now at 0.6 s, just past the middle: the centre callback has run and the final one has not.
    StepSeconds(0.3);
    EXPECT_EQ(MessageLog::log, (std::vector<std::string>{"before"}));
    EXPECT_TRUE(Off("CanvasA"));
    EXPECT_TRUE(On("CanvasB"));
    EXPECT_FALSE(sparkles->IsPlaying());
    EXPECT_TRUE(centre);
    EXPECT_FALSE(fin);

    // Now at 1.1 s, past the end of the one-second flash.
    StepSeconds(0.5);
    EXPECT_EQ(MessageLog::log, (std::vector<std::string>{"before", "after"}));
    EXPECT_EQ(BannerCalls(), (std::vector<std::string>{"hideBanner", "showBanner"}));
    EXPECT_TRUE(fin);
    // The overlay gets two more frames to leave the tree after the end.
    Step(2);
    EXPECT_EQ(Overlay("CanvasA"), nullptr);
}

// The old canvas goes black in 0.5 s, the canvases switch under a second overlay that clears in
// 0.5 s, then finishMessage; both overlays are gone half a second after their fades.
TEST_F(TransitionsTest, BlackScreenFadesOutSwitchesAndFadesIn) {
    Get<seaside::BlackScreenTransition>("Screen")->Play();
    EXPECT_EQ(OverlayAlpha("CanvasA"), 0);
    StepSeconds(0.3);
    EXPECT_GT(OverlayAlpha("CanvasA"), 0.3f);
    EXPECT_TRUE(Find("CanvasA")->ActiveSelf());

    // Now at 0.6 s: the second overlay is about 0.1 s into its 0.5 s fade, near 0.8 if even, hence
    // the bounds of 0.5 and 1.
    StepSeconds(0.3);
    EXPECT_TRUE(Off("CanvasA"));
    EXPECT_TRUE(On("CanvasB"));
    const float newAlpha = OverlayAlpha("CanvasB");
    EXPECT_GT(newAlpha, 0.5f);
    EXPECT_LT(newAlpha, 1.0f);
    EXPECT_TRUE(MessageLog::log.empty());

    StepSeconds(0.5);
    EXPECT_EQ(MessageLog::log, (std::vector<std::string>{"done"}));
    // Now at 1.7 s. The second fade ends at about 1 s and its overlay stays about half a second
    // longer, so both should be gone.
    StepSeconds(0.6);
    EXPECT_EQ(Overlay("CanvasA"), nullptr);
    EXPECT_EQ(Overlay("CanvasB"), nullptr);
    // Calling Step3 directly sends the finish message again, even with both overlays gone.
    Get<seaside::BlackScreenTransition>("Screen")->Step3();
    EXPECT_EQ(MessageLog::log, (std::vector<std::string>{"done", "done"}));
}

// Instance finds the scene's transition, else makes one node "BlackView"; Clear forgets the wiring.
TEST_F(TransitionsTest, BlackViewInstanceFindsOrCreatesAndClearForgets) {
    auto* inScene = Get<seaside::BlackViewTransition>("View");
    EXPECT_EQ(seaside::BlackViewTransition::Instance(), inScene);
    inScene->Clear();
    EXPECT_FALSE(inScene->canvasOld.IsSet());
    EXPECT_FALSE(inScene->beforeOpenMsg.TargetGO.IsSet());
    // Clear puts the message name back to "Play" rather than to an empty string.
    EXPECT_EQ(inScene->beforeOpenMsg.MessageName, "Play");

    // This scene has no transition, so the lookup has to create one, and the next Instance call
    // must return that same object.
    ASSERT_TRUE(LoadSceneJson(R"({"nodes": [{"name": "Empty"}]})", "Empty"));
    seaside::BlackViewTransition* made = seaside::BlackViewTransition::GetActiveBlackView();
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->GetNode().Name(), "BlackView");
    EXPECT_EQ(seaside::BlackViewTransition::Instance(), made);
}

#include <gtest/gtest.h>

#include "ShellTestContent.h"
#include "core/DeferredCall.h"
#include "platform/core/Engine.h"
#include "platform/host/EngineHost.h"
#include "platform/reflect/TypeRegistry.h"
#include "platform/scene/Instantiate.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Screen.h"
#include "ads/MyADManager.h"
#include "helpers/AdTestSupport.h"
#include "helpers/RecordingPlugin.h"
#include "shell/MySceneLoader.h"
#include "shell/ScreenFadeControl.h"

using namespace shelltest;
using seaside::ADType;
using seaside::MyADManager;
using seaside::MySceneLoader;

namespace {

/// What the ad manager did at the loads, from its plugin calls and log: "start" (the banner hidden
/// at a load start), "end(<scene>)" (reported at a load end), "review", "isNativeReady".
std::vector<std::string> AdHooks(const seatest::RecordingPlugin& plugin) {
    std::vector<std::string> out;
    for (const auto& c : plugin.Calls()) {
        if (c.method == "HideBanner") out.push_back("start");
        if (c.method == "addFirebaseInfo") out.push_back("end(" + c.Arg().substr(c.Arg().find(':') + 1) + ")");
        if (c.method == "showReview") out.push_back("review");
        if (c.method == "IsNativeReady") out.push_back("isNativeReady");
    }
    return out;
}

class MySceneLoaderTest : public ShellFixture {
  protected:
    /// Puts an ad manager into the start scene for the rest of the test, with a recording plugin.
    MyADManager* UseAd(const std::function<void(MyADManager&)>& configure = {}) {
        plugin_ = &seatest::RecordingPlugin::Use();
        return seatest::AddAdManager(*this, configure);
    }
    seatest::RecordingPlugin* plugin_ = nullptr;
    MySceneLoader* L() { return MySceneLoader::Instance(); }
    double RealNow() { return GetEngine().Time().RealTime(); }
    std::string Active() { return Host().Scenes().ActiveSceneName(); }
    bool Shows(const sea::Ref<sea::Node>& n) { return n && n->ActiveSelf(); }
    sea::Color FadeColorNow() { return L()->FadeImage->GetColor(); }
    bool WaitLoaded() {
        return StepUntil(*this, [this] { return !L()->Loading; });
    }
    FakeNativeView* AddNativeView(bool finishAtOnce) {
        auto* v = L()->yuanSheng->AddComponent<FakeNativeView>();
        v->finishAtOnce = finishAtOnce;
        return v;
    }
};

}  // namespace

// A generic load without an ad manager, under several time scales: the fades and the minimum
// time run in real time, the loading scene comes between the two, the target stays held until
// the screen is covered again, and the fade back starts 1.5 s or more after the load began.
TEST_F(MySceneLoaderTest, GenericLoadHoldsTheLoadingScreenForItsMinimumInRealTime) {
    for (float timeScale : {1.0f, 0.0f, 3.0f}) {
        SCOPED_TRACE(timeScale);
        ASSERT_TRUE(LoadScene("Start"));
        ClearTrace();
        GetEngine().Time().SetTimeScale(timeScale);
        MySceneLoader::LoadScene("Level2");
        MySceneLoader* l = L();
        ASSERT_NE(l, nullptr);
        EXPECT_TRUE(l->Loading);
        EXPECT_TRUE(Shows(l->tongYong));
        EXPECT_FALSE(Shows(l->yuanSheng));
        EXPECT_FLOAT_EQ(l->MinimumLoadingScreenSeconds, 1.5f);
        const auto before = l->SceneLoadingOperation;

        double asyncStart = -1, fadeBack = -1;
        float alphaAtActivation = -1;
        ASSERT_TRUE(StepUntil(*this, [&] {
            if (asyncStart < 0 && l->SceneLoadingOperation != before) asyncStart = RealNow();
            if (asyncStart >= 0 && fadeBack < 0 && l->FadingOut) fadeBack = RealNow();
            if (alphaAtActivation < 0 && Active() == "Level2") alphaAtActivation = FadeColorNow().a;
            return !l->Loading;
        }));
        EXPECT_GE(fadeBack - asyncStart, 1.5 - 1e-6);
        EXPECT_FLOAT_EQ(alphaAtActivation, 1.0f) << "the target showed before the screen was covered";
        EXPECT_EQ(ActivatedScenes(*this), (std::vector<std::string>{"Loading", "Level2"}));
        EXPECT_FLOAT_EQ(l->Progress, 1.0f);
        // The fade back ends with the fader switched off.
        ASSERT_TRUE(StepUntil(*this, [&] { return !l->FadingIn; }));
        EXPECT_FALSE(l->FadeImage->GetNode().ActiveSelf());
        EXPECT_EQ(FadeColorNow(), sea::Color::Clear());
    }
    GetEngine().Time().SetTimeScale(1);
}

// A request during a load starts nothing, but its deferred-call cancellation and its screen
// choice still run, and the running load then uses the new minimum time.
TEST_F(MySceneLoaderTest, ARequestDuringALoadIsIgnoredButItsChoiceRuns) {
    ASSERT_NE(UseAd(), nullptr);  // a Google build
    MySceneLoader::LoadScene("Level2");
    MySceneLoader* l = L();
    FakeNativeView* view = AddNativeView(false);
    EXPECT_TRUE(Shows(l->tongYong));
    Step(5);

    bool deferredRan = false;
    seaside::DeferredCall::Run(0.1f, [&deferredRan] { deferredRan = true; });
    MySceneLoader::LoadScene("Map");
    EXPECT_TRUE(Shows(l->yuanSheng));
    EXPECT_FALSE(Shows(l->tongYong));
    EXPECT_FLOAT_EQ(l->MinimumLoadingScreenSeconds, 999.0f);
    EXPECT_EQ(view->plays, 1);

    // Held by the native-ad screen well past the generic minimum ...
    StepSeconds(6);
    EXPECT_TRUE(l->Loading);
    EXPECT_EQ(Active(), "Loading");
    // ... until its view ends.
    view->Finish();
    ASSERT_TRUE(WaitLoaded());
    EXPECT_EQ(Active(), "Level2");
    EXPECT_FALSE(deferredRan);
    EXPECT_EQ(AdHooks(*plugin_), (std::vector<std::string>{"start", "end(Level2)"}));
}

// Fades started while the opposite fade runs take the reciprocal of its time and end on the
// next tick; started from rest they begin at 0 from their start colour.
TEST_F(MySceneLoaderTest, AFadeStartedDuringTheOppositeFadeTakesTheReciprocalTime) {
    MySceneLoader* l = L();
    ASSERT_NE(l, nullptr);
    Step(2);
    struct Case {
        const char* name;
        bool fadingIn, fadingOut;
        float time;
        bool beginIn;  // else BeginFadeOut
        float expectedTime;
        bool runningAfterOneTick;
        sea::Color colourAfterOneTick;  // checked when the fade has ended
        bool faderOnAfter;
    };
    const sea::Color black{0, 0, 0, 1};
    const Case cases[] = {
        {"fade-in during a fade-out at 0.25", false, true, 0.25f, true, 4.0f, false, sea::Color::Clear(),
         false},
        {"fade-out during a fade-in at 0.5", true, false, 0.5f, false, 2.0f, false, black, true},
        {"fade-in from rest", false, false, 0.6f, true, 0.0f, true, {}, true},
        {"fade-out during a fade-in at 0", true, false, 0.0f, false, 0.0f, true, {}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        l->FadingIn = c.fadingIn;
        l->FadingOut = c.fadingOut;
        l->FadeTime = c.time;
        c.beginIn ? l->BeginFadeIn() : l->BeginFadeOut();
        EXPECT_FLOAT_EQ(l->FadeTime, c.expectedTime);
        if (c.expectedTime == 0) {
            EXPECT_EQ(FadeColorNow(), c.beginIn ? black : sea::Color::Clear());
        }
        Step();
        EXPECT_EQ(c.beginIn ? l->FadingIn : l->FadingOut, c.runningAfterOneTick);
        if (!c.runningAfterOneTick) {
            EXPECT_EQ(FadeColorNow(), c.colourAfterOneTick);
        }
        EXPECT_EQ(l->FadeImage->GetNode().ActiveSelf(), c.faderOnAfter);
    }
}

// Only loads by build index raise loadStartEvent (and report an empty name to the ad manager);
// a second request during the load raises nothing. An Oppo manager that asks for an interstitial
// at the start of a load of "Level3" shows which name it was told.
TEST_F(MySceneLoaderTest, LoadStartEventIsRaisedForLoadsByIndexOnly) {
    struct Case {
        const char* name;
        std::function<void()> load;
        int events;
        bool toldTheName;
        std::string target;
    };
    const int level3 = Host().Scenes().BuildIndexOf("Level3");
    const Case cases[] = {
        {"by name", [] { MySceneLoader::LoadScene("Level3"); }, 0, true, "Level3"},
        {"by index", [level3] { MySceneLoader::LoadScene(level3); }, 1, false, "Level3"},
        {"restart", [] { MySceneLoader::ReStart(); }, 1, false, "Map"},
        {"by index twice",
         [level3] {
             MySceneLoader::LoadScene(level3);
             MySceneLoader::LoadScene(level3);
         },
         1, false, "Level3"},
    };
    ASSERT_NE(UseAd([](MyADManager& a) {
                  a.aDType = ADType::Oppo;
                  a.sceneNameList_Inter_oppo = {"level3"};
              }),
              nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(LoadScene("Map"));
        Logs().Clear();
        plugin_->ClearCalls();
        int events = 0;
        const int id = L()->loadStartEvent.AddListener([&events] { ++events; });
        c.load();
        ASSERT_TRUE(WaitLoaded());
        L()->loadStartEvent.RemoveListener(id);
        EXPECT_EQ(events, c.events);
        EXPECT_EQ(plugin_->Count("HideBanner"), 1);  // one load start reached the manager
        EXPECT_EQ(Logs().Contains("谷歌广告"), c.toldTheName);
        EXPECT_EQ(Active(), c.target);
    }
}

// The loading-screen choice by channel, lists and flags; each step asks for one scene while the
// first load still runs, so every later choice is one made during a load.
TEST(MySceneLoaderChoice, PicksTheScreenByChannelListsAndFlags) {
    struct Step {
        std::string scene;
        const char* screen;  // "tongYong" or "yuanSheng"
    };
    struct Case {
        const char* name;
        std::function<void(MyADManager&)> setup;
        std::vector<Step> steps;
        std::vector<std::string> calls;  // what the ad manager did after the load start
        bool skipFirstAfter;
    };
    const Case cases[] = {
        {"Google, a native-ad scene (names compared in lower case)",
         [](MyADManager&) {},
         {{"Map", "yuanSheng"}},
         {},
         false},
        {"Google, another scene", [](MyADManager&) {}, {{"Level2", "tongYong"}}, {}, false},
        {"Google, a review scene",
         [](MyADManager& a) { a.theNamesShowReview = {"level2"}; },
         {{"Level2", "tongYong"}},
         {"review"},
         false},
        {"Google, every ad hidden",
         [](MyADManager& a) { a.IsHideAllAD = true; },
         {{"Map", "tongYong"}},
         {},
         false},
        {"HonorHaiWai, no native ad ready",
         [](MyADManager& a) { a.aDType = ADType::HonorHaiWai; },
         {{"Map", "tongYong"}},
         {"isNativeReady"},
         false},
        {"HonorHaiWai, a native ad ready",
         [](MyADManager& a) {
             a.aDType = ADType::HonorHaiWai;
             a.isNativeADReady = true;
         },
         {{"Map", "yuanSheng"}},
         {},
         false},
        {"Honor, the first native-ad screen skipped",
         [](MyADManager& a) {
             a.aDType = ADType::Honor;
             a.isSkipFirstNativeAD = true;
         },
         {{"Map", "tongYong"}, {"Map", "yuanSheng"}, {"Map", "yuanSheng"}},
         {},
         false},
        {"Honor, every native-ad screen skipped",
         [](MyADManager& a) {
             a.aDType = ADType::Honor;
             a.isSkipAllNativeAD = true;
             a.isSkipFirstNativeAD = true;
         },
         {{"Map", "tongYong"}, {"Map", "tongYong"}},
         {},
         true},
        {"Honor ignores the review list",
         [](MyADManager& a) {
             a.aDType = ADType::Honor;
             a.theNamesShowReview = {"level2"};
         },
         {{"Level2", "tongYong"}},
         {},
         false},
        {"Vivo shows no native ads",
         [](MyADManager& a) { a.aDType = ADType::Vivo; },
         {{"Map", "tongYong"}},
         {},
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        seatest::HeadlessRun run;
        PrepareShell(run);
        seatest::RecordingPlugin& plugin = seatest::RecordingPlugin::Use();
        MyADManager* ad = seatest::AddAdManager(run, c.setup);
        ASSERT_NE(ad, nullptr);
        for (const Step& s : c.steps) {
            SCOPED_TRACE(s.scene);
            MySceneLoader::LoadScene(s.scene);
            MySceneLoader* l = MySceneLoader::Instance();
            ASSERT_NE(l, nullptr);
            const bool native = std::string(s.screen) == "yuanSheng";
            EXPECT_EQ(l->yuanSheng->ActiveSelf(), native);
            EXPECT_EQ(l->tongYong->ActiveSelf(), !native);
            EXPECT_FLOAT_EQ(l->MinimumLoadingScreenSeconds, native ? 999.0f : 1.5f);
            run.Step();
        }
        const std::vector<std::string> hooks = AdHooks(plugin);
        ASSERT_FALSE(hooks.empty());
        std::vector<std::string> after(hooks.begin() + 1, hooks.end());
        EXPECT_EQ(hooks.front(), "start");
        EXPECT_EQ(after, c.calls);
        EXPECT_EQ(ad->isSkipFirstNativeAD, c.skipFirstAfter);
        ResetShellState();
    }
}

// Oppo: only a return from a level to the map shows the native-ad screen; a map load that follows
// the start scene or the map itself never does. Every load runs to its end.
TEST_F(MySceneLoaderTest, OppoShowsTheNativeScreenOnlyWhenALevelReturnsToTheMap) {
    ASSERT_NE(UseAd([](MyADManager& a) {
                  a.aDType = ADType::Oppo;
                  a.theNamesShowNativeAD.clear();
                  a.theNamesShowReview.clear();
              }),
              nullptr);
    AddNativeView(true);
    struct Load {
        const char* scene;
        bool native;
    };
    const Load loads[] = {{"Map", false},   {"Level2", false}, {"Map", true},     {"Map", false},
                          {"Start", false}, {"Map", false},    {"Level3", false}, {"Map", true}};
    for (const Load& load : loads) {
        SCOPED_TRACE(load.scene);
        MySceneLoader::LoadScene(load.scene);
        EXPECT_EQ(L()->yuanSheng->ActiveSelf(), load.native);
        EXPECT_EQ(L()->tongYong->ActiveSelf(), !load.native);
        ASSERT_TRUE(WaitLoaded());
        EXPECT_EQ(Active(), load.scene);
        EXPECT_EQ(MySceneLoader::lastSceneName, load.scene);
    }
}

TEST(MySceneLoaderTemplate, PortraitUnlessWiderThanHigh) {
    struct Case {
        int w, h;
        const char* path;
        const char* root;
    };
    const Case cases[] = {{1280, 720, "MySceneLoader_横屏", "Landscape(Clone)"},
                          {720, 1280, "MySceneLoader_竖屏", "Portrait(Clone)"},
                          {720, 720, "MySceneLoader_竖屏", "Portrait(Clone)"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        EXPECT_STREQ(MySceneLoader::TemplateFor(c.w, c.h), c.path);
        seatest::HeadlessOptions o;
        o.width = c.w;
        o.height = c.h;
        seatest::HeadlessRun run(o);
        PrepareShell(run);
        MySceneLoader* l = MySceneLoader::Instance();
        ASSERT_NE(l, nullptr);
        EXPECT_EQ(l->GetNode().Name(), c.root);
        // It lives above the scenes.
        EXPECT_EQ(l->GetNode().GetScene(), &run.GetEngine().PersistentScene());
        ResetShellState();
    }
}

// Without a template no loader exists and LoadScene changes nothing; a newer loader replaces the
// older one; configuration errors are logged with their texts.
TEST_F(MySceneLoaderTest, MissingTemplatesNewerLoadersAndConfigurationErrors) {
    std::filesystem::remove(ContentRoot() / "templates" / "MySceneLoader_横屏.json");
    Host().Scenes().Loader().ClearCache();
    EXPECT_EQ(MySceneLoader::Instance(), nullptr);
    MySceneLoader::LoadScene("Map");
    Step(10);
    EXPECT_EQ(Active(), "Start");

    WriteContent("templates/Second.json", LoaderTemplate("Second"));
    WriteContent("templates/NoFade.json",
                 R"({"nodes": [{"name": "NoFade", "components": [{"type": "MySceneLoader"}]}]})");
    WriteContent("templates/VrNoMaterial.json",
                 R"({"nodes": [{"name": "Vr", "components": [{"type": "MySceneLoader", "VRMode": true}]}]})");
    sea::Node* first = sea::InstantiateTemplate("Second", nullptr);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(MySceneLoader::Instance(), first->GetComponent<MySceneLoader>());
    sea::Ref<sea::Node> older(first);
    Logs().Clear();
    sea::Node* second = sea::InstantiateTemplate("NoFade", nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(MySceneLoader::Instance(), second->GetComponent<MySceneLoader>());
    EXPECT_TRUE(Logs().Contains("Fade Image is required!"));
    Step();
    EXPECT_FALSE(older) << "the older loader's node was not destroyed";
    ASSERT_NE(sea::InstantiateTemplate("VrNoMaterial", nullptr), nullptr);
    EXPECT_TRUE(Logs().Contains("Fade Material is required for VR Support!"));
}

// A load asked for a scene that is not in the build list starts nothing and leaves the screen.
TEST_F(MySceneLoaderTest, AnUnknownSceneStartsNoLoad) {
    MySceneLoader::LoadScene("Nowhere");
    EXPECT_FALSE(L()->Loading);
    EXPECT_TRUE(
        Logs().Contains("MySceneLoader: the scene 'Nowhere' is not in the build list; nothing is loaded"));
    MySceneLoader::LoadScene("Map");
    ASSERT_TRUE(WaitLoaded());
    EXPECT_EQ(Active(), "Map");
}

// GoScript loads its scene through the loader (generic screen, loading scene between).
TEST_F(MySceneLoaderTest, GoScriptLoadsItsSceneThroughTheLoader) {
    ASSERT_TRUE(LoadExtraScene(
        *this, "WithGo",
        R"({"nodes": [{"name": "Go", "components": [{"type": "GoScript", "ToScene": "Level3"}]}]})"));
    ClearTrace();
    EXPECT_EQ(sea::SendMessage(*Find("Go"), "GoToNextScene"), 1);
    EXPECT_TRUE(Shows(L()->tongYong));
    ASSERT_TRUE(WaitLoaded());
    EXPECT_EQ(ActivatedScenes(*this), (std::vector<std::string>{"Loading", "Level3"}));
}

// In VR mode the fade is drawn by a fade on every camera: the loader adds them with its material,
// colours the material and switches them off when the fade back has ended.
TEST_F(MySceneLoaderTest, VrModeFadesThroughEveryCamera) {
    WriteContent("templates/MySceneLoader_横屏.json",
                 LoaderTemplate("Landscape", R"("VRMode": true, "FadeMaterial": {"color": [0, 0, 0, 0]})"));
    Host().Scenes().Loader().ClearCache();
    ASSERT_TRUE(
        LoadExtraScene(*this, "Vr", R"({"nodes": [{"name": "Eye", "components": [{"type": "Camera"}]}]})"));
    MySceneLoader::LoadScene("Level2");
    auto* fade = Find("Eye")->GetComponent<seaside::ScreenFadeControl>();
    ASSERT_NE(fade, nullptr);
    EXPECT_EQ(fade->fadeMaterial, L()->FadeMaterial);
    EXPECT_TRUE(fade->Enabled());
    ASSERT_TRUE(StepUntil(*this, [this] { return !L()->FadingOut; }));
    EXPECT_EQ(L()->FadeMaterial->color, L()->FadeColor);
    ASSERT_TRUE(WaitLoaded());
    EXPECT_EQ(Active(), "Level2");
}

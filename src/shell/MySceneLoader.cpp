/*
 * Runs a scene change from the request to the uncovered new scene. The static entry points find or
 * build the persistent loader; a load by name first goes through the ad rules, which pick a
 * loading screen and its minimum time. InnerLoad then runs as a routine that starts fades and
 * waits on FadingIn and FadingOut, while OnTick advances those fades, so the loader's node must
 * stay active for a load to progress. Loading guards against a second routine.
 * MinimumLoadingScreenSeconds is shared state: the native-ad view's callback lowers it to release
 * a waiting load.
 */
#include "shell/MySceneLoader.h"

#include <algorithm>
#include <cctype>

#include "core/DeferredCall.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Node.h"
#include "platform/reflect/TypeRegistry.h"
#include "platform/scene/Instantiate.h"
#include "platform/scene/SceneManager.h"
#include "platform/ui/Camera.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Screen.h"
#include "ads/MyADManager.h"
#include "shell/NativeLoadingView.h"
#include "shell/ScreenFadeControl.h"

namespace seaside {

namespace {

constexpr float kGenericScreenSeconds = 1.5f;
// Acts as a hold rather than a duration: the end callback passed to the view in ShowYuanSheng sets
// the minimum to 0, and without that call the screen stays for the whole time.
constexpr float kNativeScreenSeconds = 999;

// An unset node is skipped, so a loader may be configured without some of its screens.
void SetActiveSafe(const sea::Ref<sea::Node>& node, bool active) {
    if (sea::Node* n = node.Get()) n->SetActive(active);
}

// ASCII lower case; other bytes (UTF-8 names such as "地图") stay as they are.
std::string Lower(std::string s) {
    // Only the bytes A to Z change, so "Map_01" gives "map_01" whatever the locale, and multi-byte
    // characters cannot be damaged.
    for (char& c : s)
        if (c >= 'A' && c <= 'Z') c = char(c - 'A' + 'a');
    return s;
}

// The comparison is exact. LoadScene passes a lowered name, so a list entry containing an ASCII
// capital never matches.
bool Contains(const std::vector<std::string>& list, const std::string& name) {
    return std::find(list.begin(), list.end(), name) != list.end();
}

}  // namespace

// Load is overloaded, so each registration casts to the wanted signature, and the index form gets
// its own name to keep the two apart.
void MySceneLoader::Register(sea::TypeRegistry& r) {
    r.Add<MySceneLoader, sea::Component>("MySceneLoader")
        .Field("loadStartEvent", &MySceneLoader::loadStartEvent)
        .Field("yuanSheng", &MySceneLoader::yuanSheng)
        .Field("tongYong", &MySceneLoader::tongYong)
        .Field("LoadingScreen", &MySceneLoader::LoadingScreen)
        .Field("FadeImage", &MySceneLoader::FadeImage)
        .Field("FadeMaterial", &MySceneLoader::FadeMaterial)
        .Field("VRMode", &MySceneLoader::VRMode)
        .Field("UseSceneForLoadingScreen", &MySceneLoader::UseSceneForLoadingScreen)
        .Field("LoadingSceneName", &MySceneLoader::LoadingSceneName)
        .Field("FadeInLoadingScreen", &MySceneLoader::FadeInLoadingScreen)
        .Field("FadeOutLoadingScreen", &MySceneLoader::FadeOutLoadingScreen)
        .Field("FadeSeconds", &MySceneLoader::FadeSeconds)
        .Field("MinimumLoadingScreenSeconds", &MySceneLoader::MinimumLoadingScreenSeconds)
        .Field("FadeColor", &MySceneLoader::FadeColor)
        .Method("ShowTongYong", &MySceneLoader::ShowTongYong)
        .Method("ShowYuanSheng", &MySceneLoader::ShowYuanSheng)
        .Method("Load", static_cast<void (MySceneLoader::*)(const std::string&)>(&MySceneLoader::Load))
        .Method("LoadByIndex", static_cast<void (MySceneLoader::*)(int)>(&MySceneLoader::Load))
        .Method("BeginFadeIn", &MySceneLoader::BeginFadeIn)
        .Method("BeginFadeOut", &MySceneLoader::BeginFadeOut)
        .Method("EndFadeIn", &MySceneLoader::EndFadeIn)
        .Method("EndFadeOut", &MySceneLoader::EndFadeOut)
        .Method("SetFadersEnabled", &MySceneLoader::SetFadersEnabled);
}

// ---- finding the loader ----

const char* MySceneLoader::TemplateFor(int width, int height) {
    return height < width ? "MySceneLoader_横屏" : "MySceneLoader_竖屏";
}

MySceneLoader* MySceneLoader::Instance() {
    if (MySceneLoader* l = SceneLoaderInstance.Get(); l && !l->IsDestroying()) return l;
    sea::Engine* engine = sea::Engine::TryGet();
    if (!engine) return nullptr;
    // A loader placed in a scene may exist before it has registered itself; using it avoids
    // building a second one.
    if (MySceneLoader* found = engine->FindComponent<MySceneLoader>(true)) {
        SceneLoaderInstance = found;
        return found;
    }
    const std::string path = TemplateFor(sea::Screen::Width(), sea::Screen::Height());
    sea::Node* node = sea::InstantiateTemplate(path, nullptr);
    if (!node) return nullptr;  // the template's errors are logged
    MySceneLoader* loader = node->GetComponent<MySceneLoader>();
    if (!loader) {
        sea::Log::Error("MySceneLoader: the template '" + path + "' has no MySceneLoader on its root");
        // The instance is removed again, otherwise each further request would leave another
        // useless copy of the template behind.
        engine->Destroy(*node);
        return nullptr;
    }
    SceneLoaderInstance = loader;
    return loader;
}

// ---- lifecycle ----

void MySceneLoader::OnCreated() {
    sea::Engine& engine = sea::Engine::Get();
    engine.KeepAcrossLoads(GetNode());
    // Our sequence spans two scene activations (the loading scene, then the target); pending
    // calls are cancelled by KillAll at every LoadScene instead.
    DeferredCall::Init(true);
    // The newest loader wins. The older one's OnDestroyed clears the registration only if it still
    // points to itself, so this works whether the destruction happens at once or later.
    MySceneLoader* other = SceneLoaderInstance.Get();
    if (other && other != this) engine.Destroy(other->GetNode());
    SceneLoaderInstance = this;
    if (VRMode) {
        if (!FadeMaterial) sea::Log::Error("Fade Material is required for VR Support!");
    } else if (!FadeImage) {
        sea::Log::Error("Fade Image is required!");
    }
}

void MySceneLoader::OnFirstFrame() {
    SetFadersEnabled(true);
    SetActiveSafe(LoadingScreen, false);
    // A load may already have started on a loader that was built for it. Fading in here would
    // clear FadingOut and end that load's first wait before the screen is covered.
    if (!Loading) BeginFadeIn();
}

void MySceneLoader::OnTick() {
    if (FadingIn) {
        UpdateFadeIn();
    } else if (FadingOut) {
        UpdateFadeOut();
    }
}

void MySceneLoader::OnDestroyed() {
    if (SceneLoaderInstance.Get() == this) SceneLoaderInstance.Reset();
}

// ---- fades (real time) ----

float MySceneLoader::RealDelta() {
    // Unscaled time keeps fades, and the loads waiting for them, moving while the game's time
    // scale is 0.
    return sea::Engine::Get().Time().UnscaledDeltaTime();
}

// In VR mode the colour goes into the shared material, so one write reaches the camera fades that
// draw it. With no target set nothing is drawn, but the fade's timing still runs and a load does
// not get stuck.
void MySceneLoader::setFadeColor(sea::Color value) {
    if (VRMode) {
        if (FadeMaterial) FadeMaterial->color = value;
    } else if (sea::Graphic* g = FadeImage.Get()) {
        g->SetColor(value);
    }
}

void MySceneLoader::SetFadersEnabled(bool value) {
    if (!VRMode) {
        if (sea::Graphic* g = FadeImage.Get()) g->GetNode().SetActive(value);
        return;
    }
    for (sea::Camera* cam : sea::Engine::Get().FindComponents<sea::Camera>())
        if (auto* fade = cam->GetNode().GetComponent<ScreenFadeControl>()) fade->SetEnabled(value);
}

// Runs at the start of each fade because a scene change brings new cameras. A camera that already
// has a fade is skipped, which prevents a second one and leaves its material as it is.
void MySceneLoader::UpdateCamera() {
    if (!VRMode || !FadeMaterial) return;
    for (sea::Camera* cam : sea::Engine::Get().FindComponents<sea::Camera>()) {
        if (cam->GetNode().GetComponent<ScreenFadeControl>()) continue;
        cam->GetNode().AddComponent<ScreenFadeControl>()->fadeMaterial = FadeMaterial;
    }
}

void MySceneLoader::BeginFadeIn() {
    UpdateCamera();
    // Reversing a fade that is under way must not restart from the full colour. With FadeTime at
    // 0.25 the reciprocal is 4; the next tick clamps it to 1 for the colour and finishes the fade.
    if (FadingOut && FadeTime > 0) {
        FadeTime = 1 / FadeTime;  // the reciprocal: the new fade ends on the next tick
    } else {
        FadeTime = 0;
        setFadeColor(FadeColor);
    }
    SetFadersEnabled(true);
    FadingIn = true;
    FadingOut = false;
    // Same red, green and blue with alpha 0, so the blend changes only the opacity and does not
    // drift through another colour.
    FadeClearColor = {FadeColor.r, FadeColor.g, FadeColor.b, 0};
}

void MySceneLoader::BeginFadeOut() {
    UpdateCamera();
    if (FadingIn && FadeTime > 0) {
        FadeTime = 1 / FadeTime;
    } else {
        FadeTime = 0;
        setFadeColor(sea::Color::Clear());
    }
    SetFadersEnabled(true);
    FadingIn = false;
    FadingOut = true;
    FadeClearColor = {FadeColor.r, FadeColor.g, FadeColor.b, 0};
}

void MySceneLoader::UpdateFadeIn() {
    // A zero length fades at once rather than dividing by zero.
    FadeTime += FadeSeconds > 0 ? RealDelta() / FadeSeconds : 2;
    // FadeTime counts in fade lengths: with FadeSeconds 0.5, a tick of 0.1 s adds 0.2. It can pass
    // 1 on the last tick or after a reversal, hence the clamp.
    setFadeColor(sea::Color::Lerp(FadeColor, FadeClearColor, std::clamp(FadeTime, 0.0f, 1.0f)));
    if (FadeTime > 1) EndFadeIn();
}

void MySceneLoader::UpdateFadeOut() {
    FadeTime += FadeSeconds > 0 ? RealDelta() / FadeSeconds : 2;
    setFadeColor(sea::Color::Lerp(FadeClearColor, FadeColor, std::clamp(FadeTime, 0.0f, 1.0f)));
    if (FadeTime > 1) {
        setFadeColor(FadeColor);
        FadingOut = false;  // the fader stays on, covering the screen
    }
}

void MySceneLoader::EndFadeIn() {
    setFadeColor(sea::Color::Clear());
    SetFadersEnabled(false);
    FadingIn = false;
}

// Unlike EndFadeIn it leaves the faders' enabled state alone, since the colour has to keep
// covering the view.
void MySceneLoader::EndFadeOut() {
    setFadeColor(FadeColor);
    FadingOut = false;
}

// ---- choosing the loading screen ----

void MySceneLoader::LoadScene(const std::string& name) {
    DeferredCall::KillAll();
    MySceneLoader* loader = Instance();
    if (!loader) return;
    if (MyADManager* ad = MyADManager::Instance.Get()) {
        const ADType channel = ad->aDType;
        const std::string lower = Lower(name);
        if (channel == ADType::Oppo) {
            // A return from a level to the map shows the native-ad screen.
            const bool backToMap = !lastSceneName.empty() && lastSceneName != ad->StartSceneName &&
                                   lastSceneName != ad->MapSceneName && name == ad->MapSceneName;
            lastSceneName = name;
            if (backToMap) {
                loader->ShowYuanSheng(name);
                return;
            }
        }
        if (MyADManager::IsNativeADDisplayed() && !ad->IsHideAllAD) {
            // Without a ready ad this channel falls back to the generic screen, and readiness is
            // queried only after that load has been requested.
            if (channel == ADType::HonorHaiWai && !ad->isNativeADReady) {
                loader->ShowTongYong(name);
                ad->IsNativeReady();
                return;
            }
            if (channel != ADType::Honor) {
                if (Contains(ad->theNamesShowNativeAD, lower)) {
                    loader->ShowYuanSheng(name);
                    return;
                }
                if (Contains(ad->theNamesShowReview, lower)) {
                    loader->ShowTongYong(name);
                    MyADManager::StaticShowReview();
                    return;
                }
            } else if (Contains(ad->theNamesShowNativeAD, lower) && !ad->isSkipAllNativeAD) {
                // The skip flag is used up by the first listed scene, which then falls through to
                // the generic screen; the next listed scene shows the native-ad screen.
                if (!ad->isSkipFirstNativeAD) {
                    loader->ShowYuanSheng(name);
                    return;
                }
                ad->isSkipFirstNativeAD = false;  // this one load is skipped
            }
        }
    }
    loader->ShowTongYong(name);
}

void MySceneLoader::LoadScene(int buildIndex) {
    DeferredCall::KillAll();
    // Loads by index bypass the ad rules, so the screen nodes and the minimum time stay as the
    // previous load left them.
    if (MySceneLoader* loader = Instance()) loader->Load(buildIndex);
}

void MySceneLoader::ReStart() {
    sea::SceneManager* scenes = sea::SceneManager::TryGet();
    if (!scenes) return;
    LoadScene(scenes->ActiveSceneIndex());
}

void MySceneLoader::Hide() {
    // Instance() is avoided here because it would build a loader just to hide it. While hidden,
    // the loader refuses loads in StartLoad.
    MySceneLoader* loader = SceneLoaderInstance.Get();
    if (!loader) {
        sea::Engine* engine = sea::Engine::TryGet();
        loader = engine ? engine->FindComponent<MySceneLoader>(true) : nullptr;
    }
    if (loader) loader->GetNode().SetActive(false);
}

void MySceneLoader::ShowTongYong(const std::string& name) {
    SetActiveSafe(yuanSheng, false);
    SetActiveSafe(tongYong, true);
    MinimumLoadingScreenSeconds = kGenericScreenSeconds;
    Load(name);
}

void MySceneLoader::ShowYuanSheng(const std::string& name) {
    SetActiveSafe(yuanSheng, true);
    SetActiveSafe(tongYong, false);
    // Must be set before Play: a callback that ran earlier would have its 0 overwritten by this
    // value.
    MinimumLoadingScreenSeconds = kNativeScreenSeconds;
    Load(name);
    sea::Node* screen = yuanSheng.Get();
    NativeLoadingView* view = screen ? screen->GetComponent<NativeLoadingView>() : nullptr;
    if (!view) return;
    // The callback may outlive the loader, so it holds a reference that is checked when it runs
    // instead of a raw this.
    sea::Ref<MySceneLoader> self(this);
    view->Play([self] {
        if (MySceneLoader* l = self.Get()) l->MinimumLoadingScreenSeconds = 0;
    });
}

// ---- loading ----

void MySceneLoader::Load(const std::string& name) {
    if (Loading) return;
    sea::SceneManager* scenes = sea::SceneManager::TryGet();
    if (!scenes || scenes->BuildIndexOf(name) < 0) {
        sea::Log::Error("MySceneLoader: the scene '" + name +
                        "' is not in the build list; nothing is loaded");
        return;
    }
    // A non-empty name selects loading by name in InnerLoad; the index -1 is then unused.
    StartLoad({name, -1});
}

void MySceneLoader::Load(int buildIndex) {
    if (Loading) return;
    sea::SceneManager* scenes = sea::SceneManager::TryGet();
    if (!scenes || buildIndex < 0 || buildIndex >= scenes->SceneCountInBuildSettings()) {
        sea::Log::Error("MySceneLoader: no scene has the build index " + std::to_string(buildIndex) +
                        "; nothing is loaded");
        return;
    }
    loadStartEvent.Invoke();
    StartLoad({"", buildIndex});
}

void MySceneLoader::StartLoad(SceneReference scene) {
    // Checked before the routine starts, because InnerLoad sets Loading and a routine that never
    // advanced would block later requests.
    if (!GetNode().ActiveInHierarchy()) {
        sea::Log::Error("MySceneLoader: the loader's node is inactive; the load of '" + scene.SceneName +
                        "' cannot run");
        return;
    }
    sea::StartRoutine(*this, InnerLoad(std::move(scene)));
}

// The scene is taken by value so that the routine owns it across its waits; a reference could
// dangle after the first one.
sea::Routine MySceneLoader::InnerLoad(SceneReference scene) {
    // Every wait is a loop over NextFrame: each condition is checked once a frame, and the awaited
    // values stay trivial (conditions held in awaited temporaries are not safe with our compiler).
    sea::Engine& engine = sea::Engine::Get();
    sea::SceneManager& scenes = sea::SceneManager::Get();
    Loading = true;
    Progress = 0;
    MyADManager::OnSceneLoadStart(scene.SceneName);
    BeginFadeOut();
    while (FadingOut) co_await sea::NextFrame{};

    if (UseSceneForLoadingScreen) {
        scenes.LoadScene(LoadingSceneName);
    } else if (!VRMode) {
        SetActiveSafe(LoadingScreen, true);
    }
    // In VR mode without a loading scene there is nothing to show, so the view stays covered by
    // the fade colour and the minimum time is skipped.
    const bool screenShown = UseSceneForLoadingScreen || !VRMode;
    if (screenShown) {
        if (FadeInLoadingScreen) {
            BeginFadeIn();
            // A released native-ad screen may cut the fade short once the previous load is through.
            const std::shared_ptr<sea::AsyncLoad> previous = SceneLoadingOperation;
            while (FadingIn &&
                   !(MinimumLoadingScreenSeconds == 0 && previous && previous->Progress() >= 0.9f))
                co_await sea::NextFrame{};
        } else {
            EndFadeIn();
        }
    }

    // The clock starts after the screen has faded in, and loading counts towards the minimum: with
    // 1.5 s and a load of 0.6 s, about 0.9 s remain to wait.
    const double start = engine.Time().RealTime();
    std::shared_ptr<sea::AsyncLoad> op = !scene.SceneName.empty() ? scenes.LoadSceneAsync(scene.SceneName)
                                                                  : scenes.LoadSceneAsync(scene.BuildIndex);
    SceneLoadingOperation = op;
    // Held at 0.9 until the screen is covered again, so that the new scene never shows between
    // the loading screen and the fade.
    op->allowSceneActivation = false;
    while (op->Progress() < 0.9f && !op->Failed()) {
        Progress = op->Progress();
        co_await sea::NextFrame{};
    }
    // A failure does not return early: the steps below are what uncover the view, clear Loading
    // and notify the ad manager.
    if (op->Failed()) {
        const std::string what = scene.SceneName.empty() ? std::to_string(scene.BuildIndex) : scene.SceneName;
        sea::Log::Error("MySceneLoader: the scene '" + what +
                        "' could not be loaded; the fade goes back over the scene that is live");
    }

    Progress = 1;
    // The minimum is read anew each frame, which lets the native-ad view's callback end this wait.
    if (screenShown)
        while (MinimumLoadingScreenSeconds > float(engine.Time().RealTime() - start))
            co_await sea::NextFrame{};

    // The fade-in switched the faders off when it ended; without this the colour set below would
    // not cover the scene switch.
    SetFadersEnabled(true);
    if (screenShown) {
        if (FadeOutLoadingScreen) {
            BeginFadeOut();
            while (FadingOut) co_await sea::NextFrame{};
        } else {
            setFadeColor(FadeColor);
            FadingOut = false;
        }
    }

    op->allowSceneActivation = true;
    while (!op->IsDone()) co_await sea::NextFrame{};

    SetActiveSafe(LoadingScreen, false);
    // The native-ad screen belongs to the load too: left on, it would cover the new scene.
    SetActiveSafe(yuanSheng, false);
    BeginFadeIn();
    // Cleared before the ad manager is told, so a load requested from that call is not dropped.
    // The fade-in may still be running then; BeginFadeOut handles the reversal.
    Loading = false;
    MyADManager::OnSceneLoadEnd();
}

}  // namespace seaside

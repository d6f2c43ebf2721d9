#pragma once
// The one persistent scene loader: every scene change of the game goes through LoadScene(name).
// It picks the loading screen (generic or native-ad) from the ad channel, fades to a colour in
// real time, shows the loading scene (or its own loading node), loads the target asynchronously
// behind it for a minimum time, fades back and tells the ad manager when a load starts and ends.
// A request while a load runs is dropped (its loading-screen choice still runs).
#include <memory>
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Object.h"
#include "platform/core/Routine.h"
#include "platform/scene/SceneEvent.h"
#include "shell/Material.h"
#include "shell/SceneReference.h"

namespace sea {
class AsyncLoad;
class Graphic;
class Node;
class TypeRegistry;
}  // namespace sea

namespace seaside {

class MySceneLoader : public sea::Component {
  public:
    static void Register(sea::TypeRegistry& r);

    // ---- scene-configured ----
    /// Raised when a load by build index begins (not for loads by name).
    sea::SceneEvent loadStartEvent;
    /// The native-ad loading screen; may carry a NativeLoadingView.
    sea::Ref<sea::Node> yuanSheng;
    /// The generic loading screen.
    sea::Ref<sea::Node> tongYong;
    /// Shown while loading when no loading scene is used.
    sea::Ref<sea::Node> LoadingScreen;
    /// Full-screen graphic whose colour is the fade colour.
    sea::Ref<sea::Graphic> FadeImage;
    /// The colour the per-camera fades draw in VR mode.
    std::shared_ptr<Material> FadeMaterial;
    bool VRMode = false;
    bool UseSceneForLoadingScreen = true;
    std::string LoadingSceneName = "Loading";
    bool FadeInLoadingScreen = true;
    bool FadeOutLoadingScreen = true;
    /// Real-time seconds of one fade.
    float FadeSeconds = 1;
    /// Real-time seconds the loading screen stays at least; set anew by every load by name.
    float MinimumLoadingScreenSeconds = 1;
    sea::Color FadeColor{0, 0, 0, 1};

    // ---- run time ----
    /// Loading progress 0..1.
    float Progress = 0;
    /// The engine's operation of the current or last load; empty before the first.
    std::shared_ptr<sea::AsyncLoad> SceneLoadingOperation;
    bool FadingIn = true;
    bool FadingOut = false;
    /// Progress of the running fade; 1 or more means finished.
    float FadeTime = 0;
    sea::Color FadeClearColor{0, 0, 0, 0};
    /// A load runs; further requests are ignored.
    bool Loading = false;

    /// The registered loader; empty at start.
    static inline sea::Ref<MySceneLoader> SceneLoaderInstance;
    /// The last scene asked for by name (kept for the Oppo channel only).
    static inline std::string lastSceneName;

    // ---- static operations ----
    /// Cancels pending deferred calls, chooses the loading screen and loads the scene by name.
    static void LoadScene(const std::string& name);
    /// Cancels pending deferred calls and loads the scene by build index.
    static void LoadScene(int buildIndex);
    /// Reloads the active scene by its build index.
    static void ReStart();
    /// Deactivates the loader's node (when a loader exists).
    static void Hide();
    /// The registered loader, else one found in the loaded scenes, else one built from the
    /// template of the screen's orientation; nullptr when that template cannot be built.
    static MySceneLoader* Instance();
    /// The template used for a screen of that size (portrait unless wider than high).
    static const char* TemplateFor(int width, int height);

    // ---- instance operations ----
    /// Generic screen: minimum 1.5 s, then Load(name).
    void ShowTongYong(const std::string& name);
    /// Native-ad screen: held until its view has ended (at most 999 s), then Load(name).
    void ShowYuanSheng(const std::string& name);
    /// Starts a load by name unless one runs.
    void Load(const std::string& name);
    /// Starts a load by build index unless one runs; raises loadStartEvent first.
    void Load(int buildIndex);
    void BeginFadeIn();
    void BeginFadeOut();
    void EndFadeIn();
    void EndFadeOut();
    void UpdateFadeIn();
    void UpdateFadeOut();
    /// VR mode: gives every camera without a fade one drawing FadeMaterial.
    void UpdateCamera();
    void SetFadersEnabled(bool value);
    void setFadeColor(sea::Color value);
    /// The load sequence, one step a frame from the fade-out to the fade back.
    sea::Routine InnerLoad(SceneReference scene);

    /// Persists the node, replaces an older loader and checks the configuration.
    void OnCreated() override;
    /// Enables the faders, hides the loading node and fades in unless a load runs.
    void OnFirstFrame() override;
    /// Advances the running fade.
    void OnTick() override;
    void OnDestroyed() override;

  private:
    void StartLoad(SceneReference scene);
    static float RealDelta();
};

}  // namespace seaside

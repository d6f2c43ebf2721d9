#pragma once
// Scenes by name or build index, loaded synchronously (at the end of the current frame) or
// asynchronously (built over the next frames, progress reported, activation held back until
// allowed). Loading a scene replaces the live scenes; persistent nodes stay.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/scene/LoadError.h"
#include "platform/scene/SceneLoader.h"

namespace sea {

class Engine;

/// A scene load under way.
class AsyncLoad {
public:
    /// 0 .. 0.9 while building, 0.9 while held back, 1 when live.
    float Progress() const { return progress_; }
    bool IsDone() const { return done_; }
    bool Failed() const { return failed_; }
    /// When false the built scene waits at progress 0.9.
    bool allowSceneActivation = true;
    const std::string& SceneName() const { return name_; }

private:
    friend class SceneManager;
    std::string name_;
    int index_ = -1;
    int framesLeft_ = 2;
    float progress_ = 0;
    bool done_ = false;
    bool failed_ = false;
    std::unique_ptr<Scene> built_;
};

/// Raised on the engine's event bus when a scene became live.
struct SceneActivatedEvent {
    std::string name;
    int buildIndex;
};

class SceneManager {
public:
    SceneManager(Engine& engine, const ResourceLocator& content);
    ~SceneManager();
    SceneManager(const SceneManager&) = delete;
    SceneManager& operator=(const SceneManager&) = delete;

    /// The manager of the running engine; it must exist.
    static SceneManager& Get();
    static SceneManager* TryGet();

    /// Reads "scenes/build.json" ({"scenes": ["Start", ...]}); false with the error logged.
    bool ReadBuildList();
    void SetBuildList(std::vector<std::string> names) { build_ = std::move(names); }
    const std::vector<std::string>& BuildList() const { return build_; }
    int BuildIndexOf(const std::string& name) const;
    int SceneCountInBuildSettings() const { return int(build_.size()); }

    /// Builds and activates a scene now (start-up and tests); false with every error logged.
    bool LoadNow(const std::string& name);
    /// Loads at the end of this frame; false (logged) when the scene is not in the build list.
    bool LoadScene(const std::string& name);
    bool LoadScene(int buildIndex);
    /// Starts an asynchronous load; its state is polled by the caller.
    std::shared_ptr<AsyncLoad> LoadSceneAsync(const std::string& name);
    std::shared_ptr<AsyncLoad> LoadSceneAsync(int buildIndex);
    /// The name of the active scene ("" when none).
    std::string ActiveSceneName() const;
    int ActiveSceneIndex() const;

    SceneLoader& Loader() { return loader_; }
    /// Errors of the last failed build.
    const LoadErrors& LastErrors() const { return lastErrors_; }
    /// Called after a scene became live (the app traces it).
    std::function<void(const std::string&)> onActivated;

private:
    void Update();
    bool Activate(std::unique_ptr<Scene> scene);
    std::unique_ptr<Scene> Build(const std::string& name, int index);

    Engine& engine_;
    SceneLoader loader_;
    std::vector<std::string> build_;
    std::string pendingSync_;
    bool hasPendingSync_ = false;
    std::vector<std::shared_ptr<AsyncLoad>> async_;
    LoadErrors lastErrors_;
    int systemId_ = 0;
};

}  // namespace sea

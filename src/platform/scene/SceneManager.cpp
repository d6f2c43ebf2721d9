/*
 * Takes requests for scenes and carries them out in a system of the engine's Cleanup phase, so the
 * live scenes are not replaced in the middle of the code that asked. Each load goes through Build,
 * which leaves the live scenes alone, and then Activate, which replaces them, so a scene with
 * errors changes nothing on screen. LoadNow runs both at once, LoadScene remembers one name, and
 * LoadSceneAsync adds to a queue that Update works off from the front.
 */
#include "platform/scene/SceneManager.h"

#include "platform/core/Engine.h"
#include "platform/core/Log.h"

namespace sea {

namespace {
SceneManager* g_manager = nullptr;
}

SceneManager::SceneManager(Engine& engine, const ResourceLocator& content) : engine_(engine), loader_(content) {
    g_manager = this;
    // The callback holds this, so the destructor has to remove the system before the manager is
    // gone.
    systemId_ = engine_.AddSystem(FramePhase::Cleanup, "scene loads", [this] { Update(); });
}

SceneManager::~SceneManager() {
    engine_.RemoveSystem(systemId_);
    // A manager created later may have taken the pointer over; it must not be cleared for that
    // one.
    if (g_manager == this) g_manager = nullptr;
}

SceneManager& SceneManager::Get() { return *g_manager; }
SceneManager* SceneManager::TryGet() { return g_manager; }

bool SceneManager::ReadBuildList() {
    nlohmann::json j;
    JsonError error;
    if (!loader_.Content().ReadJson("scenes/build.json", JsonLimits::BuildList(), j, error)) {
        Log::Error("scenes/build.json: " + (error.line > 0 ? error.ToString() : "cannot read the build list: " + error.reason));
        return false;
    }
    if (!j.is_object() || !j.contains("scenes") || !j["scenes"].is_array()) {
        Log::Error("scenes/build.json: expected {\"scenes\": [names]}");
        return false;
    }
    std::vector<std::string> names;
    for (auto& n : j["scenes"]) {
        if (!n.is_string()) {
            Log::Error("scenes/build.json: scene names must be texts");
            return false;
        }
        names.push_back(n.get<std::string>());
    }
    // The names are gathered apart and moved in only when the whole list is valid, so a failed
    // read keeps the previous list.
    build_ = std::move(names);
    return true;
}

// When a name is listed twice the first index is returned; -1 means not listed.
int SceneManager::BuildIndexOf(const std::string& name) const {
    for (size_t i = 0; i < build_.size(); ++i)
        if (build_[i] == name) return int(i);
    return -1;
}

std::unique_ptr<Scene> SceneManager::Build(const std::string& name, int index) {
    // The list describes the latest build only and is empty after one that succeeds.
    lastErrors_.clear();
    auto scene = loader_.LoadScene(name, index, lastErrors_);
    if (!scene) {
        Log::Error("Scene '" + name + "' has errors and is not loaded:");
        for (auto& e : lastErrors_) Log::Error("  " + e.ToString());
    }
    return scene;
}

// A null scene from a failed Build returns before the unload, so the current scene stays. The
// listeners run after the new scene is added and read its name through live, since the unique_ptr
// has been moved from.
bool SceneManager::Activate(std::unique_ptr<Scene> scene) {
    if (!scene) return false;
    engine_.UnloadAllScenes();
    Scene* live = engine_.AddScene(std::move(scene));
    engine_.GetTrace().Record("scene", {{"name", live->Name()}});
    engine_.Events().Publish(SceneActivatedEvent{live->Name(), live->BuildIndex()});
    if (onActivated) onActivated(live->Name());
    return true;
}

// Does not ask for a place in the build list: an unlisted scene is loaded with index -1.
bool SceneManager::LoadNow(const std::string& name) {
    int index = BuildIndexOf(name);
    return Activate(Build(name, index));
}

bool SceneManager::LoadScene(const std::string& name) {
    if (BuildIndexOf(name) < 0) {
        Log::Error("Scene '" + name + "' is not in the build list");
        return false;
    }
    // There is one slot, so asking for "A" and then "B" before the next Update loads only "B".
    pendingSync_ = name;
    hasPendingSync_ = true;
    return true;
}

bool SceneManager::LoadScene(int buildIndex) {
    if (buildIndex < 0 || buildIndex >= int(build_.size())) {
        Log::Error("No scene has the build index " + std::to_string(buildIndex));
        return false;
    }
    return LoadScene(build_[size_t(buildIndex)]);
}

std::shared_ptr<AsyncLoad> SceneManager::LoadSceneAsync(const std::string& name) {
    auto op = std::make_shared<AsyncLoad>();
    op->name_ = name;
    op->index_ = BuildIndexOf(name);
    if (op->index_ < 0) {
        Log::Error("Scene '" + name + "' is not in the build list");
        // A refused request is both failed and done, so a caller polling IsDone does not wait
        // forever. It never enters the queue.
        op->failed_ = true;
        op->done_ = true;
        return op;
    }
    async_.push_back(op);
    return op;
}

std::shared_ptr<AsyncLoad> SceneManager::LoadSceneAsync(int buildIndex) {
    if (buildIndex < 0 || buildIndex >= int(build_.size())) {
        Log::Error("No scene has the build index " + std::to_string(buildIndex));
        auto op = std::make_shared<AsyncLoad>();
        op->failed_ = op->done_ = true;
        return op;
    }
    return LoadSceneAsync(build_[size_t(buildIndex)]);
}

std::string SceneManager::ActiveSceneName() const {
    Scene* s = engine_.ActiveScene();
    return s ? s->Name() : std::string();
}

int SceneManager::ActiveSceneIndex() const {
    Scene* s = engine_.ActiveScene();
    return s ? s->BuildIndex() : -1;
}

void SceneManager::Update() {
    if (hasPendingSync_) {
        // The flag is cleared and the name copied before Activate, because a listener may call
        // LoadScene from there; that request then survives for the next Update.
        hasPendingSync_ = false;
        std::string name = pendingSync_;
        Activate(Build(name, BuildIndexOf(name)));
    }
    // One asynchronous load advances at a time, in request order.
    while (!async_.empty()) {
        // The copied pointer keeps the load alive after it is erased from the queue, even if the
        // caller has let go of its own.
        auto op = async_.front();
        if (op->done_) {
            async_.erase(async_.begin());
            continue;
        }
        if (!op->built_) {
            // framesLeft_ starts at 2: the first Update at the front lowers it to 1 and reports
            // 0.45, the second reaches 0, builds and reports 0.9, and the third activates at the
            // earliest.
            if (--op->framesLeft_ > 0) {
                op->progress_ = 0.45f;
                break;
            }
            op->built_ = Build(op->name_, op->index_);
            if (!op->built_) {
                // A failed build leaves the queue at once, and the next load gets its turn in the
                // same frame.
                op->failed_ = op->done_ = true;
                async_.erase(async_.begin());
                continue;
            }
            op->progress_ = 0.9f;
            break;  // activation happens at the earliest on the next frame
        }
        // A load that is held back stays at the front, so those requested after it wait too.
        if (!op->allowSceneActivation) break;
        Activate(std::move(op->built_));
        op->progress_ = 1;
        op->done_ = true;
        async_.erase(async_.begin());
        break;
    }
}

}  // namespace sea

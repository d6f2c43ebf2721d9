/*
 * Class-wide ad state outlives a single run, so it is wiped by hand here, and a manager is then
 * built node by node as scene data would give it.
 */
#include "helpers/AdTestSupport.h"

#include "ads/MyADManager.h"
#include "platform/core/Engine.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasScaler.h"

namespace seatest {

void ResetAdState() {
    using seaside::MyADManager;
    // A manager of an earlier case of the same run goes with its root.
    if (MyADManager* m = MyADManager::Instance.Get(); m && sea::Engine::TryGet())
        sea::Engine::Get().DestroyImmediate(*m->GetNode().Root());
    // Needed besides the destruction above, which is skipped when no engine is alive and would
    // leave the pointer set.
    MyADManager::Instance.Reset();
    MyADManager::bannerCloseTime = -3.402823466e38f;
    MyADManager::mFinishAction = {};
    MyADManager::mCloseAction = {};
    MyADManager::SetChannelOverride("");
}

seaside::MyADManager* AddAdManager(HeadlessRun& run, const std::function<void(seaside::MyADManager&)>& configure) {
    sea::Engine& engine = run.GetEngine();
    sea::Scene* scene = engine.ActiveScene() ? engine.ActiveScene() : &engine.PersistentScene();
    sea::Node* root = scene->CreateRoot("ADCanvas");
    // Inactive while it is put together, so that `configure` has filled the fields before
    // activation brings the manager to life.
    root->SetActive(false);
    root->EnsureRect();
    root->AddComponent<sea::Canvas>()->SetRenderMode(sea::RenderMode::ScreenSpaceOverlay);
    auto* scaler = root->AddComponent<sea::CanvasScaler>();
    scaler->SetScaleMode(sea::ScaleMode::ScaleWithScreenSize);
    scaler->SetReferenceResolution({1920, 1080});
    scaler->SetScreenMatchMode(sea::ScreenMatchMode::Expand);
    sea::Node* node = root->CreateChild("MyADManager");
    auto* ad = node->AddComponent<seaside::MyADManager>();
    if (configure) configure(*ad);
    root->SetActive(true);
    // A manager that was already living keeps Instance, and the comparison then yields null.
    return seaside::MyADManager::Instance.Get() == ad ? ad : nullptr;
}

}  // namespace seatest

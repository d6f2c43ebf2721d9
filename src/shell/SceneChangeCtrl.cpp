/*
 * Drops the pending deferred calls before asking the scene loader for the map or start scene, so
 * that nothing queued by the scene being left is still waiting when the next one is requested.
 */
#include "shell/SceneChangeCtrl.h"

#include "core/DeferredCall.h"
#include "platform/reflect/TypeRegistry.h"
#include "ads/MyADManager.h"
#include "shell/MySceneLoader.h"

namespace seaside {

void SceneChangeCtrl::Register(sea::TypeRegistry& r) {
    r.Add<SceneChangeCtrl, sea::Component>("SceneChangeCtrl")
        .Method("ToMap", &SceneChangeCtrl::ToMap)
        .Method("ToStart", &SceneChangeCtrl::ToStart);
}

void SceneChangeCtrl::ToMap() {
    DeferredCall::KillAll();
    // The fixed scene name stands in when no ad manager exists.
    MyADManager* ad = MyADManager::Instance.Get();
    MySceneLoader::LoadScene(ad ? ad->MapSceneName : "Map");
}

void SceneChangeCtrl::ToStart() {
    DeferredCall::KillAll();
    MyADManager* ad = MyADManager::Instance.Get();
    MySceneLoader::LoadScene(ad ? ad->StartSceneName : "Start");
}

}  // namespace seaside

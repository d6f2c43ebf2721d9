/*
 * Keeps its node alive across scene loads and holds a static flag whose value therefore outlasts
 * any one scene.
 */
#include "shell/GameSceneRunManager.h"

#include "platform/core/Engine.h"
#include "platform/reflect/TypeRegistry.h"

namespace seaside {

// Static, so no scene change resets it; only a program start or an explicit write makes it true
// again.
bool GameSceneRunManager::IsFirstClickExitBtn = true;

void GameSceneRunManager::OnFirstFrame() {
    sea::Engine::Get().KeepAcrossLoads(GetNode());
}

void GameSceneRunManager::Register(sea::TypeRegistry& r) {
    r.Add<GameSceneRunManager, sea::Component>("GameSceneRunManager")
        .Method("Play", &GameSceneRunManager::Play);
}

}  // namespace seaside

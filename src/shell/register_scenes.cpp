/*
 * Hands the registry to each start, map and boot component in turn. The order of the calls
 * matters, since a base type has to be registered before types derived from it.
 */
#include "shell/register_scenes.h"

#include "shell/GameSceneRunManager.h"
#include "shell/MapSceneTemplate.h"
#include "shell/Mark.h"
#include "shell/MyGameStart.h"
#include "shell/ScaleController.h"
#include "shell/StartSceneTemplate.h"
#include "shell/TitleDisplay.h"

namespace seaside {

void RegisterShellScenes(sea::TypeRegistry& r) {
    ScaleController::Register(r);
    Mark::Register(r);
    MyGameStart::Register(r);
    GameSceneRunManager::Register(r);
    MapSceneTemplate::Register(r);
    TitleDisplay::Register(r);
    StartSceneTemplate::Register(r);
}

}  // namespace seaside

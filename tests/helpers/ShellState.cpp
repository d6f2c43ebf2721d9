/*
 * Clears the static state that scene loading and ads keep between headless runs.
 */
#include "helpers/ShellState.h"

#include "helpers/AdTestSupport.h"
#include "shell/MySceneLoader.h"

namespace seatest {

void ResetShellState() {
    seaside::MySceneLoader::SceneLoaderInstance.Reset();
    seaside::MySceneLoader::lastSceneName.clear();
    ResetAdState();
}

}  // namespace seatest

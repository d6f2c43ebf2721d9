#include "helpers/ShellState.h"

#include "shell/AdManagerView.h"
#include "shell/MySceneLoader.h"

namespace seatest {

void ResetShellState() {
    seaside::MySceneLoader::SceneLoaderInstance.Reset();
    seaside::MySceneLoader::lastSceneName.clear();
    seaside::AdManagerView::SetProvider(nullptr);
}

}  // namespace seatest

/*
 * Hands the configured scene name to the static scene loader, which cancels pending deferred
 * calls, picks the loading screen and checks the name.
 */
#include "shell/GoScript.h"

#include "platform/reflect/TypeRegistry.h"
#include "shell/MySceneLoader.h"

namespace seaside {

void GoScript::Register(sea::TypeRegistry& r) {
    r.Add<GoScript, sea::Component>("GoScript")
        .Field("ToScene", &GoScript::ToScene)
        .Method("GoToNextScene", &GoScript::GoToNextScene);
}

void GoScript::GoToNextScene() {
    MySceneLoader::LoadScene(ToScene);
}

}  // namespace seaside

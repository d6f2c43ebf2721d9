#include "shell/register.h"

#include "platform/reflect/TypeRegistry.h"
#include "shell/GoScript.h"
#include "shell/MySceneLoader.h"
#include "shell/NativeLoadingView.h"
#include "shell/ScreenFadeControl.h"

namespace seaside {

void RegisterShell(sea::TypeRegistry& r) {
    r.Add<NativeLoadingView, sea::Component>("NativeLoadingView");
    ScreenFadeControl::Register(r);
    MySceneLoader::Register(r);
    GoScript::Register(r);
}

}  // namespace seaside

/*
 * Gathers the registration of the shell's component types into one call, so the caller needs only
 * the registry. The types share no other state here.
 */
#include "shell/register.h"

#include "platform/reflect/TypeRegistry.h"
#include "shell/BlackScreenTransition.h"
#include "shell/BlackViewTransition.h"
#include "shell/GoScript.h"
#include "shell/LoadingAnim.h"
#include "shell/MySceneLoader.h"
#include "shell/NativeLoadingView.h"
#include "shell/ProgressBar.h"
#include "shell/ProgressBar2.h"
#include "shell/ProgressBarDisplay.h"
#include "shell/ScreenFadeControl.h"
#include "shell/WaitView.h"

namespace seaside {

void RegisterShell(sea::TypeRegistry& r) {
    // Added directly with just its name and base, while the types below add themselves through
    // their own static Register.
    r.Add<NativeLoadingView, sea::Component>("NativeLoadingView");
    ScreenFadeControl::Register(r);
    MySceneLoader::Register(r);
    GoScript::Register(r);
    BlackViewTransition::Register(r);
    BlackScreenTransition::Register(r);
    ProgressBarDisplay::Register(r);
    ProgressBar::Register(r);
    ProgressBar2::Register(r);
    LoadingAnim::Register(r);
    WaitView::Register(r);
}

}  // namespace seaside

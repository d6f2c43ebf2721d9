/*
 * Passes one registry to the level shell's components in turn, each of which adds its own type. A
 * component left out of this list is not registered by this call.
 */
#include "shell/register_levelshell.h"

#include "shell/BackBtnAction.h"
#include "shell/FailureViewCtrl.h"
#include "shell/SceneChangeCtrl.h"
#include "shell/SceneMusic.h"
#include "shell/StartViewMoreGameDisplay.h"
#include "shell/VictoryView.h"
#include "shell/VictoryViewCtrl.h"

namespace seaside {

void RegisterLevelShell(sea::TypeRegistry& r) {
    VictoryView::Register(r);
    VictoryViewCtrl::Register(r);
    FailureViewCtrl::Register(r);
    SceneChangeCtrl::Register(r);
    BackBtnAction::Register(r);
    StartViewMoreGameDisplay::Register(r);
    SceneMusic::Register(r);
}

}  // namespace seaside

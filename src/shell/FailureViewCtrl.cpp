/*
 * Shows the failure view that sits on the same node, with its sound, and loads the level again on
 * request. Both actions are registered by name.
 */
#include "shell/FailureViewCtrl.h"

#include "core/MyPlaySound.h"
#include "platform/core/Log.h"
#include "platform/core/Node.h"
#include "platform/reflect/TypeRegistry.h"
#include "shell/MySceneLoader.h"
#include "ui/ViewDisplay.h"

namespace seaside {

void FailureViewCtrl::Register(sea::TypeRegistry& r) {
    r.Add<FailureViewCtrl, sea::Component>("FailureViewCtrl")
        .Method("Play", &FailureViewCtrl::Play)
        .Method("Restart", &FailureViewCtrl::Restart);
}

void FailureViewCtrl::Play() {
    if (auto* view = GetNode().GetComponent<ViewDisplay>())
        view->Show();
    else
        sea::Log::Error("FailureViewCtrl on '" + GetNode().Name() + "': no ViewDisplay to show");
    // The sound plays even when no view was found.
    MyPlaySound::Play("失败");
}

void FailureViewCtrl::Restart() {
    // The target is a fixed scene name, whatever scene this component is in.
    MySceneLoader::LoadScene("Level4_2Part");
}

}  // namespace seaside

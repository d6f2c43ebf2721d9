/*
 * Reveals one of two named child nodes, chosen by the ad manager's channel, and logs an error when
 * the chosen child is absent.
 */
#include "shell/StartViewMoreGameDisplay.h"

#include "platform/core/Log.h"
#include "platform/core/Node.h"
#include "platform/reflect/TypeRegistry.h"
#include "platform/ui/CanvasGroup.h"
#include "ads/MyADManager.h"

namespace seaside {

void StartViewMoreGameDisplay::Register(sea::TypeRegistry& r) {
    r.Add<StartViewMoreGameDisplay, sea::Component>("StartViewMoreGameDisplay");
}

void StartViewMoreGameDisplay::OnFirstFrame() {
    MyADManager* ad = MyADManager::Instance.Get();
    if (!ad) return;
    // Both must hold: an Oppo channel with isOppoGame false still gets the other button.
    const bool oppoGame = ad->aDType == ADType::Oppo && ad->isOppoGame;
    const char* childName = oppoGame ? "oppoGame" : "MoreGameBtnAnim_国内";
    sea::Node* child = GetNode().FindChild(childName);
    if (!child) {
        sea::Log::Error("StartViewMoreGameDisplay on '" + GetNode().Name() + "': no child " + childName);
        return;
    }
    if (oppoGame) {
        child->SetActive(true);
        return;
    }
    // This entry is revealed through its canvas group, not by activation, so an inactive node
    // stays inactive.
    auto* group = child->GetOrAddComponent<sea::CanvasGroup>();
    group->SetAlpha(1);
    group->SetBlocksRaycasts(true);
}

}  // namespace seaside

#include "interaction/ItemDrag2DIsplay.h"

#include "core/DeferredCall.h"
#include "interaction/DragGuideLink.h"
#include "interaction/DragItemBase.h"
#include "platform/ui/CanvasGroup.h"
#include "ui/MyUGUI.h"

namespace seaside {

void ItemDrag2DIsplay::OnFirstFrame() {
    MyUGUI::FadeImmediate(&GetNode(), 0);
}

void ItemDrag2DIsplay::AnimPlay(sea::Node* targetGO) {
    DragGuideLink::End();
    if (!targetGO) return;
    targetGO->GetOrAddComponent<sea::CanvasGroup>()->SetBlocksRaycasts(false);
    DragItemActionStart(targetGO);
    targetGO->SetActive(false);
    // On the next frame: the trigger drops the target it just hit after this reaction returns, and
    // only then can the hidden item tell that it has no target left and finish.
    sea::Ref<sea::Node> item(targetGO);
    DeferredCall::Run(0, [item] {
        if (auto* d = DragItemBase::Of(item.Get())) d->ContinueCtrl();
    });
}

}  // namespace seaside

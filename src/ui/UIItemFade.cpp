#include "ui/UIItemFade.h"

#include "platform/core/Node.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/UiTweens.h"

namespace seaside {

void UIItemFade::SetEnable(bool value) {
    UIInteractiveItem::SetEnable(value);
    if (!value) {
        // Completing runs the callback, but this step is no longer running, so it cannot advance.
        tweener.Kill(true);
        return;
    }
    sea::Node* target = This();
    auto* group = target->GetOrAddComponent<sea::CanvasGroup>();
    sea::Ref<UIItemFade> self(this);
    tweener = sea::UiTweens::DoFade(*group, 0.0f, time).OnComplete([self] {
        if (auto* s = self.Get()) s->NextStep();
    });
}

}  // namespace seaside

/*
 * Hooks the node's display once, on the first frame; each later finish tweens whichever direct
 * children exist at that moment.
 */
#include "core/HideChild.h"

#include "platform/core/Log.h"
#include "platform/core/Node.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/UiTweens.h"
#include "ui/ViewItemDisplay.h"

namespace seaside {

void HideChild::OnFirstFrame() {
    auto* display = GetNode().GetComponent<ViewItemDisplay>();
    if (!display) {
        sea::Log::Warning("HideChild: no ViewItemDisplay on " + GetNode().Path());
        return;
    }
    // The display's listener may run after this component is gone; Get() then gives null and
    // nothing fades.
    sea::Ref<HideChild> self(this);
    display->finishDelegate.AddListener([self] {
        if (auto* s = self.Get()) s->FadeChildren();
    });
}

void HideChild::FadeChildren() {
    for (const auto& child : GetNode().Children())
        sea::UiTweens::DoFade(*child->GetOrAddComponent<sea::CanvasGroup>(), 0, kFadeSeconds);
}

}  // namespace seaside

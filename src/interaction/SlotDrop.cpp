/*
 * Holds the timed start and drop sequences for a DragItem. Both functions are static and keep no
 * state: the owner supplies its node for the deferred calls, and the caller holds the dropping
 * flag.
 */
#include "interaction/SlotDrop.h"

#include <utility>

#include "core/DeferredCall.h"
#include "interaction/DragItem.h"
#include "platform/core/Log.h"
#include "platform/core/Node.h"
#include "ui/ViewItemDisplay.h"

namespace seaside {

void SlotDrop::PlayItem(sea::Component& owner, DragItem& item, float showSeconds) {
    auto* display = owner.GetNode().GetComponent<ViewItemDisplay>();
    if (!display) {
        item.Play();
        return;
    }
    display->Show();
    // The item may be gone when the delay ends, so the callback holds a Ref and tests it.
    sea::Ref<DragItem> d(&item);
    DeferredCall::Run(showSeconds, owner, [d] {
        if (d) d->Play();
    });
}

bool SlotDrop::Begin(sea::Component& owner, const std::string& who, DragItem& item, sea::Node* slot, bool& dropping,
                     std::function<void()> afterSlide) {
    if (dropping) {
        sea::Log::Warning(who + " '" + owner.GetNode().Name() + "': Action while a drop is under way; ignored");
        return false;
    }
    // Nothing here clears the flag. The caller has to, or each later Begin is refused.
    dropping = true;
    item.ActionStart();  // frozen through the slide and the fade
    item.MoveTo(slot, kSlideSeconds, true);
    DeferredCall::Run(kSlideSeconds, owner, std::move(afterSlide));
    return true;
}

}  // namespace seaside

/*
 * Runs a show through either of two logging entry points and lends the node a top canvas
 * meanwhile. RaiseForShow() records what it found or added, and LowerAfterShow() undoes exactly
 * that, so a raise needs a matching lowering.
 */
#include "effects/ItemDisplayAnimBase.h"

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Node.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/GraphicRaycaster.h"

namespace seaside {

namespace {
constexpr int kTopSortingOrder = 88;
}

void ItemDisplayAnimBase::AnimPlay() {
    Show();
    sea::Log::Info("AnimPlay 11");
}

void ItemDisplayAnimBase::PlayAnim() {
    Show();
    sea::Log::Info("PlayAnim 11");
}

void ItemDisplayAnimBase::RaiseForShow() {
    sea::Node& node = GetNode();
    sea::Canvas* canvas = node.GetComponent<sea::Canvas>();
    // Saved on the first raise only: a second raise before lowering would record order 88 as the
    // old one, and the node would stay on top.
    if (!raised_) {
        raised_ = true;
        if (canvas) {
            oldOverride_ = canvas->OverrideSorting();
            oldOrder_ = canvas->SortingOrder();
        } else {
            canvas = node.AddComponent<sea::Canvas>();
            addedCanvas_ = canvas;
            // A canvas of its own would take the node out of its parent's pointer hits.
            if (!node.GetComponent<sea::GraphicRaycaster>())
                addedRaycaster_ = node.AddComponent<sea::GraphicRaycaster>();
        }
    }
    if (!canvas) return;
    canvas->SetOverrideSorting(true);
    canvas->SetSortingOrder(kTopSortingOrder);
}

void ItemDisplayAnimBase::LowerAfterShow() {
    if (!raised_) return;
    raised_ = false;
    sea::Engine& engine = sea::Engine::Get();
    // Only what was added is destroyed; a canvas found with order 5 goes from 88 back to 5.
    if (addedCanvas_) {
        engine.Destroy(*addedCanvas_);
        if (addedRaycaster_) engine.Destroy(*addedRaycaster_);
    } else if (sea::Canvas* canvas = GetNode().GetComponent<sea::Canvas>()) {
        canvas->SetOverrideSorting(oldOverride_);
        canvas->SetSortingOrder(oldOrder_);
    }
    addedCanvas_.Reset();
    addedRaycaster_.Reset();
}

}  // namespace seaside

/*
 * Shows and hides a panel at once through the ViewItemDisplay on its own node, which is added when
 * missing. A button found under the node closes the panel.
 */
#include "ads/MissRewardView.h"

#include "platform/core/Node.h"
#include "platform/widgets/Button.h"
#include "ui/ViewItemDisplay.h"

namespace seaside {

void MissRewardView::Register(sea::TypeRegistry& r) {
    r.Add<MissRewardView, sea::Component>("MissRewardView")
        .Method("Show", &MissRewardView::Show)
        .Method("Hide", &MissRewardView::Hide)
        .Method("HideImmediately", &MissRewardView::HideImmediately);
}

void MissRewardView::OnFirstFrame() {
    auto* button = GetNode().GetComponentInChildren<sea::Button>(true);
    // Without a button nothing is hooked, and listened_ stays empty for OnDestroyed() to see.
    if (!button) return;
    sea::Ref<MissRewardView> self(this);
    listener_ = button->onClick.AddListener([self] {
        if (MissRewardView* v = self.Get(); v && !v->IsDestroying()) v->Hide();
    });
    listened_ = button;
}

void MissRewardView::OnDestroyed() {
    // The button may be destroyed first, so it is looked up through its handle.
    if (sea::Button* b = listened_.Get()) b->onClick.RemoveListener(listener_);
    // This override replaces the base's, so the singleton's own teardown has to be called here.
    Singleton::OnDestroyed();
}

void MissRewardView::Show() {
    GetNode().GetOrAddComponent<ViewItemDisplay>()->ShowImmediately();
}

void MissRewardView::Hide() {
    GetNode().GetOrAddComponent<ViewItemDisplay>()->HideImmediately();
}

void MissRewardView::HideImmediately() {
    Hide();
}

}  // namespace seaside

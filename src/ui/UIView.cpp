/*
 * Routes the static show and hide calls to the registered panel, and times a run of sounds after a
 * show.
 */
#include "ui/UIView.h"

#include "core/DeferredCall.h"
#include "core/MyPlaySound.h"
#include "platform/core/Node.h"
#include "ui/ViewDisplay.h"

namespace seaside {

void UIView::Show() {
    if (UIView* v = Instance()) v->SelfShow();
}

void UIView::Hide() {
    if (UIView* v = Instance()) v->SelfHide();
}

void UIView::OnCreated() {
    if (IsInstance) instance = this;
}

void UIView::SelfShow() {
    if (ViewDisplay* d = GetNode().GetComponent<ViewDisplay>()) d->Show();
    if (!isWithSound) return;
    sea::Ref<UIView> self(this);
    // The lambda holds a Ref because the view may be gone 0.65 s later. Children are counted when
    // it fires: three give delays of 0, 0.1 and 0.2 s.
    DeferredCall::Run(0.65f, *this, [self] {
        UIView* v = self.Get();
        sea::Node* first = v ? v->GetNode().Child(0) : nullptr;
        if (!first) return;  // nothing staged, nothing to hear
        for (size_t i = 0; i < first->ChildCount(); ++i) MyPlaySound::Play("daojuchuxian", 0.1f * float(i));
    });
}

void UIView::SelfHide() {
    if (ViewDisplay* d = GetNode().GetComponent<ViewDisplay>()) d->Hide();
}

}  // namespace seaside

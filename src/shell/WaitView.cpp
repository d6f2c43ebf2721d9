/*
 * Shows and hides the waiting panel without animation, through the node's ViewItemDisplay. Both
 * calls add that component when it is missing, so neither needs a setup step.
 */
#include "shell/WaitView.h"

#include "platform/reflect/TypeRegistry.h"
#include "ui/ViewItemDisplay.h"

namespace seaside {

void WaitView::Register(sea::TypeRegistry& r) {
    r.Add<WaitView, sea::Component>("WaitView")
        .Method("Show", &WaitView::Show)
        .Method("Hide", &WaitView::Hide);
}

void WaitView::Show() {
    GetNode().GetOrAddComponent<ViewItemDisplay>()->ShowImmediately();
}

void WaitView::Hide() {
    GetNode().GetOrAddComponent<ViewItemDisplay>()->HideImmediately();
}

}  // namespace seaside

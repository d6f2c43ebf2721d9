/*
 * Watches its own scrolling and asks the enclosing table to turn when the content is pulled far
 * enough sideways. Each value change goes through SaveValue() to DragCheck(), which measures the
 * content's offset from the viewport and picks a direction. A turn then sets isMoving, which
 * refuses further turns until a delayed MoveEnd() clears it.
 */
#include "interaction/scrolllist/ScrollRectTableItem.h"

#include "core/DeferredCall.h"
#include "interaction/scrolllist/ScrollRectTable.h"
#include "platform/core/Log.h"
#include "platform/core/Node.h"
#include "platform/ui/Screen.h"

namespace seaside {

namespace {
// Longer than the table's 0.25 s slide. A pull held past the edge can report many value changes,
// and the lock keeps them from turning a page each time.
constexpr float kTurnLockSeconds = 1;
}  // namespace

void ScrollRectTableItem::OnFirstFrame() {
    sea::Node* parent = GetNode().Parent();
    // The search starts at the parent. When no table is found the reference is empty and
    // DragCheck() does nothing.
    scrollRectTable = sea::Ref<ScrollRectTable>(parent ? parent->GetComponentInParent<ScrollRectTable>() : nullptr);
    if (listening_) return;
    listening_ = true;
    sea::Ref<ScrollRectTableItem> self(this);
    onValueChanged.AddListener([self](sea::Vec2 v) {
        if (auto* s = self.Get()) s->SaveValue(v);
    });
}

void ScrollRectTableItem::SaveValue(sea::Vec2 value) {
    lastValue = value;
    DragCheck();
}

void ScrollRectTableItem::DragCheck() {
    ScrollRectTable* table = scrollRectTable.Get();
    if (!table || !table->canDragMove) return;
    sea::Node* c = Content();
    if (!c) return;
    // Integer division: a screen 1920 wide gives 240, and one 1366 wide gives 170.
    const int x = sea::Screen::Width() / 8;
    // The content's lower-left corner against the viewport's, in the viewport's units: zero at
    // rest for a content that fills the view, positive when pulled right or up past its edge.
    sea::Node* view = Viewport();
    const sea::Rect cr = c->LocalRect();
    // The corner goes from the content's space to world space and into the viewport's, so it can
    // be compared with the viewport's own rectangle.
    const sea::Vec3 corner = view->InverseTransformPoint(c->TransformPoint({cr.x, cr.y, 0}));
    const sea::Rect vr = view->LocalRect();
    // For example, a viewport edge at -500 and a content corner at -200 give 300, which passes a
    // limit of 240 and turns to the previous page.
    const sea::Vec2 o{corner.x - vr.x, corner.y - vr.y};
    // Vertical pulls are only logged; they turn nothing.
    if (o.y > float(x)) sea::Log::Info("Up");
    if (o.y < -float(x)) sea::Log::Info("Down");
    if (o.x > float(x)) {
        MoveRight();
    } else if (o.x < -float(x)) {
        MoveLeft();
    }
}

void ScrollRectTableItem::MoveRight() {
    if (isMoving) return;
    sea::Log::Info("Right");
    if (auto* t = scrollRectTable.Get()) t->MoveRight();
    // The lock and the event follow even when the table is already at its end and did not turn.
    MoveStart();
}

void ScrollRectTableItem::MoveLeft() {
    if (isMoving) return;
    sea::Log::Info("Left");
    if (auto* t = scrollRectTable.Get()) t->MoveLeft();
    MoveStart();
}

void ScrollRectTableItem::MoveStart() {
    // Set before the event is raised, so a listener that asks for another turn is refused. The
    // lock is not tested here; MoveRight() and MoveLeft() do that before calling.
    isMoving = true;
    sea::Ref<ScrollRectTableItem> self(this);
    DeferredCall::Run(kTurnLockSeconds, *this, [self] {
        if (auto* s = self.Get()) s->MoveEnd();
    });
    moveStartEvent.Invoke();
}

void ScrollRectTableItem::MoveEnd() {
    isMoving = false;
}

}  // namespace seaside

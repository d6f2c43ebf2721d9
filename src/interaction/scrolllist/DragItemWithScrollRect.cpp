#include "interaction/scrolllist/DragItemWithScrollRect.h"

#include <cmath>
#include <string>

#include "core/GameTime.h"
#include "interaction/DragItem.h"
#include "interaction/scrolllist/ScrollRectTableItem.h"
#include "platform/core/Log.h"
#include "platform/input/Input.h"
#include "platform/widgets/ScrollRect.h"
#include "ui/MyUGUI.h"

namespace seaside {

namespace {
// Both limits are exclusive: a press of 0.2 s that moved 30 pixels is a tap, one that moved
// exactly 50 pixels is not.
constexpr float kTapSeconds = 0.25f;
constexpr float kTapPixels = 50;

sea::Vec3 PointerPixels() {
    const sea::Vec2 p = sea::Input::PointerPosition();
    return {p.x, p.y, 0};
}
}  // namespace

// Returns at once when content is already set, so calling it from both EditorInit and OnFirstFrame
// does not add the page listener twice. Content assigned beforehand skips the listener as well.
void DragItemWithScrollRect::FindContent() {
    if (content) return;
    sea::Node* parent = GetNode().Parent();
    auto* scroll = parent ? parent->GetComponentInParent<sea::ScrollRect>() : nullptr;
    if (!scroll) return;
    content = sea::Ref<sea::Node>(scroll->Content());
    if (auto* page = dynamic_cast<ScrollRectTableItem*>(scroll)) {
        sea::Ref<DragItemWithScrollRect> self(this);
        page->moveStartEvent.AddListener([self] {
            if (auto* s = self.Get()) s->BackHome();
        });
    }
}

void DragItemWithScrollRect::EditorInit() {
    FindContent();
    if (activationDragItem) GetNode().SetPosition(activationDragItem->GetNode().Position());
}

void DragItemWithScrollRect::OnFirstFrame() {
    FindContent();
    if (size == sea::Vec2{} && activationDragItem) size = activationDragItem->GetNode().RectSize();
    GetNode().EnsureRect();
    GetNode().SetSizeDelta(size);
    MyUGUI::FadeImmediate(&GetNode(), 0);  // invisible, still pressable
    // Set before the lookup below, so a missing DragItem is reported once and a repeated call does
    // not add the listeners again.
    if (hooked_) return;
    hooked_ = true;
    dragItem = sea::Ref<DragItem>(GetNode().GetComponent<DragItem>());
    if (!dragItem) {
        sea::Log::Error("DragItemWithScrollRect: no DragItem on " + GetNode().Path());
        return;
    }
    sea::Ref<DragItemWithScrollRect> self(this);
    dragItem->ChildActionStartEvent.AddListener([self] {
        if (auto* s = self.Get()) s->DragStart();
    });
    dragItem->ChildActionStopEvent.AddListener([self] {
        if (auto* s = self.Get()) s->DragEnd();
    });
}

void DragItemWithScrollRect::DragStart() {
    isPlaying = true;
    pulledOut_ = false;
    dragItemLastPos = GetNode().Position();
    if (content) contentLastPos = content->Position();
    moveX = moveY = 0;
    if (isCanClick) {
        clickStartTime = GameTime();
        clickStartPos = PointerPixels();
    }
}

// Content is placed from its pick-up position plus the total offset, so rounding does not add up
// over frames. With a threshold of 1 and sideways pulling, an offset of (1.2, 0.4) pulls because
// 0.4 < 1 < 1.2, while (1.2, 1.5) keeps scrolling. Just the current offset counts, so a finger
// that comes back within the threshold can still pull.
void DragItemWithScrollRect::OnTick() {
    if (!isPlaying) return;
    const sea::Vec3 d = GetNode().Position() - dragItemLastPos;
    moveX = std::fabs(d.x);
    moveY = std::fabs(d.y);
    sea::Node* c = content.Get();
    bool pull;
    if (isPlayWhenHorizontal) {
        if (c) c->SetPosition({c->Position().x, contentLastPos.y + d.y, 0});
        pull = moveY < moveBenchmarkValue && moveBenchmarkValue < moveX;
    } else {
        if (c) c->SetPosition({contentLastPos.x + d.x, c->Position().y, 0});
        pull = moveX < moveBenchmarkValue && moveBenchmarkValue < moveY;
    }
    if (pull) PullOut();
}

void DragItemWithScrollRect::PullOut() {
    // Must come before own->DragEnd(), whose stop event can run DragEnd here; a fast, short pull
    // would otherwise pass the tap test too.
    pulledOut_ = true;
    if (DragItem* own = dragItem.Get()) {
        own->DragEnd();
        own->BackHomeImmediate();
    }
    // The list holds still under the carried entry for the rest of this press.
    if (sea::Node* c = content.Get()) {
        sea::Node* parent = c->Parent();
        if (auto* scroll = parent ? parent->GetComponentInParent<sea::ScrollRect>() : nullptr;
            scroll && scroll->IsDragging()) {
            // Switching the list off and on ends its running drag but leaves it ready for the next
            // press.
            scroll->SetEnabled(false);
            scroll->SetEnabled(true);
        }
    }
    DragItemTestPlay();
}

void DragItemWithScrollRect::DragEnd() {
    if (!isPlaying) return;  // not a release of a proxy drag (a pull-out stops the proxy twice)
    isPlaying = false;
    if (isCanClick && !pulledOut_) {
        const float distance = sea::Vec3::Distance(PointerPixels(), clickStartPos);
        sea::Log::Info(std::to_string(distance));
        if (GameTime() - clickStartTime < kTapSeconds && distance < kTapPixels && activationDragItem)
            activationDragItem->ClickOneTime();
    }
    GetNode().SetAsLastSibling();
}

void DragItemWithScrollRect::BackHome() {
    if (DragItem* own = dragItem.Get()) own->BackHomeImmediate();
}

void DragItemWithScrollRect::DragItemTestPlay() {
    DragItem* real = activationDragItem.Get();
    if (!real) {
        sea::Log::Warning("DragItemWithScrollRect: no entry to pull out on " + GetNode().Path());
        return;
    }
    // The proxy has already let go at this point, so the real entry takes over the same press.
    real->Play();
    real->DragStart();
}

}  // namespace seaside

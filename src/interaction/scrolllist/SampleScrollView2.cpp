/*
 * Pads and stacks entries that already exist in the scene, then moves the list between positions
 * over time. The move methods go through Run(), which stores the two ends and the start time;
 * OnTick() interpolates between them and writes the result through ListLayout. ToBottom() and
 * ToCenter() set the position directly and cancel a run in progress. The scroll view, content and
 * scrollbar are looked up on first use and then kept, so references set in the scene take
 * precedence.
 */
#include "interaction/scrolllist/SampleScrollView2.h"

#include <algorithm>

#include "core/GameTime.h"
#include "core/NodeTools.h"
#include "interaction/scrolllist/ListLayout.h"
#include "platform/input/Input.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/ScrollRect.h"
#include "platform/widgets/Scrollbar.h"
#include "ui/MyUGUI.h"
#include "ui/ViewItemDisplay.h"

namespace seaside {

namespace {
constexpr float kTopEnd = 0.95f;
constexpr float kBottomEnd = 0.05f;
}  // namespace

sea::ScrollRect* SampleScrollView2::scrollRect() {
    if (!m_scrollRect) m_scrollRect = sea::Ref<sea::ScrollRect>(GetNode().GetComponent<sea::ScrollRect>());
    return m_scrollRect.Get();
}

sea::Node* SampleScrollView2::content() {
    // Without a scroll view or viewport the reference stays unset, so the lookup is tried again on
    // the next call and callers must accept null.
    if (!m_content)
        if (sea::ScrollRect* s = scrollRect(); s && s->Viewport()) m_content = sea::Ref<sea::Node>(s->Viewport()->Child(0));
    return m_content.Get();
}

// The axis is consulted only while nothing is cached; once a scrollbar has been found, a later
// change of scroll direction does not replace it.
sea::Scrollbar* SampleScrollView2::scrollbar() {
    if (!m_scrollbar)
        if (sea::ScrollRect* s = scrollRect())
            m_scrollbar = sea::Ref<sea::Scrollbar>(s->Horizontal() ? s->HorizontalScrollbar() : s->VerticalScrollbar());
    return m_scrollbar.Get();
}

// Only the horizontal flag is asked: a view that scrolls both ways counts as horizontal, and a
// missing scroll view counts as vertical.
bool SampleScrollView2::Vertical() {
    sea::ScrollRect* s = scrollRect();
    return !s || !s->Horizontal();
}

float SampleScrollView2::Value() {
    return ListLayout::ScrollValue(scrollRect(), Vertical());
}

void SampleScrollView2::SetValue(float v) {
    ListLayout::SetScrollValue(scrollRect(), Vertical(), v);
}

void SampleScrollView2::OnCreated() {
    startTime = std::numeric_limits<float>::lowest();
}

void SampleScrollView2::OnFirstFrame() {
    // Padding comes before stacking, because the stack places entries by their sizes.
    AddPadding();
    if (sea::Node* c = content()) ListLayout::Stack(*c, Vertical());
    // Padding and stacking happen on every call, but the listeners are added once, and only when
    // both buttons exist.
    if (wired_ || !moveTopBtn || !moveBottomBtn) return;
    wired_ = true;
    sea::Ref<SampleScrollView2> self(this);
    moveTopBtn->onClick.AddListener([self] {
        if (auto* s = self.Get()) s->MoveToTop();
    });
    moveBottomBtn->onClick.AddListener([self] {
        if (auto* s = self.Get()) s->MoveToBottom();
    });
}

void SampleScrollView2::AddPadding() {
    sea::Node* c = content();
    if (!c) return;
    for (const auto& child : c->Children()) {
        child->EnsureRect();
        sea::Vec2 s = child->SizeDelta();
        // With padding 10 and a minimum of 70, a height of 50 becomes 70 and a height of 80
        // becomes 90. The padding is added to the present height, so each further call makes
        // entries grow again. The width part of the size is kept.
        s.y = std::max(btnHeightMin, child->RectSize().y + padding);
        child->SetSizeDelta(s);
    }
}

// Replaces a run already in progress: both ends and the clock are set afresh, and OnTick() does
// the moving.
void SampleScrollView2::Run(float from, float to) {
    startValue = from;
    endValue = to;
    startTime = GameTime();
    running_ = true;
}

void SampleScrollView2::OnTick() {
    if (running_) {
        // Linear: from 0.2 to 1 in 0.5 s, the position after 0.25 s is 0.2 + 0.8 * 0.5 = 0.6. A
        // duration of zero or less lands on endValue at once.
        const float t = Down2TopDuration > 0 ? (GameTime() - startTime) / Down2TopDuration : 1;
        // The last frame of the run lands exactly on endValue.
        SetValue(t < 1 ? startValue + (endValue - startValue) * t : endValue);
        if (t >= 1) running_ = false;
    }
    if (sea::Input::ReleasedThisFrame())
        if (sea::ScrollRect* s = scrollRect()) s->SetEnabled(true);
    if (moveTopBtn && moveBottomBtn) {
        // Read after the run's step, so the buttons follow the position set in this tick. Between
        // 0.05 and 0.95 both are active.
        const float v = Value();
        NodeTools::SetActive(&moveTopBtn->GetNode(), v < kTopEnd);
        NodeTools::SetActive(&moveBottomBtn->GetNode(), v > kBottomEnd);
    }
}

void SampleScrollView2::Show() {
    auto* d = GetNode().GetOrAddComponent<ViewItemDisplay>();
    if (!d->isShowing()) d->Show();
}

void SampleScrollView2::Hide() {
    auto* d = GetNode().GetOrAddComponent<ViewItemDisplay>();
    if (d->isShowing()) d->Hide();
}

void SampleScrollView2::ToBottom() {
    running_ = false;
    SetValue(0);
    MyUGUI::FadeImmediate(&GetNode(), 1);
}

void SampleScrollView2::MoveToBottom() {
    // The duration does not depend on the distance: going from 0.1 to 0 takes as long as going
    // from 1 to 0.
    Run(Value(), 0);
}

void SampleScrollView2::MoveToTop() {
    Run(Value(), 1);
}

void SampleScrollView2::ToTop() {
    // Puts the list at the bottom now instead of waiting for the first step in OnTick().
    SetValue(0);
    Run(0, 1);
}

// The caller chooses the position; no centre is computed. Unlike ToBottom(), it does not fade the
// list in.
void SampleScrollView2::ToCenter(float value) {
    running_ = false;
    SetValue(value);
}

}  // namespace seaside

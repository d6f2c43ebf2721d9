/*
 * Builds a one-column list at run time from template nodes, then scrolls it. Creation resolves the
 * content and fades the node out; the first frame replaces the content's children with sized rows
 * and stacks them; a delayed call then puts the list at the bottom and fades it in. ToTop() only
 * records a start time and sets running_, and OnTick() turns the elapsed time into a scroll
 * position until the run is over.
 */
#include "interaction/scrolllist/SampleScrollView.h"

#include "core/DeferredCall.h"
#include "core/GameTime.h"
#include "interaction/scrolllist/ListLayout.h"
#include "platform/core/Engine.h"
#include "platform/input/Input.h"
#include "platform/scene/Instantiate.h"
#include "platform/widgets/ScrollRect.h"
#include "ui/MyUGUI.h"

namespace seaside {

namespace {
constexpr float kShowDelay = 0.01f;
}  // namespace

sea::ScrollRect* SampleScrollView::Scroll() const {
    return GetNode().GetComponent<sea::ScrollRect>();
}

void SampleScrollView::OnCreated() {
    startTime = std::numeric_limits<float>::lowest();
    if (!content)
        if (sea::ScrollRect* s = Scroll(); s && s->Viewport()) content = sea::Ref<sea::Node>(s->Viewport()->Child(0));
    MyUGUI::FadeImmediate(&GetNode(), 0);
}

void SampleScrollView::OnFirstFrame() {
    Init();
}

void SampleScrollView::Init() {
    sea::Node* c = content.Get();
    if (!c) return;
    // Init() can be called again, so the old rows go first; otherwise a second call would add a
    // second set of rows below them.
    for (const auto& child : c->Children()) sea::Engine::Get().Destroy(*child);
    c->EnsureRect();
    if (sea::Node* data = dataParent.Get()) {
        // Any btnWidth of zero or less falls back to the content's width: a content 400 units wide
        // with the default settings gives rows of 400 x 70.
        const float width = btnWidth > 0 ? btnWidth : c->RectSize().x;
        for (const auto& entry : data->Children()) {
            sea::Node* pack = c->CreateChild("ButtonPack");
            pack->EnsureRect();
            pack->SetLocalScale({1, 1, 1});
            pack->SetLocalPosition({0, 0, 0});
            pack->SetSizeDelta({width, btnHeight});
            sea::Node* copy = sea::Instantiate(*entry, pack, false);
            copy->SetName(entry->Name());
            copy->SetLocalPosition({0, 0, 0});
        }
    }
    ListLayout::Stack(*c, true);
    sea::Ref<SampleScrollView> self(this);
    // The callback holds a reference and tests it, because the list may be gone before the delay
    // ends. ToBottom() also clears running_, so a ToTop() called within this delay is cut short.
    DeferredCall::Run(kShowDelay, *this, [self] {
        if (auto* s = self.Get()) s->ToBottom();
    });
}

void SampleScrollView::ToBottom() {
    // The run must stop first, or the next OnTick() would overwrite the position set here.
    running_ = false;
    ListLayout::SetScrollValue(Scroll(), true, 0);
    MyUGUI::FadeImmediate(&GetNode(), 1);
}

// Leaves the fade alone, so a list still hidden stays hidden while it runs. Calling it during a
// run starts again from the bottom.
void SampleScrollView::ToTop() {
    ListLayout::SetScrollValue(Scroll(), true, 0);
    startTime = GameTime();
    running_ = true;
}

void SampleScrollView::OnTick() {
    const float now = GameTime();
    if (running_) {
        // The share of the run that has passed, which is also the position: 0.2 s into a 0.5 s run
        // gives 0.4. A duration of zero or less jumps straight to 1 and avoids the division.
        const float t = duration > 0 ? (now - startTime) / duration : 1;
        // The last frame of the run lands exactly at the top.
        ListLayout::SetScrollValue(Scroll(), true, t < 1 ? t : 1);
        if (t >= 1) running_ = false;
    }
    if (sea::Input::ReleasedThisFrame())
        if (sea::ScrollRect* s = Scroll()) s->SetEnabled(true);
}

}  // namespace seaside

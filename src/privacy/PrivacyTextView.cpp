/*
 * Shows a policy text in a scroll view, with a wait image and a message for a failed fetch.
 * ApplyText sets the text at once and fits the content's height in a delayed call; hasText_
 * records that a policy is in place, so that a later failure does not overwrite it.
 */
#include "privacy/PrivacyTextView.h"

#include "ads/MyADManager.h"
#include "core/DeferredCall.h"
#include "localization/Localized.h"
#include "platform/core/Log.h"
#include "platform/core/Node.h"
#include "platform/reflect/TypeRegistry.h"
#include "platform/ui/Text.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Scrollbar.h"

namespace seaside {

namespace {
constexpr float kLandscapeShare = 0.6623681f;
constexpr float kContentPadding = 150;
}  // namespace

void PrivacyTextView::Register(sea::TypeRegistry& r) {
    r.Add<PrivacyTextView, sea::Component>("PrivacyTextView")
        .Field("content", &PrivacyTextView::content)
        .Field("txt", &PrivacyTextView::txt)
        .Field("scrollbar", &PrivacyTextView::scrollbar)
        .Field("waitImage", &PrivacyTextView::waitImage)
        .Field("showBtn", &PrivacyTextView::showBtn)
        .Field("closeBtn", &PrivacyTextView::closeBtn)
        .Field("root", &PrivacyTextView::root)
        .Field("scrollView", &PrivacyTextView::scrollView)
        .Field("isHorizontal", &PrivacyTextView::isHorizontal);
}

void PrivacyTextView::OnCreated() {
    // The view hides itself when IsGuoNei and ForOverseas are equal, for example both true.
    // Without an ad manager it stays active.
    if (MyADManager* ads = MyADManager::Instance.Get(); ads && ads->IsGuoNei() == ForOverseas())
        GetNode().SetActive(false);
}

void PrivacyTextView::SetWaiting(bool waiting) {
    if (sea::Node* w = waitImage.Get()) w->SetActive(waiting);
}

void PrivacyTextView::ApplyText(const std::string& text, float delay) {
    sea::Text* t = txt.Get();
    if (!t) {
        sea::Log::Error(TypeName() + " on '" + GetNode().Path() + "': no txt to show the policy in");
        return;
    }
    if (isHorizontal) {
        if (sea::Node* r = root.Get(); r && scrollView.Get()) {
            // A root 1000 wide gives a view about 662 wide. The text gets the same width before
            // its preferred height is read below.
            const float width = r->LocalRect().w * kLandscapeShare;
            sea::Node& view = *scrollView.Get();
            view.SetSizeDelta({width, view.SizeDelta().y});
            sea::Log::Info("scrollView:(" + std::to_string(width) + ", " + std::to_string(view.SizeDelta().y) + ")");
            t->GetNode().SetSizeDelta({width, 100});
        }
    }
    t->SetText(text);
    hasText_ = true;
    sea::Ref<PrivacyTextView> self(this);
    // The view may be gone when the delay ends, so the reference is checked first. A preferred
    // height of 1200 makes the content 1350 high, and the scrollbar is set after that resize.
    DeferredCall::Run(delay, *this, [self] {
        PrivacyTextView* v = self.Get();
        if (!v) return;
        sea::Text* placed = v->txt.Get();
        if (sea::Node* c = v->content.Get(); c && placed)
            c->SetSizeDelta({c->SizeDelta().x, placed->PreferredSize().y + kContentPadding});
        if (sea::Scrollbar* bar = v->scrollbar.Get()) bar->SetValue(1);
    });
}

// The wait image goes in either case. The failure message leaves hasText_ unset, so it does not
// count as a policy.
void PrivacyTextView::ShowFetchFailed() {
    SetWaiting(false);
    if (hasText_) return;  // the policy read earlier stays
    if (sea::Text* t = txt.Get()) t->SetText(Localized::Text("Privacy.fetch_failed"));
}

}  // namespace seaside

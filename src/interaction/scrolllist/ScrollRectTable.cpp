/*
 * Turns pages by sliding one content node, with currentIndex as the state that the slide, dots,
 * panel and buttons follow. Init() collects and places the pages and prepares the dots. A turn
 * changes currentIndex, then calls MoveTo() to slide and refresh the dots and panel, then
 * ChangeIndex() to notify listeners and fade the buttons. MoveRight() and MoveLeft() are named
 * after the content's travel, so MoveRight() goes to the previous page. ShowAllItem() jumps to the
 * end and schedules ordinary turns back.
 */
#include "interaction/scrolllist/ScrollRectTable.h"

#include <algorithm>

#include "core/DeferredCall.h"
#include "core/NodeTools.h"
#include "interaction/scrolllist/ScrollRectTableItem.h"
#include "platform/core/Engine.h"
#include "platform/tween/NodeTweens.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/UiImage.h"
#include "platform/widgets/Button.h"
#include "ui/MyUGUI.h"
#include "ui/ViewItemDisplay.h"

namespace seaside {

namespace {
constexpr float kDefaultReferenceWidth = 1920;
}  // namespace

float ScrollRectTable::PageWidth() const {
    // Zero counts as a set width and would put the pages on top of one another; only a negative
    // value asks the root canvas's scaler, with 1920 as the last resort.
    if (itemWidth >= 0) return float(itemWidth);
    sea::Canvas* canvas = sea::Canvas::Of(GetNode());
    if (canvas) canvas = canvas->RootCanvas();
    auto* scaler = canvas ? canvas->GetNode().GetComponent<sea::CanvasScaler>() : nullptr;
    return scaler ? scaler->ReferenceResolution().x : kDefaultReferenceWidth;
}

void ScrollRectTable::Init() {
    items.clear();
    if (sea::Node* c = content.Get())
        for (ScrollRectTableItem* page : c->GetComponentsInChildren<ScrollRectTableItem>(true)) items.emplace_back(page);
    const float w = PageWidth();
    for (int i = 0; i < PageCount(); ++i) {
        sea::Node& page = items[size_t(i)]->GetNode();
        page.EnsureRect();
        // With a width of 1920, the pages stand at x = 0, 1920, 3840 and so on.
        page.SetAnchoredPosition({float(i) * w, 0});
    }
    // Dots already present in the right number are kept, including ones assigned in the scene. The
    // check for zero pages also protects the division in MakeDots().
    if (PageCount() > 0 && int(indexImgs.size()) != PageCount()) MakeDots();
    IndexUpdate();
    ChangeIndex();
}

void ScrollRectTable::MakeDots() {
    sea::Node* parent = indexMarkParent.Get();
    sea::Node* prefab = indexMarkPrefab.Get();
    indexImgs.clear();
    if (!parent || !prefab) return;
    // Everything under the parent is destroyed, so it should hold nothing but dots.
    for (const auto& child : parent->Children()) sea::Engine::Get().Destroy(*child);
    const sea::Vec2 area = parent->RectSize();
    // Equal shares of the row: 4 pages in a width of 400 get 100 each, with dots at x = -150, -50,
    // 50 and 150.
    const float w = area.x / float(PageCount());
    for (int i = 0; i < PageCount(); ++i) {
        sea::Node* dot = NodeTools::CreateEntity(prefab, parent);
        if (!dot) continue;
        dot->SetActive(true);
        dot->EnsureRect();
        dot->SetSizeDelta({w, area.y});
        // Side by side across the parent, left to right.
        dot->SetAnchoredPosition({-area.x / 2 + w * (float(i) + 0.5f), 0});
        indexImgs.emplace_back(dot->GetComponentInChildren<sea::UiImage>(true));
    }
}

void ScrollRectTable::OnFirstFrame() {
    origionPos = GetNode().Position();
    // Any index set in the scene is dropped here; the table starts on page 0.
    currentIndex = 0;
    // Pages listed beforehand skip Init(), so they keep their authored positions and dots.
    if (items.empty()) Init();
    MoveTo();
    if (!wired_) {
        wired_ = true;
        sea::Ref<ScrollRectTable> self(this);
        // Moving the content to the right brings in the page on its left, which is why the left
        // button calls MoveRight().
        if (auto* b = leftBtn.Get())
            b->onClick.AddListener([self] {
                if (auto* s = self.Get()) s->MoveRight();
            });
        if (auto* b = rightBtn.Get())
            b->onClick.AddListener([self] {
                if (auto* s = self.Get()) s->MoveLeft();
            });
    }
    // Listeners hear of page 0 here, and also from Init() if it ran above, so they must accept the
    // same index twice.
    ChangeIndex();
}

void ScrollRectTable::MoveTo() {
    if (PageCount() == 0) return;
    // currentIndex is public and can be set from outside, so it is brought into range before it is
    // used to index items.
    currentIndex = std::clamp(currentIndex, 0, PageCount() - 1);
    // An empty list leaves the panel as it is. Otherwise Show() and Hide() are called only when
    // the panel's state has to change.
    if (ViewItemDisplay* panel = zhuoZiView.Get(); panel && !showZhuoZiIndexs.empty()) {
        const bool listed =
            std::find(showZhuoZiIndexs.begin(), showZhuoZiIndexs.end(), currentIndex) != showZhuoZiIndexs.end();
        if (listed && !panel->isShowing()) panel->Show();
        if (!listed && panel->isShowing()) panel->Hide();
    }
    // Sliding to the negative of the page's own x brings that page to the origin: a page at 3840
    // puts the content at -3840. Reading the position from the page makes this work for pages that
    // Init() did not place.
    if (sea::Node* c = content.Get(); c && items[size_t(currentIndex)])
        sea::NodeTweens::DoLocalMoveX(*c, -items[size_t(currentIndex)]->GetNode().LocalPosition().x, kMoveSeconds);
    IndexUpdate();
}

void ScrollRectTable::MoveRight() {
    // With the lock on, page 1 is the lowest page that can be reached by turning back. At the
    // limit nothing happens: no slide and no event.
    if (currentIndex > (lockFirstPage ? 1 : 0)) {
        --currentIndex;
        MoveTo();
        ChangeIndex();
    }
}

void ScrollRectTable::MoveLeft() {
    // With no pages the limit is -1, so the test fails and the index stays put.
    if (currentIndex < PageCount() - 1) {
        ++currentIndex;
        MoveTo();
        ChangeIndex();
    }
}

void ScrollRectTable::IndexUpdate() {
    for (size_t i = 0; i < indexImgs.size(); ++i)
        if (sea::UiImage* dot = indexImgs[i].Get()) dot->SetSprite(int(i) == currentIndex ? lightImg : darkImg);
}

void ScrollRectTable::ChangeIndex() {
    changeIndexMsg.SendMessage();
    changeIndexEvent.Invoke(currentIndex);
    sea::Button* left = leftBtn.Get();
    sea::Button* right = rightBtn.Get();
    // The message and event have already gone out by now; only the fading needs both buttons.
    if (!left || !right) return;
    // With 3 pages, page 0 shows only the right button, page 1 shows both and page 2 only the
    // left. A single page hides both.
    MyUGUI::FadeImmediate(&left->GetNode(), currentIndex == 0 ? 0.0f : 1.0f);
    MyUGUI::FadeImmediate(&right->GetNode(), currentIndex < PageCount() - 1 ? 1.0f : 0.0f);
}

void ScrollRectTable::ShowAllItemStandBy() {
    if (PageCount() == 0) return;
    // The current page follows the jump, so that the fly-back can turn the pages.
    currentIndex = PageCount() - 1;
    if (sea::Node* c = content.Get(); c && items.back()) {
        // Only x changes, and without a tween; the content keeps its y and z.
        sea::Vec3 p = c->LocalPosition();
        p.x = -items.back()->GetNode().LocalPosition().x;
        c->SetLocalPosition(p);
    }
}

// One turn back is scheduled per page, spaced by the slide time so that each slide has its time
// before the next. With 4 pages it jumps to page 3, turns at 0, 0.25 and 0.5 s to pages 2, 1 and
// 0, and the turn at 0.75 s finds nothing left to do. Raycasts come back at 1 s. With
// lockFirstPage the flight ends on page 1.
void ScrollRectTable::ShowAllItem() {
    auto* group = GetNode().GetOrAddComponent<sea::CanvasGroup>();
    group->SetBlocksRaycasts(false);
    ShowAllItemStandBy();
    // The jump bypasses MoveTo(), so the dots are refreshed here. Listeners get no event for the
    // jump itself, only for the turns that follow.
    IndexUpdate();
    sea::Ref<ScrollRectTable> self(this);
    const int pages = PageCount();
    for (int i = 0; i < pages; ++i)
        DeferredCall::Run(float(i) * kMoveSeconds, *this, [self] {
            if (auto* s = self.Get()) s->MoveRight();
        });
    DeferredCall::Run(float(pages) * kMoveSeconds, *this, [self] {
        if (auto* s = self.Get()) s->GetNode().GetOrAddComponent<sea::CanvasGroup>()->SetBlocksRaycasts(true);
    });
}

}  // namespace seaside

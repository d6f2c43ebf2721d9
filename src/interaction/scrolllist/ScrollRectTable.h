#pragma once
// A paged table: pages (ScrollRectTableItem scroll views under `content`) laid side by side one
// width apart, shown one at a time. The content slides to the current page in 0.25 s; page dots
// light the current page; the previous and next buttons fade out at the ends (they stay
// pressable and do nothing there); with lockFirstPage the table never returns to page 0 once
// it has left it. An optional panel (zhuoZiView) shows on the listed pages only.
//
// Scene wiring: `content` holds the pages; `indexMarkParent` a row for the dots, made from
// `indexMarkPrefab` (its first image shows lightImg or darkImg); leftBtn / rightBtn go to the
// previous / next page. changeIndexMsg and changeIndexEvent(index) follow every page change.
#include <vector>

#include "core/MyMessage.h"
#include "core/SceneEvents.h"
#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Node.h"
#include "platform/ui/SpriteRef.h"

namespace sea {
class Button;
class UiImage;
}  // namespace sea

namespace seaside {

class ScrollRectTableItem;
class ViewItemDisplay;

class ScrollRectTable : public sea::Component {
  public:
    /// Seconds a page change slides.
    static constexpr float kMoveSeconds = 0.25f;

    /// Holds the pages.
    sea::Ref<sea::Node> content;
    std::vector<sea::Ref<ScrollRectTableItem>> items;
    int currentIndex = 0;
    /// World position on the first frame.
    sea::Vec3 origionPos{};
    /// Page width in the content's units; negative: the canvas's reference width.
    int itemWidth = -1;
    /// Parent of the page dots.
    sea::Ref<sea::Node> indexMarkParent;
    /// The dots' images, one per page.
    std::vector<sea::Ref<sea::UiImage>> indexImgs;
    /// The template of one dot.
    sea::Ref<sea::Node> indexMarkPrefab;
    /// Pictures of the current and of the other dots.
    sea::SpriteRef lightImg;
    sea::SpriteRef darkImg;
    /// Pages turn by sideways overscroll.
    bool canDragMove = true;
    /// Once past page 0, the table cannot go back to it.
    bool lockFirstPage = false;
    /// Optional panel shown on the pages listed in showZhuoZiIndexs.
    sea::Ref<ViewItemDisplay> zhuoZiView;
    std::vector<int> showZhuoZiIndexs;
    MyMessage changeIndexMsg;
    IntEvent changeIndexEvent;
    sea::Ref<sea::Button> leftBtn;
    sea::Ref<sea::Button> rightBtn;

    /// Places the pages, wires the buttons and shows page 0 (laying the table out when Init has
    /// not run).
    void OnFirstFrame() override;

    /// Collects and places the pages and makes one dot per page when the count differs.
    void Init();
    /// Slides to the current page and updates the dots and the panel.
    void MoveTo();
    /// Previous page (not below page 1 with lockFirstPage).
    void MoveRight();
    /// Next page.
    void MoveLeft();
    /// Sends changeIndexMsg, raises changeIndexEvent and fades the buttons at the ends.
    void ChangeIndex();
    /// Lights the current page's dot.
    void IndexUpdate();
    /// Jumps to the last page, then flies back page by page to the first, ignoring input meanwhile.
    void ShowAllItem();
    /// Jumps to the last page at once.
    void ShowAllItemStandBy();
    /// Kept for scene data; does nothing.
    void EditorInit() {}

  private:
    int PageCount() const { return int(items.size()); }
    float PageWidth() const;
    void MakeDots();
    bool wired_ = false;
};

}  // namespace seaside

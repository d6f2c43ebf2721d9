/*
 * Lays out list entries in a row or column and reads or sets a list's scroll position. Stack works
 * on the content node's children, while the two scroll functions choose between scrollbar and
 * scroll view in the same way, so a value read by one can be given back to the other.
 */
#include "interaction/scrolllist/ListLayout.h"

#include "platform/core/Node.h"
#include "platform/widgets/ScrollRect.h"
#include "platform/widgets/Scrollbar.h"

namespace seaside {

// Inactive and dying children take no space. Three children of heights 100, 80 and 60 with spacing
// 10 land at 0, -110 and -200, and the content becomes 260 high; with no children it becomes 0.
void ListLayout::Stack(sea::Node& content, bool vertical, float spacing) {
    content.EnsureRect();
    float along = 0;
    bool first = true;
    for (const auto& child : content.Children()) {
        if (!child->ActiveSelf() || child->IsDestroying()) continue;
        child->EnsureRect();
        // Read before the anchors change: once they meet in a point, sizeDelta is the size itself,
        // so this keeps a stretched child's size.
        const sea::Vec2 size = child->RectSize();
        if (!first) along += spacing;
        first = false;
        sea::RectData r = child->GetRect();
        r.sizeDelta = size;
        if (vertical) {
            r.anchorMin = r.anchorMax = {0.5f, 1};
            r.pivot = {0.5f, 1};
            r.anchoredPosition = {0, -along};
            along += size.y;
        } else {
            r.anchorMin = r.anchorMax = {0, 0.5f};
            r.pivot = {0, 0.5f};
            r.anchoredPosition = {along, 0};
            along += size.x;
        }
        child->SetRect(r);
    }
    const sea::RectData& c = content.GetRect();
    sea::Vec2 s = content.SizeDelta();
    // With stretched anchors sizeDelta is an offset from the parent's size, not a length, so the
    // content is left alone.
    if (vertical && c.anchorMin.y == c.anchorMax.y) {
        s.y = along;
        content.SetSizeDelta(s);
    } else if (!vertical && c.anchorMin.x == c.anchorMax.x) {
        s.x = along;
        content.SetSizeDelta(s);
    }
}

float ListLayout::ScrollValue(const sea::ScrollRect* scroll, bool vertical) {
    if (!scroll) return 0;
    if (const sea::Scrollbar* bar = vertical ? scroll->VerticalScrollbar() : scroll->HorizontalScrollbar())
        return bar->Value();
    return vertical ? scroll->VerticalNormalizedPosition() : scroll->HorizontalNormalizedPosition();
}

void ListLayout::SetScrollValue(sea::ScrollRect* scroll, bool vertical, float value) {
    if (!scroll) return;
    if (sea::Scrollbar* bar = vertical ? scroll->VerticalScrollbar() : scroll->HorizontalScrollbar()) {
        bar->SetValue(value);
    } else if (vertical) {
        scroll->SetVerticalNormalizedPosition(value);
    } else {
        scroll->SetHorizontalNormalizedPosition(value);
    }
}

}  // namespace seaside

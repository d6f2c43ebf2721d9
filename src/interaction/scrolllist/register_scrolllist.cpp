/*
 * Describes the list components to the type registry, so that they can be reached by text name.
 * Each type is added together with its base, and chained calls then bind names to member pointers.
 * The registered strings are separate from the C++ identifiers: renaming a member in code does not
 * require changing its string, while changing a string changes the name under which the member is
 * known. RegisterScrollLists() is the entry point and runs the three helpers, which are local to
 * this source.
 */
#include "interaction/scrolllist/register_scrolllist.h"

#include "interaction/DragItem.h"
#include "interaction/scrolllist/DragItemWithScrollRect.h"
#include "interaction/scrolllist/DragItemWithScrollRectCreater.h"
#include "interaction/scrolllist/SampleScrollView.h"
#include "interaction/scrolllist/SampleScrollView2.h"
#include "interaction/scrolllist/SampleScrollViewButton.h"
#include "interaction/scrolllist/ScrollRectTable.h"
#include "interaction/scrolllist/ScrollRectTableItem.h"
#include "interaction/scrolllist/ScrollViewWithDragCreateBtn.h"
#include "platform/reflect/TypeRegistry.h"
#include "platform/ui/UiImage.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/ScrollRect.h"
#include "platform/widgets/Scrollbar.h"
#include "ui/ViewItemDisplay.h"

namespace seaside {

namespace {

// Covers the components that deal with entries dragged out of a list.
void RegisterPull(sea::TypeRegistry& r) {
    using P = DragItemWithScrollRect;
    r.Add<P, sea::Component>("DragItemWithScrollRect")
        .Field("activationDragItem", &P::activationDragItem)
        .Field("isPlayWhenHorizontal", &P::isPlayWhenHorizontal)
        .Field("isCanClick", &P::isCanClick)
        .Field("content", &P::content)
        .Field("size", &P::size)
        .Field("dragItem", &P::dragItem)
        .Field("moveBenchmarkValue", &P::moveBenchmarkValue)
        .Method("DragStart", &P::DragStart)
        .Method("DragEnd", &P::DragEnd)
        .Method("BackHome", &P::BackHome)
        .Method("DragItemTestPlay", &P::DragItemTestPlay)
        .Method("EditorInit", &P::EditorInit);
    using C = DragItemWithScrollRectCreater;
    r.Add<C, sea::Component>("DragItemWithScrollRectCreater")
        .Field("isPlayWhenHorizontal", &C::isPlayWhenHorizontal)
        .Field("moveBenchmarkValue", &C::moveBenchmarkValue)
        .Field("isAutoInit", &C::isAutoInit)
        .Field("dragStartEvent", &C::dragStartEvent)
        .Method("Init", &C::Init);
    using S = ScrollViewWithDragCreateBtn;
    // InitItem() takes the entry's node as its argument, so a caller can prepare an entry added
    // after creation. InitPrefab() is left out; it is reached through InitItem().
    r.Add<S, sea::Component>("ScrollViewWithDragCreateBtn")
        .Field("trigger", &S::trigger)
        .Field("clickMsg", &S::clickMsg)
        .Field("content", &S::content)
        .Field("items", &S::items)
        .Method("Play", &S::Play)
        .Method("Hide", &S::Hide)
        .Method("InitItem", &S::InitItem);
}

void RegisterTable(sea::TypeRegistry& r) {
    using T = ScrollRectTable;
    // Some of these fields steer the setup when they are filled beforehand: a non-empty items list
    // makes the first frame skip Init(), and indexImgs with one image per page keeps Init() from
    // making new dots. currentIndex is reset to 0 on the first frame, so a value set earlier does
    // not choose the starting page. The position recorded on the first frame, origionPos, is not
    // registered.
    r.Add<T, sea::Component>("ScrollRectTable")
        .Field("content", &T::content)
        .Field("items", &T::items)
        .Field("currentIndex", &T::currentIndex)
        .Field("itemWidth", &T::itemWidth)
        .Field("indexMarkParent", &T::indexMarkParent)
        .Field("indexImgs", &T::indexImgs)
        .Field("indexMarkPrefab", &T::indexMarkPrefab)
        .Field("lightImg", &T::lightImg)
        .Field("darkImg", &T::darkImg)
        .Field("canDragMove", &T::canDragMove)
        .Field("lockFirstPage", &T::lockFirstPage)
        .Field("zhuoZiView", &T::zhuoZiView)
        .Field("showZhuoZiIndexs", &T::showZhuoZiIndexs)
        .Field("changeIndexMsg", &T::changeIndexMsg)
        .Field("changeIndexEvent", &T::changeIndexEvent)
        .Field("leftBtn", &T::leftBtn)
        .Field("rightBtn", &T::rightBtn)
        .Method("Init", &T::Init)
        .Method("MoveTo", &T::MoveTo)
        .Method("MoveRight", &T::MoveRight)
        .Method("MoveLeft", &T::MoveLeft)
        .Method("ChangeIndex", &T::ChangeIndex)
        .Method("IndexUpdate", &T::IndexUpdate)
        .Method("ShowAllItem", &T::ShowAllItem)
        .Method("ShowAllItemStandBy", &T::ShowAllItemStandBy)
        .Method("EditorInit", &T::EditorInit);
    using I = ScrollRectTableItem;
    // Registered with sea::ScrollRect as its base, matching the class declaration, unlike the
    // other types here, which name sea::Component. The table reference, the turn lock and the last
    // scroll value are working state that the page fills in itself, so they are not exposed.
    r.Add<I, sea::ScrollRect>("ScrollRectTableItem")
        .Field("moveStartEvent", &I::moveStartEvent)
        .Method("DragCheck", &I::DragCheck)
        .Method("MoveRight", &I::MoveRight)
        .Method("MoveLeft", &I::MoveLeft)
        .Method("MoveStart", &I::MoveStart)
        .Method("MoveEnd", &I::MoveEnd);
}

void RegisterSimpleLists(sea::TypeRegistry& r) {
    using A = SampleScrollView;
    // startTime is left out because it is working state: OnCreated() resets it and ToTop() sets
    // it.
    r.Add<A, sea::Component>("SampleScrollView")
        .Field("content", &A::content)
        .Field("dataParent", &A::dataParent)
        .Field("btnWidth", &A::btnWidth)
        .Field("btnHeight", &A::btnHeight)
        .Field("duration", &A::duration)
        .Method("Init", &A::Init)
        .Method("ToBottom", &A::ToBottom)
        .Method("ToTop", &A::ToTop);
    using B = SampleScrollView2;
    // The three m_ references may be left empty; the accessors then look them up on first use.
    // startValue and endValue are overwritten whenever a run begins. ToCenter() is the one method
    // here that takes an argument, the position to set.
    r.Add<B, sea::Component>("SampleScrollView2")
        .Field("m_content", &B::m_content)
        .Field("m_scrollRect", &B::m_scrollRect)
        .Field("m_scrollbar", &B::m_scrollbar)
        .Field("autoWidth", &B::autoWidth)
        .Field("autoHeight", &B::autoHeight)
        .Field("btnWidthMin", &B::btnWidthMin)
        .Field("btnHeightMin", &B::btnHeightMin)
        .Field("padding", &B::padding)
        .Field("startValue", &B::startValue)
        .Field("endValue", &B::endValue)
        .Field("moveTopBtn", &B::moveTopBtn)
        .Field("moveBottomBtn", &B::moveBottomBtn)
        .Field("Down2TopDuration", &B::Down2TopDuration)
        .Method("AddPadding", &B::AddPadding)
        .Method("Show", &B::Show)
        .Method("Hide", &B::Hide)
        .Method("ToBottom", &B::ToBottom)
        .Method("MoveToBottom", &B::MoveToBottom)
        .Method("MoveToTop", &B::MoveToTop)
        .Method("ToTop", &B::ToTop)
        .Method("ToCenter", &B::ToCenter);
    // An empty marker class, so only the type itself is registered, with no fields or methods.
    r.Add<SampleScrollViewButton, sea::Component>("SampleScrollViewButton");
}

}  // namespace

// A new list component has to be added to one of these helpers, or to a new one called from here,
// to be registered along with the rest.
void RegisterScrollLists(sea::TypeRegistry& r) {
    RegisterPull(r);
    RegisterTable(r);
    RegisterSimpleLists(r);
}

}  // namespace seaside

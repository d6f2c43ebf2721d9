/*
 * Enters the puzzle's component types in the type registry, each with sea::Component as its base
 * and with chosen fields and methods under text names. Those names are separate from the C++
 * identifiers: renaming a member in code leaves the text as it is, and scene data that uses a name
 * depends on that text staying the same. RegisterPuzzle runs both helpers, one for the controller,
 * the pieces, their creator and the start area, the other for the arm, its knob and the bin.
 */
#include "interaction/puzzle/register_puzzle.h"

#include "interaction/puzzle/OperatingArmCtrl.h"
#include "interaction/puzzle/PuzzleCtrl.h"
#include "interaction/puzzle/PuzzleItem.h"
#include "interaction/puzzle/PuzzleItemCreater.h"
#include "interaction/puzzle/PuzzleStartArea.h"
#include "interaction/puzzle/RotateBtn.h"
#include "interaction/puzzle/TrashCan.h"
#include "platform/reflect/TypeRegistry.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Slider.h"
#include "ui/ViewItemDisplay.h"

namespace seaside {

namespace {

void RegisterController(sea::TypeRegistry& r) {
    using C = PuzzleCtrl;
    // pickUpGO and OperateStart have no entry, so a placing cannot be started by name through this
    // type. The calls that end one, OperateEnd and DestoryPickUpItem, are entered and take no
    // arguments.
    r.Add<C, sea::Component>("PuzzleCtrl")
        .Field("puzzleStartArea", &C::puzzleStartArea)
        .Field("operatingArmCtrl", &C::operatingArmCtrl)
        .Field("factoryArea", &C::factoryArea)
        .Field("nextBtnIsShow", &C::nextBtnIsShow)
        .Field("nextBtn", &C::nextBtn)
        .Field("classBtn", &C::classBtn)
        .Field("finishMessage", &C::finishMessage)
        .Field("AutoLoad", &C::AutoLoad)
        .Field("PuzzleItemEditor", &C::PuzzleItemEditor)
        .Field("enoughtCount", &C::enoughtCount)
        .Field("autoShowNextBtn", &C::autoShowNextBtn)
        .Field("saveKey", &C::saveKey)
        .Method("Play", &C::Play)
        .Method("OperateEnd", &C::OperateEnd)
        .Method("ShowBtn", &C::ShowBtn)
        .Method("CheckAllItem", &C::CheckAllItem)
        .Method("DestoryItem", &C::DestoryItem)
        .Method("DestoryPickUpItem", &C::DestoryPickUpItem)
        .Method("FinishCheck", &C::FinishCheck)
        .Method("NextBtnClick", &C::NextBtnClick)
        .Method("FinishEvent", &C::FinishEvent)
        .Method("Save", &C::Save)
        .Method("Load", &C::Load);
    using I = PuzzleItem;
    // Save, Load and Restore are left out; the record format stays a matter between C++ callers.
    r.Add<I, sea::Component>("PuzzleItem")
        .Field("key", &I::key)
        .Field("scaleMax", &I::scaleMax)
        .Field("scaleMin", &I::scaleMin)
        .Field("scaleValue", &I::scaleValue)
        .Field("isActive", &I::isActive)
        .Field("isFirm", &I::isFirm)
        .Field("collisionGOs", &I::collisionGOs)
        .Field("viewItemDisplay", &I::viewItemDisplay)
        .Method("ChangeDisplay", &I::ChangeDisplay)
        .Method("ScaleChange", &I::ScaleChange)
        .Method("DeleteSelf", &I::DeleteSelf)
        .Method("CheckAllItem", &I::CheckAllItem);
    // prefab holds the whole resource path, such as "Lv3/Plank", whereas a PuzzleItem's key is
    // only "Plank", because PuzzleItem::Load puts the folder in front itself.
    r.Add<PuzzleItemCreater, sea::Component>("PuzzleItemCreater")
        .Field("prefab", &PuzzleItemCreater::prefab)
        .Method("CreateEntiry", &PuzzleItemCreater::CreateEntiry)
        .Method("CreateEntityAtCenter", &PuzzleItemCreater::CreateEntityAtCenter);
    using S = PuzzleStartArea;
    // The first three fields have no effect in PuzzleStartArea's code, but their entries let scene
    // data that carries them still match.
    r.Add<S, sea::Component>("PuzzleStartArea")
        .Field("scaleMax", &S::scaleMax)
        .Field("scaleMin", &S::scaleMin)
        .Field("isActive", &S::isActive)
        .Field("collisionGOs", &S::collisionGOs);
}

void RegisterArm(sea::TypeRegistry& r) {
    using A = OperatingArmCtrl;
    r.Add<A, sea::Component>("OperatingArmCtrl")
        .Field("hand", &A::hand)
        .Field("bg", &A::bg)
        .Field("content", &A::content)
        .Field("scaleSlider", &A::scaleSlider)
        .Field("scaleAddBtn", &A::scaleAddBtn)
        .Field("scaleReduceBtn", &A::scaleReduceBtn)
        .Field("rotateBtn", &A::rotateBtn)
        .Field("rotateRightBtn", &A::rotateRightBtn)
        .Field("rotateLeftBtn", &A::rotateLeftBtn)
        .Field("centerPos", &A::centerPos)
        .Method("ShowBtn", &A::ShowBtn)
        .Method("ViewHide", &A::ViewHide)
        .Method("ClickHand", &A::ClickHand)
        .Method("ClickBG", &A::ClickBG)
        .Method("MoveToCenter", &A::MoveToCenter)
        .Method("DragStart", &A::DragStart)
        .Method("DragEnd", &A::DragEnd)
        .Method("DragInit", &A::DragInit)
        .Method("RotateChange", &A::RotateChange)
        .Method("RotateRight", &A::RotateRight)
        .Method("RotateLeft", &A::RotateLeft)
        .Method("ScaleValueChange", &A::ScaleValueChange)
        .Method("ScaleValueAdd", &A::ScaleValueAdd)
        .Method("ScaleValueReduce", &A::ScaleValueReduce);
    using K = RotateBtn;
    // startMove, distance and angle are left out: presses, the first frame and the tick set them.
    // onValueChanged is entered, so its listeners can be wired by name.
    r.Add<K, sea::Component>("RotateBtn")
        .Field("Center", &K::Center)
        .Field("onValueChanged", &K::onValueChanged)
        .Method("ResetPos", &K::ResetPos);
    using T = TrashCan;
    // isOpen has no entry, as it is derived from collisionGOs. ChenageDisplay does nothing, yet
    // its entry keeps the name valid for scene data that calls it.
    r.Add<T, sea::Component>("TrashCan")
        .Field("collisionGOs", &T::collisionGOs)
        .Method("DeleteItems", &T::DeleteItems)
        .Method("ChenageDisplay", &T::ChenageDisplay);
}

}  // namespace

// The only way in from outside, since both helpers sit in the unnamed namespace. A new puzzle
// component needs its entry in one of them.
void RegisterPuzzle(sea::TypeRegistry& r) {
    RegisterController(r);
    RegisterArm(r);
}

}  // namespace seaside

/*
 * Adds the button components to the type registry, pairing string names with the C++ members they
 * stand for. RegisterButtons() is the entry point and runs the two local helpers between its own
 * single-field entries.
 */
#include "ui/register_buttons.h"

#include "platform/reflect/TypeRegistry.h"
#include "platform/widgets/Button.h"
#include "ui/ButtonClickFeedback.h"
#include "ui/ButtonGroupLock.h"
#include "ui/ButtonItem.h"
#include "ui/ButtonPackage.h"
#include "ui/ButtonWithEvent.h"
#include "ui/MyButtonClickAnim.h"
#include "ui/MyButtonClickAnim2.h"
#include "ui/MyButtonClickAnimAD.h"
#include "ui/MyButtonClickAnim_AD.h"

namespace seaside {

namespace {

// The strings are independent of the C++ identifiers: renaming a member leaves its registered name
// as it was, while changing a string changes the name that lookups must use.
void RegisterClickFeedback(sea::TypeRegistry& r) {
    using F = ButtonClickFeedback;
    // Added ahead of the four click animations because each of them names F as its base.
    r.Add<F, sea::Component>("ButtonClickFeedback")
        .Field("useScale", &F::useScale)
        .Field("clickSoundName", &F::clickSoundName)
        .Field("particleName", &F::particleName)
        .Field("disableTime", &F::disableTime)
        .Field("lastClickTime", &F::lastClickTime)
        .Method("Init", &F::Init)
        .Method("BtnClick", &F::BtnClick);
    // Adds only fields of its own, whereas the three variants below add only a Play method.
    r.Add<MyButtonClickAnim, F>("MyButtonClickAnim")
        .Field("scaleValue1", &MyButtonClickAnim::scaleValue1)
        .Field("scaleValue2", &MyButtonClickAnim::scaleValue2)
        .Field("scaleTran", &MyButtonClickAnim::scaleTran)
        .Field("onClick", &MyButtonClickAnim::onClick);
    r.Add<MyButtonClickAnim2, F>("MyButtonClickAnim2").Method("Play", &MyButtonClickAnim2::Play);
    r.Add<MyButtonClickAnimAD, F>("MyButtonClickAnimAD").Method("Play", &MyButtonClickAnimAD::Play);
    // Differs from the entry above by just the underscore; they are separate classes, so both the
    // name and the member pointer have to match the right one.
    r.Add<MyButtonClickAnim_AD, F>("MyButtonClickAnim_AD").Method("Play", &MyButtonClickAnim_AD::Play);
}

void RegisterMenu(sea::TypeRegistry& r) {
    r.Add<ButtonItem, sea::Component>("ButtonItem")
        .Field("displayInfo1", &ButtonItem::displayInfo1)
        .Field("displayInfo2", &ButtonItem::displayInfo2);
    using P = ButtonPackage;
    // ChangeDisplay is cast to pick its float overload, since a bare member pointer cannot choose
    // between overloads. CloseMask and CloseMask_ are two distinct methods, each registered under
    // its own name.
    r.Add<P, sea::Component>("ButtonPackage")
        .Field("items", &P::items)
        .Field("isOpen", &P::isOpen)
        .Field("space", &P::space)
        .Field("cancelBtn", &P::cancelBtn)
        .Field("startBtn", &P::startBtn)
        .Field("settingBtn", &P::settingBtn)
        .Field("mapBtn", &P::mapBtn)
        .Field("finMsg", &P::finMsg)
        .Field("finEvent", &P::finEvent)
        .Field("mask", &P::mask)
        .Method("ChangeDisplay", static_cast<void (P::*)(float)>(&P::ChangeDisplay))
        .Method("DisplayType1", &P::DisplayType1)
        .Method("DisplayType2", &P::DisplayType2)
        .Method("CloseMask", &P::CloseMask)
        .Method("CloseMask_", &P::CloseMask_)
        .Method("Finish", &P::Finish)
        .Method("Show", &P::Show)
        .Method("Hide", &P::Hide);
}

}  // namespace

void RegisterButtons(sea::TypeRegistry& r) {
    RegisterClickFeedback(r);
    // This type and ButtonGroupLock derive directly from sea::Component, so unlike the click
    // animations they need no other entry of this list before them.
    r.Add<ButtonWithEvent, sea::Component>("ButtonWithEvent").Field("clickMsg", &ButtonWithEvent::clickMsg);
    RegisterMenu(r);
    r.Add<ButtonGroupLock, sea::Component>("ButtonGroupLock").Field("groupName", &ButtonGroupLock::groupName);
}

}  // namespace seaside

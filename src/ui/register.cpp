/*
 * Fills a type registry with the view displays, panel components, screen-fitting components and a
 * developer driver, so that scene data can set their fields and methods can be reached by name.
 * RegisterUi is a run of chained calls: Add opens the entry for a type with its base, and the
 * Field and Method calls chained to it describe that type. It keeps no state of its own. Each type
 * here is added with sea::Component as its base, so none relies on another entry in this list.
 */
#include "ui/register.h"

#include "platform/reflect/TypeRegistry.h"
#include "ui/SliderFiller.h"
#include "ui/UIMargin.h"
#include "ui/UIScaleWithScreen.h"
#include "ui/UIScaleWithScreen2.h"
#include "ui/UIView.h"
#include "ui/ViewController.h"
#include "ui/ViewDisplay.h"
#include "ui/ViewItemDisplay.h"
#include "ui/ViewLabDriver.h"

namespace seaside {

// The compiler checks the member pointers but not the strings. Renaming a C++ member stops the
// build here until its pointer is updated, while changing a string still compiles and cuts off
// scene data that uses the old name. When a member is renamed, keep its string unless the data
// changes with it.
void RegisterUi(sea::TypeRegistry& r) {
    using VID = ViewItemDisplay;
    // Show and Hide each have overloads taking nothing, a bool or a float, so the casts pick the
    // queued forms without arguments; a bare &VID::Show would be ambiguous. ShowNext and HideNext,
    // which need a bool and a float, are left out, as is running state such as actions, tweeners
    // and isAnimPlaying. ShowSelf and HideSelf are the request bodies, so calling them by name
    // bypasses the queue that Show and Hide go through.
    r.Add<VID, sea::Component>("ViewItemDisplay")
        .Field("bgView", &VID::bgView)
        .Field("viewItem", &VID::viewItem)
        .Field("HideAtStart", &VID::HideAtStart)
        .Field("ShowAtStart", &VID::ShowAtStart)
        .Field("displayAnimType", &VID::displayAnimType)
        .Field("inAnimTime", &VID::inAnimTime)
        .Field("outAnimTime", &VID::outAnimTime)
        .Field("finishDelegate", &VID::finishDelegate)
        .Field("delayTime", &VID::delayTime)
        .Field("SoundDelayTime", &VID::SoundDelayTime)
        .Field("SoundName", &VID::SoundName)
        .Field("particles", &VID::particles)
        .Field("ChangeGOActive", &VID::ChangeGOActive)
        .Field("isAnimOnTop", &VID::isAnimOnTop)
        .Method("Show", static_cast<void (VID::*)()>(&VID::Show))
        .Method("Hide", static_cast<void (VID::*)()>(&VID::Hide))
        .Method("ShowImmediately", &VID::ShowImmediately)
        .Method("HideImmediately", &VID::HideImmediately)
        .Method("PlayNextAction", &VID::PlayNextAction)
        .Method("CurrentActionEnd", &VID::CurrentActionEnd)
        .Method("ShowSelf", &VID::ShowSelf)
        .Method("HideSelf", &VID::HideSelf)
        .Method("ShowParticle", &VID::ShowParticle)
        .Method("ClearHistory", &VID::ClearHistory)
        .Method("End", &VID::End)
        .Method("HideEnd", &VID::HideEnd);

    // Unlike on ViewItemDisplay, ShowNext and HideNext are reachable by name here. These method
    // pointers carry no cast, so giving one of these methods a second overload means adding a
    // static_cast as above.
    r.Add<ViewDisplay, sea::Component>("ViewDisplay")
        .Field("viewItems", &ViewDisplay::viewItems)
        .Field("HideAtStart", &ViewDisplay::HideAtStart)
        .Field("AutoGetItems", &ViewDisplay::AutoGetItems)
        .Field("UseStartPos", &ViewDisplay::UseStartPos)
        .Field("defaultAnimIndex", &ViewDisplay::defaultAnimIndex)
        .Field("SoundDelayTime", &ViewDisplay::SoundDelayTime)
        .Field("delayTimeCoefficient", &ViewDisplay::delayTimeCoefficient)
        .Field("startName", &ViewDisplay::startName)
        .Field("moveKey", &ViewDisplay::moveKey)
        .Field("moveRight", &ViewDisplay::moveRight)
        .Field("fadeKey", &ViewDisplay::fadeKey)
        .Field("fadeFastKey", &ViewDisplay::fadeFastKey)
        .Field("springKey", &ViewDisplay::springKey)
        .Field("playNextGroupWhenFinish", &ViewDisplay::playNextGroupWhenFinish)
        .Method("Show", &ViewDisplay::Show)
        .Method("ShowAndPlay", &ViewDisplay::ShowAndPlay)
        .Method("Hide", &ViewDisplay::Hide)
        .Method("HideImmediately", &ViewDisplay::HideImmediately)
        .Method("ShowNext", &ViewDisplay::ShowNext)
        .Method("HideNext", &ViewDisplay::HideNext)
        .Method("GetItems", &ViewDisplay::GetItems)
        .Method("UpdateItem", &ViewDisplay::UpdateItem)
        .Method("Init", &ViewDisplay::Init)
        .Method("End", &ViewDisplay::End)
        .Method("HideEnd", &ViewDisplay::HideEnd);

    r.Add<UIView, sea::Component>("UIView")
        .Field("IsInstance", &UIView::IsInstance)
        .Field("isWithSound", &UIView::isWithSound)
        .Method("SelfShow", &UIView::SelfShow)
        .Method("SelfHide", &UIView::SelfHide);

    r.Add<ViewController, sea::Component>("ViewController")
        .Method("Play", &ViewController::Play)
        .Method("End", &ViewController::End);

    // The key is scaleheight with a small h, matching the member, while UIScaleWithScreen2
    // registers scaleHeight. Data moved between the two has to change that key, and canvas is
    // registered only here.
    r.Add<UIScaleWithScreen, sea::Component>("UIScaleWithScreen")
        .Field("scaleWidth", &UIScaleWithScreen::scaleWidth)
        .Field("scaleheight", &UIScaleWithScreen::scaleheight)
        .Field("width", &UIScaleWithScreen::width)
        .Field("height", &UIScaleWithScreen::height)
        .Field("canvas", &UIScaleWithScreen::canvas);

    r.Add<UIScaleWithScreen2, sea::Component>("UIScaleWithScreen2")
        .Field("scaleWidth", &UIScaleWithScreen2::scaleWidth)
        .Field("scaleHeight", &UIScaleWithScreen2::scaleHeight)
        .Field("width", &UIScaleWithScreen2::width)
        .Field("height", &UIScaleWithScreen2::height);

    r.Add<UIMargin, sea::Component>("UIMargin").Field("direction", &UIMargin::direction);

    r.Add<SliderFiller, sea::Component>("SliderFiller")
        .Field("threshold", &SliderFiller::threshold)
        .Field("slider", &SliderFiller::slider)
        .Field("filler", &SliderFiller::filler)
        .Field("sliderValue", &SliderFiller::sliderValue);

    // Developer scene only.
    r.Add<ViewLabDriver, sea::Component>("ViewLabDriver")
        .Field("displays", &ViewLabDriver::displays)
        .Field("panel", &ViewLabDriver::panel)
        .Field("label", &ViewLabDriver::label)
        .Field("holdTime", &ViewLabDriver::holdTime)
        .Field("gapTime", &ViewLabDriver::gapTime);
}

}  // namespace seaside

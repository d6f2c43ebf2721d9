/*
 * Registers the interactive sequence manager, the pointer relay, the steps a sequence is built
 * from and the move path. UIInteractiveItem is the common base of the steps: it carries the shared
 * field and the step operations, and each derived entry adds just what is particular to it. The
 * manager, the relay and the move path are not steps and sit directly on sea::Component.
 * RegisterUiAnims also derives a type from UIInteractiveItem, so this list comes first when bases
 * are kept ahead of derived types.
 */
#include "ui/register_sequences.h"

#include "platform/reflect/TypeRegistry.h"
#include "ui/CallExternalMethod.h"
#include "ui/ClickOneTime.h"
#include "ui/DelayOneTime.h"
#include "ui/SendEventOneTime.h"
#include "ui/SendMessageOneTime.h"
#include "ui/SequencePointerRelay.h"
#include "ui/UIInteractiveItem.h"
#include "ui/UIInteractiveManager.h"
#include "ui/UIInteractiveTriggerItem.h"
#include "ui/UIItemFade.h"
#include "ui/UIItemScale.h"
#include "ui/UIItemSound.h"
#include "ui/UIMovePath.h"

namespace seaside {

void RegisterSequences(sea::TypeRegistry& r) {
    using M = UIInteractiveManager;
    // The method key click is lower case, unlike the other method names here, and has to be
    // written that way wherever it is called by name.
    r.Add<M, sea::Component>("UIInteractiveManager")
        .Field("AutoPlayFirst", &M::AutoPlayFirst)
        .Field("IsLoop", &M::IsLoop)
        .Field("HideWhenStart", &M::HideWhenStart)
        .Field("effectWhenFinish", &M::effectWhenFinish)
        .Field("MarkWhenFinish", &M::MarkWhenFinish)
        .Field("ShowWhenFinish", &M::ShowWhenFinish)
        .Field("ShakeWhenEnable", &M::ShakeWhenEnable)
        .Field("StartEvent", &M::StartEvent)
        .Method("Play", &M::Play)
        .Method("PlayFirst", &M::PlayFirst)
        .Method("PlayNext", &M::PlayNext)
        .Method("Finish", &M::Finish)
        .Method("Punch", &M::Punch)
        .Method("Stop", &M::Stop)
        .Method("click", &M::click);

    r.Add<SequencePointerRelay, sea::Component>("SequencePointerRelay")
        .Field("onDown", &SequencePointerRelay::onDown);

    using I = UIInteractiveItem;
    r.Add<I, sea::Component>("UIInteractiveItem")
        .Field("InteractiveItem", &I::InteractiveItem)
        .Method("Init", &I::Init)
        .Method("Play", &I::Play)
        .Method("NextStep", &I::NextStep)
        .Method("SetEnable", &I::SetEnable);

    r.Add<UIInteractiveTriggerItem, I>("UIInteractiveTriggerItem")
        .Field("triggerGO", &UIInteractiveTriggerItem::triggerGO)
        .Field("triggerEventName", &UIInteractiveTriggerItem::triggerEventName)
        .Method("SendEvent", &UIInteractiveTriggerItem::SendEvent);
    r.Add<UIItemFade, I>("UIItemFade").Field("time", &UIItemFade::time);
    // The duration key is Time with a capital here but time on UIItemFade, so the two steps cannot
    // share one block of field data unchanged.
    r.Add<UIItemScale, I>("UIItemScale")
        .Field("ScaleOld", &UIItemScale::ScaleOld)
        .Field("ScaleNew", &UIItemScale::ScaleNew)
        .Field("Time", &UIItemScale::Time)
        .Field("ease", &UIItemScale::ease)
        .Field("ImmediateFinish", &UIItemScale::ImmediateFinish);
    r.Add<UIItemSound, I>("UIItemSound").Field("soundName", &UIItemSound::soundName);
    r.Add<DelayOneTime, I>("DelayOneTime").Field("delayTime", &DelayOneTime::delayTime);
    // Differs from SendEventOneTime below in its second key: this one takes messageName, that one
    // eventName, while both use triggerGO for the target.
    r.Add<SendMessageOneTime, I>("SendMessageOneTime")
        .Field("triggerGO", &SendMessageOneTime::triggerGO)
        .Field("messageName", &SendMessageOneTime::messageName);
    r.Add<SendEventOneTime, I>("SendEventOneTime")
        .Field("triggerGO", &SendEventOneTime::triggerGO)
        .Field("eventName", &SendEventOneTime::eventName);
    r.Add<CallExternalMethod, I>("CallExternalMethod")
        .Field("messageInfo", &CallExternalMethod::messageInfo)
        .Method("GoOn", &CallExternalMethod::GoOn);
    using C = ClickOneTime;
    r.Add<C, I>("ClickOneTime")
        .Field("IsPointerDown", &C::IsPointerDown)
        .Field("oneTimeFinish", &C::oneTimeFinish)
        .Field("clickEvent", &C::clickEvent)
        .Field("isActivationManager", &C::isActivationManager)
        .Field("manager", &C::manager)
        .Field("lastClickTime", &C::lastClickTime)
        .Field("guideInfo", &C::guideInfo)
        .Method("PointerDownEvent", &C::PointerDownEvent)
        .Method("Fun", &C::Fun);

    using P = UIMovePath;
    // UIMovePath::Move has two overloads, and a method name can stand for only one of them, so
    // each gets its own string: "Move" is the form without arguments and "MoveRounds" the one
    // taking an int. Calling "MoveRounds" with 3 therefore runs Move(3), although no C++ member is
    // called MoveRounds. The casts select the overload and have to change along with its
    // signature.
    r.Add<P, sea::Component>("UIMovePath")
        .Field("autoStart", &P::autoStart)
        .Field("autoStartDelayTime", &P::autoStartDelayTime)
        .Field("moveTran", &P::moveTran)
        .Field("posParent", &P::posParent)
        .Field("posArray", &P::posArray)
        .Field("timeArray", &P::timeArray)
        .Field("changeTranParent", &P::changeTranParent)
        .Field("UniformSpeed", &P::UniformSpeed)
        .Field("isMoveToStartPos", &P::isMoveToStartPos)
        .Field("isEndWithStartPos", &P::isEndWithStartPos)
        .Field("loopRound", &P::loopRound)
        .Field("finMsg", &P::finMsg)
        .Field("finEvent", &P::finEvent)
        .Field("changeLocalAngleWithParent", &P::changeLocalAngleWithParent)
        .Field("changeLookAt", &P::changeLookAt)
        .Field("isLookAtRight", &P::isLookAtRight)
        .Field("isEndWithDefaultLookAt", &P::isEndWithDefaultLookAt)
        .Method("Move", static_cast<void (P::*)()>(&P::Move))
        .Method("MoveRounds", static_cast<void (P::*)(int)>(&P::Move))
        .Method("Stop", &P::Stop)
        .Method("LoopMoveTest", &P::LoopMoveTest)
        .Method("Init", &P::Init);
}

}  // namespace seaside

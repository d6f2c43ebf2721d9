/*
 * Describes the idle UI animation components to a type registry, so that scene data can configure
 * them and their methods can be started or stopped by name. Most entries stand alone on
 * sea::Component, and the aliases only shorten the member pointers. Two entries build on another
 * registered type: UIFadeAnim on UIAnimBase, added just before it, and UIPosReset on
 * UIInteractiveItem, which RegisterSequences adds. Keeping bases first therefore means calling
 * RegisterSequences before this function.
 */
#include "ui/register_anims.h"

#include "platform/core/Component.h"
#include "platform/reflect/TypeRegistry.h"
#include "ui/UIAnimBase.h"
#include "ui/UIFadeAnim.h"
#include "ui/UIFrameAnim.h"
#include "ui/UIInteractiveItem.h"
#include "ui/UIJumpAnim.h"
#include "ui/UIMoveAnim.h"
#include "ui/UIPosReset.h"
#include "ui/UIPunchRotationAnim.h"
#include "ui/UIRotate.h"
#include "ui/UIScaleAnim.h"

namespace seaside {

void RegisterUiAnims(sea::TypeRegistry& r) {
    using S = UIScaleAnim;
    // isPlaying is registered in the same way as the settings, so scene data can give it a value
    // too. The key StopWhenTouch starts with a capital, unlike its neighbours, because the strings
    // follow the member spelling exactly.
    r.Add<S, sea::Component>("UIScaleAnim")
        .Field("scaleMin", &S::scaleMin)
        .Field("scaleMax", &S::scaleMax)
        .Field("durationMin", &S::durationMin)
        .Field("durationMax", &S::durationMax)
        .Field("ease", &S::ease)
        .Field("autoStart", &S::autoStart)
        .Field("StopWhenTouch", &S::StopWhenTouch)
        .Field("isPlaying", &S::isPlaying)
        .Method("Play", &S::Play)
        .Method("Stop", &S::Stop)
        .Method("ToMax", &S::ToMax)
        .Method("ToMin", &S::ToMin);

    using M = UIMoveAnim;
    r.Add<M, sea::Component>("UIMoveAnim")
        .Field("OffsetY", &M::OffsetY)
        .Field("startY", &M::startY)
        .Field("endY", &M::endY)
        .Field("OffsetX", &M::OffsetX)
        .Field("startX", &M::startX)
        .Field("endX", &M::endX)
        .Field("timeMin", &M::timeMin)
        .Field("timeMax", &M::timeMax)
        .Field("StartTop", &M::StartTop)
        .Field("StartLeft", &M::StartLeft)
        .Method("Play", &M::Play)
        .Method("Stop", &M::Stop)
        .Method("FlowTop", &M::FlowTop)
        .Method("FlowDown", &M::FlowDown)
        .Method("FlowLeft", &M::FlowLeft)
        .Method("FlowRight", &M::FlowRight);

    using F = UIFrameAnim;
    // Here lastPlayTime, isPlaying and isPlaying1Time are open to scene data along with the
    // settings, so a stored value can replace their C++ defaults.
    r.Add<F, sea::Component>("UIFrameAnim")
        .Field("imgs", &F::imgs)
        .Field("autoStart", &F::autoStart)
        .Field("time", &F::time)
        .Field("index", &F::index)
        .Field("fadeTime", &F::fadeTime)
        .Field("lastPlayTime", &F::lastPlayTime)
        .Field("isPlaying", &F::isPlaying)
        .Field("isPlaying1Time", &F::isPlaying1Time)
        .Method("Play", &F::Play)
        .Method("Play1Time", &F::Play1Time)
        .Method("Stop", &F::Stop)
        .Method("ShowNext", &F::ShowNext)
        .Method("ShowLast", &F::ShowLast)
        .Method("EditorInit", &F::EditorInit);

    using R = UIRotate;
    // The names differ from the other animations: the start method is PlayAnim rather than Play,
    // and the flag is AutoStart with a capital A. A caller that sends "Play" to a mix of these
    // components finds no method of that name registered here.
    r.Add<R, sea::Component>("UIRotate")
        .Field("m_duration", &R::m_duration)
        .Field("offsetZ", &R::offsetZ)
        .Field("AutoStart", &R::AutoStart)
        .Method("PlayAnim", &R::PlayAnim)
        .Method("SetSpeedAndRestart", &R::SetSpeedAndRestart)
        .Method("Stop", &R::Stop);

    using P = UIPunchRotationAnim;
    r.Add<P, sea::Component>("UIPunchRotationAnim")
        .Field("autoStart", &P::autoStart)
        .Method("Punch", &P::Punch)
        .Method("Stop", &P::Stop);

    using J = UIJumpAnim;
    r.Add<J, sea::Component>("UIJumpAnim")
        .Field("durationMin", &J::durationMin)
        .Field("durationMax", &J::durationMax)
        .Field("autoStart", &J::autoStart)
        .Method("Play", &J::Play)
        .Method("Stop", &J::Stop);

    using B = UIAnimBase;
    // Has to stay ahead of UIFadeAnim, which names this type as its base and lists no fields or
    // methods of its own.
    r.Add<B, sea::Component>("UIAnimBase")
        .Field("autoStart", &B::autoStart)
        .Method("Init", &B::Init)
        .Method("Play", &B::Play);
    // Fade takes two values, so it is reached from code only.
    r.Add<UIFadeAnim, B>("UIFadeAnim");

    // The step operations (SetEnable, Play, NextStep) come from the sequence step base.
    r.Add<UIPosReset, UIInteractiveItem>("UIPosReset");
}

}  // namespace seaside

/*
 * Takes a standing flare from the first touch to its report to the level manager, in stages joined
 * by tween callbacks: Play burns the fuse, Launch flies the body, Landed finishes. When the nodes
 * a burn or flight needs are not set, that stage is skipped and the next runs at once, so the
 * level can still go on. With the default time the whole run takes 0.8 + 1 = 1.8 s.
 */
#include "levels/level4/XinHaoDanCtrl.h"

#include "core/MyPlaySound.h"
#include "interaction/TriggerActivation.h"
#include "levels/level4/Lv4_2GameManager.h"
#include "platform/physics/Collider2D.h"
#include "platform/reflect/TypeRegistry.h"
#include "platform/tween/NodeTweens.h"

namespace seaside {

void XinHaoDanCtrl::Register(sea::TypeRegistry& r) {
    using X = XinHaoDanCtrl;
    r.Add<X, sea::Component>("XinHaoDanCtrl")
        .Field("xinHaoDan", &X::xinHaoDan)
        .Field("xinHaoDanEffect", &X::xinHaoDanEffect)
        .Field("movePos", &X::movePos)
        .Field("shadow", &X::shadow)
        .Field("huoYaoXin", &X::huoYaoXin)
        .Field("huoYaoXinMovePos", &X::huoYaoXinMovePos)
        .Field("huoYaoXinEffect", &X::huoYaoXinEffect)
        .Field("time", &X::time)
        .Field("IsFinish", &X::IsFinish)
        .Method("Play", &X::Play);
}

void XinHaoDanCtrl::OnFirstFrame() {
    if (sea::Node* fx = huoYaoXinEffect.Get()) fx->SetActive(false);
    relay_.Connect(*GetNode().GetOrAddComponent<TriggerActivation>(), *this, &XinHaoDanCtrl::Play);
}

void XinHaoDanCtrl::OnDestroyed() { relay_.Disconnect(); }

void XinHaoDanCtrl::Play() {
    // The match keeps touching the fuse for a while; the relay reports every touch.
    if (lit_) return;
    lit_ = true;
    // lit_ alone blocks repeats; switching off the relay and the collider also ends the touch
    // reports.
    if (TriggerActivation* relay = relay_.Relay()) relay->SetEnabled(false);
    if (auto* collider = GetNode().GetComponent<sea::Collider2D>()) collider->SetEnabled(false);
    if (sea::Node* fx = huoYaoXinEffect.Get()) fx->SetActive(true);
    MyPlaySound::Play("引信燃烧");
    // The tween runs on another node, so its callback checks that this component still exists.
    sea::Ref<XinHaoDanCtrl> self(this);
    sea::Node* fuse = huoYaoXin.Get();
    sea::Node* stop = huoYaoXinMovePos.Get();
    if (!fuse || !stop) {
        Launch();
        return;
    }
    sea::NodeTweens::DoMoveY(*fuse, stop->Position().y, kFuseSeconds).SetEase(sea::Ease::Linear).OnComplete([self] {
        if (auto* s = self.Get()) s->Launch();
    });
}

void XinHaoDanCtrl::Launch() {
    if (sea::Node* fx = huoYaoXinEffect.Get()) fx->SetActive(false);
    if (sea::Node* fx = xinHaoDanEffect.Get()) fx->SetActive(true);
    MyPlaySound::Play("咻");
    sea::Ref<XinHaoDanCtrl> self(this);
    // Same duration and easing as the flight below, so the shadow is gone just as the flare
    // arrives.
    if (sea::Node* s = shadow.Get()) sea::NodeTweens::DoScale(*s, 0.0f, time).SetEase(sea::Ease::InExpo);
    sea::Node* body = xinHaoDan.Get();
    sea::Node* goal = movePos.Get();
    if (!body || !goal) {
        Landed();
        return;
    }
    sea::NodeTweens::DoMove(*body, goal->Position(), time).SetEase(sea::Ease::InExpo).OnComplete([self] {
        if (auto* s = self.Get()) s->Landed();
    });
}

void XinHaoDanCtrl::Landed() {
    // Set before the manager is told: Step1FinishCheck reads IsFinish of the standing flares, and
    // with the last flag still false nothing would ask again.
    IsFinish = true;
    GetNode().SetActive(false);
    if (Lv4_2GameManager* manager = Lv4_2GameManager::Instance()) manager->Step1FinishCheck();
}

}  // namespace seaside

/*
 * Ties a trigger relay to a one-shot split animation. OnFirstFrame finds the relay and subscribes
 * Cut, Cut latches cut_ and has the engine call Play later, and Play starts the tweens whose
 * completion callbacks lead on to the fade and the message. Play does not look at cut_, so a
 * direct call splits at once.
 */
#include "levels/props/CutOpen.h"

#include "interaction/TriggerActivation.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/reflect/TypeRegistry.h"
#include "platform/tween/NodeTweens.h"
#include "ui/MyUGUI.h"

namespace seaside {

void CutOpen::Register(sea::TypeRegistry& r) {
    r.Add<CutOpen, sea::Component>("CutOpen")
        .Field("triggerActivation", &CutOpen::triggerActivation)
        .Field("left", &CutOpen::left)
        .Field("right", &CutOpen::right)
        .Field("finishMessage", &CutOpen::finishMessage)
        .Method("Play", &CutOpen::Play)
        .Method("Cut", &CutOpen::Cut);
}

void CutOpen::OnFirstFrame() {
    TriggerActivation* relay = GetNode().GetComponentInChildren<TriggerActivation>(true);
    if (!relay) {
        sea::Log::Error("CutOpen on '" + GetNode().Path() + "': no TriggerActivation below it; it splits only on Play");
        return;
    }
    // Replaces whatever the registered field held, so Cut switches off the collider of the relay
    // that is really listened to.
    triggerActivation = relay;
    relay_.Connect(*relay, *this, &CutOpen::Cut);
}

void CutOpen::OnDestroyed() { relay_.Disconnect(); }

void CutOpen::Cut() {
    // A relay that keeps reporting hits would otherwise split (and finish) again.
    if (cut_) return;
    cut_ = true;
    // Relay or collider may be missing; the split is scheduled all the same.
    if (TriggerActivation* relay = triggerActivation.Get())
        if (auto* box = relay->GetNode().GetComponent<sea::BoxCollider2D>()) box->SetEnabled(false);
    sea::Engine::Get().Invoke(*this, "Play", kSplitDelay);
}

void CutOpen::Play() {
    sea::Node* l = left.Get();
    sea::Node* r = right.Get();
    if (!l || !r) {
        sea::Log::Error("CutOpen on '" + GetNode().Path() + "': left and right halves are needed");
        return;
    }
    sea::NodeTweens::DoRotate(*l, {0, 0, 60}, kSplitSeconds);
    sea::NodeTweens::DoRotate(*r, {0, 0, -60}, kSplitSeconds);
    sea::NodeTweens::DoLocalMove(*l, {-25, -25, 0}, kSplitSeconds);
    sea::Ref<CutOpen> self(this);
    sea::Ref<sea::Node> leftRef(l), rightRef(r);
    // All four tweens last 0.5 s, so this one's completion stands for the rest. Counted from the
    // cut, the message goes out after 1.5 + 0.5 + 0.5 = 2.5 s.
    sea::NodeTweens::DoLocalMove(*r, {25, -25, 0}, kSplitSeconds).OnComplete([self, leftRef, rightRef] {
        MyUGUI::Fade(leftRef.Get(), 0.0f, kSplitSeconds);
        MyUGUI::Fade(rightRef.Get(), 0.0f, kSplitSeconds).OnComplete([self] {
            if (auto* s = self.Get()) s->finishMessage.SendMessage();
        });
    });
}

}  // namespace seaside

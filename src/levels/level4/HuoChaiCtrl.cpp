/*
 * Keeps the match's flame and the sequence on the same node in step. isDisplay guards both
 * directions, so repeated starts or ends have no effect, and Cancel goes through EffectEnd before
 * it fades the node. The sequence is looked up on each use and may be absent.
 */
#include "levels/level4/HuoChaiCtrl.h"

#include "core/MyPlaySound.h"
#include "platform/fx/ParticleSystem.h"
#include "platform/reflect/TypeRegistry.h"
#include "ui/MyUGUI.h"
#include "ui/UIInteractiveManager.h"

namespace seaside {

namespace {
constexpr float kCancelFadeSeconds = 0.5f;
}

void HuoChaiCtrl::Register(sea::TypeRegistry& r) {
    r.Add<HuoChaiCtrl, sea::Component>("HuoChaiCtrl")
        .Field("effect", &HuoChaiCtrl::effect)
        .Field("isDisplay", &HuoChaiCtrl::isDisplay)
        .Method("EffectStart", &HuoChaiCtrl::EffectStart)
        .Method("EffectEnd", &HuoChaiCtrl::EffectEnd)
        .Method("Cancel", &HuoChaiCtrl::Cancel)
        .Method("TweenerKill", &HuoChaiCtrl::TweenerKill);
}

void HuoChaiCtrl::OnFirstFrame() {
    auto* sequence = GetNode().GetComponent<UIInteractiveManager>();
    if (!sequence) return;
    sea::Ref<HuoChaiCtrl> self(this);
    startListener_ = sequence->StartEvent.AddListener([self] {
        if (auto* s = self.Get()) s->TweenerKill();
    });
}

void HuoChaiCtrl::OnDestroyed() {
    // startListener_ stays at -1 when no sequence was found on the first frame, so there is
    // nothing to remove then.
    if (auto* sequence = GetNode().GetComponent<UIInteractiveManager>(); sequence && startListener_ >= 0)
        sequence->StartEvent.RemoveListener(startListener_);
}

void HuoChaiCtrl::EffectStart() {
    if (isDisplay) return;
    // Set before PlayNext, so a step that calls EffectStart again returns at once.
    isDisplay = true;
    MyPlaySound::Play("引信燃烧");
    if (sea::Node* flame = effect.Get()) {
        flame->SetActive(true);
        sea::ParticleSystem::PlayAllUnder(*flame);
    }
    if (auto* sequence = GetNode().GetComponent<UIInteractiveManager>()) sequence->PlayNext();
}

void HuoChaiCtrl::EffectEnd() {
    if (!isDisplay) return;
    isDisplay = false;
    if (sea::Node* flame = effect.Get()) {
        sea::ParticleSystem::StopAllUnder(*flame);
        flame->SetActive(false);
    }
}

void HuoChaiCtrl::Cancel() {
    EffectEnd();
    // The fade ends half a second later, when this component may be gone, so the callback holds a
    // reference it can test instead of a bare pointer.
    sea::Ref<HuoChaiCtrl> self(this);
    MyUGUI::Fade(&GetNode(), 0.0f, kCancelFadeSeconds).OnComplete([self] {
        if (auto* s = self.Get())
            if (auto* sequence = s->GetNode().GetComponent<UIInteractiveManager>()) sequence->Finish();
    });
}

}  // namespace seaside

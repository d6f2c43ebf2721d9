/*
 * Stages a sweep as a set of timed calls. AnimPlay puts the dropped node under the slot and glides
 * it in; 0.2 s later Sweep queues the swings, the litter's fade and the release, all counted from
 * its own start. Travel and swings are applied to the slot, and the broom follows as its child.
 */
#include "levels/props/SaoBaAnim.h"

#include "core/DeferredCall.h"
#include "core/MyPlaySound.h"
#include "interaction/DragItem.h"
#include "platform/fx/ParticleSystem.h"
#include "platform/reflect/TypeRegistry.h"
#include "platform/tween/NodeTweens.h"
#include "ui/MyUGUI.h"
#include "ui/UIView.h"

namespace seaside {

namespace {
constexpr float kSwingSeconds = 0.25f;
constexpr float kDustpanSeconds = 0.5f;
constexpr float kGarbageSeconds = 1.0f;
}  // namespace

void SaoBaAnim::Register(sea::TypeRegistry& r) {
    r.Add<SaoBaAnim, DragItemAnimLauncher>("SaoBaAnim")
        .Field("boQi", &SaoBaAnim::boQi)
        .Field("boQiPos", &SaoBaAnim::boQiPos)
        .Field("saoBaRotateSlot", &SaoBaAnim::saoBaRotateSlot)
        .Field("saoBaPos", &SaoBaAnim::saoBaPos)
        .Field("saoBaLiZi", &SaoBaAnim::saoBaLiZi)
        .Field("lajiArray", &SaoBaAnim::lajiArray)
        .Field("IsHideUIView", &SaoBaAnim::IsHideUIView)
        .Method("AnimPlay", &SaoBaAnim::AnimPlay)
        .Method("RotateOneTime", &SaoBaAnim::RotateOneTime);
}

void SaoBaAnim::AnimPlay(sea::Node* targetGO) {
    if (IsHideUIView) UIView::Hide();
    if (!targetGO) return;
    DragItemActionStart(targetGO);
    if (sea::Node* slot = saoBaRotateSlot.Get()) {
        targetGO->SetParent(slot, true);
        // Local zero is the slot's origin, the point the swings turn about.
        sea::NodeTweens::DoLocalMove(*targetGO, {0, 0, 0}, kSlideSeconds);
    }
    sea::Ref<SaoBaAnim> self(this);
    sea::Ref<sea::Node> broom(targetGO);
    DeferredCall::Run(kSlideSeconds, *this, [self, broom] {
        if (self) self->Sweep(broom);
    });
}

void SaoBaAnim::Sweep(const sea::Ref<sea::Node>& broom) {
    sea::Ref<SaoBaAnim> self(this);
    // Copied now, so the release goes by the flag as it stood when the sweeping began.
    const bool showUi = IsHideUIView;
    DeferredCall::Run(kSweepSeconds, *this, [broom, showUi] {
        if (sea::Node* b = broom.Get())
            if (auto* item = b->GetComponent<DragItem>()) item->ContinueCtrl();
        if (showUi) UIView::Show();
    });
    if (sea::Node* pan = boQi.Get(); pan && boQiPos)
        sea::NodeTweens::DoMove(*pan, boQiPos->Position(), kDustpanSeconds);
    // Linear easing keeps the travel even over the full two seconds of sweeping.
    if (sea::Node* slot = saoBaRotateSlot.Get(); slot && saoBaPos)
        sea::NodeTweens::DoMove(*slot, saoBaPos->Position(), kSweepSeconds).SetEase(sea::Ease::Linear);
    // A swing takes 0.25 + 0.25 = 0.5 s, so these starts follow on without overlap and the fourth
    // ends at 2 s, when the broom is released.
    for (float at : {0.0f, 0.5f, 1.0f, 1.5f}) {
        DeferredCall::Run(at, *this, [self] {
            if (self) self->RotateOneTime();
        });
    }
    // A copy, so later changes to lajiArray do not affect this sweep. The fade runs from 1 s to 2
    // s and ends with the last swing.
    const std::vector<sea::Ref<sea::Node>> litter = lajiArray;
    DeferredCall::Run(1.0f, *this, [litter] { HideGarbage(litter); });
}

void SaoBaAnim::RotateOneTime() {
    sea::Node* slot = saoBaRotateSlot.Get();
    if (!slot) return;
    sea::Ref<sea::Node> slotRef(slot);
    // The callback works on copied Refs, so the swing back does not depend on this component.
    sea::Ref<sea::ParticleSystem> dust = saoBaLiZi;
    sea::NodeTweens::DoRotate(*slot, {0, 0, 15}, kSwingSeconds).OnComplete([slotRef, dust] {
        MyPlaySound::Play("shua");
        if (sea::Node* s = slotRef.Get()) sea::NodeTweens::DoRotate(*s, {0, 0, 0}, kSwingSeconds);
        if (sea::ParticleSystem* ps = dust.Get()) {
            // Activated before Play, so a dust node that starts out inactive can still be seen.
            ps->GetNode().SetActive(true);
            ps->Play();
        }
    });
}

void SaoBaAnim::HideGarbage(const std::vector<sea::Ref<sea::Node>>& transforms) {
    for (const auto& t : transforms)
        if (sea::Node* n = t.Get()) MyUGUI::Fade(n, 0.0f, kGarbageSeconds);
}

}  // namespace seaside

/*
 * Runs the reaction to a dropped item in three timed stages. AnimPlay starts the drag item's
 * action and the slide, Pour swaps the item for the animation and starts the fades, and PourEnd
 * undoes the swap and hands control back to the DragItem. DeferredCall links the stages, and
 * dragItem carries the item's component from the first to the last.
 */
#include "levels/props/PourOutAnim.h"

#include "core/DeferredCall.h"
#include "core/MyMessage.h"
#include "core/MyPlaySound.h"
#include "interaction/DragGuideLink.h"
#include "interaction/DragItem.h"
#include "platform/fx/ParticleSystem.h"
#include "platform/reflect/TypeRegistry.h"
#include "platform/tween/NodeTweens.h"
#include "platform/ui/CanvasGroup.h"
#include "ui/MyUGUI.h"

namespace seaside {

void PourOutAnim::Register(sea::TypeRegistry& r) {
    r.Add<PourOutAnim, DragItemAnimLauncher>("PourOutAnim")
        .Field("movePos", &PourOutAnim::movePos)
        .Field("animTran", &PourOutAnim::animTran)
        .Field("liZi", &PourOutAnim::liZi)
        .Field("soundName", &PourOutAnim::soundName)
        .Field("displayItem", &PourOutAnim::displayItem)
        .Field("displayGOArray", &PourOutAnim::displayGOArray)
        .Field("hideItem", &PourOutAnim::hideItem)
        .Field("hideItemArray", &PourOutAnim::hideItemArray)
        .Field("time", &PourOutAnim::time)
        .Field("isBackHome", &PourOutAnim::isBackHome)
        .Method("AnimPlay", &PourOutAnim::AnimPlay);
}

void PourOutAnim::OnFirstFrame() {
    if (sea::Node* anim = animTran.Get()) anim->SetActive(false);
}

void PourOutAnim::AnimPlay(sea::Node* targetGO) {
    // Comes before the null check, so the guide ends even when no node is passed.
    DragGuideLink::End();
    if (!targetGO) return;
    targetGO->GetOrAddComponent<sea::CanvasGroup>()->SetBlocksRaycasts(false);
    // Null when the node has no DragItem; PourEnd then restores the visuals and stops there.
    dragItem = targetGO->GetComponent<DragItem>();
    DragItemActionStart(targetGO);
    // Drawn above its siblings while it pours.
    MyUGUI::ToTop(targetGO);
    if (sea::Node* to = movePos.Get()) sea::NodeTweens::DoMove(*targetGO, to->Position(), kSlideSeconds);
    sea::Ref<PourOutAnim> self(this);
    sea::Ref<sea::Node> item(targetGO);
    // Waits out the slide even without movePos, when the item pours from where it was dropped.
    // With the default time of 2 the whole reaction lasts 0.2 + 2 = 2.2 s.
    DeferredCall::Run(kSlideSeconds, *this, [self, item] {
        if (self) self->Pour(item.Get());
    });
}

void PourOutAnim::Pour(sea::Node* item) {
    if (item) MyUGUI::FadeImmediate(item, 0);
    if (sea::Node* anim = animTran.Get()) anim->SetActive(true);
    MyPlaySound::Play(soundName);
    if (sea::Node* shown = displayItem.Get()) MyUGUI::Fade(shown, 1.0f, time);
    for (const auto& n : displayGOArray) MyMessage::SendMessageOneTime(n, "Play");
    if (sea::Node* hidden = hideItem.Get()) MyUGUI::Fade(hidden, 0.0f, time);
    for (const auto& n : hideItemArray)
        if (sea::Node* hidden = n.Get()) MyUGUI::Fade(hidden, 0.0f, time);
    sea::Ref<PourOutAnim> self(this);
    sea::Ref<sea::Node> itemRef(item);
    // The same `time` drives the fades, so the end falls as they finish.
    DeferredCall::Run(time, *this, [self, itemRef] {
        if (self) self->PourEnd(itemRef.Get());
    });
}

void PourOutAnim::PourEnd(sea::Node* item) {
    // A lost item does not end the method here, since the pouring animation still has to be
    // hidden.
    if (item) MyUGUI::FadeImmediate(item, 1);
    if (sea::Node* anim = animTran.Get()) anim->SetActive(false);
    DragItem* d = dragItem.Get();
    if (!d) return;
    if (isBackHome) {
        d->BackHome();
    } else {
        d->ContinueCtrl();
    }
}

}  // namespace seaside

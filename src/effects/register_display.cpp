/*
 * Registers the item display animations as a small class tree, along with a fade component and a
 * drag reaction that stand outside it. ItemDisplayAnimBase goes in first with the shared finEvent
 * and playback methods; the numbered variants then add mainly their own tuning fields on top of
 * it. The local aliases only shorten the member pointers, while the registered names stay the full
 * class names.
 */
#include "effects/register_display.h"

#include "effects/ItemDisplayAnim.h"
#include "effects/ItemDisplayAnim2.h"
#include "effects/ItemDisplayAnim3.h"
#include "effects/ItemDisplayAnimBase.h"
#include "effects/ItemDisplayAnimWithGuide.h"
#include "effects/ItemFadeChange.h"
#include "effects/ItemMoveToNewPosAnim.h"
#include "platform/reflect/TypeRegistry.h"

namespace seaside {

void RegisterDisplayAnims(sea::TypeRegistry& r) {
    using B = ItemDisplayAnimBase;
    r.Add<B, sea::Component>("ItemDisplayAnimBase")
        .Field("finEvent", &B::finEvent)
        .Method("Show", &B::Show)
        .Method("ShowGuide", &B::ShowGuide)
        .Method("HideGuide", &B::HideGuide)
        .Method("AnimPlay", &B::AnimPlay)
        .Method("PlayAnim", &B::PlayAnim)
        .Method("Finish", &B::Finish)
        .Method("Play", &B::Play);

    using A = ItemDisplayAnim;
    r.Add<A, B>("ItemDisplayAnim")
        .Field("IsRotate", &A::IsRotate)
        .Field("topLayerWhenAnim", &A::topLayerWhenAnim)
        .Field("soundName", &A::soundName)
        .Field("IsScale", &A::IsScale)
        .Field("scaleStart", &A::scaleStart)
        .Field("scaleEnd", &A::scaleEnd)
        .Field("defAlpha", &A::defAlpha)
        .Field("IsFade", &A::IsFade)
        .Field("time", &A::time)
        .Field("showEvent", &A::showEvent)
        .Field("AutoParticle", &A::AutoParticle);
    // Its base is ItemDisplayAnim, not the common base, so this entry has to follow that one and
    // adds a single field to it.
    r.Add<ItemDisplayAnimWithGuide, A>("ItemDisplayAnimWithGuide")
        .Field("xuXian", &ItemDisplayAnimWithGuide::xuXian);

    using A2 = ItemDisplayAnim2;
    r.Add<A2, B>("ItemDisplayAnim2")
        .Field("soundName", &A2::soundName)
        .Field("IsRotate", &A2::IsRotate)
        .Field("IsScale", &A2::IsScale)
        .Field("IsFade", &A2::IsFade)
        .Field("time", &A2::time)
        .Field("scaleValue", &A2::scaleValue)
        .Field("AutoParticle", &A2::AutoParticle);

    using A3 = ItemDisplayAnim3;
    // finEvent and Finish are listed again here although the base entry already has them; these
    // pointers are taken through ItemDisplayAnim3.
    r.Add<A3, B>("ItemDisplayAnim3")
        .Field("time", &A3::time)
        .Field("scaleEndValue", &A3::scaleEndValue)
        .Field("AutoParticle", &A3::AutoParticle)
        .Field("finEvent", &A3::finEvent)
        .Method("Finish", &A3::Finish);

    using F = ItemFadeChange;
    r.Add<F, sea::Component>("ItemFadeChange")
        .Field("itemNew", &F::itemNew)
        .Field("itemOld", &F::itemOld)
        .Method("Play", &F::Play)
        .Method("Show", &F::Show)
        .Method("AnimPlay", &F::AnimPlay)
        .Method("PlayAnim", &F::PlayAnim)
        .Method("EditorInit", &F::EditorInit);

    using M = ItemMoveToNewPosAnim;
    // The base, DragItemAnimLauncher, is not added by this function, so it has to be in the
    // registry before this list runs.
    r.Add<M, DragItemAnimLauncher>("ItemMoveToNewPosAnim")
        .Field("slot", &M::slot)
        .Field("target", &M::target)
        .Field("soundName", &M::soundName)
        .Field("itemMoveToEvent", &M::itemMoveToEvent)
        .Method("AnimPlay", &M::AnimPlay)
        .Method("DragItemUnlock", &M::DragItemUnlock)
        .Method("Play", &M::Play);
}

}  // namespace seaside

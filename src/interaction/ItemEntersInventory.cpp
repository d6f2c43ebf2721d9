/*
 * Passes a good through a chain of tweens: Enter moves it to the mouth, Arrived plays the sound
 * and effect and drops it inside, and Stored hides the display, schedules the removal and reports.
 * The callbacks check that the component and the good still exist, since either may go while a
 * tween runs.
 */
#include "interaction/ItemEntersInventory.h"

#include "core/MyPlaySound.h"
#include "platform/core/Engine.h"
#include "platform/scene/Instantiate.h"
#include "platform/tween/NodeTweens.h"
#include "ui/ViewItemDisplay.h"

namespace seaside {

namespace {
constexpr float kLegSeconds = 0.2f;
constexpr float kGoneSeconds = 0.5f;
}  // namespace

void ItemEntersInventory::OnFirstFrame() {
    if (!effectDisplayPos) effectDisplayPos = sea::Ref<sea::Node>(&GetNode());
}

void ItemEntersInventory::Enter(sea::Node* item) {
    if (!item) return;
    sea::Engine& engine = sea::Engine::Get();
    // A previous good that still exists is reported now, unless Stored has already done so,
    // because it is destroyed before its own chain can end. Handing in the same good again only
    // restarts its way in.
    if (lastGoods.Alive() && lastGoods.Get() != item) {
        Report(lastGoods);
        engine.DestroyImmediate(*lastGoods);
    }
    lastGoods = item;
    tweener1.Kill();
    tweener2.Kill();
    item->SetParent(&GetNode(), true);
    tweener1 = sea::NodeTweens::DoLocalRotate(*item, {0, 0, 0}, kLegSeconds);
    const sea::Vec3 euler = item->LocalEuler();
    // Each loop adds 180 degrees in 0.2 s, so the two make a full turn in 0.4 s, as long as both
    // moves together.
    sea::NodeTweens::DoLocalRotate(*item, {euler.x, euler.y, euler.z + 180}, kLegSeconds,
                                   sea::RotateMode::FastBeyond360)
        .SetLoops(2, sea::LoopType::Incremental);
    const sea::Vec3 mouth = Entranc ? Entranc->Position() : GetNode().Position();
    sea::Ref<ItemEntersInventory> self(this);
    sea::Ref<sea::Node> good(item);
    tweener2 = sea::NodeTweens::DoMove(*item, mouth, kLegSeconds).OnComplete([self, good] {
        if (self) self->Arrived(good);
    });
}

void ItemEntersInventory::Arrived(const sea::Ref<sea::Node>& item) {
    if (!item.Alive()) return;
    if (!soundName.empty()) MyPlaySound::Play(soundName);
    if (!enterEffect.empty()) {
        sea::Node* at = effectDisplayPos ? effectDisplayPos.Get() : &GetNode();
        if (sea::Node* fx = sea::InstantiateTemplate(enterEffect, at)) fx->SetLocalPosition({0, 0, 0});
    }
    item->SetParent(Inner ? Inner.Get() : &GetNode(), true);
    sea::Ref<ItemEntersInventory> self(this);
    sea::NodeTweens::DoLocalMove(*item, {0, 0, 0}, kLegSeconds).OnComplete([self, item] {
        if (self) self->Stored(item);
    });
}

void ItemEntersInventory::Stored(const sea::Ref<sea::Node>& item) {
    GetNode().GetOrAddComponent<ViewItemDisplay>()->Hide();
    if (!item.Alive()) return;
    sea::Engine::Get().Destroy(*item, kGoneSeconds);
    Report(item);
}

void ItemEntersInventory::Report(const sea::Ref<sea::Node>& item) {
    if (reported_ == item) return;
    // Remembered before the event is raised, so a listener that leads back here for the same good
    // does not raise it twice.
    reported_ = item;
    finishEvent.Invoke();
}

}  // namespace seaside

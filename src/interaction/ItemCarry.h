#pragma once
// A step played with a hand (a tool) that the finger moves over the scene: it goes to one of the
// goods lying about (an arrow shows the nearest; the goods pulse), grabs it, carries it to the
// inventory (shown, pulsing, with a sliding-hand hint), drops it in, and after 1.5 s goes looking
// again. Lifting the finger ends the step: a carried good flies back to where it lay.
#include <vector>

#include "interaction/FollowStartType.h"
#include "interaction/MyTriggerCheck.h"
#include "platform/core/Math.h"
#include "platform/core/Node.h"
#include "platform/core/Object.h"
#include "ui/UIInteractiveItem.h"

namespace seaside {

class ItemCarry : public UIInteractiveItem {
  public:
    /// The hand follows the pointer.
    bool isActive = false;
    /// A short grab animation runs; input is ignored.
    bool isAction = false;
    FollowStartType followStartType = FollowStartType::AutoStart;
    /// Finds the goods (its targets).
    MyTriggerCheck myTriggerCheck;
    /// Finds the inventory.
    MyTriggerCheck myTriggerCheck2;
    /// 1 looking for goods, 2 carrying, 3 just delivered.
    int currentStep = 1;
    std::vector<sea::Ref<sea::Node>> goodsList;
    /// The hand picture; told "AnimPlay" (grab) and "AnimStop" (open).
    sea::Ref<sea::Node> Hand;
    /// Where a grabbed good is held; the moving node when unset.
    sea::Ref<sea::Node> HandContent;
    sea::Ref<sea::Node> InventoryGO;
    /// World position of the inventory, taken at Init.
    sea::Vec3 InventoryDisplayPos{};
    /// The good being carried, its parent and local position before the grab.
    sea::Ref<sea::Node> goods;
    sea::Ref<sea::Node> goodsParentOld;
    sea::Vec3 goodsPositionOld{};

    /// Called by the sequence: wires both checks, prepares the pulses, takes the inventory's place.
    void Init() override;
    /// Enabling starts a fresh look for goods; disabling stops following (and the pending look).
    void SetEnable(bool value) override;
    /// Follows the finger while held and checks for goods or the inventory; a release cancels.
    void OnTick() override;

    /// Back to looking, nothing carried.
    void StartNewRound();
    /// The finger was lifted: a carried good flies home, the inventory hides, the sequence goes on.
    void Cancel();
    void ActionStart() { isAction = true; }
    void ActionEnd() { isAction = false; }
    void ToStep1();
    void ToStep2();
    void ToStep3();
    /// The hand is over a good: it grabs it (only while looking and empty-handed).
    void InTrigger(sea::Vec3 position, sea::Node* collisionGO);
    /// The hand is over the inventory: the carried good goes in (only while carrying).
    void InTrigger2(sea::Vec3 position, sea::Node* collisionGO);
    void HandAnimPlay(bool value);
    void GoodsAnimPlay(bool value);
    void InvAnimPlay(bool value);
    void InvShow(bool value);
    /// The goods' pulses (0.8 to 1.2, not started on their own).
    void InitGoodsAnim();
    /// The inventory's pulse, not started on its own.
    void InitInvAnim();
};

}  // namespace seaside

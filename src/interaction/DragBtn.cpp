/*
 * Makes a node follow the held pointer, looks for targets as it moves, and destroys it on release
 * or once a target accepts it. OnFirstFrame connects the trigger check to InTrigger and enters the
 * button in the shared list ActiveDragBtns; OnTick stays idle until SetActive is called.
 * ClearGroup works on that list, so a button leaves it before its node is destroyed.
 */
#include "interaction/DragBtn.h"

#include <algorithm>

#include "core/CoordinateConversion.h"
#include "platform/core/Engine.h"
#include "platform/input/Input.h"
#include "platform/reflect/TypeRegistry.h"
#include "platform/tween/NodeTweens.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/UiTweens.h"

namespace seaside {

namespace {
constexpr float kMoveGate = CoordinateConversion::UIDistance2World * 20;  // 0.2 world units
}  // namespace

std::vector<sea::Ref<DragBtn>> DragBtn::ActiveDragBtns;

void DragBtn::OnFirstFrame() {
    sea::Node& node = GetNode();
    defPos = node.Position();
    myTriggerCheck.InitWithGO(node);
    sea::Ref<DragBtn> me(this);
    myTriggerCheck.InTriggerEvent.AddListener([me](sea::Vec3 p, sea::Node* hit) {
        if (auto* m = me.Get()) m->InTrigger(p, hit);
    });
    ActiveDragBtns.emplace_back(this);
}

void DragBtn::OnTick() {
    if (!isActive) return;
    sea::Node& node = GetNode();
    if (sea::Input::Held()) {
        const sea::Vec2 w = CoordinateConversion::Screen2World(sea::Input::PointerPosition());
        node.SetPosition({w.x, w.y, 0});
        // World z was just set to 0, but under a parent at another depth local z would differ; the
        // local value is the one that counts here.
        sea::Vec3 local = node.LocalPosition();
        local.z = 0;
        node.SetLocalPosition(local);
    } else {
        Cancel();
    }
    // The node is destroyed at the end of the frame, so a release still gets its last check.
    const sea::Vec3 p = node.Position();
    // The distance is measured from the last checked place, so slow movement adds up: 0.1 units
    // trigger nothing, 0.25 units do.
    if (sea::Vec3::Distance(p, lastPos) > kMoveGate) {
        lastPos = p;
        myTriggerCheck.Check();
    }
}

void DragBtn::OnDestroyed() {
    Leave();
}

void DragBtn::SetActive() {
    isActive = true;
}

void DragBtn::Cancel() {
    sea::Node& node = GetNode();
    auto* group = node.GetOrAddComponent<sea::CanvasGroup>();
    group->SetBlocksRaycasts(false);
    sea::NodeTweens::DoMove(node, defPos, 0.5f);
    sea::UiTweens::DoFade(*group, 0.0f, 0.2f);
    DestorySelf();
}

void DragBtn::Leave() {
    // Finds nothing when the button has already left, so OnDestroyed can call it again after
    // DestorySelf.
    std::erase_if(ActiveDragBtns, [this](const sea::Ref<DragBtn>& r) { return r.Get() == this; });
}

void DragBtn::DestorySelf() {
    Leave();
    // A release and a hit can fall in the same tick, Cancel first and InTrigger after it; the test
    // keeps the node from being destroyed twice.
    if (!GetNode().IsDestroying()) sea::Engine::Get().Destroy(GetNode());
}

void DragBtn::InTrigger(sea::Vec3, sea::Node* node) {
    if (!node || node->IsDestroying()) return;
    // The people of the last level answer "ChangeClothes"; other targets ignore the copy.
    if (sea::SendMessage(*node, "ChangeClothes", sea::Arg(id)) > 0) DestorySelf();
}

void DragBtn::ClearGroup(const std::string& targetGroupId) {
    // Goes backwards so that erasing entry i does not shift the ones still to visit. The test
    // comes before the decrement, so the unsigned index ends cleanly after 0.
    for (size_t i = ActiveDragBtns.size(); i-- > 0;) {
        // Covers a list that shrank during the loop by more than the entry erased here.
        if (i >= ActiveDragBtns.size()) continue;
        DragBtn* b = ActiveDragBtns[i].Get();
        if (!b || b->IsDestroying()) {
            ActiveDragBtns.erase(ActiveDragBtns.begin() + long(i));
            continue;
        }
        if (b->groupId != targetGroupId) continue;
        ActiveDragBtns.erase(ActiveDragBtns.begin() + long(i));
        if (!b->GetNode().IsDestroying()) sea::Engine::Get().Destroy(b->GetNode());
    }
}

}  // namespace seaside

/*
 * Switches a scale pulse on and off for the children of one node. AnimPlay and AnimStop flip
 * isAnimPlaying, take a snapshot of the children and hand each one to ItemAnimPlay or
 * ItemAnimStop. Children added while the flag is set get no pulse from a repeated AnimPlay,
 * because it returns early.
 */
#include "interaction/RepeatedlyDragItemToChange.h"

#include <vector>

#include "platform/core/Log.h"
#include "ui/UIScaleAnim.h"

namespace seaside {

namespace {
// Pulses may add or destroy nodes; walk a snapshot of the children.
std::vector<sea::Ref<sea::Node>> ChildrenOf(const sea::Ref<sea::Node>& parent) {
    // A null parent gives an empty list. AnimStop relies on this, as it does not test
    // DragItemParent itself.
    std::vector<sea::Ref<sea::Node>> out;
    if (!parent) return out;
    out.reserve(parent->ChildCount());
    for (const auto& child : parent->Children()) out.emplace_back(child.get());
    return out;
}
}  // namespace

void RepeatedlyDragItemToChange::AnimPlay() {
    if (isAnimPlaying) return;
    isAnimPlaying = true;
    if (!DragItemParent) {
        sea::Log::Warning("RepeatedlyDragItemToChange '" + GetNode().Name() + "': no DragItemParent");
        return;
    }
    for (const auto& child : ChildrenOf(DragItemParent))
        if (child) ItemAnimPlay(child.Get());
}

void RepeatedlyDragItemToChange::AnimStop() {
    if (!isAnimPlaying) return;
    isAnimPlaying = false;
    for (const auto& child : ChildrenOf(DragItemParent))
        if (child) ItemAnimStop(child.Get());
}

void RepeatedlyDragItemToChange::ItemAnimPlay(sea::Node* item) {
    if (!item) return;
    // An existing pulse keeps its own scale limits; the 1.1 and 0.9 below go only to one added
    // here.
    if (auto* pulse = item->GetComponent<UIScaleAnim>()) {
        pulse->Play();
        return;
    }
    // Added without automatic start: its own first frame must not start a second leg chain.
    auto* pulse = item->AddComponent<UIScaleAnim>();
    pulse->scaleMax = {1.1f, 1.1f, 1};
    pulse->scaleMin = {0.9f, 0.9f, 1};
    pulse->autoStart = false;
    pulse->Play();
}

void RepeatedlyDragItemToChange::ItemAnimStop(sea::Node* item) {
    if (!item) return;
    if (auto* pulse = item->GetComponent<UIScaleAnim>()) pulse->Stop();
}

}  // namespace seaside

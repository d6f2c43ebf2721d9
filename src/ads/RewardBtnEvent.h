#pragma once
// The reward-button events on the event bus: "FinishReward" (an item was unlocked: its key and the
// button's node) and "RefreshAll" (whether a video is loaded may have changed: reward buttons and
// their companions look again). "RefreshAll" carries the key and node of the last "FinishReward".
#include <string>

#include "platform/core/Object.h"

namespace sea {
class Node;
}

namespace seaside {

struct RewardBtnEvent {
    std::string EventName;
    std::string rewardKey;
    sea::Ref<sea::Node> clickGO;

    /// Raises an event of that name with the last key and node.
    static void Trigger(const std::string& EventName);
    /// Raises "FinishReward" for an unlocked item.
    static void FinishReward(const std::string& rewardKey, sea::Node* clickGO);
    /// Raises "RefreshAll".
    static void RefreshAll() { Trigger("RefreshAll"); }
};

}  // namespace seaside

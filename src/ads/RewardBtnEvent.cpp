/*
 * Publishes events from one static record whose key and node persist between calls, so a later
 * Trigger still carries them.
 */
#include "ads/RewardBtnEvent.h"

#include "platform/core/Engine.h"
#include "platform/core/Node.h"

namespace seaside {

namespace {
RewardBtnEvent& Last() {
    static RewardBtnEvent last;
    return last;
}
}  // namespace

void RewardBtnEvent::Trigger(const std::string& EventName) {
    Last().EventName = EventName;
    // Publishes a copy, so a handler that triggers another event leaves this one unchanged.
    if (sea::Engine* engine = sea::Engine::TryGet()) engine->Events().Publish(RewardBtnEvent(Last()));
}

void RewardBtnEvent::FinishReward(const std::string& rewardKey, sea::Node* clickGO) {
    Last().rewardKey = rewardKey;
    Last().clickGO = clickGO;
    Trigger("FinishReward");
}

}  // namespace seaside

/*
 * Replaces the base class's tick and arming but reuses its subscription, check position and
 * ActionStart. A tick walks the list from the front and reports the first live target in reach,
 * leaving it to the reaction to shorten the list.
 */
#include "interaction/ItemActionTrigger2.h"

#include <string>

#include "core/CoordinateConversion.h"
#include "platform/core/Log.h"

namespace seaside {

void ItemActionTrigger2::OnTick() {
    if (!isActive || targetTrans.empty()) return;
    const sea::Vec2 p = CheckPosition().xy();
    const float radius = distance * CoordinateConversion::UIDistance2World;
    // A reaction runs synchronously and may change the list: re-read its size on every step.
    for (size_t i = 0; i < targetTrans.size(); ++i) {
        const sea::Ref<sea::Node> target = targetTrans[i];
        if (target.Alive()) {
            const float r = sea::Vec2::Distance(p, target->Position().xy());
            if (r < radius) {
                sea::Log::Info("distance:" + std::to_string(r));
                ActionStart(static_cast<int>(i));
                // Reached with an empty list only when the reaction emptied it, since a tick that
                // starts with none returns at the top.
                if (targetTrans.empty()) finMsg.SendMessage();
                return;
            }
        }
        // In order mode only the first entry is examined, even when it is dead.
        if (IsTriggerInOrder) return;
    }
}

void ItemActionTrigger2::SetActive() {
    isActive = true;
    if (targetTrans.empty() || !isShowGuide) return;
    const std::vector<sea::Ref<sea::Node>> targets = targetTrans;  // a guide may change the list
    for (const sea::Ref<sea::Node>& target : targets)
        if (target.Alive()) MyMessage::SendMessageOneTime(target, "ShowGuide");
}

}  // namespace seaside

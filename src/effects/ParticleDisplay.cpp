/*
 * Enabling creates the effect under the node's parent, gives it a timer that removes it, and moves
 * the sequence on without waiting.
 */
#include "effects/ParticleDisplay.h"

#include "core/DestoryByTime.h"
#include "effects/ParticleManager.h"
#include "platform/core/Log.h"
#include "platform/scene/Instantiate.h"

namespace seaside {

void ParticleDisplay::SetEnable(bool value) {
    UIInteractiveItem::SetEnable(value);
    if (!value) return;
    sea::Node& node = GetNode();
    if (effectTemplate.empty()) {
        sea::Log::Error("ParticleDisplay on '" + node.Path() + "': no effectTemplate");
    } else if (sea::Node* fx = sea::InstantiateTemplate(effectTemplate, node.Parent(), node.Position())) {
        fx->AddComponent<DestoryByTime>()->time = ParticleManager::EffectLifetime;
    }
    // Also reached when the template is empty or could not be built, so a bad effect does not
    // stall the sequence.
    NextStep();
}

}  // namespace seaside

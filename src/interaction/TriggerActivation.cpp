/*
 * Passes a hit on to triggerEvent, and can take the node out of further checks first.
 */
#include "interaction/TriggerActivation.h"

#include "platform/core/Engine.h"
#include "platform/core/Node.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/UiImage.h"

namespace seaside {

void TriggerActivation::Activation(sea::Node* go) {
    Activation(sea::Vec3{}, go);
}

void TriggerActivation::Activation(sea::Vec3 pos, sea::Node* go) {
    // The collider is destroyed before the event is raised, so a handler that starts another check
    // no longer finds it.
    if (oneTime) {
        SetEnabled(false);
        if (auto* c = GetNode().GetComponent<sea::Collider2D>()) sea::Engine::Get().DestroyImmediate(*c);
    }
    triggerEvent.Invoke(pos, go);
}

void TriggerActivation::EditorInit() {
    sea::Vec2 size{100, 100};
    sea::Node& node = GetNode();
    // The size stays 100 x 100 when there is no image or the image has no sprite.
    if (auto* image = node.GetComponent<sea::UiImage>())
        if (sea::Sprite* s = image->GetSprite().Get()) size = s->PixelSize();
    node.GetOrAddComponent<TriggerActivation>();
    node.GetOrAddComponent<sea::BoxCollider2D>()->SetSize(size);
}

}  // namespace seaside

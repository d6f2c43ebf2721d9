/*
 * Lets a character take a single fish. OnFirstFrame gives the node a trigger listener and a
 * collider; the first event reaches OnFishGiven, which fades display out and Anim in, then removes
 * both components. isEating is never cleared here, so further events have no effect.
 */
#include "levels/level2/PeopleEatFish.h"

#include "core/MyPlaySound.h"
#include "interaction/TriggerActivation.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Node.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/Layers.h"
#include "ui/MyUGUI.h"

namespace seaside {

void PeopleEatFish::OnFirstFrame() {
    sea::Node& node = GetNode();
    TriggerActivation* trigger = node.GetOrAddComponent<TriggerActivation>();
    trigger_ = trigger;
    sea::Ref<PeopleEatFish> self(this);
    listener_ = trigger->triggerEvent.AddListener([self](sea::Vec3 pos, sea::Node* fish) {
        if (PeopleEatFish* me = self.Get()) me->OnFishGiven(pos, fish);
    });
    // An existing collider keeps its own size; 100 by 100 applies only to one added here.
    if (!node.GetComponent<sea::BoxCollider2D>())
        node.AddComponent<sea::BoxCollider2D>()->SetSize({100, 100});
    MyUGUI::FadeImmediate(Anim.Get(), 0.0f);
}

void PeopleEatFish::OnDestroyed() {
    if (TriggerActivation* t = trigger_.Get(); t && listener_ >= 0) t->triggerEvent.RemoveListener(listener_);
    listener_ = -1;
}

void PeopleEatFish::OnFishGiven(sea::Vec3, sea::Node*) {
    // Needed although the trigger is destroyed below: removal waits for the end of the frame, so
    // another event could still arrive before then.
    if (isEating) return;
    MyUGUI::Fade(Anim.Get(), 1.0f, 0.5f);
    MyUGUI::Fade(display.Get(), 0.0f, 0.5f);
    sea::Node& node = GetNode();
    node.SetLayer(sea::Layers::NameToLayer("UI"));
    isEating = true;
    // Marked now, removed at the end of the frame: the trigger is still raising this event.
    sea::Engine& engine = sea::Engine::Get();
    if (auto* box = node.GetComponent<sea::BoxCollider2D>()) engine.Destroy(*box);
    if (TriggerActivation* t = trigger_.Get()) engine.Destroy(*t);
    // Clearing the reference and the id leaves OnDestroyed nothing to unsubscribe.
    trigger_.Reset();
    listener_ = -1;
    MyPlaySound::Play("xiaochenggong");
}

}  // namespace seaside

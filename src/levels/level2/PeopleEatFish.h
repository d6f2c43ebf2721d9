#pragma once
// One family member waiting for a grilled fish: a fish dropped on them switches to the eating
// look, and they accept no further fish.
#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Object.h"

namespace sea {
class Node;
}

namespace seaside {

class TriggerActivation;

class PeopleEatFish : public sea::Component {
  public:
    bool isEating = false;
    /// The waiting look.
    sea::Ref<sea::Node> display;
    /// The eating look; transparent until a fish is given.
    sea::Ref<sea::Node> Anim;

    /// Listens to the node's trigger (added if missing), gives it a 100 x 100 box collider when
    /// it has none, and hides the eating look.
    void OnFirstFrame() override;
    void OnDestroyed() override;
    /// A fish was dropped on the person: eating look, layer "UI", trigger and collider gone.
    void OnFishGiven(sea::Vec3 pos, sea::Node* fish);

  private:
    sea::Ref<TriggerActivation> trigger_;
    int listener_ = -1;
};

}  // namespace seaside

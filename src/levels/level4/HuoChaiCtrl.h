#pragma once
// The burning match carried to the fuses. Its node runs a sequence whose first step calls
// EffectStart: the flame comes on with the fuse sound and the sequence moves on to the step that
// lets the child carry it; EffectEnd puts the flame out, Cancel also fades the match away and
// finishes the sequence.
#include "platform/core/Component.h"
#include "platform/core/Node.h"

namespace sea {
class TypeRegistry;
}

namespace seaside {

class HuoChaiCtrl : public sea::Component {
  public:
    /// The flame, with a particle system.
    sea::Ref<sea::Node> effect;
    /// The flame is on.
    bool isDisplay = false;

    /// Ties TweenerKill to the start of the node's sequence, when it has one.
    void OnFirstFrame() override;
    void OnDestroyed() override;

    /// The flame on and the sequence on to its next step, once while it is off.
    void EffectStart();
    /// The flame off, when it is on.
    void EffectEnd();
    /// The flame off, the match faded out over 0.5 s, then its sequence finished.
    void Cancel();
    /// Nothing: the match keeps no tween of its own.
    void TweenerKill() {}

    /// Registers the type, its fields and its operations.
    static void Register(sea::TypeRegistry& r);

  private:
    int startListener_ = -1;
};

}  // namespace seaside

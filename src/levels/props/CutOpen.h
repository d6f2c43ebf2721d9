#pragma once
// A prop that splits in two: when the trigger relay below it is hit, its box collider is switched
// off and 1.5 s later the halves turn apart (60 / -60 degrees), slide down and outwards, fade out,
// and finishMessage is sent.
#include "core/MyMessage.h"
#include "levels/props/RelayListener.h"
#include "platform/core/Component.h"
#include "platform/core/Node.h"

namespace sea {
class TypeRegistry;
}

namespace seaside {

class CutOpen : public sea::Component {
  public:
    /// Seconds from the cut to the split.
    static constexpr float kSplitDelay = 1.5f;
    /// Seconds of the turn and slide, and of the fade after it.
    static constexpr float kSplitSeconds = 0.5f;

    /// The first trigger relay below the node, found on the first frame.
    sea::Ref<TriggerActivation> triggerActivation;
    sea::Ref<sea::Node> left;
    sea::Ref<sea::Node> right;
    /// Sent when the right half has faded out.
    MyMessage finishMessage;

    /// Listens to the trigger relay below the node.
    void OnFirstFrame() override;
    void OnDestroyed() override;

    /// The split: the halves turn, slide and fade; finishMessage at the end.
    void Play();
    /// The cut (the relay's first hit): its collider off, Play 1.5 s later. Later hits are ignored.
    void Cut();

    /// Registers the type, its fields and its operations.
    static void Register(sea::TypeRegistry& r);

  private:
    RelayListener relay_;
    bool cut_ = false;
};

}  // namespace seaside

#pragma once
// One step of an interactive sequence. The nearest UIInteractiveManager above it enables one
// step at a time; a step does its work and calls NextStep() when done. Only the running step
// may advance its manager, so a late callback of an earlier run never skips a step.
#include "platform/core/Component.h"
#include "platform/core/Node.h"
#include "platform/core/Object.h"

namespace seaside {

class UIInteractiveManager;

class UIInteractiveItem : public sea::Component {
  public:
    /// The object the step acts on; resolved on first use when not configured.
    sea::Ref<sea::Node> InteractiveItem;

    /// The manager's parent when this step shares a node with a manager; the parent when the
    /// parent carries a manager; otherwise the step's own node. Cached in InteractiveItem.
    sea::Node* This();

    /// Called once by the manager when it collects its steps. Does nothing here.
    virtual void Init() {}
    /// Enables or disables the step component.
    virtual void SetEnable(bool value);
    /// Starts the step: enables it.
    virtual void Play();
    /// Asks the nearest manager to run the next step, when this step is the one running.
    virtual void NextStep();

    /// The nearest manager among this node and its ancestors, or nullptr.
    UIInteractiveManager* Manager() const;
    /// Whether this step is enabled and is its manager's current step.
    bool IsRunningStep() const;
};

}  // namespace seaside

#pragma once
// The main UI panel of a scene: a ViewDisplay on its node reachable from anywhere through the
// class-wide instance (the last one created wins).
#include "platform/core/Component.h"

namespace seaside {

class UIView : public sea::Component {
  public:
    /// Register as the class-wide instance when created.
    bool IsInstance = true;
    /// Play a staged "daojuchuxian" per item when shown.
    bool isWithSound = true;

    /// The registered instance, or nullptr.
    static UIView* Instance() { return instance.Get(); }
    /// SelfShow on the instance, when there is one.
    static void Show();
    /// SelfHide on the instance, when there is one.
    static void Hide();

    /// Registers as the instance when IsInstance.
    void OnCreated() override;
    /// Shows the node's ViewDisplay; with isWithSound, 0.65 s later one "daojuchuxian" per child
    /// of the node's first child, 0.1 s apart.
    void SelfShow();
    /// Hides the node's ViewDisplay.
    void SelfHide();

  private:
    static inline sea::Ref<UIView> instance;
};

}  // namespace seaside

#pragma once
// The start-up privacy gate of the start scene. On its first frame it steps aside (Next): its
// content and personalisation panel go at once, its root 0.1 s later, and the ad manager's
// start-up sequence runs. It asks no consent question and stores nothing; personalised ads and
// permission requests stay off unless the player turns them on in the personalisation panel.
#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace sea {
class Node;
class TypeRegistry;
}  // namespace sea

namespace seaside {

class PrivacyPolicyView : public sea::Component {
  public:
    static void Register(sea::TypeRegistry& r);

    /// The settings-store key of the personalisation switch (shared with the service panel).
    static constexpr const char* kSwitchKey = "CustomerServiceCtrl_IsSwitch";

    /// The gate's content node.
    sea::Ref<sea::Node> content;
    /// The gate's root node.
    sea::Ref<sea::Node> privacyPolicyGO;
    /// The customer-service panel, told when the switch changes (its SetSwitch and show_kaiguan).
    sea::Ref<sea::Node> kefu;
    /// The personalisation switch.
    bool isSwitch = true;

    /// Runs Next().
    void OnFirstFrame() override;
    /// Hides the gate and starts the ad manager's start-up sequence (skipped, logged, without one).
    void Next();
    /// Shows the gate at once.
    void Show();
    /// Hides the gate at once.
    void Hide();
    /// Opens the personalisation panel (child "个性化设置View"), wiring its switch and start buttons.
    void GeXingHua();
    /// Erases every key of the settings store.
    void ClearSave();

  private:
    sea::Node* Panel() const;
    void FlipSwitch();
    void ShowSwitchImages();
    void TellServicePanel(int value);
    bool wired_ = false;
};

}  // namespace seaside

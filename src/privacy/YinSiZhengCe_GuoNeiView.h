#pragma once
// The domestic privacy-policy viewer (found in the scene or created on first use): showing it
// opens its display and fetches the policy from the domestic server, which is cleaned into lines
// and placed in the scroll view; its close button closes the display. Every opening fetches anew.
// A failed fetch logs "获取数据失败" and the viewer says the policy could not be loaded.
#include <string>

#include "platform/scene/SceneEvent.h"
#include "privacy/PrivacyTextView.h"

namespace seaside {

class YinSiZhengCe_GuoNeiView : public PrivacyTextView {
  public:
    static void Register(sea::TypeRegistry& r);

    /// The node shown while open (starts off).
    sea::Ref<sea::Node> displayView;
    /// Raised by Finish().
    sea::SceneEvent finEvent;
    /// Marker nodes of the scene data.
    sea::Ref<sea::Node> outPos, centerPos;

    /// The registered viewer, else the first in the loaded scenes, else a new bare one.
    static YinSiZhengCe_GuoNeiView* Instance();

    void OnCreated() override;
    /// Wires the buttons and closes the display.
    void OnFirstFrame() override;
    void OnDestroyed() override;
    /// Opens the display and fetches.
    void Show();
    /// Only fetches.
    void GetData();
    /// Shows a policy text: cleaned, logged whole, placed.
    void ShowItem(const std::string& dataStr);
    /// Raises finEvent.
    void Finish() { finEvent.Invoke(); }

  protected:
    bool ForOverseas() const override { return false; }

  private:
    static inline sea::Ref<YinSiZhengCe_GuoNeiView> instance_;
};

}  // namespace seaside

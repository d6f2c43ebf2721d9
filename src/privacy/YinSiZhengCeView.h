#pragma once
// The overseas privacy-policy viewer: its show button reports the opening to the international
// server, shows the viewer and fetches the company's policy text, which is cleaned and placed in
// the scroll view; its close button hides it and asks for the banner again. Every opening fetches
// anew. A failed fetch logs "获取数据失败" and the viewer says the policy could not be loaded.
#include <string>

#include "privacy/PrivacyTextView.h"

namespace seaside {

class YinSiZhengCeView : public PrivacyTextView {
  public:
    static void Register(sea::TypeRegistry& r);

    /// Wires the show and close buttons.
    void OnFirstFrame() override;
    /// Reports, shows (animated), fetches and hides the banner.
    void Show();
    /// Only fetches.
    void GetData();
    /// Reads an answer: on status "200" the cleaned "data"."content" is shown.
    void ShowItem(const std::string& jsonValue);

  protected:
    bool ForOverseas() const override { return true; }
};

}  // namespace seaside

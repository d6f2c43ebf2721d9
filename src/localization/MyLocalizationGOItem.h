#pragma once
// Two alternative nodes, one per language: in Chinese chineseGO is shown and englishGO hidden,
// in English the reverse.
#include "localization/MyLocalizationItemBase.h"
#include "platform/core/Object.h"

namespace seaside {

class MyLocalizationGOItem : public MyLocalizationItemBase {
  public:
    static void Register(sea::TypeRegistry& r);

    sea::Ref<sea::Node> englishGO;
    sea::Ref<sea::Node> chineseGO;

    /// Shows the node of the current language and hides the other; other values change nothing.
    void UpdateValue() override;
    using MyLocalizationItemBase::UpdateValue;
};

}  // namespace seaside

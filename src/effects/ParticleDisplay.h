#pragma once
// Sequence step: drops an effect where its node stands and advances at once.
#include <string>

#include "ui/UIInteractiveItem.h"

namespace seaside {

class ParticleDisplay : public UIInteractiveItem {
  public:
    /// Resource path of the effect template.
    std::string effectTemplate;

    /// true: creates the effect beside the node (gone after 10 s) and advances; false: only disables.
    void SetEnable(bool value) override;
};

}  // namespace seaside

#pragma once
// The pop-in show with a hint: a dotted outline where the prop will appear, faded in and out.
#include "effects/ItemDisplayAnim.h"
#include "platform/core/Node.h"

namespace seaside {

class ItemDisplayAnimWithGuide : public ItemDisplayAnim {
  public:
    /// The dotted outline.
    sea::Ref<sea::Node> xuXian;

    /// Logs "ShowGuide" and fades the outline in over 0.25 s.
    void ShowGuide() override;
    /// Logs "HideGuide" and fades the outline out over 0.25 s.
    void HideGuide() override;
};

}  // namespace seaside

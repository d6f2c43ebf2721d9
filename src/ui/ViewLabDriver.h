#pragma once
// Developer scene driver: shows and hides each listed display in turn (naming its preset on a
// label), then a grouped panel, and starts over. It lets every preset be looked at.
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Routine.h"
#include "platform/ui/Text.h"
#include "ui/ViewDisplay.h"
#include "ui/ViewItemDisplay.h"

namespace seaside {

class ViewLabDriver : public sea::Component {
  public:
    /// Played one after another.
    std::vector<sea::Ref<ViewItemDisplay>> displays;
    /// Played after the displays; optional.
    sea::Ref<ViewDisplay> panel;
    /// Shows what is playing; optional.
    sea::Ref<sea::Text> label;
    /// Seconds a shown display stays before it hides.
    float holdTime = 1.0f;
    /// Seconds between one display's hide and the next one's show.
    float gapTime = 0.4f;

    /// Starts the cycle.
    void OnFirstFrame() override;

  private:
    sea::Routine Cycle();
    void SetLabel(const std::string& text);
};

}  // namespace seaside

#pragma once
// The grilling stage: shows the plates and the rack, makes the first raw skewer draggable, and
// ends once the grill skewer has carried four to the plate.
#include "core/MyMessage.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace seaside {

class KaoYuCtrl;
class ViewItemDisplay;

class KaoYuManager : public sea::Component {
  public:
    /// The plate of raw skewers, the plate of grilled ones and the grill rack.
    sea::Ref<ViewItemDisplay> panStart;
    sea::Ref<ViewItemDisplay> panFinish;
    sea::Ref<ViewItemDisplay> kaoJia;
    /// The skewer on the grill.
    sea::Ref<KaoYuCtrl> chuan;
    /// Sent when the stage ends.
    MyMessage finishMessage;

    /// Shows the plates and the rack and starts the first raw skewer.
    void Play();
    /// Ends the stage: "hecai", plates and rack hidden, finishMessage.
    void Finish();
};

}  // namespace seaside

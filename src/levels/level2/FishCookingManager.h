#pragma once
// The skewer stage: four skewers are made one after another from a template node and laid out
// on the plate; the call after the fourth ends the stage.
#include <vector>

#include "core/MyMessage.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace sea {
class Node;
}

namespace seaside {

class FishCookingManager : public sea::Component {
  public:
    /// One skewer (a child with a YuChuan, a ViewDisplay and a canvas group); inactive, copied per skewer.
    sea::Ref<sea::Node> skewerTemplate;
    /// The finished skewers on the plate (canvas groups), revealed one by one; entries 0..3 are used.
    std::vector<sea::Ref<sea::Node>> panYus;
    /// The plate of grilled skewers; told "Show" and "Hide" by name.
    sea::Ref<sea::Node> panFinish;
    /// Skewers finished so far; only grows.
    int finishCount = 0;
    /// The skewer made last.
    sea::Ref<sea::Node> lastEntity;
    /// Sent when the four skewers are done.
    MyMessage finishMessage;

    /// Deactivates the template.
    void OnCreated() override;
    /// Shows the panel and makes the first skewer.
    void Play();
    /// Makes the next skewer, or ends the stage once four are finished.
    void CreateYuChuan();
    /// A skewer is complete: reveals it on the plate and makes the next one 0.5 s later.
    void ShowPanYu();
    /// Does nothing.
    void ShowPanYu2();
    /// Shows the plate of grilled skewers.
    void ShowFinishPan();
    /// Ends the stage: plate and panel hidden, "hecai", finishMessage.
    void Finish();
};

}  // namespace seaside

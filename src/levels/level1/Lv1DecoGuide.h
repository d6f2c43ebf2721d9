#pragma once
// The hint of the decoration step: while the decoration list is shown, nothing stands on the
// castle yet and the pointer is up, the guide hand slides from the first entry in view to the
// castle, first after `firstDelay` seconds and then every `interval` seconds. It stops as soon as
// a piece stands on the castle (and comes back if the child throws every piece away).
#include "platform/core/Component.h"
#include "platform/core/Node.h"

namespace sea {
class TypeRegistry;
}

namespace seaside {

class PuzzleCtrl;
class ViewItemDisplay;

class Lv1DecoGuide : public sea::Component {
  public:
    /// Registers the type with its fields.
    static void Register(sea::TypeRegistry& r);

    /// The decoration list's panel; no hint while it is hidden.
    sea::Ref<ViewItemDisplay> list;
    /// The list's viewport and the node holding its entries.
    sea::Ref<sea::Node> viewport;
    sea::Ref<sea::Node> entries;
    /// Where the hand's slide ends.
    sea::Ref<sea::Node> target;
    /// The puzzle whose pieces count as standing on the castle.
    sea::Ref<PuzzleCtrl> puzzle;
    float firstDelay = 1.0f;
    float interval = 3.0f;

    /// Counts the quiet time and slides the hand when it is due.
    void OnTick() override;

    /// True when the hint may show: list shown, no piece standing, pointer up.
    bool Wanted() const;
    /// The first entry whose middle lies inside the viewport, or nullptr.
    sea::Node* FirstEntryInView() const;

  private:
    float quiet_ = 0;
    bool shownOnce_ = false;
};

}  // namespace seaside

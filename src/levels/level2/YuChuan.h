#pragma once
// One skewer being filled: three pieces shown one by one (each wakes the next plate piece),
// the fourth completes it. Pieces may also come in any order: ShowNext puts each on the next
// free spot from the left (yu1, yu2, yu3, then yu0), and nextSpot always stands on that spot
// so that a dropped piece slides there.
#include "core/MyMessage.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/scene/SceneEvent.h"

namespace sea {
class Node;
}

namespace seaside {

class ViewItemDisplay;

class YuChuan : public sea::Component {
  public:
    /// The pieces drawn on the stick; transparent until placed.
    sea::Ref<sea::Node> yu0;
    sea::Ref<sea::Node> yu1;
    sea::Ref<sea::Node> yu2;
    sea::Ref<sea::Node> yu3;
    /// Configured by the scene; the skewer does not use them.
    sea::Ref<sea::Node> yu0_2;
    sea::Ref<sea::Node> yu1_2;
    sea::Ref<sea::Node> yu2_2;
    sea::Ref<sea::Node> yu3_2;
    /// The pieces lying on the plate; 0..2 are told "Play" as pieces 1..3 go on the stick.
    sea::Ref<sea::Node> yuInPan0;
    sea::Ref<sea::Node> yuInPan1;
    sea::Ref<sea::Node> yuInPan2;
    sea::Ref<sea::Node> yuInPan3;
    /// Sent when the skewer is complete.
    MyMessage finishMessage;
    /// The plate of pieces; transparent when created, hidden once the skewer is complete.
    sea::Ref<ViewItemDisplay> panZi;
    /// The bare stick and the finished stick.
    sea::Ref<sea::Node> qian1;
    sea::Ref<sea::Node> qian2;
    /// Kept on the next free spot, for the drops to slide onto; optional.
    sea::Ref<sea::Node> nextSpot;
    /// Raised once ShowNext has completed the skewer.
    sea::SceneEvent fullEvent;

    /// The plate transparent.
    void OnCreated() override;
    /// The pieces on the stick transparent; nextSpot on the first spot.
    void OnFirstFrame() override;
    /// Shows the piece on the next free spot (ShowYu1, ShowYu2, ShowYu3, then ShowYu0, which
    /// completes the skewer, then fullEvent) and moves nextSpot on; a piece more than four is
    /// logged and ignored.
    void ShowNext();
    /// Completes the skewer: piece 0 shown, finished stick, finishMessage, plate hidden.
    void ShowYu0();
    /// Shows piece 1 and wakes plate piece 0.
    void ShowYu1();
    /// Shows piece 2 and wakes plate piece 1.
    void ShowYu2();
    /// Shows piece 3 and wakes plate piece 2.
    void ShowYu3();

  private:
    static void ShowPiece(const sea::Ref<sea::Node>& piece, const sea::Ref<sea::Node>& next);
    /// The piece of the next free spot, or nullptr when the stick is full.
    sea::Node* NextPiece() const;
    void PlaceNextSpot();

    int placed_ = 0;
};

}  // namespace seaside

#pragma once
// One skewer being filled: three pieces shown one by one (each wakes the next plate piece),
// the fourth completes it.
#include "core/MyMessage.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"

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

    /// The plate transparent.
    void OnCreated() override;
    /// The pieces on the stick transparent.
    void OnFirstFrame() override;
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
};

}  // namespace seaside

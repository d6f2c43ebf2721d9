#pragma once
// The scene's one tutorial guide: a pointing hand that taps on a spot or slides from an item to
// its target, and an arrow that bobs over a spot. A press inside ClickPosition ends it. Ending
// stops the tap chain, so nothing of an ended gesture touches a later one.
#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Node.h"
#include "platform/core/Object.h"

namespace seaside {

class Guide : public sea::Component {
  public:
    sea::Ref<sea::Node> hand;
    sea::Ref<sea::Node> ClickPosition;
    sea::Ref<sea::Node> arrow;
    /// Not used.
    float speed = 0;
    sea::Vec3 startRotate{0, 0, 30};
    sea::Vec3 endRotate{0, 0, -30};
    int displayCount = 0;
    float clickTime = 0.1f;

    /// The last guide created in the loaded scenes, or nullptr (logged once per missing stretch).
    static Guide* Instance();

    /// Registers as the instance; hides hand and arrow.
    void OnCreated() override;
    void OnDestroyed() override;
    /// Ends the guide on a press inside ClickPosition.
    void OnTick() override;

    /// Tapping hand at a world position: six taps, then it hides.
    void CreateAt(sea::Vec3 startPos);
    void CreateAt(const sea::Node& start);
    /// Hand sliding between two world positions in 0.5 s, then it hides.
    void CreateAt(sea::Vec3 startPos, sea::Vec3 endPos);
    void CreateAt(const sea::Node& start, const sea::Node& end);
    /// Bobbing arrow at a world position that fades in, then out after 2 s (it stays active).
    void CreateArrowAt(sea::Vec3 startPos);
    void CreateAtArrow(const sea::Node& start);
    /// First half of a tap: swing to startRotate; hides after six taps.
    void HandeClick();
    /// Second half: swing to endRotate, then the next tap.
    void HandeClick2();
    /// Hides hand and arrow at once.
    void End();

  private:
    static sea::Ref<Guide>& Current();
    void PlaceClickPosition(sea::Vec3 pos);
    int handRun_ = 0;
    int arrowRun_ = 0;
};

}  // namespace seaside

#pragma once
// A picture the child reveals (or wipes away) by rubbing it with a tool: each rub position the
// trigger relay reports paints a soft-edged brush into the component's own copy of the picture.
// Some time after rubbing it measures the share of the picture reached, reports it, and at more
// than 90 % completes the picture, plays "xiaochenggong" and sends its finish message, once.
#include <memory>

#include "core/MyMessage.h"
#include "core/Point.h"
#include "core/SceneEvents.h"
#include "effects/RubSurface.h"
#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/ui/SpriteRef.h"

namespace sea {
class TypeRegistry;
}

namespace seaside {

class TriggerActivation;

class ImageChange : public sea::Component {
  public:
    /// Registers the type with its fields and operations.
    static void Register(sea::TypeRegistry& r);

    /// Completion at more than this share.
    static constexpr float kFinishShare = 0.9f;
    /// Measurements closer together than this are skipped.
    static constexpr float kCheckInterval = 0.2f;

    /// Size of the picture in pixels; taken from the source picture when it starts.
    int width = 1920;
    int height = 1080;
    /// Pixels per world unit, for the coordinate queries.
    float pixelScale = 1;
    /// The source picture; the image control's picture when unset.
    sea::SpriteRef originTexture;
    /// Last measured share: 0..0.9, or exactly 1.
    float completion = 0;
    /// The relay whose events are rub positions; found on this node or below the parent when unset.
    sea::Ref<TriggerActivation> triggerActivation;
    /// True: starts hidden and rubbing reveals it; false: starts shown and rubbing wipes it.
    bool Hide2Display = true;
    /// Pixels whose source alpha is above 0.01.
    int checkPointsCount = 0;
    /// Raised with the completion at every measurement.
    FloatChangeEvent ValueChangeEvent;
    /// Sent on completion.
    MyMessage finishMessage;
    /// Brush radius in pixels (half side of the hard square).
    int drawRange = 30;
    float lastCheckTime = -1000;

    /// Finds the relay and builds the working picture.
    void OnFirstFrame() override;
    void OnDestroyed() override;

    /// Rebuilds the working picture from the source and shows it.
    void Init();
    /// One brush stroke at a rub position (a world point) reported by the relay.
    void DisplayOriginColor(sea::Vec3 pos, sea::Node* go);
    /// Completes the whole picture at once.
    void DisplayOriginColor();
    /// Measures the share reached (at most every 0.2 s) and completes above 90 %.
    void FinishCheck();
    /// "xiaochenggong" and the finish message.
    void Finish();
    /// True once the picture completed.
    bool IsFinished() const { return finished_; }

    /// pixelScale x length, to the nearest integer.
    int ToPixel(float length) const;
    /// The working pixel at (x, y) from the bottom left as a 0..1 colour; transparent outside.
    sea::Color GetPixel(int x, int y) const;
    /// The pixel's alpha is at most 0.1.
    bool IsEmpty(int x, int y) const;
    /// Every pixel of the block of that size centred on (x, y) is empty.
    bool IsEmpty(int x, int y, int blockWidth, int blockHeight) const;
    /// The same with the block given in world units.
    bool IsEmpty(int x, int y, float worldWidth, float worldHeight) const;
    /// (worldPos - node position) x pixelScale per axis, rounded.
    Point WorldToMapPoint(sea::Vec3 worldPos) const;
    /// (x, y) / pixelScale + node position.
    sea::Vec3 MapToWorldPos(Point point) const;
    /// The brush centre in pixels (from the bottom left) for a rub position (a world point).
    Point BrushCentre(sea::Vec3 worldPos) const;
    /// Authoring: takes the source from the image control, its size, a relay and a box collider.
    void EditorInit();
    /// The working pixels (null before the first frame).
    const RubSurface* Surface() const { return surface_.get(); }

  private:
    void Draw();
    std::unique_ptr<RubSurface> surface_;
    int listener_ = 0;
    bool finished_ = false;
};

}  // namespace seaside

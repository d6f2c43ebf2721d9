#pragma once
// Carries a node along way-points (world positions) for a number of passes, at uniform speed
// when asked, optionally turning it to face its direction of travel.
#include <vector>

#include "core/MyMessage.h"
#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/scene/SceneEvent.h"
#include "platform/tween/TweenRef.h"

namespace seaside {

class UIMovePath : public sea::Component {
  public:
    bool autoStart = false;
    float autoStartDelayTime = 0;
    /// The node that moves; the own node when empty.
    sea::Ref<sea::Node> moveTran;
    /// Not used by the logic.
    sea::Ref<sea::Node> posParent;
    std::vector<sea::Ref<sea::Node>> posArray;
    /// Seconds to reach each way-point; spread by length with UniformSpeed.
    std::vector<float> timeArray;
    bool changeTranParent = false;
    bool UniformSpeed = true;
    bool isMoveToStartPos = false;
    bool isEndWithStartPos = false;
    /// Extra passes after the first; negative: endless.
    int loopRound = 0;
    MyMessage finMsg;
    sea::SceneEvent finEvent;
    bool changeLocalAngleWithParent = false;
    bool changeLookAt = false;
    bool isLookAtRight = true;
    bool isEndWithDefaultLookAt = true;
    sea::Vec3 defaultLookAt{};
    bool isDefaultLookAtRight = true;
    int index = 0;
    int roundIndex = 0;
    sea::TweenRef rotateTweener;

    /// Runs Init().
    void OnCreated() override;
    /// Schedules Move() after autoStartDelayTime when autoStart.
    void OnFirstFrame() override;

    /// Captures the start facing, closes the path, spreads the times by length.
    void Init();
    /// Starts the first pass.
    void Move();
    /// Sets loopRound, then Move().
    void Move(int rounds);
    /// Moves endlessly.
    void LoopMoveTest();
    /// Kills the mover's tweens without completing them.
    void Stop();
    /// World position of the first way-point, or zero when there is none.
    sea::Vec3 GetFirstPos() const;
    /// Sum of timeArray.
    float TotalTime() const;

  private:
    sea::Node& Mover();
    void MoveNext();
    void Finish();
    /// timeArray from segment lengths, the first from `first` (zero length when null).
    void SpreadTimes(const sea::Vec3* first);
    int run_ = 0;
};

}  // namespace seaside

/*
 * Walks a node through its way-points, one linear tween at a time. Init() prepares the list and
 * the times at creation; Move() resets the counters and enters MoveNext(), which starts a segment
 * and is called again by that segment's completion until the passes run out and Finish() sends the
 * message and the event. The run_ counter ties these callbacks to the Move() that started them, so
 * a Stop() or a new Move() leaves older ones without effect.
 */
#include "ui/UIMovePath.h"

#include <cmath>

#include "core/DeferredCall.h"
#include "platform/core/Log.h"
#include "platform/core/Node.h"
#include "platform/tween/NodeTweens.h"

namespace seaside {

namespace {

float Distance(sea::Vec3 a, sea::Vec3 b) {
    const float dx = a.x - b.x, dy = a.y - b.y, dz = a.z - b.z;
    return std::sqrt(dx * dx + dy * dy + dz * dz);
}

sea::Vec3 PosOf(const sea::Ref<sea::Node>& n) {
    return n ? n->Position() : sea::Vec3{};
}

}  // namespace

sea::Node& UIMovePath::Mover() {
    if (sea::Node* n = moveTran.Get()) return *n;
    return GetNode();
}

void UIMovePath::OnCreated() {
    Init();
}

void UIMovePath::OnFirstFrame() {
    if (!autoStart) return;
    sea::Ref<UIMovePath> self(this);
    DeferredCall::Run(autoStartDelayTime, *this, [self] {
        if (auto* p = self.Get()) p->Move();
    });
}

void UIMovePath::Init() {
    if (!moveTran) moveTran = sea::Ref<sea::Node>(&GetNode());
    defaultLookAt = GetNode().LocalEuler();
    isDefaultLookAtRight = isLookAtRight;
    // Must come before the times are spread, so that the closing segment gets its share too.
    if (isEndWithStartPos && !posArray.empty()) posArray.push_back(posArray.front());
    if (UniformSpeed && !posArray.empty()) SpreadTimes(nullptr);
}

// Shares the present total of timeArray among the segments by length, which gives them all one
// speed. Lengths 0, 100 and 300 with times adding up to 4 s become 0, 1 and 3 s.
void UIMovePath::SpreadTimes(const sea::Vec3* first) {
    float total = 0;
    for (float t : timeArray) total += t;
    std::vector<float> lengths(posArray.size(), 0.0f);
    float sum = 0;
    for (size_t i = 0; i < posArray.size(); ++i) {
        if (i == 0)
            lengths[i] = first ? Distance(*first, PosOf(posArray[0])) : 0.0f;
        else
            lengths[i] = Distance(PosOf(posArray[i - 1]), PosOf(posArray[i]));
        sum += lengths[i];
    }
    timeArray.assign(posArray.size(), 0.0f);
    // Coincident way-points have no length to spread over: every segment is then instant.
    if (sum <= 1e-6f) return;
    for (size_t i = 0; i < posArray.size(); ++i) timeArray[i] = lengths[i] * total / sum;
}

void UIMovePath::Move() {
    index = 0;
    roundIndex = 0;
    ++run_;
    // The first segment starts wherever the mover is now, so its length is known only here. Init()
    // gave it zero time, which would make the mover jump to the first way-point.
    if (isMoveToStartPos && UniformSpeed && !posArray.empty()) {
        const sea::Vec3 from = Mover().Position();
        SpreadTimes(&from);
    }
    MoveNext();
}

void UIMovePath::Move(int rounds) {
    loopRound = rounds;
    Move();
}

void UIMovePath::LoopMoveTest() {
    Move(-1);
}

void UIMovePath::Stop() {
    ++run_;
    sea::NodeTweens::DoKill(Mover(), false);
}

sea::Vec3 UIMovePath::GetFirstPos() const {
    return posArray.empty() ? sea::Vec3{} : PosOf(posArray.front());
}

float UIMovePath::TotalTime() const {
    float total = 0;
    for (float t : timeArray) total += t;
    return total;
}

void UIMovePath::Finish() {
    sea::Node& mover = Mover();
    if (changeLookAt && isEndWithDefaultLookAt) {
        rotateTweener = sea::NodeTweens::DoLocalRotate(mover, defaultLookAt, 0.2f);
        isLookAtRight = isDefaultLookAtRight;
    }
    finMsg.SendMessage();
    finEvent.Invoke();
}

void UIMovePath::MoveNext() {
    if (index >= int(posArray.size())) {
        // With loopRound 1 the first pass ends at roundIndex 0 and another begins; the second ends
        // at 1 and finishes. A negative loopRound never gets in here.
        if (loopRound >= 0 && roundIndex >= loopRound) {
            Finish();
            return;
        }
        if (posArray.empty()) {
            // An endless pass over nothing would never yield; end it like a finished path.
            sea::Log::Warning("UIMovePath " + GetNode().Name() + ": no way-points to loop over");
            Finish();
            return;
        }
        if (loopRound >= 0) ++roundIndex;
        index = 0;
    }
    sea::Node* point = posArray[size_t(index)].Get();
    float duration = 0;
    if (size_t(index) < timeArray.size()) {
        duration = timeArray[size_t(index)];
    } else {
        sea::Log::Warning("UIMovePath " + GetNode().Name() + ": no time for way-point " +
                          std::to_string(index));
    }
    sea::Node& mover = Mover();
    // An empty way-point becomes a move to the current position, in effect a wait of that
    // segment's duration.
    const sea::Vec3 target = point ? point->Position() : mover.Position();
    const int run = run_;
    sea::Ref<UIMovePath> self(this);
    auto next = [self, run] {
        if (auto* p = self.Get(); p && p->run_ == run) p->MoveNext();
    };
    // Once the mover is a child of the way-point, local zero is the way-point itself, so the tween
    // follows it even if it moves.
    if (changeTranParent && point) {
        mover.SetParent(point, true);
        sea::NodeTweens::DoLocalMove(mover, {0, 0, 0}, duration).SetEase(sea::Ease::Linear).OnComplete(next);
    } else {
        sea::NodeTweens::DoMove(mover, target, duration).SetEase(sea::Ease::Linear).OnComplete(next);
    }
    ++index;
    if (changeLocalAngleWithParent) {
        const sea::Vec3 euler = mover.Parent() ? mover.Parent()->Euler() : sea::Vec3{};
        sea::NodeTweens::DoRotate(mover, euler, duration, sea::RotateMode::Fast);
        return;
    }
    if (changeLookAt) {
        const bool toRight = target.x >= mover.Position().x;
        if (toRight != isLookAtRight) {
            // The turn adds 180 degrees to the current angle, so an unfinished one is completed
            // first; otherwise the node would end up at an odd angle.
            rotateTweener.Kill(true);
            isLookAtRight = !isLookAtRight;
            rotateTweener = sea::NodeTweens::DoLocalRotate(mover, sea::Vec3{0, 180, 0}, 0.2f,
                                                           sea::RotateMode::LocalAxisAdd);
        }
    }
}

}  // namespace seaside

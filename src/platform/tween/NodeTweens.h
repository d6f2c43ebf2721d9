#pragma once
// Tween shortcuts for a node's placement. Every tween targets the node (it dies quietly with it,
// and DoKill finds it) and keeps running while the node is inactive. Single-axis forms leave the
// other axes free for other tweens.
#include <vector>

#include "platform/core/Math.h"
#include "platform/tween/Tween.h"
#include "platform/tween/TweenPath.h"
#include "platform/tween/TweenRef.h"

namespace sea {

class Node;

class NodeTweens {
public:
    /// World position.
    static TweenRef DoMove(Node& node, Vec3 end, float duration);
    static TweenRef DoMoveX(Node& node, float x, float duration);
    static TweenRef DoMoveY(Node& node, float y, float duration);
    /// Local position.
    static TweenRef DoLocalMove(Node& node, Vec3 end, float duration);
    static TweenRef DoLocalMoveX(Node& node, float x, float duration);
    static TweenRef DoLocalMoveY(Node& node, float y, float duration);
    /// Anchored position of the UI rectangle (local x/y for a node without one).
    static TweenRef DoAnchorPos(Node& node, Vec2 end, float duration);
    static TweenRef DoAnchorPosX(Node& node, float x, float duration);
    static TweenRef DoAnchorPosY(Node& node, float y, float duration);
    /// Anchored position with the local z.
    static TweenRef DoAnchorPos3D(Node& node, Vec3 end, float duration);
    static TweenRef DoSizeDelta(Node& node, Vec2 end, float duration);
    /// World rotation to Euler angles (degrees) in a rotate mode.
    static TweenRef DoRotate(Node& node, Vec3 euler, float duration, RotateMode mode = RotateMode::Fast);
    /// Local rotation to Euler angles (degrees) in a rotate mode.
    static TweenRef DoLocalRotate(Node& node, Vec3 euler, float duration, RotateMode mode = RotateMode::Fast);
    /// Local scale, uniform or per axis.
    static TweenRef DoScale(Node& node, float scale, float duration);
    static TweenRef DoScale(Node& node, Vec3 scale, float duration);
    /// Punches of local position, local Euler angles and local scale; each ends where it started.
    static TweenRef DoPunchPosition(Node& node, Vec3 punch, float duration, int vibrato = 10, float elasticity = 1);
    static TweenRef DoPunchRotation(Node& node, Vec3 punch, float duration, int vibrato = 10, float elasticity = 1);
    static TweenRef DoPunchScale(Node& node, Vec3 punch, float duration, int vibrato = 10, float elasticity = 1);
    /// Shakes of local position, local Euler angles and local scale; each ends where it started.
    static TweenRef DoShakePosition(Node& node, Vec3 strength, float duration, int vibrato = 10,
                                    float randomness = 90, bool fadeOut = true);
    static TweenRef DoShakeRotation(Node& node, Vec3 strength, float duration, int vibrato = 10,
                                    float randomness = 90, bool fadeOut = true);
    static TweenRef DoShakeScale(Node& node, Vec3 strength, float duration, int vibrato = 10, float randomness = 90,
                                 bool fadeOut = true);
    /// Jumps to a world or local position in `jumps` arcs of a height (world or local units).
    static TweenRef DoJump(Node& node, Vec3 end, float height, int jumps, float duration);
    static TweenRef DoLocalJump(Node& node, Vec3 end, float height, int jumps, float duration);
    /// Moves through world or local waypoints.
    static TweenRef DoPath(Node& node, std::vector<Vec3> waypoints, float duration, PathType type = PathType::Linear);
    static TweenRef DoLocalPath(Node& node, std::vector<Vec3> waypoints, float duration,
                                PathType type = PathType::Linear);
    /// Kills the node's tweens (not those of its components); with complete they jump to their ends.
    static int DoKill(Node& node, bool complete = false);
};

}  // namespace sea

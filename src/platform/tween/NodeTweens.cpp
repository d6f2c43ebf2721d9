/*
 * Turns node properties into tweens by pairing a getter and a setter with the matching Tweens
 * factory. Plain value tweens go through On, while punches, shakes, jumps and paths use the
 * member-pointer helpers Getter and Setter. Rotations pick between two factories by mode. Each
 * tween is registered under the node's handle, the same key that DoKill passes on, and its
 * accessors reach the node through a Ref instead of a raw pointer.
 */
#include "platform/tween/NodeTweens.h"

#include <utility>

#include "platform/core/Node.h"
#include "platform/tween/Tweens.h"

namespace sea {

namespace {

// Accessors hold a weak reference: a tween only calls them while the node is alive, but a
// null check keeps a late call harmless anyway.
template <class T, class Read, class Write>
TweenRef On(Node& node, Read read, Write write, T end, float duration) {
    // Both lambdas copy this Ref, so neither depends on the node reference after On returns. T is
    // deduced from end: a float end makes a one-component tween, a Vec3 end a three-component one.
    Ref<Node> ref(node);
    return Tweens::To(
        node.GetHandle(),
        [ref, read]() -> T {
            // With the node gone, the read gives a zero-initialized T and the write below does
            // nothing.
            Node* n = ref.Get();
            return n ? read(*n) : T{};
        },
        [ref, write](const T& v) {
            if (Node* n = ref.Get()) write(*n, v);
        },
        end, duration);
}

// Wraps a const member returning Vec3 so that punches, shakes, jumps and paths can share one
// null-checked read. Properties of another type, such as quaternions, need their own lambda.
auto Getter(Ref<Node> ref, Vec3 (Node::*read)() const) {
    return [ref, read]() { Node* n = ref.Get(); return n ? (n->*read)() : Vec3{}; };
}
// Counterpart of Getter; the two should name the same property, or the tween would start from one
// value and write another.
auto Setter(Ref<Node> ref, void (Node::*write)(Vec3)) {
    return [ref, write](Vec3 v) { if (Node* n = ref.Get()) (n->*write)(v); };
}

}  // namespace

// Writes the whole world position at each step, so it competes with DoMoveX or DoMoveY running on
// the same node.
TweenRef NodeTweens::DoMove(Node& node, Vec3 end, float duration) {
    return On(node, [](Node& n) { return n.Position(); }, [](Node& n, Vec3 v) { n.SetPosition(v); }, end, duration);
}

// Tweens a single float. The setter reads the position afresh at each write and replaces x alone,
// so a DoMoveY running alongside keeps its result: if that has set y to 5 and this writes x = 3,
// the node has both.
TweenRef NodeTweens::DoMoveX(Node& node, float x, float duration) {
    return On(
        node, [](Node& n) { return n.Position().x; },
        [](Node& n, float v) { Vec3 p = n.Position(); p.x = v; n.SetPosition(p); }, x, duration);
}

// The y counterpart of DoMoveX, with the same read-modify-write, so x and z keep whatever other
// code last set.
TweenRef NodeTweens::DoMoveY(Node& node, float y, float duration) {
    return On(
        node, [](Node& n) { return n.Position().y; },
        [](Node& n, float v) { Vec3 p = n.Position(); p.y = v; n.SetPosition(p); }, y, duration);
}

// Works in the parent's space, so the node still follows a parent that moves during the tween.
TweenRef NodeTweens::DoLocalMove(Node& node, Vec3 end, float duration) {
    return On(
        node, [](Node& n) { return n.LocalPosition(); }, [](Node& n, Vec3 v) { n.SetLocalPosition(v); }, end,
        duration);
}

// Rereads the local position for each write, leaving local y and z to other tweens.
TweenRef NodeTweens::DoLocalMoveX(Node& node, float x, float duration) {
    return On(
        node, [](Node& n) { return n.LocalPosition().x; },
        [](Node& n, float v) { Vec3 p = n.LocalPosition(); p.x = v; n.SetLocalPosition(p); }, x, duration);
}

TweenRef NodeTweens::DoLocalMoveY(Node& node, float y, float duration) {
    return On(
        node, [](Node& n) { return n.LocalPosition().y; },
        [](Node& n, float v) { Vec3 p = n.LocalPosition(); p.y = v; n.SetLocalPosition(p); }, y, duration);
}

// A Vec2 tween; local z is not part of it, which is what DoAnchorPos3D adds.
TweenRef NodeTweens::DoAnchorPos(Node& node, Vec2 end, float duration) {
    return On(
        node, [](Node& n) { return n.AnchoredPosition(); }, [](Node& n, Vec2 v) { n.SetAnchoredPosition(v); }, end,
        duration);
}

// Rereads the anchored position at each write, so a simultaneous DoAnchorPosY is not undone.
TweenRef NodeTweens::DoAnchorPosX(Node& node, float x, float duration) {
    return On(
        node, [](Node& n) { return n.AnchoredPosition().x; },
        [](Node& n, float v) { Vec2 p = n.AnchoredPosition(); p.x = v; n.SetAnchoredPosition(p); }, x, duration);
}

TweenRef NodeTweens::DoAnchorPosY(Node& node, float y, float duration) {
    return On(
        node, [](Node& n) { return n.AnchoredPosition().y; },
        [](Node& n, float v) { Vec2 p = n.AnchoredPosition(); p.y = v; n.SetAnchoredPosition(p); }, y, duration);
}

// Combines two properties in one Vec3: x and y are the anchored position, z is the local depth.
TweenRef NodeTweens::DoAnchorPos3D(Node& node, Vec3 end, float duration) {
    return On(
        node, [](Node& n) { return Vec3(n.AnchoredPosition(), n.LocalPosition().z); },
        [](Node& n, Vec3 v) {
            // The anchored position goes first and the local position is read after it. Reading
            // earlier would let the final SetLocalPosition put back old x and y values.
            n.SetAnchoredPosition(v.xy());
            Vec3 p = n.LocalPosition();
            p.z = v.z;
            n.SetLocalPosition(p);
        },
        end, duration);
}

TweenRef NodeTweens::DoSizeDelta(Node& node, Vec2 end, float duration) {
    return On(
        node, [](Node& n) { return n.SizeDelta(); }, [](Node& n, Vec2 v) { n.SetSizeDelta(v); }, end, duration);
}

// The meaning of euler depends on the mode: with LocalAxisAdd it is a turn added to the current
// rotation, otherwise it is handed to Tweens::Rotate together with the mode.
TweenRef NodeTweens::DoRotate(Node& node, Vec3 euler, float duration, RotateMode mode) {
    Ref<Node> ref(node);
    // This branch stays in quaternions, because a turn about the node's own axes cannot be made by
    // adding Euler components.
    if (mode == RotateMode::LocalAxisAdd) {
        return Tweens::AxisAdd(
            node.GetHandle(), [ref] { Node* n = ref.Get(); return n ? n->Rotation() : Quat{}; },
            [ref](const Quat& q) { if (Node* n = ref.Get()) n->SetRotation(q); }, euler, duration);
    }
    // World rotation is converted to Euler angles for reading and back for writing, so the tween
    // interpolates angles. The mode goes along because it governs how they are travelled.
    return Tweens::Rotate(
        node.GetHandle(), [ref] { Node* n = ref.Get(); return n ? n->Rotation().ToEuler() : Vec3{}; },
        [ref](Vec3 e) { if (Node* n = ref.Get()) n->SetRotation(Quat::Euler(e)); }, euler, duration, mode);
}

TweenRef NodeTweens::DoLocalRotate(Node& node, Vec3 euler, float duration, RotateMode mode) {
    Ref<Node> ref(node);
    if (mode == RotateMode::LocalAxisAdd) {
        return Tweens::AxisAdd(
            node.GetHandle(), [ref] { Node* n = ref.Get(); return n ? n->LocalRotation() : Quat{}; },
            [ref](const Quat& q) { if (Node* n = ref.Get()) n->SetLocalRotation(q); }, euler, duration);
    }
    // Local rotation has its own Euler accessors on the node, so the shared helpers fit here and
    // no conversion is needed.
    return Tweens::Rotate(node.GetHandle(), Getter(ref, &Node::LocalEuler), Setter(ref, &Node::SetLocalEuler), euler,
                          duration, mode);
}

// Sets all three axes to the same target, so a node scaled (1, 2, 1) and sent to 2 ends at (2, 2,
// 2).
TweenRef NodeTweens::DoScale(Node& node, float scale, float duration) {
    return DoScale(node, Vec3{scale, scale, scale}, duration);
}

TweenRef NodeTweens::DoScale(Node& node, Vec3 scale, float duration) {
    return On(
        node, [](Node& n) { return n.LocalScale(); }, [](Node& n, Vec3 v) { n.SetLocalScale(v); }, scale, duration);
}

// Uses the local position, so the punch vector is in the parent's axes and does not turn with the
// node.
TweenRef NodeTweens::DoPunchPosition(Node& node, Vec3 punch, float duration, int vibrato, float elasticity) {
    Ref<Node> ref(node);
    return Tweens::Punch(node.GetHandle(), Getter(ref, &Node::LocalPosition), Setter(ref, &Node::SetLocalPosition),
                         punch, duration, vibrato, elasticity);
}

// The punch is in degrees per Euler component and goes through the local angles, not through a
// quaternion.
TweenRef NodeTweens::DoPunchRotation(Node& node, Vec3 punch, float duration, int vibrato, float elasticity) {
    Ref<Node> ref(node);
    return Tweens::Punch(node.GetHandle(), Getter(ref, &Node::LocalEuler), Setter(ref, &Node::SetLocalEuler), punch,
                         duration, vibrato, elasticity);
}

TweenRef NodeTweens::DoPunchScale(Node& node, Vec3 punch, float duration, int vibrato, float elasticity) {
    Ref<Node> ref(node);
    return Tweens::Punch(node.GetHandle(), Getter(ref, &Node::LocalScale), Setter(ref, &Node::SetLocalScale), punch,
                         duration, vibrato, elasticity);
}

// Strength is given per axis, so a zero component can keep that axis out of the shake.
TweenRef NodeTweens::DoShakePosition(Node& node, Vec3 strength, float duration, int vibrato, float randomness,
                                     bool fadeOut) {
    Ref<Node> ref(node);
    return Tweens::Shake(node.GetHandle(), Getter(ref, &Node::LocalPosition), Setter(ref, &Node::SetLocalPosition),
                         strength, duration, vibrato, randomness, fadeOut);
}

TweenRef NodeTweens::DoShakeRotation(Node& node, Vec3 strength, float duration, int vibrato, float randomness,
                                     bool fadeOut) {
    Ref<Node> ref(node);
    return Tweens::Shake(node.GetHandle(), Getter(ref, &Node::LocalEuler), Setter(ref, &Node::SetLocalEuler), strength,
                         duration, vibrato, randomness, fadeOut);
}

TweenRef NodeTweens::DoShakeScale(Node& node, Vec3 strength, float duration, int vibrato, float randomness,
                                  bool fadeOut) {
    Ref<Node> ref(node);
    return Tweens::Shake(node.GetHandle(), Getter(ref, &Node::LocalScale), Setter(ref, &Node::SetLocalScale), strength,
                         duration, vibrato, randomness, fadeOut);
}

// The setter replaces the whole world position, so unlike DoMoveX a jump leaves no axis free for
// another position tween.
TweenRef NodeTweens::DoJump(Node& node, Vec3 end, float height, int jumps, float duration) {
    Ref<Node> ref(node);
    return Tweens::Jump(node.GetHandle(), Getter(ref, &Node::Position), Setter(ref, &Node::SetPosition), end, height,
                        jumps, duration);
}

// Height and end are both in the parent's space, so a scaled or rotated parent changes how the arc
// looks in the world.
TweenRef NodeTweens::DoLocalJump(Node& node, Vec3 end, float height, int jumps, float duration) {
    Ref<Node> ref(node);
    return Tweens::Jump(node.GetHandle(), Getter(ref, &Node::LocalPosition), Setter(ref, &Node::SetLocalPosition),
                        end, height, jumps, duration);
}

// The waypoints should not include the current position, since the path tween puts its own start
// point in front of them. The list is taken by value and moved on, so a caller passing a temporary
// avoids a copy.
TweenRef NodeTweens::DoPath(Node& node, std::vector<Vec3> waypoints, float duration, PathType type) {
    Ref<Node> ref(node);
    return Tweens::Path(node.GetHandle(), Getter(ref, &Node::Position), Setter(ref, &Node::SetPosition),
                        std::move(waypoints), duration, type);
}

TweenRef NodeTweens::DoLocalPath(Node& node, std::vector<Vec3> waypoints, float duration, PathType type) {
    Ref<Node> ref(node);
    return Tweens::Path(node.GetHandle(), Getter(ref, &Node::LocalPosition), Setter(ref, &Node::SetLocalPosition),
                        std::move(waypoints), duration, type);
}

// Finds tweens by the handle given at creation, so it also reaches tweens made elsewhere with this
// node's handle as target. The count comes straight from KillByTarget.
int NodeTweens::DoKill(Node& node, bool complete) { return Tweens::KillByTarget(node.GetHandle(), complete); }

}  // namespace sea

#pragma once
// One swimming fish (or background swimmer): it crosses the sea to a world x and vanishes there,
// or, once hooked, struggles on the line and splashes once as it leaves the water.
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/fx/KeyframeAnimation.h"
#include "platform/tween/TweenRef.h"

namespace sea {
class Node;
class TypeRegistry;
}  // namespace sea

namespace seaside {

class FishMove : public sea::Component {
  public:
    /// Registers the type, its fields and its operations.
    static void Register(sea::TypeRegistry& r);

    /// Swim speed in world units per second.
    float moveSpeed = 50;
    /// The running swim tween.
    sea::TweenRef tweener;
    /// Swimming look; found under the first child when not set.
    sea::Ref<sea::KeyframeAnimation> IdleAnim;
    /// Struggling look, shown once hooked.
    sea::Ref<sea::KeyframeAnimation> BeCatchedAnim;
    bool beCatched = false;
    bool outSea = false;
    /// World y of the water surface.
    float seaLevel = 1.2f;

    /// Shows the swimming look and hides the struggling one (the struggling one for a fish
    /// hooked before its first frame).
    void OnFirstFrame() override;
    /// Splashes once when a hooked fish rises above seaLevel.
    void OnTick() override;

    /// Swims to world x at moveSpeed, then the fish node is destroyed.
    void Move2Right(float x);
    /// Turns to face left (y 180°), then swims like Move2Right.
    void Move2Left(float x);
    /// Hooked: stops swimming (the node stays), switches off its collider and struggles.
    void BeCatched();

  private:
    void FindAnims();
    void MoveTo(float x);
    static void Show(const sea::Ref<sea::KeyframeAnimation>& anim, const sea::Ref<sea::Node>& node, bool show);

    // The nodes of the two looks: those of the animations, or the first child's two children
    // when they carry no animation (plain pictures swap the same way).
    sea::Ref<sea::Node> idleNode_;
    sea::Ref<sea::Node> caughtNode_;
    bool animsFound_ = false;
};

}  // namespace seaside

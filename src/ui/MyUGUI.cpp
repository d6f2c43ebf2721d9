/*
 * Offers effects, layout changes and pointer tests for UI nodes, without state of its own. Alpha
 * and pointer blocking live in the node's CanvasGroup, which is added when an effect needs it.
 * Alpha tweens are killed through that group and placement tweens through the node, so stopping
 * one kind leaves the other running. Effects that return a tween give an empty one for a null
 * node, and also when the change is made at once.
 */
#include "ui/MyUGUI.h"

#include <cmath>

#include "core/CoordinateConversion.h"
#include "core/DeferredCall.h"
#include "core/NodeTreeExtensions.h"
#include "platform/core/Log.h"
#include "platform/core/Node.h"
#include "platform/input/Input.h"
#include "platform/tween/NodeTweens.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/GraphicRaycaster.h"
#include "platform/ui/UiImage.h"
#include "platform/ui/UiTweens.h"

namespace seaside {

using sea::TweenRef;
using sea::Vec2;
using sea::Vec3;

namespace {

sea::CanvasGroup& Group(sea::Node& node) {
    return *node.GetOrAddComponent<sea::CanvasGroup>();
}

// A running fade is killed without completing, as it would otherwise overwrite the new value on
// its next update.
void SetAlphaNow(sea::Node& node, float value) {
    sea::CanvasGroup& g = Group(node);
    sea::UiTweens::DoKill(g, false);
    g.SetAlpha(value);
}

TweenRef Stepwise(sea::Node& node, Vec3 delta, float time) {
    const float largest = std::max({std::fabs(delta.x), std::fabs(delta.y), std::fabs(delta.z)});
    // A turn of 360 degrees gives ceil(360 / 170) = 3 steps of 120 degrees, each taking a third of
    // the time. The minimum of 1 keeps a zero turn from dividing by zero.
    const int steps = std::max(1, int(std::ceil(largest / 170.0f)));
    sea::NodeTweens::DoKill(node);
    const Vec3 from = node.LocalEuler();
    sea::Ref<sea::Node> ref(&node);
    // Each step reads from where the previous one ended; a step never exceeds 170 degrees, so
    // the shortest way is the intended way.
    return sea::Tweens::Rotate(
               node.GetHandle(), [from] { return from; },
               [ref](Vec3 e) {
                   if (sea::Node* n = ref.Get()) n->SetLocalEuler(e);
               },
               from + delta / float(steps), time / float(steps), sea::RotateMode::Fast)
        .SetEase(sea::Ease::Linear)
        .SetLoops(steps, sea::LoopType::Incremental);
}

Vec3 Axis(Direction d) {
    switch (d) {
        case Direction::Left:
            return {-1, 0, 0};
        case Direction::Right:
            return {1, 0, 0};
        case Direction::Down:
            return {0, -1, 0};
        case Direction::Up:
        case Direction::Null:
            return {0, 1, 0};
    }
    // Reached only by a value outside the enum, which counts as Up.
    return {0, 1, 0};
}

void FullScreen(sea::Node& node, float scale) {
    // Read before the anchors change. The node itself ends at (0, 0) and its children take over
    // the old offset: with the node at (30, -20), a child at (5, 5) moves to (35, -15).
    const Vec2 p = node.AnchoredPosition();
    node.SetAnchors({0, 0}, {1, 1});
    node.SetSizeDelta({0, 0});
    node.SetLocalScale({scale, scale, scale});
    node.SetAnchoredPosition({0, 0});
    for (auto& c : node.Children()) c->SetAnchoredPosition(c->AnchoredPosition() + p);
}

void Raise(sea::Node& node, int order) {
    // The parent is checked rather than the node, because the canvas added below would make the
    // node look as if it were inside one.
    if (!node.Parent() || !sea::Canvas::Of(*node.Parent())) {
        sea::Log::Warning("MyUGUI.ToTop: " + node.Path() + " is not inside a canvas; its sorting stays");
        return;
    }
    sea::Canvas* c = node.GetOrAddComponent<sea::Canvas>();
    c->SetOverrideSorting(true);
    c->SetSortingOrder(order);
}

// Width and height of the image's picture, or nothing (logged) when it has none.
bool PictureSize(sea::Node& node, Vec2& size, const char* what) {
    const sea::UiImage* image = node.GetComponent<sea::UiImage>();
    const sea::Sprite* sprite = image ? image->GetSprite().Get() : nullptr;
    if (sprite) {
        const sea::IntSize s = sprite->Source()->Size();
        size = {float(s.w), float(s.h)};
        // Both sides must be positive, so callers can divide by either. The size may be used only
        // when this returns true.
        if (size.x > 0 && size.y > 0) return true;
    }
    sea::Log::Warning(std::string("MyUGUI.") + what + ": " + node.Path() +
                      " has no picture to take the aspect from");
    return false;
}

// Works on the world x and leaves y and z alone. Without a positive duration the node jumps there.
TweenRef MoveX(sea::Node& node, float x, float duration) {
    if (duration > 0) return sea::NodeTweens::DoMoveX(node, x, duration).SetEase(sea::Ease::Linear);
    Vec3 p = node.Position();
    p.x = x;
    node.SetPosition(p);
    return {};
}

}  // namespace

// ---- canvas-group alpha and pointer blocking ----

TweenRef MyUGUI::Fade(sea::Node* node, float value, float duration) {
    if (!node) return {};
    sea::CanvasGroup& g = Group(*node);
    // Completes a running fade first, so its end is reached before the new one starts from there.
    sea::UiTweens::DoKill(g, true);
    return sea::UiTweens::DoFade(g, value, duration);
}

// Chosen for a real bool only. An integer such as 1 fits this overload and the float one equally
// well and does not compile, so pass 1.0f or true.
TweenRef MyUGUI::Fade(sea::Node* node, bool isDisplay, float duration) {
    return Fade(node, isDisplay ? 1.0f : 0.0f, duration);
}

TweenRef MyUGUI::FadeWithRay(sea::Node* node, float value, float duration) {
    if (!node) return {};
    // Blocking switches at once, before the fade has run: a target of 0.5 or more catches the
    // pointer from the start, a lower one lets it through immediately.
    Group(*node).SetBlocksRaycasts(value >= 0.5f);
    if (std::fabs(duration) < 0.01f) {
        SetAlphaNow(*node, value);
        return {};
    }
    return Fade(node, value, duration);
}

void MyUGUI::FadeImmediate(sea::Node* node, float value) {
    if (node) SetAlphaNow(*node, value);
}

void MyUGUI::Ray(sea::Node* node, bool isDisplay, float) {
    if (node) Group(*node).SetBlocksRaycasts(isDisplay);
}

void MyUGUI::DisplayTran(sea::Node* node, bool isDisplay) {
    if (!node) return;
    SetAlphaNow(*node, isDisplay ? 1.0f : 0.0f);
    Group(*node).SetBlocksRaycasts(isDisplay);
}

bool MyUGUI::IsDisplay(const sea::Node* node) {
    if (!node) return false;
    const sea::CanvasGroup* g = node->GetComponent<sea::CanvasGroup>();
    // A node without a group counts as displayed and gets none added. An alpha of exactly 0.5
    // counts as hidden.
    return !g || g->Alpha() > 0.5f;
}

// ---- placement effects ----

TweenRef MyUGUI::ShowItem(sea::Node* node, float scaleValue, float time) {
    if (!node) return {};
    // Starts from transparent so that the fade is visible. It takes 0.5 s whatever time is, and
    // the returned tween is the scaling alone.
    SetAlphaNow(*node, 0);
    Fade(node, 1.0f, 0.5f);
    node->SetLocalScale({scaleValue, scaleValue, scaleValue});
    return sea::NodeTweens::DoScale(*node, 1.0f, time);
}

TweenRef MyUGUI::PunchRotation(sea::Node* node) {
    if (!node) return {};
    // Finishing running tweens first lets the punch swing around their end state instead of a
    // halfway one.
    sea::NodeTweens::DoKill(*node, true);
    return sea::NodeTweens::DoPunchRotation(*node, {0, 0, 50}, 1.5f, 4, 5).SetEase(sea::Ease::Linear);
}

TweenRef MyUGUI::Spring(sea::Node* node, float scaleValue) {
    if (!node) return {};
    sea::NodeTweens::DoKill(*node, true);
    return sea::NodeTweens::DoPunchScale(*node, Vec3::One() * scaleValue, 0.5f, 4, 5)
        .SetEase(sea::Ease::Linear);
}

TweenRef MyUGUI::YinZhang(sea::Node* node, float scaleStart, float scaleEnd, float duration) {
    if (!node) return {};
    // Older tweens go first, so that they cannot write over the start scale set next.
    sea::NodeTweens::DoKill(*node);
    node->SetLocalScale({scaleStart, scaleStart, scaleStart});
    return sea::NodeTweens::DoScale(*node, scaleEnd, duration);
}

// Showing sets alpha to 1 at once and only the scale grows from 0.1. Hiding shrinks to 0.1 and
// then sets alpha to 0, since at a tenth of its size the node would still be visible.
TweenRef MyUGUI::ScaleAndFade(sea::Node* node, bool isShow, float duration, sea::Ease ease) {
    if (!node) return {};
    sea::NodeTweens::DoKill(*node);
    if (isShow) {
        node->SetLocalScale({0.1f, 0.1f, 0.1f});
        SetAlphaNow(*node, 1);
        return sea::NodeTweens::DoScale(*node, 1.0f, duration).SetEase(ease);
    }
    sea::Ref<sea::Node> ref(node);
    return sea::NodeTweens::DoScale(*node, 0.1f, duration).OnComplete([ref] {
        if (sea::Node* n = ref.Get()) SetAlphaNow(*n, 0);
    });
}

TweenRef MyUGUI::ScaleFadeWithSpring(sea::Node* node, bool isShow) {
    if (!node) return {};
    sea::SequenceRef seq = sea::Tweens::MakeSequence();
    if (isShow) {
        // ScaleAndFade kills the node's tweens when called, so it comes before the next two are
        // created. The whole runs 0.5 + 0.3 + 0.2 = 1 s.
        seq.Append(ScaleAndFade(node, true, 0.5f, sea::Ease::Linear));
        seq.Append(sea::NodeTweens::DoScale(*node, 1.3f, 0.3f));
        seq.Append(sea::NodeTweens::DoScale(*node, 1.0f, 0.2f));
    } else {
        sea::NodeTweens::DoKill(*node);
        seq.Append(sea::NodeTweens::DoScale(*node, 1.3f, 0.5f).SetEase(sea::Ease::InOutBack));
        sea::Ref<sea::Node> ref(node);
        // The shrink starts from a callback, after the swelling. It is not part of the sequence,
        // so the returned tween ends after about 0.5 s while the shrink takes another 0.5 s.
        seq.AppendCallback([ref] {
            if (sea::Node* n = ref.Get()) ScaleAndFade(n, false, 0.5f);
        });
    }
    return seq;
}

// Turns by the plain difference of the angles, not the shortest way: from 350 to 10 degrees is
// -340, made in two steps of -170.
TweenRef MyUGUI::Rotate(sea::Node* node, Vec3 angle, float time) {
    if (!node) return {};
    return Stepwise(*node, angle - node->LocalEuler(), time);
}

TweenRef MyUGUI::RotateAdd(sea::Node* node, Vec3 angle, float time) {
    if (!node) return {};
    return Stepwise(*node, angle, time);
}

void MyUGUI::LookAt(sea::Node* node, const sea::Node* target, Direction direction) {
    if (node && target) LookAt(node, target->Position(), direction);
}

void MyUGUI::LookAt(sea::Node* node, Vec3 targetPos, Direction direction) {
    if (!node) return;
    const Vec3 offset = targetPos - node->Position();
    // A target at the same x and y gives no direction, so the rotation stays.
    if (offset.xy().SqrLength() <= 0) return;
    const Vec3 axis = Axis(direction);
    // Subtracting the axis' own angle makes that axis point at the target. For a target straight
    // to the right and Direction::Up this is 0 - 90 = -90 degrees. Any x and y rotation is reset
    // to 0.
    const float angle = std::atan2(offset.y, offset.x) - std::atan2(axis.y, axis.x);
    node->SetEuler({0, 0, angle * sea::kRad2Deg});
}

// ---- layout ----

void MyUGUI::ToFullScreen(sea::Node* node) {
    if (node) FullScreen(*node, 1);
}

void MyUGUI::ToFullScreen2(sea::Node* node) {
    if (node) FullScreen(*node, 1.5f);
}

void MyUGUI::ToTop(sea::Node* node) {
    if (node) Raise(*node, 88);
}

void MyUGUI::ToTop2(sea::Node* node) {
    // The higher order puts these nodes above those raised by ToTop.
    if (node) Raise(*node, 102);
}

void MyUGUI::ToNormal(sea::Node* node, bool withRay) {
    if (!node) return;
    // A root canvas keeps its sorting. A nested one stays on the node and only has its override
    // and order reset.
    if (sea::Canvas* c = node->GetComponent<sea::Canvas>(); c && !c->IsRootCanvas()) {
        c->SetOverrideSorting(false);
        c->SetSortingOrder(0);
    }
    if (withRay) node->GetOrAddComponent<sea::GraphicRaycaster>();
}

TweenRef MyUGUI::MoveToCenter(sea::Node* node, float duration) {
    if (!node) return {};
    // The root's world x serves as the centre; the height does not change.
    return MoveX(*node, NodeTreeExtensions::GetRoot(node)->Position().x, duration);
}

TweenRef MyUGUI::MoveToOutScreen(sea::Node* node, float duration, bool isMoveLeft) {
    if (!node) return {};
    sea::Node* root = NodeTreeExtensions::GetRoot(node);
    const sea::CanvasScaler* scaler = root->GetComponent<sea::CanvasScaler>();
    // The distance is a full reference width, 1920 without a scaler, converted to world units. The
    // screen edge is only half of that from the centre, which leaves room for the node's own
    // width.
    const float width =
        (scaler ? scaler->ReferenceResolution().x : 1920.0f) * CoordinateConversion::UIDistance2World;
    return MoveX(*node, root->Position().x + (isMoveLeft ? -width : width), duration);
}

TweenRef MyUGUI::AnchorMoveTo(sea::Node* rect, float x, float y, float duration) {
    if (!rect) return {};
    // x and y are an offset from the current position, not a target.
    const Vec2 end = rect->AnchoredPosition() + Vec2{x, y};
    if (duration <= 0) {
        rect->SetAnchoredPosition(end);
        return {};
    }
    return sea::NodeTweens::DoAnchorPos(*rect, end, duration).SetEase(sea::Ease::Linear);
}

TweenRef MyUGUI::AnchorMoveToWithFade(sea::Node* node, float x, float y, float duration) {
    if (!node) return {};
    TweenRef move = AnchorMoveTo(node, x, y, duration);
    sea::Ref<sea::Node> ref(node);
    // The fade fills the last quarter of the move: with a duration of 2 s it starts at 1.5 s and
    // lasts 0.5 s. Fade accepts the null of a node that is gone by then.
    DeferredCall::Run(0.75f * duration, *node, [ref, duration] { Fade(ref.Get(), 0.0f, 0.25f * duration); });
    return move;
}

TweenRef MyUGUI::AnchorMoveToWithDisplay(sea::Node* node, float x, float y, float duration,
                                         bool returnOriginalPos) {
    if (!node) return {};
    // Stepping back first makes the move end where the node was: at x = 100 with an offset of 50
    // it jumps to 50 and slides to 100. This has to precede AnchorMoveTo, which reads the current
    // position.
    if (returnOriginalPos) node->SetAnchoredPosition(node->AnchoredPosition() - Vec2{x, y});
    TweenRef move = AnchorMoveTo(node, x, y, duration);
    Fade(node, 1.0f, 0.25f * duration).SetEase(sea::Ease::Linear);
    return move;
}

void MyUGUI::RectScale(sea::Node* node, float maxWidth, float maxHeight) {
    if (!node || maxHeight == 0) return;
    const Vec2 size = node->RectSize();
    // A rectangle wider in proportion than the box is limited by width, otherwise by height. For
    // 400 x 100 in a box of 200 x 100, 4 > 2 picks the width, and a 4:1 picture becomes 200 x 50.
    if (size.y != 0 && size.x / size.y > maxWidth / maxHeight) {
        RectScaleWithWidth(node, maxWidth);
    } else {
        RectScaleWithHeight(node, maxHeight);
    }
}

void MyUGUI::RectScaleWithWidth(sea::Node* node, float width) {
    Vec2 picture;
    if (!node || !PictureSize(*node, picture, "RectScaleWithWidth")) return;
    // The height follows the picture's aspect: 400 x 200 at width 100 gives 100 x 50.
    node->SetSizeDelta({width, width * picture.y / picture.x});
}

void MyUGUI::RectScaleWithHeight(sea::Node* node, float height) {
    Vec2 picture;
    if (!node || !PictureSize(*node, picture, "RectScaleWithHeight")) return;
    node->SetSizeDelta({height * picture.x / picture.y, height});
}

// ---- pointer ----

float MyUGUI::GetTouchDistance(const sea::Node* node) {
    // Without a held pointer the distance is the largest float, so a test for being near fails.
    // Otherwise it is in world units and ignores z.
    if (!node || !sea::Input::Held()) return std::numeric_limits<float>::max();
    const Vec2 pointer = CoordinateConversion::Screen2World(sea::Input::PointerPosition());
    return Vec2::Distance(node->Position().xy(), pointer);
}

// distance is given in UI units and converted to match GetTouchDistance; a pointer exactly at the
// limit does not count.
bool MyUGUI::IsTouch(const sea::Node* node, float distance) {
    return node && sea::Input::Held() &&
           GetTouchDistance(node) < distance * CoordinateConversion::UIDistance2World;
}

}  // namespace seaside

/*
 * Enabling the step tweens the node between its place and a point 1.5 canvas widths away, outward
 * or inward by isOut, and calls NextStep when the tween completes. Vertical directions use the
 * width as well.
 */
#include "effects/MoveOutScreen.h"

#include "core/CoordinateConversion.h"
#include "core/MyPlaySound.h"
#include "platform/core/Log.h"
#include "platform/tween/NodeTweens.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Screen.h"

namespace seaside {

float MoveOutScreen::Offset() const {
    float width = 0;
    if (sea::Canvas* canvas = sea::Canvas::Of(GetNode())) {
        // A nested canvas may be smaller than the screen, so the root's width is preferred. A
        // width of 1920 gives 1.5 * 1920 * 0.01 = 28.8 world units.
        sea::Canvas* root = canvas->RootCanvas();
        width = (root ? root : canvas)->GetNode().RectSize().x;
    } else {
        width = float(sea::Screen::Width());
    }
    return 1.5f * width * CoordinateConversion::UIDistance2World;
}

void MoveOutScreen::SetEnable(bool value) {
    UIInteractiveItem::SetEnable(value);
    if (!value) return;
    sea::Node& node = GetNode();
    const sea::Vec3 p = node.Position();
    const float offset = Offset();
    sea::Vec3 q = p;
    switch (direction) {
        case Direction::Left:
            q.x -= offset;
            break;
        case Direction::Right:
            q.x += offset;
            break;
        // Scene data is laid out for these signs: Up lowers y, Down raises it.
        case Direction::Up:
            q.y -= offset;
            break;
        case Direction::Down:
            q.y += offset;
            break;
        // q stays equal to p, so the tween runs in place and the sequence still advances after its
        // second.
        case Direction::Null:
            break;
    }
    sea::Log::Info("MoveOutScreen");
    sea::Ref<MoveOutScreen> self(this);
    auto advance = [self] {
        if (self) self->NextStep();
    };
    if (isOut) {
        sea::NodeTweens::DoMove(node, q, 1.0f).OnComplete(advance);
        MyPlaySound::Play("chuxian");
    } else {
        // Jumps to the outside point first; p was read before this, so the tween can bring the
        // node back to it.
        node.SetPosition(q);
        sea::NodeTweens::DoMove(node, p, 1.0f).OnComplete(advance);
        MyPlaySound::Play("daojuchuxian");
    }
}

}  // namespace seaside

#pragma once
// The picture on a node that colour, alpha and sprite keyframes drive: a UI graphic (an image,
// a raw image or a text) or a sprite renderer, whichever comes first on the node.
#include "platform/core/Math.h"
#include "platform/ui/SpriteRef.h"

namespace sea {

class Node;

class AnimatedPicture {
  public:
    /// Whether the node has a picture whose colour can be animated.
    static bool Has(const Node& node);
    /// Whether the node has a picture that shows a sprite (an image or a sprite renderer).
    static bool HasSprite(const Node& node);
    /// Sets the picture's colour; false when the node has none.
    static bool SetColor(Node& node, Color color);
    /// Sets only the picture's alpha; false when the node has none.
    static bool SetAlpha(Node& node, float alpha);
    /// Shows a sprite; false when the node has no picture that shows sprites.
    static bool SetSprite(Node& node, const SpriteRef& sprite);
};

}  // namespace sea

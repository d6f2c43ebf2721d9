#pragma once
// The picture on a node that colour, alpha and sprite keyframes drive: a UI graphic or a
// sprite renderer. Kept apart so the animation does not depend on the picture classes.
#include <string>

#include "platform/core/Math.h"

namespace sea {

class Node;

class AnimatedPicture {
public:
    /// Whether the node has a picture whose colour can be animated.
    static bool Has(const Node& node);
    /// Sets the picture's colour; false when the node has none.
    static bool SetColor(Node& node, Color color);
    /// Sets only the picture's alpha; false when the node has none.
    static bool SetAlpha(Node& node, float alpha);
    /// Shows the sprite at a picture path; false when the node has no picture.
    static bool SetSprite(Node& node, const std::string& path);
};

}  // namespace sea

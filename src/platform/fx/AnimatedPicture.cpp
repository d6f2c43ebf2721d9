#include "platform/fx/AnimatedPicture.h"

#include "platform/core/Node.h"

namespace sea {

// The picture classes are not part of the engine yet: no node has a picture to drive.
bool AnimatedPicture::Has(const Node&) { return false; }
bool AnimatedPicture::SetColor(Node&, Color) { return false; }
bool AnimatedPicture::SetAlpha(Node&, float) { return false; }
bool AnimatedPicture::SetSprite(Node&, const std::string&) { return false; }

}  // namespace sea

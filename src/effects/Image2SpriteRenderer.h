#pragma once
// Authoring aid: turns the UI images below it into sprite renderers, and drops UI rectangles.
#include "platform/core/Component.h"

namespace sea {
class TypeRegistry;
}

namespace seaside {

class Image2SpriteRenderer : public sea::Component {
  public:
    /// Registers the type with its operations.
    static void Register(sea::TypeRegistry& r);

    /// Every node below with an image gets a sprite renderer with its picture; the image goes.
    void Exec();
    /// Every node below loses its UI rectangle, staying where it is.
    void Exec2();
};

}  // namespace seaside

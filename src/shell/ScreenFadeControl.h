#pragma once
// The fade of one camera in VR mode: draws its material's colour over the whole view after the
// scene's own renderers. The loader adds one to every camera and switches them on and off.
#include <memory>

#include "platform/ui/Renderable.h"
#include "shell/Material.h"

namespace sea {
class TypeRegistry;
}

namespace seaside {

class ScreenFadeControl : public sea::Renderable {
  public:
    static void Register(sea::TypeRegistry& r);

    /// The material drawn; nothing is drawn without one or while its colour is transparent.
    std::shared_ptr<Material> fadeMaterial;

    ScreenFadeControl();
    /// Covers the output with the material's colour.
    void Render(sea::RenderContext& ctx) override;
};

}  // namespace seaside

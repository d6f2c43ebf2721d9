/*
 * Adds the UI and scene-drawing types to the type registry in one fixed sequence. Renderable is
 * described right here, and the others go through their own static Register functions.
 */
#include "platform/ui/register.h"

#include "platform/reflect/TypeRegistry.h"
#include "platform/ui/Camera.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/GraphicRaycaster.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/RectMask2D.h"
#include "platform/ui/Renderable.h"
#include "platform/ui/SpriteRenderer.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiImage.h"

namespace sea {

void RegisterUi(TypeRegistry& registry) {
    // Renderable comes first to keep the order the header promises; a new type belongs after its
    // base.
    registry.Add<Renderable, Component>("Renderable").Field("sortingOrder", &Renderable::sortingOrder);
    Graphic::Register(registry);
    UiImage::Register(registry);
    RawImage::Register(registry);
    Text::Register(registry);
    SpriteRenderer::Register(registry);
    Camera::Register(registry);
    Canvas::Register(registry);
    CanvasScaler::Register(registry);
    CanvasGroup::Register(registry);
    RectMask2D::Register(registry);
    GraphicRaycaster::Register(registry);
}

}  // namespace sea

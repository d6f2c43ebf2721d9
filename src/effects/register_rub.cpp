/*
 * Registers the picture-changing components: five types describe themselves through their own
 * static Register, and BrushChangeImage is spelled out in place.
 */
#include "effects/register_rub.h"

#include "effects/BrushChangeImage.h"
#include "effects/ChangeDisplayManager.h"
#include "effects/ChangeScaleScript.h"
#include "effects/Image2SpriteRenderer.h"
#include "effects/ImageChange.h"
#include "effects/SpriteRendererShowHide.h"
#include "platform/reflect/TypeRegistry.h"

namespace seaside {

void RegisterRubEffects(sea::TypeRegistry& r) {
    ImageChange::Register(r);
    ChangeDisplayManager::Register(r);
    SpriteRendererShowHide::Register(r);
    ChangeScaleScript::Register(r);
    Image2SpriteRenderer::Register(r);
    // To expose another field of this type, extend this chain; for the five above, the change goes
    // into the class's own Register.
    r.Add<BrushChangeImage, sea::Component>("BrushChangeImage")
        .Field("StartBtn", &BrushChangeImage::StartBtn)
        .Field("BrushDragItem", &BrushChangeImage::BrushDragItem)
        .Field("ImageTrigger", &BrushChangeImage::ImageTrigger)
        .Field("TriggerSoundName", &BrushChangeImage::TriggerSoundName);
}

}  // namespace seaside

#include "platform/fx/register.h"

#include "platform/fx/KeyframeAnimation.h"
#include "platform/fx/LineRenderer.h"
#include "platform/fx/ParticleSystem.h"
#include "platform/reflect/TypeRegistry.h"

namespace sea {

void RegisterFx(TypeRegistry& registry) {
    // The drawing base belongs to the UI list; registering it here too keeps this list usable
    // on its own (a later registration replaces this one).
    if (!registry.Find<Renderable>())
        registry.Add<Renderable, Component>("Renderable").Field("sortingOrder", &Renderable::sortingOrder);
    LineRenderer::Register(registry);
    ParticleSystem::Register(registry);
    KeyframeAnimation::Register(registry);
}

}  // namespace sea

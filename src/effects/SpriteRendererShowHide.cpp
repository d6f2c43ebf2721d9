/*
 * Sets or tweens the alpha of the sprite renderers at and below its node, and registers its
 * operations by name. The four operations differ only in the alpha and duration they pass to
 * FadeAll().
 */
#include "effects/SpriteRendererShowHide.h"

#include "platform/core/Node.h"
#include "platform/reflect/TypeRegistry.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/SpriteRenderer.h"

namespace seaside {

void SpriteRendererShowHide::Register(sea::TypeRegistry& r) {
    r.Add<SpriteRendererShowHide, sea::Component>("SpriteRendererShowHide")
        .Field("time", &SpriteRendererShowHide::time)
        .Method("Show", &SpriteRendererShowHide::Show)
        .Method("Hide", &SpriteRendererShowHide::Hide)
        .Method("ShowImmediately", &SpriteRendererShowHide::ShowImmediately)
        .Method("HideImmediately", &SpriteRendererShowHide::HideImmediately);
}

void SpriteRendererShowHide::FadeAll(float alpha, float duration) {
    for (sea::SpriteRenderer* renderer : GetNode().GetComponentsInChildren<sea::SpriteRenderer>(true)) {
        // Drops an earlier fade first; a Show() still running would otherwise write alpha against
        // a new Hide().
        sea::Tweens::KillByTarget(renderer->GetHandle());
        // A `time` of 0 also lands here, making Show() act at once.
        if (duration <= 0) {
            sea::Color c = renderer->GetColor();
            c.a = alpha;
            renderer->SetColor(c);
            continue;
        }
        // The tween can outlive the renderer, so both callbacks test this reference.
        sea::Ref<sea::SpriteRenderer> ref(renderer);
        sea::Tweens::To(
            renderer->GetHandle(), [ref] { return ref ? ref->GetColor().a : 0.0f; },
            [ref](float a) {
                if (!ref) return;
                // Read afresh at each step, so a tint changed during the fade is kept.
                sea::Color c = ref->GetColor();
                c.a = a;
                ref->SetColor(c);
            },
            alpha, duration);
    }
}

void SpriteRendererShowHide::Show() { FadeAll(1, time); }
void SpriteRendererShowHide::Hide() { FadeAll(0, time); }
void SpriteRendererShowHide::ShowImmediately() { FadeAll(1, 0); }
void SpriteRendererShowHide::HideImmediately() { FadeAll(0, 0); }

}  // namespace seaside

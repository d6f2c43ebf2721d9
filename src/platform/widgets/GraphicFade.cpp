/*
 * Blends a graphic's tint from its present value to a target: Start records both ends, and
 * repeated Update calls write the steps.
 */
#include "platform/widgets/GraphicFade.h"

#include "platform/ui/Graphic.h"
#include "platform/widgets/WidgetUi.h"

namespace sea {

void GraphicFade::Start(Graphic* graphic, Color tint, float seconds) {
    graphic_ = graphic;
    to_ = tint;
    // Cleared first, so every early return below also ends the previous fade.
    running_ = false;
    if (!graphic) return;
    if (seconds <= 0) {
        WidgetUi::SetTint(*graphic, tint);
        return;
    }
    from_ = WidgetUi::Tint(*graphic);
    if (from_ == tint) return;
    elapsed_ = 0;
    duration_ = seconds;
    running_ = true;
}

void GraphicFade::Update(float dt) {
    if (!running_) return;
    Graphic* g = graphic_.Get();
    if (!g) {
        running_ = false;
        return;
    }
    elapsed_ += dt;
    const float t = elapsed_ >= duration_ ? 1.0f : elapsed_ / duration_;
    // The last step writes to_ itself, so the end tint is exact.
    WidgetUi::SetTint(*g, t >= 1 ? to_ : Color::Lerp(from_, to_, t));
    if (t >= 1) running_ = false;
}

}  // namespace sea

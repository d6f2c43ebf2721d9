/*
 * Searches the engine's components afresh on each call and returns the first controller of the
 * wanted kind that is not being destroyed, or nullptr when no engine exists.
 */
#include "ads/PromotionController.h"

#include "platform/core/Engine.h"

namespace seaside {

namespace {
PromotionController* Find(bool overseas) {
    sea::Engine* e = sea::Engine::TryGet();
    if (!e) return nullptr;
    for (PromotionController* c : e->FindComponents<PromotionController>())
        if (c->IsOverseas() == overseas && !c->IsDestroying()) return c;
    return nullptr;
}
}  // namespace

PromotionController* PromotionController::Domestic() {
    return Find(false);
}

PromotionController* PromotionController::Overseas() {
    return Find(true);
}

}  // namespace seaside

/*
 * Switches on the node in effect when ShowEffect is called, and does nothing if none is set.
 */
#include "levels/level4/HuoChai.h"

#include "platform/reflect/TypeRegistry.h"

namespace seaside {

void HuoChai::Register(sea::TypeRegistry& r) {
    r.Add<HuoChai, sea::Component>("HuoChai").Field("effect", &HuoChai::effect).Method("ShowEffect", &HuoChai::ShowEffect);
}

void HuoChai::ShowEffect() {
    if (sea::Node* flame = effect.Get()) flame->SetActive(true);
}

}  // namespace seaside

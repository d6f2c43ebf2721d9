/*
 * Finds a component by its registered type name and calls "Show" on it by name, so no peer's
 * header is needed.
 */
#include "ads/AdPeers.h"

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/reflect/TypeRegistry.h"

namespace seaside {

bool AdPeers::Show(const std::string& typeName) {
    if (sea::Engine* e = sea::Engine::TryGet()) {
        for (sea::Component* c : e->FindComponents<sea::Component>()) {
            const sea::TypeInfo* t = c->Type();
            // A candidate whose call does not return Ok is passed over and the search continues.
            if (t && t->IsA(typeName) && !c->IsDestroying() && sea::CallMethod(*c, "Show") == sea::CallResult::Ok)
                return true;
        }
    }
    sea::Log::Warning("ADS no " + typeName + " to show");
    return false;
}

}  // namespace seaside

/*
 * Turns a tap into a call on a manager known only by its type name, so this code needs no header
 * of that manager. OnFirstFrame wires the button to Click, which searches the scenes anew on each
 * tap and then calls the operation through reflection with clothesId.
 */
#include "DressUpSystem/ClothesChangeBtn.h"

#include <functional>

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Node.h"
#include "platform/core/Scene.h"
#include "platform/reflect/TypeRegistry.h"
#include "platform/widgets/Button.h"

namespace seaside {

namespace {

// The first component of a registered type (by name, subclasses included) in the live scenes.
sea::Component* FindByTypeName(const char* type) {
    sea::Engine& engine = sea::Engine::Get();
    // A depth-first walk: a node is tested before its children, and the first match ends the
    // search. It is a std::function so that the lambda can call itself.
    std::function<sea::Component*(sea::Node&)> walk = [&](sea::Node& n) -> sea::Component* {
        // An inactive node cuts off its whole subtree, so a manager below one is not found.
        if (!n.ActiveInHierarchy()) return nullptr;
        if (sea::Component* c = sea::FindComponentByTypeName(n, type)) return c;
        for (auto& child : n.Children())
            if (sea::Component* c = walk(*child)) return c;
        return nullptr;
    };
    // The loaded scenes come before the persistent one, so a manager in a loaded scene wins if
    // both hold one.
    for (auto& scene : engine.Scenes())
        for (auto& root : scene->Roots())
            if (sea::Component* c = walk(*root)) return c;
    for (auto& root : engine.PersistentScene().Roots())
        if (sea::Component* c = walk(*root)) return c;
    return nullptr;
}

}  // namespace

void ClothesChangeBtn::Register(sea::TypeRegistry& r) {
    r.Add<ClothesChangeBtn, sea::Component>("ClothesChangeBtn")
        .Field("clothesId", &ClothesChangeBtn::clothesId)
        .Method("Click", &ClothesChangeBtn::Click);
}

void ClothesChangeBtn::OnFirstFrame() {
    sea::Ref<ClothesChangeBtn> self(this);
    // Holds a reference instead of the bare pointer, so a tap after this component is gone does
    // nothing.
    GetNode().GetOrAddComponent<sea::Button>()->onClick.AddListener([self] {
        if (ClothesChangeBtn* me = self.Get()) me->Click();
    });
}

void ClothesChangeBtn::Click() {
    sea::Component* manager = FindByTypeName(kManagerType);
    if (!manager) {
        sea::Log::Error("ClothesChangeBtn on '" + GetNode().Path() + "': no " + kManagerType + " in the scene");
        return;
    }
    // The compiler does not check the name or the argument here; a mismatch shows up only as a
    // result other than Ok.
    if (sea::CallMethod(*manager, kOperation, clothesId) != sea::CallResult::Ok)
        sea::Log::Error("ClothesChangeBtn on '" + GetNode().Path() + "': the " + kManagerType + " does not take " +
                        kOperation + "(" + std::to_string(clothesId) + ")");
}

}  // namespace seaside

/*
 * Holds the text order that Sort relies on and the destruction of listed items, which runs from
 * the last to the first through weak references.
 */
#include "core/ArrayTools.h"

#include "core/NodeTreeExtensions.h"

namespace seaside {

int ArrayTools::CompareText(std::string_view a, std::string_view b) {
    const int folded = NodeTreeExtensions::LowerName(a).compare(NodeTreeExtensions::LowerName(b));
    // The exact comparison only breaks ties: "apple" and "Apple" fold alike, then 'a' (97) against
    // 'A' (65) gives 1.
    if (folded != 0) return folded < 0 ? -1 : 1;
    const int exact = a.compare(b);
    return exact < 0 ? -1 : (exact > 0 ? 1 : 0);
}

void ArrayTools::DestoryAllItems(const std::vector<sea::Component*>& components) {
    // Destroying one component can take others on the list with it, so each is checked just before
    // its turn.
    std::vector<sea::Ref<sea::Component>> refs(components.begin(), components.end());
    auto& engine = sea::Engine::Get();
    for (size_t i = refs.size(); i-- > 0;)
        if (refs[i].Alive()) engine.DestroyImmediate(*refs[i]);
}

void ArrayTools::DestoryAllItems(const std::vector<sea::Node*>& nodes) {
    // A listed node may sit below another listed one: hold them weakly.
    std::vector<sea::Ref<sea::Node>> refs(nodes.begin(), nodes.end());
    auto& engine = sea::Engine::Get();
    for (size_t i = refs.size(); i-- > 0;)
        if (refs[i].Alive()) engine.DestroyImmediate(*refs[i]);
}

}  // namespace seaside

/*
 * Rewrites the nodes below this one in place, leaving the node itself untouched; both operations
 * pass a per-node step to the same recursive walk.
 */
#include "effects/Image2SpriteRenderer.h"

#include <functional>

#include "platform/core/Engine.h"
#include "platform/core/Node.h"
#include "platform/reflect/TypeRegistry.h"
#include "platform/ui/SpriteRenderer.h"
#include "platform/ui/UiImage.h"

namespace seaside {

namespace {

// Visits a parent before its children while iterating the live child list, so fn must not add,
// remove or reorder nodes.
void EachBelow(sea::Node& node, const std::function<void(sea::Node&)>& fn) {
    for (auto& child : node.Children()) {
        fn(*child);
        EachBelow(*child, fn);
    }
}

}  // namespace

void Image2SpriteRenderer::Register(sea::TypeRegistry& r) {
    r.Add<Image2SpriteRenderer, sea::Component>("Image2SpriteRenderer")
        .Method("Exec", &Image2SpriteRenderer::Exec)
        .Method("Exec2", &Image2SpriteRenderer::Exec2);
}

void Image2SpriteRenderer::Exec() {
    EachBelow(GetNode(), [](sea::Node& n) {
        auto* image = n.GetComponent<sea::UiImage>();
        if (!image) return;
        // The sprite is taken before its image is destroyed. A second run finds no images and
        // changes nothing.
        const sea::SpriteRef sprite = image->GetSprite();
        n.GetOrAddComponent<sea::SpriteRenderer>()->SetSprite(sprite);
        sea::Engine::Get().DestroyImmediate(*image);
    });
}

void Image2SpriteRenderer::Exec2() {
    EachBelow(GetNode(), [](sea::Node& n) { n.RemoveRect(); });
}

}  // namespace seaside

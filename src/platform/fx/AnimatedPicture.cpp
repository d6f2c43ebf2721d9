/*
 * Finds the picture component on a node and changes its colour, alpha or sprite. The setters try
 * the UI component first and fall back to the sprite renderer, so on a node with both only the UI
 * one changes. Sprite calls ask for UiImage instead of Graphic, so a node can have a picture to
 * colour and still refuse a sprite.
 */
#include "platform/fx/AnimatedPicture.h"

#include "platform/core/Node.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/SpriteRenderer.h"
#include "platform/ui/UiImage.h"

namespace sea {

bool AnimatedPicture::Has(const Node& node) {
    return node.GetComponent<Graphic>() || node.GetComponent<SpriteRenderer>();
}

bool AnimatedPicture::HasSprite(const Node& node) {
    return node.GetComponent<UiImage>() || node.GetComponent<SpriteRenderer>();
}

bool AnimatedPicture::SetColor(Node& node, Color color) {
    if (Graphic* g = node.GetComponent<Graphic>()) {
        g->SetColor(color);
        return true;
    }
    if (SpriteRenderer* s = node.GetComponent<SpriteRenderer>()) {
        s->SetColor(color);
        return true;
    }
    return false;
}

bool AnimatedPicture::SetAlpha(Node& node, float alpha) {
    if (Graphic* g = node.GetComponent<Graphic>()) {
        g->SetAlpha(alpha);
        return true;
    }
    if (SpriteRenderer* s = node.GetComponent<SpriteRenderer>()) {
        // Starts from the current colour so that red, green and blue survive the change.
        Color c = s->GetColor();
        c.a = alpha;
        s->SetColor(c);
        return true;
    }
    return false;
}

bool AnimatedPicture::SetSprite(Node& node, const SpriteRef& sprite) {
    if (UiImage* i = node.GetComponent<UiImage>()) {
        i->SetSprite(sprite);
        return true;
    }
    if (SpriteRenderer* s = node.GetComponent<SpriteRenderer>()) {
        s->SetSprite(sprite);
        return true;
    }
    return false;
}

}  // namespace sea

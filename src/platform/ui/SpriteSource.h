#pragma once
// The pixels of one picture, shared by every sprite cut from it, with one texture per renderer
// made on first use. Pixels may be edited at run time: the changed rectangle is sent to each
// renderer's texture before it next draws.
#include <memory>
#include <string>
#include <vector>

#include "platform/render/Image.h"

namespace sea {

class Renderer;
class Texture;

class SpriteSource {
  public:
    /// Wraps a picture; `path` names it in messages (empty for pictures made at run time).
    explicit SpriteSource(Image pixels, std::string path = {});
    /// Not copyable: sprites share one source.
    SpriteSource(const SpriteSource&) = delete;
    SpriteSource& operator=(const SpriteSource&) = delete;

    /// The resource path, or empty for run-time pictures.
    const std::string& Path() const { return path_; }
    /// Size of the picture in pixels.
    IntSize Size() const { return pixels_.Size(); }
    /// The picture.
    const Image& Pixels() const { return pixels_; }
    /// The pixels for edits in place; call Changed with the edited rectangle afterwards.
    Image& MutablePixels() { return pixels_; }
    /// Marks a rectangle as edited: every renderer's texture gets it before its next draw.
    void Changed(IntRect rect);
    /// The texture on that renderer, made or brought up to date; null when the picture is empty.
    Texture* TextureFor(Renderer& renderer);
    /// How many renderers hold a texture of it (orphaned ones are dropped first).
    int TextureCount();

  private:
    struct Copy {
        std::shared_ptr<Texture> texture;
        IntRect dirty;
    };
    Image pixels_;
    std::string path_;
    bool edited_ = false;
    std::vector<Copy> copies_;
};

}  // namespace sea

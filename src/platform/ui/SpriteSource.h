#pragma once
// The pixels of one picture, shared by every sprite cut from it, with one texture per renderer
// made on first use. Pixels may be edited at run time: the changed rectangle is sent to each
// renderer's texture before it next draws.
//
// For software renderers it also keeps screen copies: a region of the picture resampled to the
// size and angle it is drawn at, so that it is copied pixel for pixel instead of stretched or
// rasterised every frame (see RenderContext::DrawSprite). A copy is made at once when the
// renderer has drawn nothing of the picture yet, else once the same copy is asked for on two
// frames in a row (not for every step of an animation). A turned picture, which the renderer
// would otherwise rasterise, is drawn meanwhile from the copy nearest in angle and size, or a
// new one. A few are kept per renderer, those not drawn for two seconds' worth of frames are
// dropped, and an edited picture has none.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/render/Image.h"

namespace sea {

class Renderer;
class Texture;

/// A copy of a region of a picture as drawn on screen: the region's size there in whole pixels
/// (before turning), the screen angle of the region's x axis, and whether its y axis runs the
/// other way round (mirrored).
struct ScreenCopyKey {
    IntRect region;
    int w = 0, h = 0;
    /// Quarter degrees clockwise on screen, 0 to 1439.
    int quarterDegrees = 0;
    bool mirrored = false;
    bool operator==(const ScreenCopyKey&) const = default;
};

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
    /// The screen copy on that renderer, made now or kept (see above); null when the picture is
    /// to be drawn itself.
    const Texture* ScreenCopy(Renderer& renderer, const ScreenCopyKey& key);
    /// Screen copies held (all renderers).
    int ScreenCopyCount() const { return int(screenCopies_.size()); }
    /// The picture of a screen copy: the region resampled to its size and turned into the bounds
    /// it takes on screen.
    Image MakeScreenCopy(const ScreenCopyKey& key) const;

  private:
    struct Copy {
        std::shared_ptr<Texture> texture;
        IntRect dirty;
    };
    struct ScreenCopyEntry {
        ScreenCopyKey key;
        std::shared_ptr<Texture> texture;
        uint64_t lastFrame;
    };
    struct Sighting {
        const void* renderer;
        ScreenCopyKey key;
        uint64_t frame;
    };
    bool HasTextureOn(Renderer& renderer);
    Image pixels_;
    std::string path_;
    bool edited_ = false;
    std::vector<Copy> copies_;
    std::vector<ScreenCopyEntry> screenCopies_;
    std::vector<Sighting> sightings_;
};

}  // namespace sea

#pragma once
// A GPU-side picture owned by the renderer that made it. Held by std::shared_ptr; it may outlive
// its renderer, after which it keeps its size (and kept picture) but draws nothing.
#include <memory>
#include <string>
#include <vector>

#include "platform/render/Image.h"

struct SDL_Texture;

namespace sea {

struct RenderDevice;

/// How a texture is made.
struct TextureOptions {
    /// Keep a CPU copy of the picture for pixel reads, edits and PNG encoding.
    bool keepImage = false;
    /// Expect frequent partial updates (a rub-to-reveal surface, a glyph atlas).
    bool streaming = false;
    /// Linear filtering when scaled; nearest otherwise.
    bool linearFilter = true;
};

class Texture : public std::enable_shared_from_this<Texture> {
  public:
    /// Only renderers make textures.
    class Passkey {
        Passkey() = default;
        friend class SdlRenderer;
        friend class NullRenderer;
    };
    /// Made by a renderer; texture is null when SDL could not make one (it then draws nothing).
    Texture(Passkey, std::weak_ptr<RenderDevice> device, SDL_Texture* texture, IntSize size,
            TextureOptions options, Image kept);
    ~Texture();
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    /// Size in pixels, kept after the renderer is gone.
    int Width() const { return size_.w; }
    int Height() const { return size_.h; }
    IntSize Size() const { return size_; }
    /// True while its renderer exists and it has a GPU side, so drawing with it shows something.
    bool Drawable() const;
    /// True when this texture was made by that device (and the device is alive).
    bool BelongsTo(const std::shared_ptr<RenderDevice>& device) const;
    /// True once the renderer that made it is gone.
    bool Orphaned() const { return device_.expired(); }

    /// The kept picture, or nullptr when it was made without keepImage.
    const Image* GetImage() const { return options_.keepImage ? &kept_ : nullptr; }
    /// The kept picture for in-place edits; call Upload with the changed rectangle after. Null without
    /// keepImage.
    Image* MutableImage() { return options_.keepImage ? &kept_ : nullptr; }
    /// Sends a rectangle of the kept picture to the GPU. False and logged without a kept picture.
    bool Upload(IntRect dirty);
    /// Copies a rectangle of source (a picture of the texture's size) into the texture and the
    /// kept picture. Only that rectangle is sent. False and logged on a size mismatch.
    bool Update(const Image& source, IntRect rect);
    /// Copies a smaller picture into the texture (and the kept picture) with its top left at
    /// (x, y); only that rectangle is sent. False and logged when it does not fit inside.
    bool UpdatePart(const Image& part, int x, int y);
    /// PNG encoding of the kept picture; empty and logged without one.
    std::vector<uint8_t> EncodePng() const;
    /// Writes the kept picture as a PNG file; false and logged without one.
    bool SavePng(const std::string& path) const;

    /// The SDL texture; only valid while Drawable(). For backends.
    SDL_Texture* Native() const { return texture_; }
    /// True when every pixel it was made from is opaque and it was never updated since: a
    /// backend may copy it without blending. For backends.
    bool Opaque() const { return opaque_; }
    /// Records whether it was made from an opaque picture. For backends.
    void SetOpaque(bool opaque) { opaque_ = opaque; }
    /// Whether SDL blends it now (backends switch it off for opaque draws).
    bool Blending() const { return blending_; }
    /// Records the blend mode the backend gave it (bookkeeping of the SDL texture, hence const).
    void SetBlending(bool on) const { blending_ = on; }

  private:
    bool Send(const Image& source, IntRect rect);
    bool SendAt(const Image& source, IntRect from, int x, int y);

    std::weak_ptr<RenderDevice> device_;
    SDL_Texture* texture_;  // destroyed by us, or with the device's SDL renderer if that goes first
    IntSize size_;
    TextureOptions options_;
    Image kept_;
    bool opaque_ = false;
    mutable bool blending_ = true;
};

}  // namespace sea

#pragma once
// Sprites by resource path: "art/fish_blue.png" under the content root, with an optional
// sidecar "art/fish_blue.json" ({"pivot": [x, y], "border": [left, bottom, right, top],
// "pixelsPerUnit": 100, "width": w, "height": h}; width and height are for the rasteriser).
// Each file is decoded once and drawn from one texture per renderer. A missing or unreadable
// picture logs once and gives the placeholder: a magenta rectangle, so the game goes on and the
// gap is obvious.
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/services/ResourceLocator.h"
#include "platform/ui/Sprite.h"

namespace sea {

class SpriteCache {
  public:
    /// The process-wide cache.
    static SpriteCache& Instance();

    /// The sprite at a resource path ("art/x.png"; ".png" is added when there is no extension).
    /// Never null: the placeholder for a missing, malformed or unreadable file.
    std::shared_ptr<Sprite> Get(std::string_view path);
    /// Reads pictures from this content root; without one, from the running host's.
    void SetContentRoot(std::optional<std::filesystem::path> root);
    /// Forgets every sprite (they stay valid for whoever holds them).
    void Clear();
    /// Forgets the sprites nobody else holds.
    void ReleaseUnused();
    /// Number of files held (placeholders included).
    size_t Count() const { return sprites_.size(); }

    /// The shared magenta stand-in.
    static std::shared_ptr<Sprite> Placeholder();
    /// Debug colour of the placeholder.
    static constexpr Rgba8 kPlaceholderColor{255, 0, 255, 255};

  private:
    SpriteCache() = default;
    std::optional<ResourceLocator> Locator() const;
    std::shared_ptr<Sprite> Load(const ResourceLocator& content, const std::string& path);

    std::optional<std::filesystem::path> root_;
    std::map<std::string, std::shared_ptr<Sprite>> sprites_;  // by resolved file path
};

}  // namespace sea

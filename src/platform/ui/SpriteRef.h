#pragma once
// A sprite field of a component: written in scene data as its resource path
// ("sprite": "art/fish_blue.png", or null for none) and loaded through the SpriteCache on first
// use, so logic-only runs never decode pictures. It may also hold a sprite made at run time.
#include <memory>
#include <string>

#include "platform/reflect/FieldTraits.h"
#include "platform/ui/Sprite.h"

namespace sea {

class SpriteRef {
  public:
    /// No sprite.
    SpriteRef() = default;
    /// A sprite loaded by resource path when first used.
    explicit SpriteRef(std::string path) : path_(std::move(path)) {}
    /// A sprite at hand (a run-time picture or one already loaded).
    SpriteRef(std::shared_ptr<Sprite> sprite);

    /// True when a path or a sprite is set.
    bool IsSet() const { return !path_.empty() || sprite_ != nullptr; }
    /// IsSet().
    explicit operator bool() const { return IsSet(); }
    /// The resource path (empty for run-time sprites and for none).
    const std::string& Path() const { return path_; }
    /// The sprite, loaded on first use (the placeholder for a missing picture); null for none.
    Sprite* Get() const { return Shared().get(); }
    /// The sprite as shared, loaded on first use; null for none.
    const std::shared_ptr<Sprite>& Shared() const;
    /// Get().
    Sprite* operator->() const { return Get(); }
    /// Same path, or the same run-time sprite.
    bool operator==(const SpriteRef& o) const;

  private:
    std::string path_;
    mutable std::shared_ptr<Sprite> sprite_;
    mutable bool loaded_ = false;
};

template <>
struct FieldTraits<SpriteRef> {
    /// A resource path (checked for form, not for existence: a missing picture draws the
    /// placeholder) or null.
    static bool Read(const json& j, SpriteRef& out, RefResolver&, std::string& why);
    /// The path, or null for none (and for run-time sprites).
    static json Write(const SpriteRef& v) { return v.Path().empty() ? json(nullptr) : json(v.Path()); }
};

}  // namespace sea

/*
 * Resolves a sprite reference lazily: a path stays plain text until Shared() first asks the cache
 * for it, and the answer is then kept. Reading scene data checks and stores the path without
 * touching the picture.
 */
#include "platform/ui/SpriteRef.h"

#include "platform/services/ResourcePath.h"
#include "platform/ui/SpriteCache.h"

namespace sea {

SpriteRef::SpriteRef(std::shared_ptr<Sprite> sprite) : sprite_(std::move(sprite)), loaded_(true) {
    if (sprite_) path_ = sprite_->Path();
}

const std::shared_ptr<Sprite>& SpriteRef::Shared() const {
    if (!loaded_) {
        loaded_ = true;
        if (!path_.empty()) sprite_ = SpriteCache::Instance().Get(path_);
    }
    return sprite_;
}

bool SpriteRef::operator==(const SpriteRef& o) const {
    // A reference holding a loaded sprite equals an unloaded one with the same path; the pointers
    // decide when both paths are empty.
    if (!path_.empty() || !o.path_.empty()) return path_ == o.path_;
    return sprite_ == o.sprite_;
}

bool FieldTraits<SpriteRef>::Read(const json& j, SpriteRef& out, RefResolver&, std::string& why) {
    if (j.is_null()) {
        out = SpriteRef();
        return true;
    }
    if (!j.is_string()) {
        why = "expected a picture path";
        return false;
    }
    const std::string path = j.get<std::string>();
    if (path.empty()) {
        out = SpriteRef();
        return true;
    }
    if (!ResourcePath::Validate(path, why)) {
        why = "picture path '" + path + "': " + why;
        return false;
    }
    out = SpriteRef(path);
    return true;
}

}  // namespace sea

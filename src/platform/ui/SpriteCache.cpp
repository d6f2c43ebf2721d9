/*
 * Loads sprites by resource path and keeps them in a map, so that repeated requests share one
 * decoded picture. Get completes and validates the path, takes a content locator from the set root
 * or the running host, resolves the path to a map key, and calls Load only when the key is new.
 * Load decodes the picture and then applies its sidecar's settings. Failures end in one shared
 * placeholder rather than a null.
 */
#include "platform/ui/SpriteCache.h"

#include "platform/core/Log.h"
#include "platform/host/EngineHost.h"
#include "platform/reflect/FieldTraits.h"
#include "platform/services/ResourcePath.h"

namespace sea {

namespace {

// A dot counts only after the last slash: "art.v2/fish" has no extension, so Get makes it
// "art.v2/fish.png".
bool HasExtension(std::string_view path) {
    const size_t slash = path.rfind('/');
    const size_t dot = path.rfind('.');
    return dot != std::string_view::npos && (slash == std::string_view::npos || dot > slash);
}

std::string SidecarOf(const std::string& png) {
    const size_t dot = png.rfind('.');
    return png.substr(0, dot) + ".json";
}

// Reads the sidecar's settings; problems are logged and the defaults kept.
void ReadSidecar(const ResourceLocator& content, const std::string& path, SpriteSettings& s) {
    if (!content.Exists(path)) return;
    nlohmann::json j;
    JsonError error;
    if (!content.ReadJson(path, JsonLimits::Sidecar(), j, error) || !j.is_object()) {
        Log::Error("Sprite sidecar '" + path + "': " + (error.reason.empty() ? "expected an object" : error.ToString()) +
                   "; default settings used");
        return;
    }
    std::string why;
    NoRefs refs;
    for (auto it = j.begin(); it != j.end(); ++it) {
        const std::string& key = it.key();
        bool ok = true;
        if (key == "pivot") {
            ok = FieldTraits<Vec2>::Read(*it, s.pivot, refs, why);
        } else if (key == "border") {
            // Read into a local array first, so a failed read leaves the border as it was.
            float b[4] = {0, 0, 0, 0};
            ok = ReadFloats(*it, b, 4, 4, why);
            if (ok) s.border = {b[0], b[1], b[2], b[3]};
        } else if (key == "pixelsPerUnit") {
            float ppu = 0;
            ok = FieldTraits<float>::Read(*it, ppu, refs, why);
            // Written as a negated test so that NaN is refused too, along with zero and negatives.
            if (ok && !(ppu > 0)) {
                ok = false;
                why = "must be above 0";
            }
            if (ok) s.pixelsPerUnit = ppu;
        } else if (key == "width" || key == "height") {
            // Checked as integers but not used here; without this branch they would be reported as
            // unknown keys.
            int unused = 0;
            ok = FieldTraits<int>::Read(*it, unused, refs, why);
        } else {
            ok = false;
            why = "unknown key";
        }
        if (!ok) Log::Error("Sprite sidecar '" + path + "', '" + key + "': " + why + "; ignored");
    }
}

}  // namespace

SpriteCache& SpriteCache::Instance() {
    static SpriteCache cache;
    return cache;
}

void SpriteCache::SetContentRoot(std::optional<std::filesystem::path> root) {
    root_ = std::move(root);
}

std::optional<ResourceLocator> SpriteCache::Locator() const {
    if (root_) return ResourceLocator(*root_);
    if (EngineHost* host = EngineHost::TryGet()) return host->Content();
    return std::nullopt;
}

void SpriteCache::Clear() {
    sprites_.clear();
}

void SpriteCache::ReleaseUnused() {
    // A count of 1 means only the map holds the sprite. Placeholder entries share a pointer that
    // Placeholder() also keeps, so they stay until Clear.
    std::erase_if(sprites_, [](const auto& entry) { return entry.second.use_count() <= 1; });
}

std::shared_ptr<Sprite> SpriteCache::Placeholder() {
    static const std::shared_ptr<Sprite> placeholder = [] {
        // A magenta square with a darker rim, so that it reads as "missing" even when stretched.
        sea::Image pixels(8, 8, kPlaceholderColor);
        const Rgba8 rim{128, 0, 128, 255};
        for (int i = 0; i < 8; ++i) {
            pixels.SetPixel(i, 0, rim);
            pixels.SetPixel(i, 7, rim);
            pixels.SetPixel(0, i, rim);
            pixels.SetPixel(7, i, rim);
        }
        SpriteSettings s;
        s.pixelsPerUnit = 8;  // one world unit for a sprite renderer
        return std::make_shared<Sprite>(
            std::make_shared<SpriteSource>(std::move(pixels), "(missing picture)"), s, true);
    }();
    return placeholder;
}

std::shared_ptr<Sprite> SpriteCache::Get(std::string_view requested) {
    std::string path(requested);
    if (!path.empty() && !HasExtension(path)) path += ".png";
    std::string why;
    if (!ResourcePath::Validate(path, why)) {
        const std::string key = "?" + path;
        // The entry under "?" records the refusal: emplace succeeds only the first time, so later
        // requests for the same path stay silent.
        if (sprites_.emplace(key, Placeholder()).second)
            Log::Error("Picture '" + path + "' refused: " + why + "; a placeholder is drawn");
        return Placeholder();
    }
    std::optional<ResourceLocator> content = Locator();
    if (!content) {
        // Nothing is stored in this case, so the path is tried again on the next call.
        Log::Error("Picture '" + path +
                   "': there is no content root to load it from; a placeholder is drawn");
        return Placeholder();
    }
    auto file = content->Resolve(path);
    // Keyed by resolved file, so different spellings that resolve to one file share a sprite; an
    // unresolved path is keyed by its own text after "?".
    const std::string key = file ? file->string() : "?" + path;
    if (auto it = sprites_.find(key); it != sprites_.end()) return it->second;
    std::shared_ptr<Sprite> sprite = Load(*content, path);
    // Placeholders are stored too, so a failed file is neither retried nor logged again under this
    // key until Clear.
    sprites_.emplace(key, sprite);
    return sprite;
}

std::shared_ptr<Sprite> SpriteCache::Load(const ResourceLocator& content, const std::string& path) {
    if (!content.IsFile(path)) {
        Log::Error("Picture '" + path + "' is missing; a placeholder is drawn");
        return Placeholder();
    }
    auto bytes = content.ReadBytes(path);
    // Unreadable bytes become an empty image, so one check covers both read and decode failures.
    sea::Image pixels = bytes ? sea::Image::Decode(bytes->data(), bytes->size()) : sea::Image{};
    if (pixels.Empty()) {
        Log::Error("Picture '" + path + "' could not be read; a placeholder is drawn");
        return Placeholder();
    }
    SpriteSettings settings;
    ReadSidecar(content, SidecarOf(path), settings);
    return std::make_shared<Sprite>(std::make_shared<SpriteSource>(std::move(pixels), path), settings);
}

}  // namespace sea

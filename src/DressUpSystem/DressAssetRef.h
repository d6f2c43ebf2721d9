#pragma once
// A component field holding a dress-up data asset: scene data writes its data resource path
// ("DressUpData/Lv1Decoration", the file "data/DressUpData/Lv1Decoration.json") or null; the
// asset is read on first use and shared. Code may also hand it an asset made at run time.
#include <memory>
#include <string>

#include "DressUpSystem/DressUpAssets.h"
#include "platform/reflect/FieldTraits.h"
#include "platform/services/ResourcePath.h"

namespace seaside {

template <class T>
class DressAssetRef {
  public:
    /// None.
    DressAssetRef() = default;
    /// Read from the content by resource path on first use.
    explicit DressAssetRef(std::string path) : path_(std::move(path)) {}
    /// An asset at hand.
    DressAssetRef(std::shared_ptr<T> asset) : asset_(std::move(asset)), loaded_(true) {}

    /// The asset, read on first use; null when none is set or its file is unusable (logged once).
    T* Get() const {
        if (!loaded_) {
            loaded_ = true;
            if (!path_.empty()) asset_ = DressUpAssets::Get<T>(path_);
        }
        return asset_.get();
    }
    T* operator->() const { return Get(); }
    /// True when the asset exists (reading it if needed).
    explicit operator bool() const { return Get() != nullptr; }
    /// The resource path; empty for run-time assets.
    const std::string& Path() const { return path_; }

  private:
    std::string path_;
    mutable std::shared_ptr<T> asset_;
    mutable bool loaded_ = false;
};

}  // namespace seaside

/// A data resource path (its form checked; the file is read on first use) or null.
template <class T>
struct sea::FieldTraits<seaside::DressAssetRef<T>> {
    static bool Read(const json& j, seaside::DressAssetRef<T>& out, RefResolver&, std::string& why) {
        if (j.is_null()) {
            out = {};
            return true;
        }
        if (!j.is_string() || !ResourcePath::Validate(j.get<std::string>(), why)) {
            why = j.is_string() ? "data path '" + j.get<std::string>() + "': " + why : "expected a data path or null";
            return false;
        }
        out = seaside::DressAssetRef<T>(j.get<std::string>());
        return true;
    }
    static json Write(const seaside::DressAssetRef<T>& v) {
        return v.Path().empty() ? json(nullptr) : json(v.Path());
    }
};

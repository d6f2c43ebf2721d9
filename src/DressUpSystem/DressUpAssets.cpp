/*
 * Reads the dress-up JSON files into typed assets and keeps the shared ones in a process-wide
 * cache. Each public Read function goes through ReadAsset, which parses the file, checks its kind
 * and hands the "dataList" array to a fill function for that asset type. A Reader carries the file
 * name and the caller's error list through all these steps, so problems gather there while good
 * entries are kept. GetKind adds caching and logging on top; CheckAll uses the Read functions
 * directly and leaves the cache untouched.
 */
#include "DressUpSystem/DressUpAssets.h"

#include <functional>
#include <map>
#include <set>

#include "platform/core/Log.h"
#include "platform/host/EngineHost.h"
#include "platform/reflect/JsonReader.h"

namespace seaside {

namespace {

using sea::json;

// Reads one document and reports its problems located by entry.
class Reader {
  public:
    // Keeps a reference to the caller's list, which must outlive the Reader.
    Reader(std::string file, sea::LoadErrors& errors) : file_(std::move(file)), errors_(errors) {}

    void Error(const std::string& where, const std::string& reason) {
        sea::LoadError e;
        e.file = file_;
        e.field = where;
        e.reason = reason;
        errors_.push_back(std::move(e));
    }

    // The document's "dataList" array after checking its kind; null when unusable.
    const json* DataList(const json& doc, const char* kind) {
        if (!doc.is_object()) {
            Error("", "expected an object");
            return nullptr;
        }
        // The kind is checked before anything else in the object, so a file of another kind gives
        // this one error and not a series of unknown keys.
        auto k = doc.find("kind");
        if (k == doc.end() || !k->is_string() || k->get<std::string>() != kind) {
            Error("kind", std::string("expected \"") + kind + "\"");
            return nullptr;
        }
        // An unknown key is reported but does not make the document unusable.
        for (auto it = doc.begin(); it != doc.end(); ++it)
            if (it.key() != "kind" && it.key() != "dataList") Error(it.key(), "unknown key");
        auto list = doc.find("dataList");
        // A document without "dataList" counts as an empty list, not as a failure. The result is a
        // pointer, so it needs an array that outlives the call.
        if (list == doc.end()) return &Empty();
        if (!list->is_array()) {
            Error("dataList", "expected a list");
            return nullptr;
        }
        return &*list;
    }

    // Checks that an entry is an object with only the known keys; false (reported) when it is not one.
    bool Entry(const json& j, const std::string& where, std::initializer_list<const char*> keys) {
        if (!j.is_object()) {
            Error(where, "expected an object");
            return false;
        }
        // Unknown keys are reported, yet the entry still returns true and is used.
        for (auto it = j.begin(); it != j.end(); ++it) {
            bool known = false;
            for (const char* k : keys) known = known || it.key() == k;
            if (!known) Error(where + "." + it.key(), "unknown key");
        }
        return true;
    }

    // A required field read through its scene-data form; false (reported) when missing or bad.
    template <class T>
    bool Required(const json& j, const std::string& where, const char* key, T& out) {
        auto it = j.find(key);
        if (it == j.end()) {
            Error(where + "." + key, "missing");
            return false;
        }
        // The key is known to exist here, so Optional does the actual read and reports a bad
        // value.
        return Optional(j, where, key, out);
    }

    // An optional field; false (reported) only when present and bad.
    template <class T>
    bool Optional(const json& j, const std::string& where, const char* key, T& out) {
        auto it = j.find(key);
        if (it == j.end()) return true;
        std::string why;
        if (!sea::ReadJsonValue(*it, out, why)) {
            Error(where + "." + key, why);
            return false;
        }
        return true;
    }

  private:
    static const json& Empty() {
        static const json empty = json::array();
        return empty;
    }
    std::string file_;
    sea::LoadErrors& errors_;
};

// Builds the location used in errors: At("dataList", 1) gives "dataList[1]", and
// At("dataList[1].dressItems", 0) gives "dataList[1].dressItems[0]".
std::string At(const std::string& base, size_t i) { return base + "[" + std::to_string(i) + "]"; }

// Parses the file; null (reported) when it is missing, too large or not JSON.
std::optional<json> ReadDocument(const sea::ResourceLocator& content, const std::string& file, Reader& r) {
    // Tested first so that a missing file gets its own message instead of a parser error.
    if (!content.IsFile(file)) {
        r.Error("", "the data file does not exist");
        return std::nullopt;
    }
    json doc;
    sea::JsonError error;
    if (!content.ReadJson(file, sea::JsonLimits::Data(), doc, error)) {
        r.Error("", error.ToString());
        return std::nullopt;
    }
    return doc;
}

// A bad type or a "dressItems" that is no list drops the whole group, while a bad item drops only
// itself. A group whose items are missing or all refused is still added, empty.
void ReadDressData(const json& list, Reader& r, DressData& out) {
    for (size_t i = 0; i < list.size(); ++i) {
        const std::string where = At("dataList", i);
        const json& entry = list[i];
        if (!r.Entry(entry, where, {"type", "dressItems"})) continue;
        DressDataList group;
        if (!r.Required(entry, where, "type", group.type)) continue;
        auto items = entry.find("dressItems");
        if (items != entry.end() && !items->is_array()) {
            r.Error(where + ".dressItems", "expected a list");
            continue;
        }
        // Ids must be unique within one list only; another list may use the same ones.
        std::set<int> ids;
        // A missing "dressItems" leaves `items` at the end iterator, which must be tested before
        // items->size().
        for (size_t k = 0; items != entry.end() && k < items->size(); ++k) {
            const std::string at = At(where + ".dressItems", k);
            const json& j = (*items)[k];
            if (!r.Entry(j, at, {"id", "iconTemplate", "template1", "template2", "template3"})) continue;
            DressDataItem item;
            // `ok` stands on the right of each && below so that every field is read and all the
            // item's problems are reported in one pass. With `ok &&` in front, the first bad field
            // would hide the rest.
            bool ok = r.Required(j, at, "id", item.id);
            ok = r.Optional(j, at, "iconTemplate", item.iconTemplate) && ok;
            ok = r.Optional(j, at, "template1", item.template1) && ok;
            ok = r.Optional(j, at, "template2", item.template2) && ok;
            ok = r.Optional(j, at, "template3", item.template3) && ok;
            if (!ok) continue;
            // Reached only by items whose fields were all good, so a refused item does not occupy
            // its id and a later one may use it.
            if (!ids.insert(item.id).second) {
                r.Error(at + ".id", "the id " + std::to_string(item.id) + " is already used in this list; left out");
                continue;
            }
            group.dressItems.push_back(std::move(item));
        }
        out.AddItem(std::move(group));
    }
}

void ReadClass1(const json& list, Reader& r, DressClass1Data& out) {
    for (size_t i = 0; i < list.size(); ++i) {
        const std::string where = At("dataList", i);
        if (!r.Entry(list[i], where, {"type", "iconTemplate"})) continue;
        DressClass1 c;
        // The || stops at the first bad field, so a bad type hides a bad icon until the type is
        // corrected.
        if (!r.Required(list[i], where, "type", c.type) || !r.Optional(list[i], where, "iconTemplate", c.iconTemplate))
            continue;
        out.AddItem(std::move(c));
    }
}

void ReadClass2(const json& list, Reader& r, DressClass2Data& out) {
    for (size_t i = 0; i < list.size(); ++i) {
        const std::string where = At("dataList", i);
        if (!r.Entry(list[i], where, {"type", "dressItems"})) continue;
        DressClass2 c;
        // "dressItems" is read as one value here, so a bad element makes the read fail and drops
        // the entire entry.
        if (!r.Required(list[i], where, "type", c.type) || !r.Optional(list[i], where, "dressItems", c.dressItems))
            continue;
        out.AddItem(std::move(c));
    }
}

void ReadCorrespondence(const json& list, Reader& r, DressTypeCorrespondence& out) {
    for (size_t i = 0; i < list.size(); ++i) {
        const std::string where = At("dataList", i);
        if (!r.Entry(list[i], where, {"dressType", "customNameList"})) continue;
        DressTypeCorrespondenceItem c;
        if (!r.Required(list[i], where, "dressType", c.dressType) ||
            !r.Optional(list[i], where, "customNameList", c.customNameList))
            continue;
        // Names are not compared here; a name repeated across records shows up only when
        // GetAllRelationship runs.
        out.dataList.push_back(std::move(c));
    }
}

// Reads a document of one kind into a new asset; null (reported) when the file is unusable.
template <class T, class F>
std::shared_ptr<T> ReadAsset(const sea::ResourceLocator& content, const std::string& file, sea::LoadErrors& errors,
                             F fill) {
    Reader r(file, errors);
    std::optional<json> doc = ReadDocument(content, file, r);
    if (!doc) return nullptr;
    // `list` points into `doc` or at the Reader's static empty array, so `doc` has to live until
    // `fill` is done.
    const json* list = r.DataList(*doc, T::kKind);
    if (!list) return nullptr;
    auto asset = std::make_shared<T>();
    fill(*list, r, *asset);
    return asset;
}

// The map is created on first use. shared_ptr<void> lets it hold every asset type and still
// destroys each as the type it was made with.
std::map<std::string, std::shared_ptr<void>>& Cache() {
    static std::map<std::string, std::shared_ptr<void>> cache;
    return cache;
}

}  // namespace

// "BaseData/Names" becomes "data/BaseData/Names.json".
std::string DressUpAssets::FileOf(const std::string& path) { return "data/" + path + ".json"; }

std::shared_ptr<DressData> DressUpAssets::ReadDressData(const sea::ResourceLocator& content, const std::string& path,
                                                        sea::LoadErrors& errors) {
    // The qualified name picks the fill function above; unqualified, it would find this member
    // function instead.
    return ReadAsset<DressData>(content, FileOf(path), errors, seaside::ReadDressData);
}

std::shared_ptr<DressClass1Data> DressUpAssets::ReadClass1Data(const sea::ResourceLocator& content,
                                                               const std::string& path, sea::LoadErrors& errors) {
    return ReadAsset<DressClass1Data>(content, FileOf(path), errors, ReadClass1);
}

std::shared_ptr<DressClass2Data> DressUpAssets::ReadClass2Data(const sea::ResourceLocator& content,
                                                               const std::string& path, sea::LoadErrors& errors) {
    return ReadAsset<DressClass2Data>(content, FileOf(path), errors, ReadClass2);
}

std::shared_ptr<DressTypeCorrespondence> DressUpAssets::ReadCorrespondence(const sea::ResourceLocator& content,
                                                                           const std::string& path,
                                                                           sea::LoadErrors& errors) {
    auto asset = ReadAsset<DressTypeCorrespondence>(content, FileOf(path), errors, seaside::ReadCorrespondence);
    // Must follow the reading: run earlier, it would see an empty list, and the file's records
    // would be added behind the defaults. A file whose records were all refused also ends up with
    // the defaults.
    if (asset) asset->OnEnable();
    return asset;
}

// The kind is part of the cache key because Get casts the untyped pointer back without a check. If
// two kinds shared the key of one path, the second request would get an object of the wrong type.
std::shared_ptr<void> DressUpAssets::GetKind(const std::string& kind, const std::string& path) {
    sea::EngineHost* host = sea::EngineHost::TryGet();
    // Per content root: another root (a test's, a reloaded one) reads its own files.
    const std::string key = (host ? host->Content().Root().string() : "") + "|" + kind + ":" + path;
    auto& cache = Cache();
    // A hit may be a null from a failed read. It is returned as it is, so a broken file is neither
    // read nor logged again until Clear.
    if (auto hit = cache.find(key); hit != cache.end()) return hit->second;
    std::shared_ptr<void> asset;
    sea::LoadErrors errors;
    // With no host the root part of the key is empty, and the null result is stored under that
    // key.
    if (!host) {
        sea::Log::Error("Dress-up data '" + path + "': no content to read it from");
    } else if (kind == DressData::kKind) {
        asset = ReadDressData(host->Content(), path, errors);
    } else if (kind == DressClass1Data::kKind) {
        asset = ReadClass1Data(host->Content(), path, errors);
    } else if (kind == DressClass2Data::kKind) {
        asset = ReadClass2Data(host->Content(), path, errors);
    } else if (kind == DressTypeCorrespondence::kKind) {
        asset = ReadCorrespondence(host->Content(), path, errors);
    }
    // `errors` holds problems of single entries too, so messages can appear although an asset is
    // returned.
    for (const sea::LoadError& e : errors) sea::Log::Error(e.ToString());
    cache[key] = asset;
    return asset;
}

// Drops only the cache's own references. Assets that callers still hold stay alive, and the next
// Get reads a separate new object.
void DressUpAssets::Clear() { Cache().clear(); }

void DressUpAssets::CheckAll(const sea::ResourceLocator& content, sea::LoadErrors& errors) {
    for (const char* folder : kFolders) {
        for (const std::string& file : content.ListFiles(std::string("data/") + folder, true, ".json")) {
            // For "data/BaseData/Foo.json", 22 characters, this takes 12 from position 5:
            // "BaseData/Foo". FileOf turns that back into the same file name.
            const std::string path = file.substr(5, file.size() - 5 - 5);  // without "data/" and ".json"
            json doc;
            sea::JsonError error;
            std::string kind;
            // This first parse only finds the kind that selects the reader. Its error is not added
            // to `errors`, because the Read function below parses the file again and reports it.
            if (content.ReadJson(file, sea::JsonLimits::Data(), doc, error) && doc.is_object()) {
                auto k = doc.find("kind");
                if (k != doc.end() && k->is_string()) kind = k->get<std::string>();
            }
            if (kind == DressClass1Data::kKind) {
                ReadClass1Data(content, path, errors);
            } else if (kind == DressClass2Data::kKind) {
                ReadClass2Data(content, path, errors);
            } else if (kind == DressTypeCorrespondence::kKind) {
                ReadCorrespondence(content, path, errors);
            } else {
                ReadDressData(content, path, errors);  // reports a broken file or a wrong kind
            }
        }
    }
}

}  // namespace seaside

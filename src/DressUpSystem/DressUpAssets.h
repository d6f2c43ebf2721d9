#pragma once
// The dress-up data files: the catalogue (DressData), the class-1 and class-2 lists and the
// type correspondence, each a JSON file "data/<path>.json" of the content root:
//
//   {"kind": "DressData", "dataList": [{"type": "Other1", "dressItems": [
//        {"id": 0, "iconTemplate": "Level1/Deco/FlagIcon", "template1": "Level1/Deco/Flag",
//         "template2": null, "template3": null}]}]}
//   {"kind": "DressClass1Data", "dataList": [{"type": "Coat", "iconTemplate": "..."}]}
//   {"kind": "DressClass2Data", "dataList": [{"type": "Other1", "dressItems": [0, 1, 2]}]}
//   {"kind": "DressTypeCorrespondence", "dataList": [{"dressType": "Other1", "customNameList": ["旗子"]}]}
//
// Types are written by name or number. Reading validates everything and reports each problem
// located by file and entry ("dataList[1].dressItems[0].id"): a bad entry is left out and the
// rest is kept; a missing, unreadable or malformed file gives no asset. Nothing here throws.
#include <memory>
#include <string>

#include "DressUpSystem/DressClass1Data.h"
#include "DressUpSystem/DressClass2Data.h"
#include "DressUpSystem/DressData.h"
#include "DressUpSystem/DressTypeCorrespondence.h"
#include "platform/scene/LoadError.h"
#include "platform/services/ResourceLocator.h"

namespace seaside {

class DressUpAssets {
  public:
    /// The file of a data resource path: "data/<path>.json".
    static std::string FileOf(const std::string& path);

    /// Reads one asset from the content root; every problem is added to `errors`. Null when
    /// the file is missing, unreadable, malformed or of another kind.
    static std::shared_ptr<DressData> ReadDressData(const sea::ResourceLocator& content, const std::string& path,
                                                    sea::LoadErrors& errors);
    static std::shared_ptr<DressClass1Data> ReadClass1Data(const sea::ResourceLocator& content,
                                                           const std::string& path, sea::LoadErrors& errors);
    static std::shared_ptr<DressClass2Data> ReadClass2Data(const sea::ResourceLocator& content,
                                                           const std::string& path, sea::LoadErrors& errors);
    /// The correspondence read gets its enable hook (the default names when the list is empty).
    static std::shared_ptr<DressTypeCorrespondence> ReadCorrespondence(const sea::ResourceLocator& content,
                                                                       const std::string& path,
                                                                       sea::LoadErrors& errors);

    /// The asset at `path` from the running host's content, read once per process (its errors
    /// logged that once) and shared afterwards; null as the Read functions say.
    template <class T>
    static std::shared_ptr<T> Get(const std::string& path);
    /// Forgets every asset read (tests, content changes).
    static void Clear();

    /// The folders under "data/" that hold dress-up files.
    static constexpr const char* kFolders[] = {"DressUpData", "BaseData"};

    /// The content check: reads every file of those folders and adds its problems to `errors`.
    static void CheckAll(const sea::ResourceLocator& content, sea::LoadErrors& errors);

  private:
    // The cached asset of that kind (a failed read is cached as null), read on the first request.
    static std::shared_ptr<void> GetKind(const std::string& kind, const std::string& path);
};

template <class T>
std::shared_ptr<T> DressUpAssets::Get(const std::string& path) {
    return std::static_pointer_cast<T>(GetKind(T::kKind, path));
}

}  // namespace seaside

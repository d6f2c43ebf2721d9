#pragma once
// Finds resources by path inside one content root folder. Every path is validated
// (see ResourcePath) and must stay inside the root after links are followed.
#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/reflect/JsonReader.h"

namespace sea {

class ResourceLocator {
  public:
    /// The largest file ReadText and ReadBytes read unless told otherwise.
    static constexpr size_t kDefaultMaxBytes = 32u << 20;

    /// A locator for `root` (need not exist yet; lookups then simply find nothing).
    explicit ResourceLocator(std::filesystem::path root);

    /// The content root folder, as given.
    const std::filesystem::path& Root() const { return root_; }

    /// The filesystem path of a resource, existing or not. Nullopt, with a logged error, when the
    /// path is malformed or leads outside the root (through a link).
    std::optional<std::filesystem::path> Resolve(std::string_view path) const;

    /// True when the resource exists (a file or a folder). A malformed path is logged and false.
    bool Exists(std::string_view path) const;
    /// True when the resource exists and is a regular file.
    bool IsFile(std::string_view path) const;
    /// True when the resource exists and is a folder.
    bool IsFolder(std::string_view path) const;

    /// The whole file as text (a leading UTF-8 byte-order mark dropped). Nullopt, with a logged
    /// error naming the path, when it is missing, not a regular file (a folder, a device, a
    /// link leading out), unreadable or larger than `maxBytes` (checked before reading).
    std::optional<std::string> ReadText(std::string_view path, size_t maxBytes = kDefaultMaxBytes) const;
    /// The whole file as bytes, with the same refusals as ReadText.
    std::optional<std::string> ReadBytes(std::string_view path, size_t maxBytes = kDefaultMaxBytes) const;

    /// Reads and parses a JSON resource within `limits` (its size is checked before it is read);
    /// false with `error` set (nothing logged: the caller names the file and goes on).
    bool ReadJson(std::string_view path, const JsonLimits& limits, nlohmann::json& out, JsonError& error) const;

    /// Resource paths of the regular files under `folder` ("" is the root), sorted, optionally
    /// only those ending in `suffix`. Sub-folders are searched when `recursive`; links to folders
    /// are not followed. A missing folder gives an empty list.
    std::vector<std::string> ListFiles(std::string_view folder, bool recursive = true,
                                       std::string_view suffix = {}) const;

  private:
    bool InsideRoot(const std::filesystem::path& candidate) const;

    std::filesystem::path root_;
};

}  // namespace sea

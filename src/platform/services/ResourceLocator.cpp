/*
 * Turns resource paths into files under one content root and reads or lists them. Lookups by path
 * go through Resolve, which checks the text of the path and then where it really leads; the
 * readers hand the result to ReadRegularFile for the size cap. Refusals and failures come back as
 * empty results or false, not as exceptions from the file queries.
 */
#include "platform/services/ResourceLocator.h"

#include <algorithm>
#include <system_error>

#include "platform/core/Log.h"
#include "platform/services/ReadRegularFile.h"
#include "platform/services/ResourcePath.h"

namespace sea {

namespace fs = std::filesystem;

ResourceLocator::ResourceLocator(fs::path root) : root_(std::move(root)) {}

// Compares the real locations, with links and ".." resolved, one path component at a time. A text
// prefix test would take "/data/content2" for a part of "/data/content"; here the components
// "content2" and "content" differ. A location that cannot be worked out counts as outside.
bool ResourceLocator::InsideRoot(const fs::path& candidate) const {
    std::error_code ec;
    fs::path root = fs::weakly_canonical(root_, ec);
    if (ec) return false;
    fs::path real = fs::weakly_canonical(candidate, ec);
    if (ec) return false;
    auto r = root.begin();
    auto c = real.begin();
    for (; r != root.end(); ++r, ++c) {
        if (r->empty()) continue;  // a trailing separator on the root
        if (c == real.end() || *r != *c) return false;
    }
    return true;
}

std::optional<fs::path> ResourceLocator::Resolve(std::string_view path) const {
    std::string why;
    if (!ResourcePath::Validate(path, why)) {
        Log::Error("resource '" + std::string(path) + "' refused: " + why);
        return std::nullopt;
    }
    // Joining an absolute path would replace the root altogether, so the check below has to look
    // at the joined result.
    fs::path full = root_ / fs::path(std::string(path));
    if (!InsideRoot(full)) {
        Log::Error("resource '" + std::string(path) + "' refused: it leads outside the content root " +
                   root_.string());
        return std::nullopt;
    }
    // The joined path is returned, not the resolved one, so it still begins with root_ as given.
    return full;
}

// False for a missing file and for a refused path alike, though a refusal is also logged. The
// error_code overload keeps a file system failure from throwing.
bool ResourceLocator::Exists(std::string_view path) const {
    auto full = Resolve(path);
    std::error_code ec;
    return full && fs::exists(*full, ec);
}

bool ResourceLocator::IsFile(std::string_view path) const {
    auto full = Resolve(path);
    std::error_code ec;
    return full && fs::is_regular_file(*full, ec);
}

bool ResourceLocator::IsFolder(std::string_view path) const {
    auto full = Resolve(path);
    std::error_code ec;
    return full && fs::is_directory(*full, ec);
}

std::optional<std::string> ResourceLocator::ReadBytes(std::string_view path, size_t maxBytes) const {
    auto full = Resolve(path);
    if (!full) return std::nullopt;
    std::string why;
    auto bytes = ReadRegularFile(*full, maxBytes, why);
    if (!bytes) Log::Error("resource '" + std::string(path) + "' " + why + " (content root " + root_.string() + ")");
    return bytes;
}

std::optional<std::string> ResourceLocator::ReadText(std::string_view path, size_t maxBytes) const {
    auto bytes = ReadBytes(path, maxBytes);
    // Drops a UTF-8 byte order mark; its three bytes have already counted toward maxBytes.
    if (bytes && bytes->starts_with("\xEF\xBB\xBF")) bytes->erase(0, 3);
    return bytes;
}

// Clears out and error first, so nothing from an earlier call remains. It reads the file directly,
// not through ReadBytes, so that the reason lands in error instead of the log.
bool ResourceLocator::ReadJson(std::string_view path, const JsonLimits& limits, nlohmann::json& out,
                               JsonError& error) const {
    out = nullptr;
    error = {};
    auto full = Resolve(path);
    if (!full) {
        error.reason = "the path is refused (malformed, or it leads outside the content root)";
        return false;
    }
    auto text = ReadRegularFile(*full, limits.maxBytes, error.reason);
    if (!text) return false;
    return JsonReader::Parse(*text, limits, out, error);
}

std::vector<std::string> ResourceLocator::ListFiles(std::string_view folder, bool recursive,
                                                    std::string_view suffix) const {
    std::vector<std::string> files;
    fs::path start = root_;
    if (!folder.empty()) {
        auto full = Resolve(folder);
        if (!full) return files;
        start = *full;
    }
    std::error_code ec;
    // A missing folder gives an empty list without a log entry.
    if (!fs::is_directory(start, ec)) return files;
    auto add = [&](const fs::directory_entry& entry) {
        std::error_code e;
        if (!entry.is_regular_file(e)) return;
        // Relative to the root, not to the folder: with root "content", the file
        // "content/ui/a.png" is listed as "ui/a.png", a form the other methods take.
        std::string rel = entry.path().lexically_relative(root_).generic_string();
        if (rel.ends_with(suffix)) files.push_back(std::move(rel));
    };
    const auto options = fs::directory_options::skip_permission_denied;
    if (recursive) {
        // increment(ec) reports an error where ++ would throw; the error ends the loop, and files
        // found so far are still returned.
        for (fs::recursive_directory_iterator it(start, options, ec), end; !ec && it != end; it.increment(ec))
            add(*it);
    } else {
        for (fs::directory_iterator it(start, options, ec), end; !ec && it != end; it.increment(ec)) add(*it);
    }
    if (ec) Log::Error("resource folder '" + std::string(folder) + "' could not be listed: " + ec.message());
    // Directory order is unspecified, so sorting gives the same list on each run.
    std::sort(files.begin(), files.end());
    return files;
}

}  // namespace sea

#pragma once
// The disk cache of downloaded pictures (app icons, own-brand ads): <persistent>/Download/Image/,
// one PNG file per address, named by StrToMD5(address). Cached pictures live for one run: the
// folder is emptied when the first manager of the run is created (".meta" files are kept), and
// within the run each address is downloaded once, however many ask for it at the same time.
//
// A download that fails (no connection, an error status, a timeout, bytes that are not a picture)
// is never cached; its callers still get their callback, with a transparent placeholder and
// loaded = false, so that chains of icons move on. An empty address fails the same way.
// Files are written whole or not at all (a temporary file renamed into place). Deletion never
// reaches outside <persistent>/Download/.
//
// Found in the scene or created on first use (it does not outlive its scene; what it keeps per
// run is held by the class).
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/Singleton.h"
#include "platform/core/Object.h"
#include "platform/scene/SceneEvent.h"

namespace sea {
class Sprite;
class TypeRegistry;
}  // namespace sea

namespace seaside {

class DownloadCachesMgr : public Singleton<DownloadCachesMgr> {
  public:
    /// Gets the picture (pivot at its bottom left); `loaded` is false for the placeholder of a
    /// failed or empty address.
    using ImageCallback = std::function<void(std::shared_ptr<sea::Sprite> texture, bool loaded)>;

    static void Register(sea::TypeRegistry& r);

    /// Raised by Finish().
    sea::SceneEvent finEvent;

    /// <persistent>/Download/ (empty when the persistent folder is not an absolute path).
    static std::filesystem::path AssetCachesDir();
    /// <persistent>/Download/Image/ (empty likewise).
    static std::filesystem::path ImagePathName();

    /// Delivers the picture of `url`: from the cache at once, or from the network on a later
    /// frame. The callback runs only while `owner` lives (an unset owner: always).
    void LoadImage(const std::string& url, ImageCallback callBack, sea::Handle owner = {});

    /// StrToMD5(url).
    static std::string GetFileName(const std::string& url);
    /// The MD5 of the text's code points as UTF-32 little-endian (no byte-order mark), as 32
    /// lower-case hexadecimal digits. Malformed UTF-8 counts as U+FFFD.
    static std::string StrToMD5(std::string_view str);
    /// Creates the folder when missing, then tells whether it holds the file `name` (32 hex digits).
    static bool CheckFileExists(const std::filesystem::path& path, const std::string& name);
    /// Creates the folder when missing and replaces the file `name` (32 hex digits) with `bytes`,
    /// atomically. False (logged) when it cannot.
    static bool CreateFile(const std::filesystem::path& path, const std::string& name,
                           const std::vector<uint8_t>& bytes);
    /// Deletes every file under `fullPath` whose name does not end in ".meta", logging each path.
    /// False when the folder does not exist or lies outside AssetCachesDir().
    static bool DeleteAllFile(const std::filesystem::path& fullPath);

    /// Nothing.
    void Play() {}
    /// Raises finEvent.
    void Finish() { finEvent.Invoke(); }

    /// Empties the image folder when this is the run's first manager.
    void OnCreated() override;

    /// Forgets the run: the next manager created empties the folder again and downloads start
    /// afresh (a new run of the app; tests).
    static void StartNewRun();
};

}  // namespace seaside

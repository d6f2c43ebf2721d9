/*
 * Loads pictures by address and hands them to callbacks as sprites, with a disk cache in between.
 * LoadImage hashes the address into a file name and serves that file if it decodes; otherwise it
 * joins or starts a download, whose completion decodes the bytes, writes a PNG and calls the
 * waiters. The downloads under way and the wiped flag live in one process-wide state, not in the
 * component. The first OnCreated of a run empties the picture folder, so cached files serve one
 * run.
 */
#include "promotion/DownloadCachesMgr.h"

#include <openssl/evp.h>
#include <unistd.h>

#include <fstream>
#include <map>
#include <system_error>
#include <utility>

#include "platform/core/Log.h"
#include "platform/reflect/TypeRegistry.h"
#include "platform/render/Image.h"
#include "platform/render/Utf8.h"
#include "platform/services/AppServices.h"
#include "platform/services/HttpClient.h"
#include "platform/ui/Sprite.h"

namespace fs = std::filesystem;

namespace seaside {

namespace {

using sea::Log;

// A callback waiting for a picture. `owned` separates a request made without an owner, which is
// always called back, from one whose owner has since gone, which is skipped.
struct Waiter {
    DownloadCachesMgr::ImageCallback callBack;
    sea::Handle owner;
    bool owned = false;
};

struct Download {
    sea::HttpRequestId id = 0;
    std::vector<Waiter> waiters;
};

// What one run keeps: whether the folder was emptied, and the downloads under way by address.
struct RunState {
    bool wiped = false;
    std::map<std::string, Download> downloads;
};

// The state is built on first use and outlives any component, so a download can finish after the
// component that was present at its start is gone.
RunState& Run() {
    static RunState state;
    return state;
}

// Guards the file functions: 32 lower-case hex digits cannot hold a separator or "..", so a name
// cannot lead out of its folder. It also turns away the empty text StrToMD5 returns on failure.
bool IsMd5Name(const std::string& name) {
    if (name.size() != 32) return false;
    for (char c : name)
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return false;
    return true;
}

std::shared_ptr<sea::Sprite> SpriteOf(sea::Image image) {
    sea::SpriteSettings settings;
    settings.pivot = {0, 0};
    return sea::Sprite::FromImage(std::move(image), settings);
}

const std::shared_ptr<sea::Sprite>& Placeholder() {
    static std::shared_ptr<sea::Sprite> placeholder = SpriteOf(sea::Image(1, 1, sea::Rgba8{0, 0, 0, 0}));
    return placeholder;
}

bool Alive(const Waiter& w) {
    if (!w.owned) return true;
    sea::Object* o = sea::ObjectTable::Resolve(w.owner);
    return o && !o->IsDestroying();
}

// The waiters are taken by value, so a callback may call LoadImage again without disturbing this
// loop. Alive is asked right before each call, because an earlier callback may have destroyed a
// later waiter's owner.
void Deliver(std::vector<Waiter> waiters, const std::shared_ptr<sea::Sprite>& texture, bool loaded) {
    for (Waiter& w : waiters)
        if (w.callBack && Alive(w)) w.callBack(texture, loaded);
}

// `a` lies inside (or is) `b`, both made absolute and normal first; symlinks are not resolved.
bool Inside(const fs::path& a, const fs::path& b) {
    // Whole path components are compared, not characters: "/a/Download2" is not inside
    // "/a/Download", though a plain text prefix test would say so.
    const fs::path na = a.lexically_normal(), nb = b.lexically_normal();
    auto ia = na.begin();
    for (auto ib = nb.begin(); ib != nb.end(); ++ib, ++ia) {
        if (ib->empty()) continue;  // a trailing separator
        if (ia == na.end() || *ia != *ib) return false;
    }
    return true;
}

std::vector<uint8_t> ReadAll(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), {});
}

}  // namespace

void DownloadCachesMgr::Register(sea::TypeRegistry& r) {
    r.Add<DownloadCachesMgr, sea::Component>("DownloadCachesMgr")
        .Field("finEvent", &DownloadCachesMgr::finEvent)
        .Method("Play", &DownloadCachesMgr::Play)
        .Method("Finish", &DownloadCachesMgr::Finish);
}

// The empty path means there is no cache, and the functions that receive it refuse to read, write
// or delete.
fs::path DownloadCachesMgr::AssetCachesDir() {
    const fs::path& persistent = sea::AppServices::Instance().PersistentDataPath();
    // A relative or empty folder would put the cache (and its wipe) wherever the process runs.
    if (persistent.empty() || !persistent.is_absolute()) return {};
    return persistent / "Download" / "";
}

fs::path DownloadCachesMgr::ImagePathName() {
    fs::path dir = AssetCachesDir();
    return dir.empty() ? dir : dir / "Image" / "";
}

std::string DownloadCachesMgr::GetFileName(const std::string& url) {
    return StrToMD5(url);
}

std::string DownloadCachesMgr::StrToMD5(std::string_view str) {
    std::vector<unsigned char> bytes;
    std::u32string points = sea::DecodeUtf8(str);
    bytes.reserve(points.size() * 4);
    // The hash covers four bytes per code point, lowest byte first, not the UTF-8 text: "A" is fed
    // in as 41 00 00 00. Changing this changes every cache file name.
    for (char32_t c : points)
        for (int shift = 0; shift < 32; shift += 8) bytes.push_back((unsigned char)(uint32_t(c) >> shift));
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    if (!EVP_Digest(bytes.data(), bytes.size(), digest, &length, EVP_md5(), nullptr)) {
        Log::Error("DownloadCachesMgr: MD5 is not available");
        return {};
    }
    static const char* hex = "0123456789abcdef";
    std::string out;
    for (unsigned int i = 0; i < length; ++i) {
        out += hex[digest[i] >> 4];
        out += hex[digest[i] & 15];
    }
    return out;
}

// Also creates the folder as a side effect. Errors go to `ec` instead of being thrown, and a
// failure reads as "not there".
bool DownloadCachesMgr::CheckFileExists(const fs::path& path, const std::string& name) {
    if (path.empty() || !IsMd5Name(name)) return false;
    std::error_code ec;
    fs::create_directories(path, ec);
    return fs::is_regular_file(path / name, ec);
}

bool DownloadCachesMgr::CreateFile(const fs::path& path, const std::string& name, const std::vector<uint8_t>& bytes) {
    if (path.empty() || !IsMd5Name(name)) {
        Log::Error("DownloadCachesMgr: refused to write '" + name + "' in '" + path.string() + "'");
        return false;
    }
    std::error_code ec;
    fs::create_directories(path, ec);
    static unsigned counter = 0;
    const fs::path target = path / name;
    // The bytes go to a temporary file that is then renamed, so a reader of the final name does
    // not meet a half-written picture. Process id and counter keep temporary names apart, and
    // staying in the same folder keeps the rename on one file system. IsMd5Name rejects such a
    // name, so a leftover is not served.
    const fs::path temp = path / (name + ".part" + std::to_string(getpid()) + "_" + std::to_string(++counter));
    {
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
        // Closed before the check because buffered bytes may fail only when flushed, for example
        // on a full disk.
        out.close();
        if (!out) {
            fs::remove(temp, ec);
            Log::Error("DownloadCachesMgr: cannot write " + target.string());
            return false;
        }
    }
    fs::rename(temp, target, ec);
    if (ec) {
        fs::remove(temp, ec);
        Log::Error("DownloadCachesMgr: cannot write " + target.string() + ": " + ec.message());
        return false;
    }
    return true;
}

bool DownloadCachesMgr::DeleteAllFile(const fs::path& fullPath) {
    std::error_code ec;
    const fs::path root = AssetCachesDir();
    if (root.empty() || fullPath.empty() || !fullPath.is_absolute() || !Inside(fullPath, root)) {
        Log::Error("DownloadCachesMgr: refused to delete outside the download cache: '" + fullPath.string() + "'");
        return false;
    }
    fs::path folder = fullPath.lexically_normal();
    // With a trailing separator the last component is empty and the link test below would look
    // through a link to its target, so the separator is dropped first.
    if (folder.filename().empty()) folder = folder.parent_path();
    // A link in place of the folder would take the deletion elsewhere.
    if (fs::is_symlink(folder, ec) || !fs::is_directory(folder, ec)) return false;
    // Paths are collected first and removed afterwards, so the folder does not change under the
    // iterator.
    std::vector<fs::path> doomed;
    // The iterator does not follow links to folders: nothing outside is reached through one.
    for (auto it = fs::recursive_directory_iterator(folder, ec); !ec && it != fs::recursive_directory_iterator();
         it.increment(ec)) {
        // Real folders stay, so the tree survives empty. A link to a folder is listed, and
        // fs::remove then deletes the link itself, not its target.
        if (it->is_directory(ec) && !it->is_symlink(ec)) continue;
        if (it->path().filename().string().ends_with(".meta")) continue;
        doomed.push_back(it->path());
    }
    for (const fs::path& p : doomed) {
        if (fs::remove(p, ec)) Log::Info(p.string());
    }
    return true;
}

void DownloadCachesMgr::OnCreated() {
    if (_instance.Get() == nullptr) _instance = this;
    RunState& run = Run();
    if (run.wiped) return;
    // Set before the path is checked, so the attempt happens once per run even if it fails, and a
    // component created later does not delete pictures cached meanwhile.
    run.wiped = true;
    const fs::path dir = ImagePathName();
    if (dir.empty()) {
        Log::Error("DownloadCachesMgr: the persistent folder is not an absolute path; pictures are not cached");
        return;
    }
    std::error_code ec;
    size_t count = 0;
    if (fs::is_directory(dir, ec))
        for (auto it = fs::recursive_directory_iterator(dir, ec); !ec && it != fs::recursive_directory_iterator();
             it.increment(ec))
            count += !it->is_directory(ec);
    Log::Info("DownloadCachesMgr 清理缓存文件数量:" + std::to_string(count));
    DeleteAllFile(dir);
}

// Requests are cancelled before the state is replaced, since their ids are lost with it. Resetting
// `wiped` makes the next OnCreated empty the folder again.
void DownloadCachesMgr::StartNewRun() {
    RunState& run = Run();
    for (auto& [url, d] : run.downloads) sea::HttpClient::Instance().Cancel(d.id);
    run = RunState{};
}

// The callback can run before this returns, on a cache hit or an empty address, so the caller must
// be ready for it beforehand. A handle of generation 0 means no owner.
void DownloadCachesMgr::LoadImage(const std::string& url, ImageCallback callBack, sea::Handle owner) {
    Waiter waiter{std::move(callBack), owner, owner.generation != 0};
    const std::string name = StrToMD5(url);
    const fs::path dir = ImagePathName();
    if (!url.empty() && CheckFileExists(dir, name)) {
        std::vector<uint8_t> bytes = ReadAll(dir / name);
        sea::Image image = sea::Image::Decode(bytes.data(), bytes.size());
        if (!image.Empty()) {
            Deliver({std::move(waiter)}, SpriteOf(std::move(image)), true);
            return;
        }
        Log::Warning("DownloadCachesMgr: the cached " + name + " does not decode; downloading it again");
        std::error_code ec;
        // Removing the bad file lets the flow continue into a download as if it had never been
        // cached.
        fs::remove(dir / name, ec);
    }
    Log::Info("Tavio插页:" + url);
    if (url.empty()) {
        Log::Warning("DownloadCachesMgr: an empty picture address; nothing to load");
        Deliver({std::move(waiter)}, Placeholder(), false);
        return;
    }
    RunState& run = Run();
    if (auto it = run.downloads.find(url);
        it != run.downloads.end() && sea::HttpClient::Instance().IsPending(it->second.id)) {
        it->second.waiters.push_back(std::move(waiter));  // one download per address
        return;
    }
    Download& d = run.downloads[url];
    d.waiters = {std::move(waiter)};
    // The completion captures copies of the address and name and finds its entry again through
    // Run, so it holds no pointer to a component or to the map entry.
    d.id = sea::HttpClient::Instance().Download(url, {}, [url, name](const sea::HttpResult& r) {
        RunState& state = Run();
        auto it = state.downloads.find(url);
        std::vector<Waiter> waiters;
        // The entry is erased before any callback runs, so a callback asking for the same address
        // starts afresh instead of joining a finished download.
        if (it != state.downloads.end()) {
            waiters = std::move(it->second.waiters);
            state.downloads.erase(it);
        }
        sea::Image image;
        std::string why;
        if (!r.Ok()) {
            why = r.error.empty() ? "status " + std::to_string(r.status) : r.error;
        } else {
            image = sea::Image::Decode(r.body.data(), r.body.size());
            if (image.Empty()) why = "the bytes are not a picture";
        }
        if (!why.empty()) {
            // Not cached: the next request of the run tries again.
            Log::Warning("DownloadCachesMgr: " + url + " failed (" + why + "); not cached");
            Deliver(std::move(waiters), Placeholder(), false);
            return;
        }
        // Encoded before the image is moved into the sprite. The cache holds PNG whatever format
        // arrived, and a failed write costs only the caching: the waiters still get their picture.
        std::vector<uint8_t> png = image.EncodePng();
        if (!png.empty()) CreateFile(ImagePathName(), name, png);
        Deliver(std::move(waiters), SpriteOf(std::move(image)), true);
    });
}

}  // namespace seaside

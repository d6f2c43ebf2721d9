// The icon cache against the local server: one download per address per run, the wipe at the
// next run (".meta" files kept), nothing cached when a download fails, and the folder confined.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "helpers/HeadlessFixture.h"
#include "platform/ui/Sprite.h"
#include "promotion/DownloadCachesMgr.h"
#include "promotion/PromoServerRun.h"

namespace fs = std::filesystem;
using namespace seaside;
using seatest::PromoServerRun;

namespace {

// Loads icons from a local server through the cache manager and compares three things: what the
// callback reports, which files lie in the cache folder and how many requests reached the server.
// Load steps the engine until the callback has run, and CacheFile works out the file an address
// should be stored under. Faults set on the server choose how a download goes wrong or how long it
// takes. The notion of a run belongs to the class and not to one manager object, so a test has to
// call StartNewRun to see the folder wiped.
class DownloadCacheTest : public seatest::HeadlessFixture {
  protected:
    PromoServerRun server;

    // A failed assertion in SetUp keeps the test body from running, so the bodies can count on an
    // active scene.
    void SetUp() override { ASSERT_TRUE(LoadSceneJson(R"({"nodes": [{"name": "Root"}]})")); }

    // What the callback reported. The defaults stand for a callback that has not run.
    struct Got {
        int calls = 0;
        bool loaded = false;
        int width = 0;
    };

    /// Loads `url` through the manager and waits for its callback.
    Got Load(const std::string& url) {
        Got got;
        DownloadCachesMgr::Instance()->LoadImage(url, [&got](std::shared_ptr<sea::Sprite> texture, bool loaded) {
            ++got.calls;
            got.loaded = loaded;
            // -1 marks a null sprite, which keeps it apart from the default 0 and from the
            // placeholder's width of 1.
            got.width = texture ? int(texture->PixelSize().x) : -1;
        });
        PromoServerRun::StepUntil(*this, [&] { return got.calls > 0; });
        return got;
    }

    std::string Icon(const std::string& name) const { return server.Base() + "/icons/" + name + ".png"; }

    // Builds the path from the manager's own folder and hash, so a test can look for a file
    // without asking the manager to load it.
    static fs::path CacheFile(const std::string& url) {
        return DownloadCachesMgr::ImagePathName() / DownloadCachesMgr::StrToMD5(url);
    }

    // Lists the direct entries of the cache folder, subfolders included. They are sorted because a
    // directory iterator gives no fixed order.
    static std::vector<std::string> CachedNames() {
        std::vector<std::string> names;
        // With an error code the iterator of a missing folder is simply empty instead of throwing.
        std::error_code ec;
        for (const auto& e : fs::directory_iterator(DownloadCachesMgr::ImagePathName(), ec))
            names.push_back(e.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }
};

TEST_F(DownloadCacheTest, DownloadsEachAddressOncePerRunAndCachesItAsPng) {
    const std::string a = Icon("happy_farm"), b = Icon("dino_dig");
    Got first = Load(a);
    EXPECT_EQ(first.calls, 1);
    EXPECT_TRUE(first.loaded);
    EXPECT_EQ(first.width, 128);
    EXPECT_TRUE(Logs().Contains("Tavio插页:" + a));
    ASSERT_TRUE(fs::is_regular_file(CacheFile(a)));
    // Opened as binary so that the line-break bytes inside the eight-byte PNG signature arrive
    // unchanged.
    std::ifstream in(CacheFile(a), std::ios::binary);
    char magic[8] = {};
    in.read(magic, 8);
    EXPECT_EQ(std::string(magic, 8), std::string("\x89PNG\r\n\x1a\n", 8));

    // The second load succeeds while the server's count stays at 1, so it was answered without a
    // new request.
    Got again = Load(a);
    EXPECT_TRUE(again.loaded);
    EXPECT_EQ(server.Server().HitCount("/icons/happy_farm.png"), 1u);

    // Two addresses of the same picture are two files.
    Load(b);
    // The query is part of the hashed address: happy_farm, dino_dig and happy_farm with "?v=2"
    // give three files.
    Load(a + "?v=2");
    EXPECT_EQ(CachedNames().size(), 3u);
    for (const std::string& name : CachedNames()) {
        // An MD5 value is 16 bytes, written as 32 hexadecimal digits, and the name carries no
        // extension.
        EXPECT_EQ(name.size(), 32u);
        EXPECT_EQ(name.find_first_not_of("0123456789abcdef"), std::string::npos) << name;
    }
}

// The second request is made before any frame is stepped, and the slow answer keeps the download
// open. Both callbacks must still report success from the one request.
TEST_F(DownloadCacheTest, AskingTwiceWhileTheDownloadRunsMakesOneRequest) {
    server.Server().SetFault(promo::Fault::Slow, "/icons/");
    int calls = 0;
    // Adds 1 for a successful load and 0 for a failed one, so reaching 2 means both succeeded.
    auto count = [&](std::shared_ptr<sea::Sprite>, bool loaded) { calls += loaded; };
    DownloadCachesMgr::Instance()->LoadImage(Icon("star_painter"), count);
    DownloadCachesMgr::Instance()->LoadImage(Icon("star_painter"), count);
    ASSERT_TRUE(PromoServerRun::StepUntil(*this, [&] { return calls == 2; }));
    EXPECT_EQ(server.Server().HitCount("/icons/star_painter.png"), 1u);
}

TEST_F(DownloadCacheTest, ANewRunEmptiesTheFolderButKeepsMetaFiles) {
    Load(Icon("little_baker"));
    const fs::path dir = DownloadCachesMgr::ImagePathName();
    std::ofstream(dir / "notes.meta") << "kept";
    fs::create_directories(dir / "old");
    std::ofstream(dir / "old" / "stale.png") << "x";
    // The icon, notes.meta and the folder "old"; stale.png lies one level down and is not listed.
    ASSERT_EQ(CachedNames().size(), 3u);

    // Another scene's manager in the same run keeps the cache.
    GetEngine().Destroy(DownloadCachesMgr::Instance()->GetNode());
    Step(2);
    DownloadCachesMgr::Instance();
    EXPECT_EQ(CachedNames().size(), 3u);

    // Marks a new run but does not wipe by itself. The log is cleared afterwards, so the message
    // found below comes from the manager created next.
    DownloadCachesMgr::StartNewRun();
    GetEngine().Destroy(DownloadCachesMgr::Instance()->GetNode());
    Step(2);
    Logs().Clear();
    DownloadCachesMgr::Instance();
    EXPECT_TRUE(Logs().Contains("DownloadCachesMgr 清理缓存文件数量:3"));
    EXPECT_EQ(CachedNames(), (std::vector<std::string>{"notes.meta", "old"}));
    EXPECT_FALSE(fs::exists(dir / "old" / "stale.png"));

    // The wiped icon has to be fetched again, which makes two requests in this test.
    Got again = Load(Icon("little_baker"));
    EXPECT_TRUE(again.loaded);
    EXPECT_EQ(server.Server().HitCount("/icons/little_baker.png"), 2u);
}

TEST_F(DownloadCacheTest, AFailedDownloadIsNotCachedAndStillCallsBack) {
    // An empty `why` means that no particular reason is looked for in the log.
    struct Case {
        promo::Fault fault;
        const char* why;
    } cases[] = {{promo::Fault::NotPicture, "not a picture"},
                 {promo::Fault::Http500, "status 500"},
                 {promo::Fault::Truncated, ""},
                 {promo::Fault::RedirectFile, ""}};
    for (const Case& c : cases) {
        server.Server().SetFault(c.fault, "/icons/");
        // Each fault gets an address of its own, so a file saved by an earlier case cannot stand
        // in for this one.
        const std::string url = Icon(std::string("fail_") + promo::FaultName(c.fault));
        Got got = Load(url);
        EXPECT_EQ(got.calls, 1) << promo::FaultName(c.fault);
        EXPECT_FALSE(got.loaded) << promo::FaultName(c.fault);
        EXPECT_EQ(got.width, 1) << "the transparent placeholder";
        EXPECT_FALSE(fs::exists(CacheFile(url))) << promo::FaultName(c.fault);
        EXPECT_TRUE(Logs().Contains("not cached"));
        if (*c.why) {
            EXPECT_TRUE(Logs().Contains(c.why)) << promo::FaultName(c.fault);
        }

        // Once the server mends, the next request of the run downloads it for real.
        server.Server().ClearFaults();
        // The same address again: a failure must not be remembered for the rest of the run.
        Got later = Load(url);
        EXPECT_TRUE(later.loaded);
        EXPECT_TRUE(fs::exists(CacheFile(url)));
    }
}

// No frame is stepped between the request and the checks, so the callback must run inside
// LoadImage itself.
TEST_F(DownloadCacheTest, AnEmptyAddressReportsFailureAtOnce) {
    Got got;
    DownloadCachesMgr::Instance()->LoadImage("", [&](std::shared_ptr<sea::Sprite>, bool loaded) {
        ++got.calls;
        got.loaded = loaded;
    });
    EXPECT_EQ(got.calls, 1);
    EXPECT_FALSE(got.loaded);
    EXPECT_TRUE(server.Server().Requests().empty());
}

// The owner's handle ties the callback to a node that is destroyed while the answer is still under
// way. The download itself goes on and is cached.
TEST_F(DownloadCacheTest, ACallbackWhoseOwnerIsGoneNeverRuns) {
    server.Server().SetFault(promo::Fault::Slow, "/icons/");
    sea::Node* owner = GetEngine().ActiveScene()->CreateRoot("IconOwner");
    bool called = false;
    DownloadCachesMgr::Instance()->LoadImage(
        Icon("bubble_bath"), [&](std::shared_ptr<sea::Sprite>, bool) { called = true; }, owner->GetHandle());
    GetEngine().Destroy(*owner);
    ASSERT_TRUE(PromoServerRun::StepUntil(*this, [&] { return server.Server().HitCount("/icons/bubble_bath.png") > 0; }));
    // The cached file shows that the download has finished. The extra frames after it give a late
    // callback its chance, since an earlier check of `called` would prove nothing.
    ASSERT_TRUE(PromoServerRun::StepUntil(*this, [&] { return fs::exists(CacheFile(Icon("bubble_bath"))); }));
    Step(5);
    EXPECT_FALSE(called);
}

TEST_F(DownloadCacheTest, DeletionAndWritingStayInsideTheCache) {
    const fs::path outside = DownloadCachesMgr::AssetCachesDir().parent_path().parent_path() / "precious";
    fs::create_directories(outside);
    std::ofstream(outside / "keep.txt") << "x";
    EXPECT_FALSE(DownloadCachesMgr::DeleteAllFile(outside));
    // This path begins inside the cache and climbs out through "..", so comparing the beginning of
    // the path would not be enough to refuse it.
    EXPECT_FALSE(DownloadCachesMgr::DeleteAllFile(DownloadCachesMgr::ImagePathName() / ".." / ".." / ".." / "precious"));
    EXPECT_FALSE(DownloadCachesMgr::DeleteAllFile("relative/Download/Image"));
    EXPECT_TRUE(fs::exists(outside / "keep.txt"));
    EXPECT_FALSE(DownloadCachesMgr::DeleteAllFile(DownloadCachesMgr::AssetCachesDir() / "missing"));

    // A link put in place of a folder inside the cache is not followed.
    const fs::path image = DownloadCachesMgr::ImagePathName();
    fs::create_directories(image);
    fs::create_directory_symlink(outside, image / "link");
    // The deletion succeeds, yet the file behind the link must survive it.
    EXPECT_TRUE(DownloadCachesMgr::DeleteAllFile(image));
    EXPECT_TRUE(fs::exists(outside / "keep.txt"));

    // A name holding path parts is refused both for writing and for looking up.
    EXPECT_FALSE(DownloadCachesMgr::CreateFile(image, "../../escape", {1, 2, 3}));
    EXPECT_FALSE(DownloadCachesMgr::CheckFileExists(image, "../keep.txt"));
    // 32 letters "a" have the form of a real cache name, so this write is accepted and its three
    // bytes are found on disk.
    EXPECT_TRUE(DownloadCachesMgr::CreateFile(image, std::string(32, 'a'), {1, 2, 3}));
    EXPECT_TRUE(DownloadCachesMgr::CheckFileExists(image, std::string(32, 'a')));
    EXPECT_EQ(fs::file_size(image / std::string(32, 'a')), 3u);
    for (const auto& e : fs::directory_iterator(image))
        EXPECT_EQ(e.path().filename().string().find(".part"), std::string::npos) << "no temporary file left";
}

}  // namespace

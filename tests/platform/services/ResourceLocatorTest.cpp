/*
 * Exercises a ResourceLocator against a small content tree written to disk for the test. Each test
 * builds its own ContentRoot and asks the locator for resources by relative path. Where the kind
 * of refusal matters, the test also reads the captured log or the JsonError, since a failed read
 * returns only an empty result. The cases cover plain reads and listings, paths and links that
 * leave the root, entries that are not regular files, and the error positions given for JSON.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <vector>

#include "platform/core/Log.h"
#include "platform/services/ResourceLocator.h"
#include "platform/services/TempFolder.h"

using sea::ResourceLocator;
using services_test::TempFolder;
namespace fs = std::filesystem;

namespace {

// Member order matters: root is derived from dir, and locator is built from root. The files are
// written in the constructor body, after the locator exists. The "outside" folder is a sibling of
// "content", so one ".." or one link is enough to reach it.
struct ContentRoot {
    TempFolder dir;
    fs::path root = dir.Path() / "content";
    ResourceLocator locator{root};
    ContentRoot() {
        dir.Write("content/scenes/Map.json", "{\"name\":\"Map\"}");
        dir.Write("content/scenes/build.json", "[\"Map\"]");
        dir.Write("content/templates/Lv3/Piece1.json", "\xEF\xBB\xBF{}");
        // The explicit length 10 keeps the two trailing NUL bytes; built from the bare literal,
        // the string would stop after 8.
        dir.Write("content/art/贝壳.png", std::string("\x89PNG\r\n\x1a\n\0\0", 10));
        dir.Write("outside/secret.txt", "secret");
    }
};

}  // namespace

TEST(ResourceLocator, ReadsFilesInsideTheRoot) {
    ContentRoot c;
    EXPECT_EQ(c.locator.ReadText("scenes/Map.json"), "{\"name\":\"Map\"}");
    EXPECT_EQ(c.locator.ReadText("templates/Lv3/Piece1.json"), "{}");  // byte-order mark dropped
    auto png = c.locator.ReadBytes("art/贝壳.png");
    ASSERT_TRUE(png);
    EXPECT_EQ(png->size(), 10u);
    EXPECT_TRUE(c.locator.IsFile("scenes/Map.json"));
    EXPECT_TRUE(c.locator.IsFolder("templates/Lv3"));
    EXPECT_FALSE(c.locator.IsFile("templates/Lv3"));
    EXPECT_TRUE(c.locator.Exists("art"));
    EXPECT_EQ(c.locator.Resolve("scenes/Map.json"), c.root / "scenes" / "Map.json");
}

TEST(ResourceLocator, RefusesAndReportsWhatItCannotRead) {
    ContentRoot c;
    sea::LogCapture log;
    EXPECT_FALSE(c.locator.ReadText("scenes/Missing.json"));
    EXPECT_TRUE(log.Contains("resource 'scenes/Missing.json' not found"));
    // Map.json holds 14 bytes, so a limit of 5 refuses it although the file exists and is
    // readable.
    EXPECT_FALSE(c.locator.ReadText("scenes/Map.json", 5));
    EXPECT_TRUE(log.Contains("larger than 5 bytes"));
    EXPECT_FALSE(c.locator.ReadText("../outside/secret.txt"));
    EXPECT_TRUE(log.Contains("resource '../outside/secret.txt' refused: the path contains '..'"));
    EXPECT_FALSE(c.locator.Exists("/etc/passwd"));
    EXPECT_FALSE(c.locator.ReadText("scenes"));  // a folder is not a file
}

TEST(ResourceLocator, LinksLeadingOutsideTheRootAreRefused) {
    ContentRoot c;
    // None of these paths contains "..", so the check on the path text cannot catch them; only
    // following the link shows where it ends.
    fs::create_directory_symlink(c.dir.Path() / "outside", c.root / "escape");
    fs::create_symlink(c.dir.Path() / "outside" / "secret.txt", c.root / "scenes" / "link.json");
    fs::create_symlink(c.root / "scenes" / "Map.json", c.root / "scenes" / "inner.json");
    sea::LogCapture log;
    EXPECT_FALSE(c.locator.ReadText("escape/secret.txt"));
    EXPECT_FALSE(c.locator.ReadText("scenes/link.json"));
    EXPECT_TRUE(log.Contains("leads outside the content root"));
    EXPECT_EQ(c.locator.ReadText("scenes/inner.json"), "{\"name\":\"Map\"}");  // a link inside is fine
    EXPECT_TRUE(c.locator.ListFiles("escape").empty());
}

TEST(ResourceLocator, ListsFilesSortedAsResourcePaths) {
    ContentRoot c;
    using List = std::vector<std::string>;
    // The order is by byte value, not alphabetical regardless of case: 'M' (0x4D) comes before 'b'
    // (0x62).
    EXPECT_EQ(c.locator.ListFiles("scenes"), (List{"scenes/Map.json", "scenes/build.json"}));
    // The empty path names the root itself, true descends into sub-folders, and the suffix leaves
    // out the PNG in "art".
    EXPECT_EQ(c.locator.ListFiles("", true, ".json"),
              (List{"scenes/Map.json", "scenes/build.json", "templates/Lv3/Piece1.json"}));
    // "templates" directly holds only the folder Lv3, so without recursion there is nothing to
    // list.
    EXPECT_EQ(c.locator.ListFiles("templates", false), List{});
    EXPECT_EQ(c.locator.ListFiles("templates", true), List{"templates/Lv3/Piece1.json"});
    EXPECT_EQ(c.locator.ListFiles("nothing-here"), List{});
}

TEST(ResourceLocator, OnlyRegularFilesAreReadAndTheirSizeIsCheckedFirst) {
    ContentRoot c;
    ASSERT_EQ(::mkfifo((c.root / "scenes/Pipe.json").c_str(), 0600), 0);  // would block a plain read
    fs::create_directories(c.root / "scenes/Folder.json");
    // A size check alone would not stop this one: the device reports size 0 and yet never runs out
    // of bytes.
    fs::create_symlink("/dev/zero", c.root / "sounds.json");
    fs::create_symlink(c.root / "scenes/Gone.json", c.root / "scenes/Dangling.json");
    sea::LogCapture log;
    EXPECT_FALSE(c.locator.ReadText("scenes/Pipe.json"));
    EXPECT_TRUE(log.Contains("resource 'scenes/Pipe.json' is not a regular file")) << log.Lines().back();
    EXPECT_FALSE(c.locator.ReadText("scenes/Folder.json"));
    EXPECT_TRUE(log.Contains("resource 'scenes/Folder.json' is a folder"));
    EXPECT_FALSE(c.locator.ReadText("sounds.json"));  // a device, and outside the root
    EXPECT_FALSE(c.locator.ReadText("scenes/Dangling.json"));
    EXPECT_TRUE(log.Contains("resource 'scenes/Dangling.json' not found"));
}

TEST(ResourceLocator, ReadJsonLocatesEveryRefusal) {
    ContentRoot c;
    // 1e400 is beyond the largest double, about 1.8e308. The number starts at the seventh
    // character, after {"a": and a space, hence column 7.
    c.dir.Write("content/data/big.json", "{\"a\": 1e400}");
    c.dir.Write("content/data/twice.json", "\xEF\xBB\xBF\xEF\xBB\xBF{\"a\": 1}");
    nlohmann::json out;
    sea::JsonError error;
    EXPECT_FALSE(c.locator.ReadJson("data/big.json", sea::JsonLimits::Data(), out, error));
    EXPECT_EQ(error.ToString(), "line 1, column 7: the number 1e400 is out of range");
    EXPECT_TRUE(c.locator.ReadJson("data/twice.json", sea::JsonLimits::Data(), out, error)) << error.ToString();
    EXPECT_EQ(out["a"], 1);
    // The first limit is the size in bytes, and the 14-byte file exceeds it, so the message has no
    // line or column.
    EXPECT_FALSE(c.locator.ReadJson("scenes/Map.json", {5, 8}, out, error));
    EXPECT_EQ(error.ToString(), "is larger than 5 bytes");
    EXPECT_FALSE(c.locator.ReadJson("../outside/secret.txt", sea::JsonLimits::Data(), out, error));
    // A path refused before parsing has no position to report: line stays 0 and only the reason is
    // filled in.
    EXPECT_EQ(error.line, 0);
    EXPECT_FALSE(error.reason.empty());
}

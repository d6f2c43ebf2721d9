/*
 * Checks that a SettingsStore keeps typed values in its file across reopening, a killed process,
 * damaged files and folders it cannot use. Most tests write through one store, let it go out of
 * scope, then open a second one on the same TempFolder, so that what is read comes from disk and
 * not from the first object. Two tests fork a child, which reports back through a pipe or its exit
 * code. When the file cannot be used as it is, the tests tell the outcomes apart by
 * IsPersistent(), the captured log and the files left in the folder.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <bit>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <limits>
#include <vector>

#include "platform/core/Log.h"
#include "platform/services/SettingsStore.h"
#include "platform/services/TempFolder.h"

using sea::SettingsStore;
using services_test::TempFolder;
namespace fs = std::filesystem;

namespace {

// Looks only at direct entries of the folder, in no particular order, so callers with several
// matches must not rely on positions. The iterator throws if the folder does not exist.
std::vector<fs::path> FilesStartingWith(const fs::path& folder, const std::string& prefix) {
    std::vector<fs::path> out;
    for (auto& e : fs::directory_iterator(folder))
        if (e.path().filename().string().starts_with(prefix)) out.push_back(e.path());
    return out;
}

}  // namespace

TEST(SettingsStore, ValuesReadBackExactlyAfterReopen) {
    TempFolder dir;
    const int32_t ints[] = {
        0, 1, -1, 42, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()};
    // The list aims at values that a detour through decimal text or a careless comparison would
    // lose: both zeros, denormals, the extremes, infinities and a NaN with payload bits. 16777217
    // is 2^24 + 1, which a float cannot hold, so the literal is already 16777216 before it is
    // stored.
    const float floats[] = {0.1f,
                            -0.0f,
                            0.0f,
                            1e-38f,
                            1e-45f /* smallest denormal */,
                            FLT_MAX,
                            -FLT_MAX,
                            3.0e38f,
                            16777217.0f,
                            123456.789f,
                            INFINITY,
                            -INFINITY,
                            std::bit_cast<float>(0x7fc00123u) /* NaN with payload */};
    // The fifth text is given its length, 10, so that the NUL in the middle and the "inside" after
    // it are part of the value. A store that treated text as NUL-terminated would return just
    // "nul".
    const std::string texts[] = {"",
                                 "权限获取",
                                 "1:3|5:0|",
                                 std::string(200'000, 'x') + "尾",
                                 std::string("nul\0inside", 10),
                                 "emoji 🐚 and quotes ' \" ; --"};
    {
        // The inner scope destroys this store before the next one opens the same folder.
        SettingsStore store(dir.Path());
        ASSERT_TRUE(store.IsPersistent());
        for (size_t i = 0; i < std::size(ints); ++i)
            ASSERT_TRUE(store.SetInt("整数" + std::to_string(i), ints[i]));
        for (size_t i = 0; i < std::size(floats); ++i)
            ASSERT_TRUE(store.SetFloat("f" + std::to_string(i), floats[i]));
        for (size_t i = 0; i < std::size(texts); ++i)
            ASSERT_TRUE(store.SetString("文本" + std::to_string(i), texts[i]));
    }
    SettingsStore store(dir.Path());
    // The fallbacks 7, 7.0f and "fallback" do not occur among the stored values, so a lost key
    // cannot pass for a correct read.
    for (size_t i = 0; i < std::size(ints); ++i)
        EXPECT_EQ(store.GetInt("整数" + std::to_string(i), 7), ints[i]) << i;
    // Bits are compared because == would fail for NaN, which never equals itself, and would accept
    // 0.0f in place of -0.0f.
    for (size_t i = 0; i < std::size(floats); ++i)
        EXPECT_EQ(std::bit_cast<uint32_t>(store.GetFloat("f" + std::to_string(i), 7.0f)),
                  std::bit_cast<uint32_t>(floats[i]))
            << "float #" << i;
    for (size_t i = 0; i < std::size(texts); ++i)
        EXPECT_EQ(store.GetString("文本" + std::to_string(i), "fallback"), texts[i]) << i;
}

TEST(SettingsStore, ReadingAnotherKindOrAMissingKeyGivesTheDefault) {
    SettingsStore store;  // in memory
    store.SetInt("int", 5);
    store.SetFloat("float", 2.5f);
    store.SetString("text", "12");
    // Each default differs from what a conversion would give: the stored 5 would read as 5.0, 2.5
    // as 2 and "12" as 12. A silent conversion therefore fails the check.
    EXPECT_EQ(store.GetFloat("int", -1.5f), -1.5f);
    EXPECT_EQ(store.GetString("int", "d"), "d");
    EXPECT_EQ(store.GetInt("float", -3), -3);
    EXPECT_EQ(store.GetString("float", "d"), "d");
    EXPECT_EQ(store.GetInt("text", -3), -3);  // "12" is text, not a number
    EXPECT_EQ(store.GetFloat("text", -1.5f), -1.5f);
    EXPECT_EQ(store.GetInt("absent", 9), 9);
    EXPECT_EQ(store.GetString("absent"), "");
    EXPECT_TRUE(store.HasKey("int") && store.HasKey("float") && store.HasKey("text"));
    EXPECT_FALSE(store.HasKey("absent"));

    // A new write replaces the kind along with the value.
    store.SetString("int", "now text");
    EXPECT_EQ(store.GetInt("int", -3), -3);
    EXPECT_EQ(store.GetString("int"), "now text");
}

TEST(SettingsStore, DeleteKeyAndDeleteAllAreKept) {
    TempFolder dir;
    {
        SettingsStore store(dir.Path());
        store.SetInt("权限获取", 1);
        store.SetInt("ShowADTime", 3);
        store.SetString("TSAD_MacIp", "abc");
        EXPECT_TRUE(store.DeleteKey("ShowADTime"));
        // Deleting a key that is not there counts as success; the result does not tell whether
        // something was removed.
        EXPECT_TRUE(store.DeleteKey("never there"));
        EXPECT_FALSE(store.HasKey("ShowADTime"));
        EXPECT_TRUE(store.HasKey("权限获取"));
    }
    {
        // The second session proves that the single delete reached the file and spared the other
        // keys. It then clears the store, which the third session checks in the same way.
        SettingsStore store(dir.Path());
        EXPECT_FALSE(store.HasKey("ShowADTime"));
        EXPECT_EQ(store.GetInt("权限获取"), 1);
        EXPECT_TRUE(store.DeleteAll());
    }
    SettingsStore store(dir.Path());
    EXPECT_FALSE(store.HasKey("权限获取"));
    EXPECT_FALSE(store.HasKey("TSAD_MacIp"));
    store.SetInt("after", 2);  // still usable after DeleteAll
    EXPECT_EQ(store.GetInt("after"), 2);
}

// A child writes key_i = i in a loop and reports each write that returned; it is killed
// mid-burst. Every reported write must be there, with no gap before it, and the file sound.
TEST(SettingsStore, KeepsEveryCommittedWriteAcrossSigkill) {
    TempFolder dir;
    int pipeFds[2];
    ASSERT_EQ(pipe(pipeFds), 0);
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // The child only writes to the pipe, so it drops the read end. It leaves through _exit or
        // the signal, so the TempFolder destructor never runs here and the folder stays for the
        // parent.
        close(pipeFds[0]);
        sea::Log::SetEcho(false);
        SettingsStore store(dir.Path());
        if (!store.IsPersistent()) _exit(2);
        for (int32_t i = 0;; ++i) {
            // The distinct exit codes 2, 3 and 4 tell the parent which step failed if the child
            // ends before it is killed.
            if (!store.SetInt("key_" + std::to_string(i), i)) _exit(3);
            // The number is sent only after SetInt has returned. Whatever the parent reads from
            // the pipe is therefore a write the store had already confirmed.
            if (write(pipeFds[1], &i, sizeof i) != sizeof i) _exit(4);
        }
    }
    // The parent must close its own copy of the write end. Otherwise read() would never see end of
    // file after the child's death, and the loop below would hang.
    close(pipeFds[1]);
    int32_t last = -1;
    int32_t value = 0;
    bool killed = false;
    // The loop goes on after the kill, because reports already in the pipe still count as
    // confirmed writes. last may therefore end well above 60.
    while (read(pipeFds[0], &value, sizeof value) == sizeof value) {
        EXPECT_EQ(value, last + 1);
        last = value;
        if (!killed && last >= 60) {
            kill(child, SIGKILL);  // the child is writing key 61 or later right now
            killed = true;
        }
    }
    close(pipeFds[0]);
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status)) << "child ended by itself with " << WEXITSTATUS(status);
    ASSERT_EQ(WTERMSIG(status), SIGKILL);
    ASSERT_GE(last, 60);

    SettingsStore store(dir.Path());
    ASSERT_TRUE(store.IsPersistent());
    EXPECT_TRUE(store.CheckIntegrity());
    // The child may die between a finished SetInt and its report, so one key beyond last is
    // allowed. With last = 75, key_76 may exist; the run then ends at n = 77 and key_78 must be
    // absent.
    for (int32_t i = 0; i <= last; ++i) ASSERT_EQ(store.GetInt("key_" + std::to_string(i), -1), i) << i;
    // Writes are sequential, so what is there is one unbroken run from key_0.
    int32_t n = last + 1;
    while (store.HasKey("key_" + std::to_string(n))) ++n;
    EXPECT_FALSE(store.HasKey("key_" + std::to_string(n + 1)));
    EXPECT_TRUE(FilesStartingWith(dir.Path(), "settings.sqlite.corrupt").empty());
}

TEST(SettingsStore, CorruptFileIsMovedAsideAndAFreshStoreMade) {
    // Damage: none of the file a database, a page of a real store scribbled over, a real store cut short.
    enum class Damage { Garbage, ScribbledPage, Truncated };
    for (Damage damage : {Damage::Garbage, Damage::ScribbledPage, Damage::Truncated}) {
        TempFolder dir;
        std::string bytes =
            "this is not a database, just some bytes of a broken file" + std::string(4096, '\x7f');
        if (damage != Damage::Garbage) {
            // The temporary store is destroyed at the end of this statement, so the file is closed
            // and complete when its bytes are read next.
            SettingsStore(dir.Path()).SetInt("lost", 1);  // closing folds the journal into the file
            bytes = services_test::ReadFile(dir.Path() / SettingsStore::kFileName);
            // The scribble covers bytes 4096 to 4111, and replace() throws if its start lies past
            // the end. The size also makes sure that cutting to 3000 bytes really loses data.
            ASSERT_GT(bytes.size(), 4096u + 16u);
            if (damage == Damage::ScribbledPage)
                bytes.replace(4096, 16, std::string(16, '\xff'));
            else
                bytes.resize(3000);
        }
        // The damaged bytes replace the file while no store has it open, and the same bytes are
        // later compared with the file moved aside.
        dir.Write(SettingsStore::kFileName, bytes);
        sea::LogCapture log;
        SettingsStore store(dir.Path());
        EXPECT_TRUE(store.IsPersistent());
        EXPECT_TRUE(log.Contains("is corrupt")) << int(damage);
        auto aside = FilesStartingWith(dir.Path(), "settings.sqlite.corrupt-");
        ASSERT_EQ(aside.size(), 1u) << int(damage);
        EXPECT_EQ(services_test::ReadFile(aside[0]), bytes);  // kept, byte for byte
        EXPECT_FALSE(store.HasKey("lost"));
        EXPECT_TRUE(store.SetInt("k", 1));
        // A second store opened on the folder, while the first is still alive, must see the value.
        // This shows that the fresh store writes to the file and not just to memory.
        EXPECT_EQ(SettingsStore(dir.Path()).GetInt("k"), 1);
    }
}

TEST(SettingsStore, UnusableFolderFallsBackToMemory) {
    TempFolder dir;
    // No folder can be created below a regular file, whatever the user's rights, so this also
    // fails when the tests run as root, where removed permissions would not.
    fs::path blocker = dir.Write("not-a-folder", "x");  // a file where the folder should be
    sea::LogCapture log;
    SettingsStore store(blocker / "data");
    EXPECT_FALSE(store.IsPersistent());
    EXPECT_TRUE(log.Contains("using an in-memory store"));
    EXPECT_TRUE(store.SetString("still", "works"));
    EXPECT_EQ(store.GetString("still"), "works");
}

TEST(SettingsStore, InstanceStaysTheSameObjectAcrossOpen) {
    TempFolder a, b;
    // Open() points the one shared object at another folder instead of making a new one, so
    // references taken earlier stay valid but show the new folder's values. "where" is missing
    // while b is open and returns once a is reopened.
    SettingsStore& store = SettingsStore::Instance();
    EXPECT_EQ(&SettingsStore::Open(a.Path()), &store);
    store.SetInt("where", 1);
    SettingsStore::Open(b.Path());
    EXPECT_FALSE(store.HasKey("where"));
    EXPECT_EQ(store.FilePath(), b.Path() / SettingsStore::kFileName);
    SettingsStore::Open(a.Path());
    EXPECT_EQ(store.GetInt("where"), 1);
    // The instance outlives this test, so it is taken off folder a before the TempFolder
    // destructors remove both folders.
    store.ReopenInMemory();
    EXPECT_FALSE(store.IsPersistent());
}

// A store the player cannot write (a read-only file in a read-only folder) keeps its saved
// progress: the values are read, changes live in memory, and one warning says so. Run in a child
// that is not root, since root writes read-only files anyway.
TEST(SettingsStore, ReadOnlyStoreIsReadAndChangesAreKeptInMemory) {
    TempFolder dir;
    {
        SettingsStore store(dir.Path());
        ASSERT_TRUE(store.SetInt("PassedLevel", 3));
        ASSERT_TRUE(store.SetString("Puzzle", "[1, 2]"));
        ASSERT_TRUE(store.SetFloat("BGMVol", 0.25f));
    }
    const fs::path file = dir.Path() / SettingsStore::kFileName;
    fs::permissions(file, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    // The folder loses its write permission too, so no journal or replacement file can be created
    // beside the database.
    fs::permissions(dir.Path(), fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read |
                                    fs::perms::group_exec | fs::perms::others_read | fs::perms::others_exec);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        if (geteuid() == 0 && setuid(65534) != 0) _exit(100);
        // Test assertions made in the child would not reach the parent, so each failed check sets
        // a bit in the exit code. A status of 6, for example, means that both the saved values (2)
        // and the new change (4) were lost.
        int failed = 0;
        sea::LogCapture log;
        SettingsStore store(dir.Path());
        if (store.IsPersistent()) failed |= 1;
        if (store.GetInt("PassedLevel") != 3 || store.GetString("Puzzle") != "[1, 2]" ||
            store.GetFloat("BGMVol") != 0.25f)
            failed |= 2;
        if (!store.SetInt("PassedLevel", 4) || store.GetInt("PassedLevel") != 4) failed |= 4;
        // Counted after opening, reading and writing, so a warning repeated on the first change
        // would make the count 2 and fail.
        int warnings = 0;
        for (const std::string& line : log.Lines())
            if (line.find("cannot be written") != std::string::npos) ++warnings;
        if (warnings != 1 || log.Contains("using an in-memory store")) failed |= 8;
        _exit(failed);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    // Permissions come back before the assertions on the child's status, since a failed ASSERT
    // leaves the test at once and TempFolder could not delete from a read-only folder.
    fs::permissions(dir.Path(), fs::perms::owner_all);
    fs::permissions(file, fs::perms::owner_read | fs::perms::owner_write);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << "1 persistent, 2 values lost, 4 change lost, 8 warnings, 100 setuid";
    EXPECT_EQ(SettingsStore(dir.Path()).GetInt("PassedLevel"), 3);  // the file itself is untouched
}

// A store whose keys are out of order passes SQLite's quick check, yet lookups miss and writes never
// read back; the full check finds it, so it is moved aside like any corrupt store (found by fuzzing).
TEST(SettingsStore, KeysOutOfOrderCountAsCorrupt) {
    TempFolder dir;
    // The store renames a corrupt file, so it is given a copy and the sample in the source tree
    // stays in place.
    fs::copy_file(fs::path(SEASIDE_SOURCE_DIR) / "tests/fuzz/corpus/saved_records/keys-out-of-order.sqlite",
                  dir.Path() / SettingsStore::kFileName);
    sea::LogCapture log;
    SettingsStore store(dir.Path());
    EXPECT_TRUE(store.IsPersistent());
    EXPECT_TRUE(log.Contains("is corrupt")) << (log.Lines().empty() ? "" : log.Lines()[0]);
    EXPECT_EQ(FilesStartingWith(dir.Path(), "settings.sqlite.corrupt-").size(), 1u);
    // Reading the value back is the real proof here: in the damaged store a write could appear to
    // succeed and still not be found again.
    ASSERT_TRUE(store.SetInt("PassedLevel", 4));
    EXPECT_EQ(store.GetInt("PassedLevel"), 4);
}

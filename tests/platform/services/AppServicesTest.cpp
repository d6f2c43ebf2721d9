/*
 * Checks how the application picks its folders, works out the user's language and opens web
 * addresses. Environment variables come from a fake lookup, so the results do not depend on the
 * machine, and files go into a temporary folder. Address opening is tested headless, where a
 * callback receives the accepted addresses, and with a small script in place of the real opener
 * program.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <map>
#include <vector>

#include "platform/core/Log.h"
#include "platform/services/AppServices.h"
#include "platform/services/TempFolder.h"

using sea::AppFolders;
using sea::AppServices;
using sea::SystemLanguage;
using services_test::TempFolder;
namespace fs = std::filesystem;

namespace {

AppServices::EnvLookup FakeEnv(std::map<std::string, std::string> vars) {
    // The map is captured by value, so the lookup stays valid after the caller's temporary is
    // gone. A missing variable gives nullopt while an empty one gives "", and the cases below
    // depend on that difference.
    return [vars](const char* name) -> std::optional<std::string> {
        auto it = vars.find(name);
        if (it == vars.end()) return std::nullopt;
        return it->second;
    };
}

}  // namespace

TEST(AppServices, FoldersFollowDataDirThenXdg) {
    struct Case {
        std::string dataDir;
        std::map<std::string, std::string> env;
        fs::path persistent, cache;
    };
    // A data folder wins over the environment and gets the subfolders persistent and cache.
    // Without one, the XDG variables are used with "seaside" appended, and HOME with its
    // .local/share and .cache stands in where they are missing, empty or relative.
    const Case cases[] = {
        {"/tmp/run1", {{"XDG_DATA_HOME", "/x/data"}}, "/tmp/run1/persistent", "/tmp/run1/cache"},
        {"", {{"HOME", "/home/kid"}}, "/home/kid/.local/share/seaside", "/home/kid/.cache/seaside"},
        {"",
         {{"HOME", "/home/kid"}, {"XDG_DATA_HOME", "/x/data"}, {"XDG_CACHE_HOME", "/x/cache"}},
         "/x/data/seaside",
         "/x/cache/seaside"},
        // relative XDG values are not to be used
        {"",
         {{"HOME", "/home/kid"}, {"XDG_DATA_HOME", "rel/data"}, {"XDG_CACHE_HOME", ""}},
         "/home/kid/.local/share/seaside",
         "/home/kid/.cache/seaside"},
    };
    for (const Case& c : cases) {
        AppFolders f = AppServices::FoldersFor(c.dataDir, FakeEnv(c.env));
        EXPECT_EQ(f.persistent, c.persistent) << c.dataDir;
        EXPECT_EQ(f.cache, c.cache) << c.dataDir;
    }
    // With neither HOME nor XDG set, the fallback must still be absolute, or the files would land
    // wherever the program was started.
    AppFolders homeless = AppServices::FoldersFor("", FakeEnv({}));
    EXPECT_TRUE(homeless.persistent.is_absolute());
}

TEST(AppServices, ConfigureFoldersCreatesThem) {
    TempFolder dir;
    AppServices app;
    EXPECT_TRUE(app.ConfigureFolders((dir.Path() / "run").string()));
    EXPECT_TRUE(fs::is_directory(app.PersistentDataPath()));
    EXPECT_TRUE(fs::is_directory(app.TemporaryCachePath()));
    EXPECT_EQ(app.PersistentDataPath(), dir.Path() / "run" / "persistent");

    // A plain file occupies the place of the data folder, so no folder can be created below it and
    // the call has to return false.
    dir.Write("blocked", "a file");
    sea::LogCapture log;
    EXPECT_FALSE(app.ConfigureFolders((dir.Path() / "blocked").string()));
    EXPECT_TRUE(log.Contains("app folders: cannot create"));
}

TEST(AppServices, LocaleComesFromTheFirstSetVariable) {
    using Env = std::map<std::string, std::string>;
    // LANGUAGE may list several locales separated by colons; the first entry counts, so "zh_CN:en"
    // gives "zh_CN", and LANG is not consulted.
    EXPECT_EQ(
        AppServices::LocaleFromEnvironment(FakeEnv(Env{{"LANGUAGE", "zh_CN:en"}, {"LANG", "en_US.UTF-8"}})),
        "zh_CN");
    // An empty variable counts as not set, so the search goes on to LC_ALL. The encoding suffix is
    // kept here; SetLocale deals with it later.
    EXPECT_EQ(AppServices::LocaleFromEnvironment(FakeEnv(Env{{"LANGUAGE", ""}, {"LC_ALL", "zh_TW.UTF-8"}})),
              "zh_TW.UTF-8");
    EXPECT_EQ(AppServices::LocaleFromEnvironment(FakeEnv(Env{{"LC_MESSAGES", "ja_JP"}, {"LANG", "zh_CN"}})),
              "ja_JP");
    EXPECT_EQ(AppServices::LocaleFromEnvironment(FakeEnv(Env{{"LANG", "en_GB.UTF-8"}})), "en_GB.UTF-8");
    EXPECT_EQ(AppServices::LocaleFromEnvironment(FakeEnv(Env{})), "C");
}

TEST(AppServices, LanguageOfLocales) {
    struct Case {
        const char* locale;
        const char* name;
        SystemLanguage language;
    };
    // The name is finer than the enum: Japanese, German and unknown locales keep their own names
    // but all map to English. For Chinese, the region or script decides the variant: CN, SG and
    // Hans are simplified, TW, HK and Hant traditional, and "zh" alone stays plain Chinese. Both
    // "_" and "-" separate the parts, and endings such as ".UTF-8" or "@euro" do not matter.
    const Case cases[] = {
        {"zh_CN.UTF-8", "ChineseSimplified", SystemLanguage::Chinese},
        {"zh_SG", "ChineseSimplified", SystemLanguage::Chinese},
        {"zh-Hans", "ChineseSimplified", SystemLanguage::Chinese},
        {"zh_TW.UTF-8", "ChineseTraditional", SystemLanguage::Chinese},
        {"zh_HK", "ChineseTraditional", SystemLanguage::Chinese},
        {"zh-Hant-TW", "ChineseTraditional", SystemLanguage::Chinese},
        {"zh", "Chinese", SystemLanguage::Chinese},
        {"en_US.UTF-8", "English", SystemLanguage::English},
        {"C.UTF-8", "English", SystemLanguage::English},
        {"POSIX", "English", SystemLanguage::English},
        {"ja_JP.UTF-8", "Japanese", SystemLanguage::English},
        {"de_DE@euro", "German", SystemLanguage::English},
        {"xx_YY", "Unknown", SystemLanguage::English},
    };
    AppServices app;
    for (const Case& c : cases) {
        app.SetLocale(c.locale);
        EXPECT_EQ(app.LanguageName(), c.name) << c.locale;
        EXPECT_EQ(app.Language(), c.language) << c.locale;
    }
}

TEST(AppServices, OpenUrlRecordsOnlyAllowedAddresses) {
    struct Case {
        std::string url;
        bool allowed;
    };
    // Upper case in the scheme makes no difference, but a leading space or a line break inside
    // refuses the whole address. The last case needs the explicit length because a plain literal
    // would end at the zero byte: the visible address has 20 characters, and 21 takes in the zero
    // as well.
    const Case cases[] = {
        {"https://example.com/privacy", true},
        {"http://127.0.0.1:8080/a?b=c", true},
        {"HTTPS://EXAMPLE.COM/", true},
        {"market://details?id=com.pub.ocean", true},
        {"", false},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"ftp://example.com/x", false},
        {"com.pub.farm", false},  // a bare package name is no address
        {" https://example.com", false},
        {"https://example.com/\n; rm -rf ~", false},
        {std::string("https://example.com/\0x", 21), false},
    };
    AppServices app;
    // Headless mode hands the address to onOpenUrl, which lets the test see exactly what was let
    // through.
    app.SetHeadless(true);
    std::vector<std::string> opened;
    app.onOpenUrl = [&](const std::string& url) { opened.push_back(url); };
    sea::LogCapture log;
    std::vector<std::string> expected;
    for (const Case& c : cases) {
        EXPECT_EQ(app.OpenURL(c.url), c.allowed) << c.url;
        if (c.allowed) expected.push_back(c.url);
    }
    // Refused addresses must not reach the callback, and accepted ones arrive unchanged and in
    // order.
    EXPECT_EQ(opened, expected);
    EXPECT_TRUE(log.Contains("OpenURL: empty address ignored"));
    EXPECT_TRUE(log.Contains("OpenURL: refused 'file:///etc/passwd'"));
}

// Windowed, the opener gets the address as one argument; nothing in it reaches a shell.
TEST(AppServices, OpenUrlStartsTheOpenerWithoutAShell) {
    TempFolder dir;
    fs::path out = dir.Path() / "argv.txt";
    // The script writes its argument count, a bar and its first argument, so a result starting
    // with "1|" shows that the address arrived in one piece.
    fs::path opener =
        dir.Write("opener.sh", "#!/bin/sh\nprintf '%s|%s' \"$#\" \"$1\" > '" + out.string() + "'\n");
    // The script is started as a program and therefore needs execute permission.
    fs::permissions(opener, fs::perms::owner_all);
    AppServices app;
    app.SetOpenerProgram(opener.string());
    // A shell would split this at ; and &, run the part in $( ) and strip the quotes, so any pass
    // through one would change the recorded text.
    const std::string url = "https://example.com/a?q=x;touch%20pwned&r=$(id)&s='quoted'";
    ASSERT_TRUE(app.OpenURL(url));
    // The opener runs as a separate process, so its output file is complete only after this wait.
    app.WaitForOpeners();
    EXPECT_EQ(services_test::ReadFile(out), "1|" + url);
    EXPECT_FALSE(fs::exists(dir.Path() / "pwned"));

    app.SetOpenerProgram((dir.Path() / "no-such-opener").string());
    sea::LogCapture log;
    // A program that cannot be started has to show in the return value of OpenURL itself, not only
    // in the log.
    EXPECT_FALSE(app.OpenURL("https://example.com/"));
    EXPECT_TRUE(log.Contains("OpenURL: cannot start"));
}

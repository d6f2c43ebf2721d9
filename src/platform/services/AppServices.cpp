/*
 * Answers questions about the surroundings of the run from values held in one object: folders,
 * locale, screen size and the quit flag. The constructor works out folders and locale from the
 * environment without touching the disk; SetFolders is what creates directories. OpenURL checks
 * the scheme, then either hands the address to the hook or starts a child process whose id is kept
 * in openers_. Those ids link OpenURL with ReapOpeners and WaitForOpeners, which collect ended
 * children so they do not linger as zombies.
 */
#include "platform/services/AppServices.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <system_error>

#include "platform/core/Log.h"
#include "platform/services/Url.h"

extern char** environ;

namespace sea {

namespace fs = std::filesystem;

namespace {

// Treats an unset, empty or relative value alike as missing, so callers need only one fallback.
std::optional<fs::path> AbsoluteEnv(const AppServices::EnvLookup& env, const char* name) {
    auto value = env(name);
    if (!value || value->empty()) return std::nullopt;
    fs::path p(*value);
    if (!p.is_absolute()) return std::nullopt;
    return p;
}

// Changes ASCII letters only, so the result does not depend on the C locale, under which tolower
// may behave differently.
std::string Lower(std::string_view text) {
    std::string out(text);
    for (char& c : out)
        if (c >= 'A' && c <= 'Z') c = char(c + 32);
    return out;
}

}  // namespace

AppServices::AppServices() : folders_(FoldersFor("")), locale_(LocaleFromEnvironment()) {}

// Collects openers that have already ended but does not block; one still running is left to run
// on.
AppServices::~AppServices() {
    ReapOpeners();
}

AppServices& AppServices::Instance() {
    static AppServices services;
    return services;
}

std::optional<std::string> AppServices::ProcessEnv(const char* name) {
    const char* value = std::getenv(name);
    if (!value) return std::nullopt;
    return std::string(value);
}

AppFolders AppServices::FoldersFor(std::string_view dataDir, const EnvLookup& env) {
    if (!dataDir.empty()) {
        fs::path root(dataDir);
        return {root / "persistent", root / "cache"};
    }
    fs::path home;
    if (auto h = AbsoluteEnv(env, "HOME")) {
        home = *h;
    } else {
        std::error_code ec;
        // Without a usable HOME the folders go under the temporary directory, with the user id in
        // the name so that two users do not share them.
        home = fs::temp_directory_path(ec) / ("seaside-home-" + std::to_string(getuid()));
    }
    fs::path data = AbsoluteEnv(env, "XDG_DATA_HOME").value_or(home / ".local" / "share");
    fs::path cache = AbsoluteEnv(env, "XDG_CACHE_HOME").value_or(home / ".cache");
    return {data / "seaside", cache / "seaside"};
}

// Stores the folders before creating them, so they are in force even when false is returned. A
// failure on the first does not stop the second from being tried, and a directory that already
// exists is no error.
bool AppServices::SetFolders(AppFolders folders) {
    folders_ = std::move(folders);
    bool ok = true;
    for (const fs::path* folder : {&folders_.persistent, &folders_.cache}) {
        std::error_code ec;
        fs::create_directories(*folder, ec);
        if (ec) {
            Log::Error("app folders: cannot create " + folder->string() + ": " + ec.message());
            ok = false;
        }
    }
    return ok;
}

std::string AppServices::LocaleFromEnvironment(const EnvLookup& env) {
    for (const char* name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
        auto value = env(name);
        if (!value) continue;
        // "de:en" gives "de". A value without a colon is taken whole, since find returns npos, and
        // one starting with a colon gives an empty entry, so the next variable is tried.
        std::string first = value->substr(0, value->find(':'));  // LANGUAGE is a list
        if (!first.empty()) return first;
    }
    return "C";
}

std::string AppServices::LanguageNameOf(std::string_view locale) {
    // "zh_TW.UTF-8@latin" -> language "zh", rest "tw"
    std::string text = Lower(locale.substr(0, locale.find_first_of(".@")));
    size_t sep = text.find_first_of("_-");
    std::string language = text.substr(0, sep);
    // The rest keeps everything after the first separator: "zh-Hant-HK" splits into "zh" and
    // "hant-hk", which is why the script is tested as a prefix below and the regions as whole
    // words.
    std::string rest = sep == std::string::npos ? std::string() : text.substr(sep + 1);
    if (language == "zh") {
        if (rest.empty()) return "Chinese";
        if (rest.starts_with("hant") || rest == "tw" || rest == "hk" || rest == "mo")
            return "ChineseTraditional";
        // Any other region or script counts as simplified, for example "zh_CN" or "zh_SG".
        return "ChineseSimplified";
    }
    if (language.empty() || language == "c" || language == "posix") return "English";
    static const std::pair<const char*, const char*> kNames[] = {
        {"af", "Afrikaans"},  {"ar", "Arabic"},        {"be", "Belarusian"}, {"bg", "Bulgarian"},
        {"ca", "Catalan"},    {"cs", "Czech"},         {"da", "Danish"},     {"de", "German"},
        {"el", "Greek"},      {"en", "English"},       {"es", "Spanish"},    {"et", "Estonian"},
        {"eu", "Basque"},     {"fi", "Finnish"},       {"fo", "Faroese"},    {"fr", "French"},
        {"he", "Hebrew"},     {"hu", "Hungarian"},     {"id", "Indonesian"}, {"is", "Icelandic"},
        {"it", "Italian"},    {"ja", "Japanese"},      {"ko", "Korean"},     {"lt", "Lithuanian"},
        {"lv", "Latvian"},    {"nb", "Norwegian"},     {"nl", "Dutch"},      {"nn", "Norwegian"},
        {"no", "Norwegian"},  {"pl", "Polish"},        {"pt", "Portuguese"}, {"ro", "Romanian"},
        {"ru", "Russian"},    {"sh", "SerboCroatian"}, {"sk", "Slovak"},     {"sl", "Slovenian"},
        {"sv", "Swedish"},    {"th", "Thai"},          {"tr", "Turkish"},    {"uk", "Ukrainian"},
        {"vi", "Vietnamese"},
    };
    for (auto [code, name] : kNames)
        if (language == code) return name;
    return "Unknown";
}

SystemLanguage AppServices::Language() const {
    return Lower(locale_).starts_with("zh") ? SystemLanguage::Chinese : SystemLanguage::English;
}

void AppServices::SetScreenSize(int width, int height) {
    // Both sides must be positive, or the previous size stays as it was; one bad value never
    // changes just half of the pair.
    if (width <= 0 || height <= 0) {
        Log::Error("screen size " + std::to_string(width) + "x" + std::to_string(height) + " ignored");
        return;
    }
    width_ = width;
    height_ = height;
}

bool AppServices::OpenURL(std::string_view url) {
    if (url.empty()) {
        Log::Warning("OpenURL: empty address ignored");
        return false;
    }
    if (!Url::HasScheme(url, {"http", "https", "market"})) {
        Log::Error("OpenURL: refused '" + std::string(url) +
                   "': only http, https and market addresses are opened");
        return false;
    }
    std::string address(url);
    if (headless_ || onOpenUrl) {
        // The hook is optional in headless runs, and the call still reports success there.
        if (onOpenUrl) onOpenUrl(address);
        return true;
    }
    // Ended openers are collected at each new start, which keeps the list from growing over a long
    // run.
    ReapOpeners();
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // The child gets an empty standard input, so it cannot take input meant for the game.
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    // argv needs writable character pointers, hence the local copies of program and address; they
    // only have to last until the spawn call returns.
    std::string program = opener_;
    char* argv[] = {program.data(), address.data(), nullptr};
    pid_t pid = 0;
    int rc = posix_spawnp(&pid, program.c_str(), &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    // posix_spawnp returns the error number itself instead of setting errno, so rc goes to
    // strerror. Success means the opener was started, not that it managed to show the address.
    if (rc != 0) {
        Log::Error("OpenURL: cannot start " + program + " for '" + address + "': " + std::strerror(rc));
        return false;
    }
    openers_.push_back(pid);
    return true;
}

void AppServices::ReapOpeners() {
    std::erase_if(openers_, [](pid_t pid) {
        int status = 0;
        pid_t r = waitpid(pid, &status, WNOHANG);
        // With WNOHANG, waitpid gives 0 for a child still running, which stays listed. ECHILD
        // means there is no such child left to wait for, so its id is dropped as well.
        return r == pid || (r < 0 && errno == ECHILD);
    });
}

void AppServices::WaitForOpeners() {
    for (pid_t pid : openers_) {
        int status = 0;
        // A signal can interrupt the blocking wait, which is then repeated; any other error ends
        // the wait for this child.
        while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
        }
    }
    openers_.clear();
}

}  // namespace sea

#pragma once
// What the game asks of the application around it: where to keep files, which language the
// system speaks, how big the screen is, quitting, and opening web or store addresses.
#include <sys/types.h>

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace sea {

/// The two languages the game is written in.
enum class SystemLanguage { English, Chinese };

/// The folders of one run.
struct AppFolders {
    std::filesystem::path persistent;  ///< kept between runs (settings store, downloads)
    std::filesystem::path cache;       ///< may be wiped by the system at any time
};

class AppServices {
  public:
    /// Reads one environment variable; nullopt when unset.
    using EnvLookup = std::function<std::optional<std::string>(const char* name)>;
    /// Called with every address that is recorded instead of opened.
    using UrlHook = std::function<void(const std::string& url)>;

    /// Defaults: folders and language from the process environment (folders not yet created),
    /// a 1280 x 720 screen, windowed.
    AppServices();
    ~AppServices();
    AppServices(const AppServices&) = delete;
    AppServices& operator=(const AppServices&) = delete;

    /// The process-wide services, configured by the engine at start-up.
    static AppServices& Instance();
    /// The process environment.
    static std::optional<std::string> ProcessEnv(const char* name);

    /// DIR/persistent and DIR/cache when `dataDir` is given, else "seaside" under the XDG data and
    /// cache homes (relative XDG values are ignored, as the XDG rules ask).
    static AppFolders FoldersFor(std::string_view dataDir, const EnvLookup& env = ProcessEnv);
    /// Uses these folders and creates them; false (logged) when one cannot be created.
    bool SetFolders(AppFolders folders);
    /// SetFolders(FoldersFor(dataDir)).
    bool ConfigureFolders(std::string_view dataDir) { return SetFolders(FoldersFor(dataDir)); }
    /// The folder for files kept between runs.
    const std::filesystem::path& PersistentDataPath() const { return folders_.persistent; }
    /// The folder for files that may be lost.
    const std::filesystem::path& TemporaryCachePath() const { return folders_.cache; }

    /// The locale of the messages: the first set of LANGUAGE (its first entry), LC_ALL,
    /// LC_MESSAGES and LANG; "C" when none is.
    static std::string LocaleFromEnvironment(const EnvLookup& env = ProcessEnv);
    /// The system's name for the language of a locale: "ChineseSimplified", "ChineseTraditional",
    /// "Chinese", "English", "Japanese", ... ("English" for C and POSIX, "Unknown" otherwise).
    static std::string LanguageNameOf(std::string_view locale);
    /// Overrides the locale read at start-up (tests; the engine never calls it).
    void SetLocale(std::string locale) { locale_ = std::move(locale); }
    /// The locale in force.
    const std::string& Locale() const { return locale_; }
    /// Chinese for any "zh" locale, else English.
    SystemLanguage Language() const;
    /// LanguageNameOf(Locale()).
    std::string LanguageName() const { return LanguageNameOf(locale_); }

    /// Set by the engine when the window (or the headless screen) changes size.
    void SetScreenSize(int width, int height);
    /// The screen width in pixels (1280 until the engine sets it).
    int ScreenWidth() const { return width_; }
    /// The screen height in pixels (720 until the engine sets it).
    int ScreenHeight() const { return height_; }

    /// Asks the engine to end the run after the current frame.
    void RequestQuit() { quitRequested_ = true; }
    /// True once RequestQuit was called (until ClearQuitRequest).
    bool QuitRequested() const { return quitRequested_; }
    /// Forgets a quit request (the engine, at the start of a run).
    void ClearQuitRequest() { quitRequested_ = false; }

    /// In headless runs addresses are recorded, never opened.
    void SetHeadless(bool headless) { headless_ = headless; }
    /// True in headless runs (set by the engine).
    bool Headless() const { return headless_; }
    /// When set, addresses are handed to it instead of being opened (the engine's trace).
    UrlHook onOpenUrl;

    /// Opens a web or store address (http, https, market; judged on the parsed address). Headless
    /// or with a hook set it is recorded instead. Otherwise the opener program is started directly,
    /// the address as its one argument, never through a shell. Empty or refused addresses are
    /// logged and give false.
    bool OpenURL(std::string_view url);
    /// The program started by OpenURL ("xdg-open"; found on PATH).
    void SetOpenerProgram(std::string program) { opener_ = std::move(program); }
    /// Waits for every opener started so far to end (tests; the engine at shutdown).
    void WaitForOpeners();

  private:
    void ReapOpeners();

    AppFolders folders_;
    std::string locale_;
    int width_ = 1280;
    int height_ = 720;
    bool quitRequested_ = false;
    bool headless_ = false;
    std::string opener_ = "xdg-open";
    std::vector<pid_t> openers_;
};

}  // namespace sea

#pragma once
// How the desktop stand-in of the native plugin behaves: what it answers, which ads it has loaded
// and how long its simulated ads last. A plain struct: the app fills it from the command line
// (--channel, windowed or headless), tests set what they need.
#include <string>
#include <string_view>
#include <vector>

namespace sea {

struct DesktopPluginConfig {
    /// How a rewarded video ends when nobody is there to decide (headless runs).
    enum class RewardOutcome { Finish, Close };

    /// The plugin class the game calls; calls to other classes are refused (logged).
    std::string className = "com.zorbel.androidplugin.ADManager";
    /// The node every answer goes to, but the advertising id.
    std::string answerNode = "MyADManager";
    /// The node that receives SetAdvertId.
    std::string advertIdNode = "Canvas_Start_Honor_overseas";

    /// A person is at the window: the simulated ads are drawn, take the pointer and wait for them
    /// (a video for its buttons, an interstitial for its close box). Otherwise every ad ends by itself.
    bool visible = false;
    /// Draw the simulated ads even with nobody there (headless runs that keep a picture); they then
    /// let the pointer through, so scripted input plays as it would without them.
    bool drawViews = false;
    /// The store build is domestic: SetHuaWeiPara carries the package alone, not "code|package".
    bool domestic = false;

    std::string country = "US";
    std::string appCode = "103258977";
    std::string package = "com.seaside.family.adventure";
    /// Installed packages, sent joined by commas.
    std::vector<std::string> installedApps;
    /// Sent once to advertIdNode when the plugin starts; none when empty.
    std::string advertId;
    /// The banner's height in screen pixels; 0: an eighth of the screen height, at least 50.
    int bannerHeightPixels = 0;

    /// Whether each format has ads to give at all (false: nothing ever loads).
    bool rewardFill = true;
    bool interstitialFill = true;
    bool nativeFill = true;
    /// Whether the open ad shows (onOpenSuccess) or fails (onOpenFail).
    bool openAdSucceeds = true;
    RewardOutcome rewardOutcome = RewardOutcome::Finish;
    /// The login answer to initLogin.
    std::string loginAnswer = "onVivoLoginCallBack";

    /// Real seconds before an answer is handed over (it arrives on a later frame in any case).
    double answerDelaySeconds = 0.05;
    /// Real seconds to load the next ad of a format after one was shown, and the first after start.
    double loadSeconds = 1;
    /// Real seconds the open-ad splash stays.
    double openAdSeconds = 3;
    /// Real seconds a rewarded "video" runs before it may be taken.
    double rewardVideoSeconds = 1;
    /// Real seconds an interstitial stays when nobody closes it (headless).
    double interstitialSeconds = 2;

    /// The stand-in of a store build: domestic for "Honor", "Oppo" and "Vivo"; `visible` for a
    /// person at a window, `drawn` for a headless run that draws its frames.
    static DesktopPluginConfig ForChannel(std::string_view channel, bool visible, bool drawn = false);
};

}  // namespace sea

#pragma once
// The domestic promotion controller (node "Canvas_Start_Honor" of the start scene). It learns from
// the native plugin which app this is and which apps are installed, then loads the publisher's two
// app lists from the domestic server (the top list, type 2, then the second list, type 5), leaves
// out installed apps, and serves them to the more-games screens, buttons and dialogs. It also
// opens or downloads a promoted app through the ad manager and decides whether a banner may show.
#include <string>
#include <vector>

#include "platform/core/Object.h"
#include "platform/services/HttpRequest.h"
#include "promotion/DomesticAppList.h"
#include "promotion/PromoControllerBase.h"

namespace seaside {

class Canvas_Start_Honor : public PromoControllerBase {
  public:
    static void Register(sea::TypeRegistry& r);

    /// "2" when the publisher's promotions download directly (this app's own list entry says so).
    std::string ios_id;
    /// This app's package.
    std::string appBag;
    /// Installed packages.
    std::vector<std::string> appNameList;
    /// The top list (type 2), installed apps left out.
    std::vector<DomesticAppData> topAppDataList;
    /// The second list (type 5), installed apps left out.
    std::vector<DomesticAppData> subAppDataList;

    /// The registered controller, else the first found in the loaded scenes (then registered).
    static Canvas_Start_Honor* Instance();
    /// This app's package ("" without a controller).
    static std::string StaticGetAppBag();
    std::string GetAppBag() const { return appBag; }

    bool IsOverseas() const override { return false; }
    /// The plugin's SetHuaWeiPara: the whole value is this app's package.
    void SetPara(const std::string& value) override;
    /// The plugin's SetAppList: installed packages joined by commas; then the list fetch starts
    /// (on a plain Vivo build only the first time in a run).
    void SetAppList(const std::string& appList) override;

    /// The top-list fetch, which goes on to the second list when it succeeds.
    void TopViewInit();
    /// The second-list fetch.
    void SubViewInit();
    /// Both lists arrived: the domestic more-games button shows new picks (not on a plain Vivo build).
    void DataGetFinish();

    /// A random entry: of the second list for an odd draw in [0, 100), of the top list for an even
    /// one; nullptr when that list is empty.
    const DomesticAppData* GetRandomAppData();
    /// For 3: one random top entry and two distinct random second-list entries (fewer when the
    /// lists are shorter); for any other count nothing.
    std::vector<DomesticAppData> GetRandomAppData(int dataCount);
    /// `dataCount` distinct random entries of a JSON array (all of them when it is shorter).
    static nlohmann::json GetRandomJsonData(const nlohmann::json& jsonDataAll, int dataCount);
    /// The installed-app filter over an answer's entries.
    static std::vector<DomesticAppData> GetJsonDataList(const std::vector<DomesticAppData>& appInfos);

    /// With a top list: the more-games screen in slot 1 (or 2), shown, and the banner hidden.
    void ShowMoreGameView1();
    void ShowMoreGameView2();

    /// Opens a promoted app's store page (the ad manager's ShowNewGame: plugin onApp).
    static void ClickNewGameIcon(const std::string& url);
    /// Downloads it when promotions download directly (plugin onDownApp), else opens it.
    static void DownloadGame(const std::string& url);

    /// Registers as the instance (first wins), keeps its canvas for the run.
    void OnCreated() override;
    void OnDestroyed() override;

    /// The registered controller.
    static inline sea::Ref<PromoControllerBase> _instance;

  private:
    void ShowMoreGameView(sea::Node* slot);
    /// Asks for the list of `type`; its text goes to `onAnswer` on the next frame.
    void RequestList(int type, void (Canvas_Start_Honor::*onAnswer)(const std::string&));
    /// Reads an answer (top: with the top list's log lines); false, logged, when rejected.
    static bool ReadList(const std::string& text, bool top, std::vector<DomesticAppData>& apps);
    void OnTopList(const std::string& text);
    void OnSubList(const std::string& text);
    void ScanOwnEntry(const std::vector<DomesticAppData>& apps);
    bool IsPlainVivo() const;
    sea::HttpRequestId request_ = 0;
};

}  // namespace seaside

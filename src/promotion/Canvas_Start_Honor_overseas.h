#pragma once
// The overseas promotion controller (node "Canvas_Start_Honor_overseas" of the start scene, which
// also receives the plugin's advertising id). It learns the device's country, this app's code and
// package and the installed apps from the native plugin, loads the publisher's app list from the
// international server (at most once a second, one request at a time), offers the apps that are
// neither installed nor this app, reports promotion events to the server, and opens or downloads
// a promoted app through the ad manager.
//
// The country also decides the app language, unless the player chose a language with the
// language button: that choice is kept across restarts (the country still goes to the server).
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "platform/core/EventBus.h"
#include "platform/core/Object.h"
#include "platform/services/HttpRequest.h"
#include "promotion/PromoControllerBase.h"
#include "promotion/PromoRequests.h"

namespace seaside {

struct MyLanguageEvent;

class Canvas_Start_Honor_overseas : public PromoControllerBase {
  public:
    static void Register(sea::TypeRegistry& r);

    /// This app's own "tag_name" in the list; "2": promotions download directly.
    std::string ios_id;
    /// The country code sent to the server.
    std::string _country = "zh-CN";
    /// This app's code at the international server.
    std::string appCode;
    /// This app's package.
    std::string appBag;
    /// The advertising id, or the last own-brand ad's id.
    std::string advertId;
    /// Apps in the last accepted list, before filtering.
    int appInfoNum = 0;
    /// Every app of the last accepted list.
    nlohmann::json appInfosAll = nlohmann::json::array();
    /// The apps offered: neither installed nor this app.
    nlohmann::json appInfos = nlohmann::json::array();
    /// Installed packages.
    std::vector<std::string> appNameList;

    /// The registered controller, else the first found in the loaded scenes (then registered).
    static Canvas_Start_Honor_overseas* Instance();

    static std::string StaticGetCountry();
    std::string GetCountry() const { return _country; }
    static std::string StaticGetAppCode();
    std::string GetAppCode() const { return appCode; }
    static std::string StaticGetAppBag();
    std::string GetAppBag() const { return appBag; }
    static std::string StaticGetMacIp();
    /// The device key (made and stored once).
    std::string GetMacIp() const;
    static std::string StaticGetAdvertId();
    std::string GetAdvertId() const { return advertId; }
    /// The plugin's SetAdvertId (or the own-brand ad's id).
    void SetAdvertId(const std::string& value);

    bool IsOverseas() const override { return true; }
    /// The plugin's two-letter country: the country code from the table, the app language from
    /// it (unless the player chose one), and with `withRefresh` the language event.
    void SetCountry(const std::string& value, bool withRefresh) override;
    /// The plugin's SetHuaWeiPara, "code|package": both stored, the list asked for, checkCode sent.
    void SetPara(const std::string& value) override;
    /// The plugin's SetAppList: installed packages joined by commas; then the list is asked for.
    void SetAppList(const std::string& appList) override;
    /// Asks for the app list when country and package are known, at most once a second; a
    /// request under way is stopped first.
    void GetAppList();
    /// Reads a list answer: on acceptance the lists are replaced and the more-games buttons told.
    void ShowItem(const std::string& jsonValue);
    /// The language event: the country follows the app language ("zh-CN" or "en-US").
    void UpdateValue();

    /// The more-games screen in slot 1 (or 2) when there are apps (the store when the ad manager
    /// says so).
    void ShowMoreGameView1();
    void ShowMoreGameView2();
    /// A random offered app, or nullptr.
    const nlohmann::json* GetRandomAppData();
    /// The offered apps once a list was accepted, else nullptr.
    const nlohmann::json* GetAppDataList() const;

    /// Reports MoreClick, then opens the store page (plugin onApp).
    static void ClickNewGameIcon(const std::string& url);
    /// Downloads when promotions download directly (plugin onDownApp), else opens the page.
    static void DownloadGame(const std::string& url);

    // Reports to the international server; the static forms do nothing without a controller.
    static void StaticAdvert();
    static void StaticAdvertSuccess();
    static void StaticADClick();
    static void StaticMoreClick();
    static void StaticCommentClick();
    static void StaticProtocol();
    void Start_Advert();
    void Start_AdvertSuccess();
    void Start_ADClick();
    void Start_MoreClick();
    void Start_CommentClick();
    void Start_Protocol();

    /// The form fields' values as they stand.
    PromoIdentity Identity() const;
    /// The "id" of the app-list request: 3 off Google; on Google 2 for Pelloro, 11 for Tovaly,
    /// 10 for the other companies.
    static std::string AppListId();

    /// Registers as the instance (first wins), keeps its canvas for the run, and on a Google build
    /// takes the country the ad manager applied before this controller existed.
    void OnCreated() override;
    /// Lower-cases the scene lists; raises the language event of a country taken when created.
    void OnFirstFrame() override;
    void OnEnabled() override;
    void OnDisabled() override;
    void OnDestroyed() override;

    /// The registered controller.
    static inline sea::Ref<PromoControllerBase> _instance;

  private:
    void ShowMoreGameView(sea::Node* slot);
    void Report(IntlEndpoint endpoint);
    void OnLanguageEvent(const MyLanguageEvent& e);
    sea::Connection listening_;
    sea::HttpRequestId listRequest_ = 0;
    bool refreshPending_ = false;
};

}  // namespace seaside

/*
 * Keeps the overseas app's identity, fetches the publisher's overseas app list with it and sends
 * event reports. Plugin answers arrive through SetCountry, SetPara and SetAppList; the last two
 * call GetAppList, which posts nothing until both country and package are known. A language event
 * resets the country and asks for the list again. ShowItem checks an answer completely before it
 * replaces appInfosAll, appInfos and appInfoNum, and then tells the listeners. The random pick,
 * the list getter and the more-games screens draw on those fields.
 */
#include "promotion/Canvas_Start_Honor_overseas.h"

#include <algorithm>

#include "ads/MyADManager.h"
#include "core/LimitExec.h"
#include "localization/MyAppLanguage.h"
#include "localization/MyLanguageEvent.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Node.h"
#include "platform/reflect/TypeRegistry.h"
#include "promotion/CountryTable.h"
#include "promotion/DeviceKey.h"
#include "promotion/HttpPostAndGet.h"
#include "promotion/PromoAppsChanged.h"
#include "promotion/PromoText.h"

namespace seaside {

namespace {

using sea::Log;
using json = nlohmann::json;

bool Contains(const std::vector<std::string>& list, const std::string& value) {
    return std::find(list.begin(), list.end(), value) != list.end();
}

}  // namespace

void Canvas_Start_Honor_overseas::Register(sea::TypeRegistry& r) {
    r.Add<Canvas_Start_Honor_overseas, PromoControllerBase>("Canvas_Start_Honor_overseas")
        .Field("ios_id", &Canvas_Start_Honor_overseas::ios_id)
        .Field("_country", &Canvas_Start_Honor_overseas::_country)
        .Field("appCode", &Canvas_Start_Honor_overseas::appCode)
        .Field("appBag", &Canvas_Start_Honor_overseas::appBag)
        .Field("advertId", &Canvas_Start_Honor_overseas::advertId)
        .Field("appInfoNum", &Canvas_Start_Honor_overseas::appInfoNum)
        .Field("appNameList", &Canvas_Start_Honor_overseas::appNameList)
        .Method("SetAdvertId", &Canvas_Start_Honor_overseas::SetAdvertId)
        .Method("SetPara", &Canvas_Start_Honor_overseas::SetPara)
        .Method("SetAppList", &Canvas_Start_Honor_overseas::SetAppList)
        .Method("GetAppList", &Canvas_Start_Honor_overseas::GetAppList)
        .Method("ShowItem", &Canvas_Start_Honor_overseas::ShowItem)
        .Method("UpdateValue", &Canvas_Start_Honor_overseas::UpdateValue)
        .Method("ShowMoreGameView1", &Canvas_Start_Honor_overseas::ShowMoreGameView1)
        .Method("ShowMoreGameView2", &Canvas_Start_Honor_overseas::ShowMoreGameView2)
        .Method("Start_Advert", &Canvas_Start_Honor_overseas::Start_Advert)
        .Method("Start_AdvertSuccess", &Canvas_Start_Honor_overseas::Start_AdvertSuccess)
        .Method("Start_ADClick", &Canvas_Start_Honor_overseas::Start_ADClick)
        .Method("Start_MoreClick", &Canvas_Start_Honor_overseas::Start_MoreClick)
        .Method("Start_CommentClick", &Canvas_Start_Honor_overseas::Start_CommentClick)
        .Method("Start_Protocol", &Canvas_Start_Honor_overseas::Start_Protocol);
}

// Null when neither the stored reference nor a search of the engine yields a controller. None is
// created, so the static getters below supply fallback values.
Canvas_Start_Honor_overseas* Canvas_Start_Honor_overseas::Instance() {
    if (auto* c = dynamic_cast<Canvas_Start_Honor_overseas*>(_instance.Get()); c && !c->IsDestroying()) return c;
    sea::Engine* e = sea::Engine::TryGet();
    Canvas_Start_Honor_overseas* found = e ? e->FindComponent<Canvas_Start_Honor_overseas>() : nullptr;
    if (found) _instance = found;
    return found;
}

// ---- lifecycle ----

void Canvas_Start_Honor_overseas::OnCreated() {
    // A controller whose Claim fails, or whose node is inactive in the hierarchy, stops here and
    // takes no country.
    if (!Claim(_instance) || !GetNode().ActiveInHierarchy()) return;
    // The ad manager is created first and applies a Google build's country ("US") at once, when
    // no controller exists yet to take it: take it now, as the plugin's answer would be taken.
    if (MyADManager* ads = MyADManager::Instance.Get(); ads && ads->aDType == ADType::Google) {
        Log::Info("ADS Canvas_Start_Honor_overseas takes the Google build's country");
        // Passing false holds back the language event; OnFirstFrame sends it later because
        // refreshPending_ is set.
        SetCountry("US", false);
        refreshPending_ = true;
    }
}

void Canvas_Start_Honor_overseas::OnFirstFrame() {
    PromoControllerBase::OnFirstFrame();
    // The refresh of a country taken when created: the language event reaches this controller
    // (and every localized node) now that all of them listen.
    if (refreshPending_) {
        refreshPending_ = false;
        MyLanguageEvent::UpdateValue();
    }
}

void Canvas_Start_Honor_overseas::OnEnabled() {
    sea::Ref<Canvas_Start_Honor_overseas> self(this);
    // The subscription lasts from enabling to disabling, so a disabled controller does not react
    // to language changes.
    listening_ = sea::Engine::Get().Events().Subscribe<MyLanguageEvent>([self](const MyLanguageEvent& e) {
        if (Canvas_Start_Honor_overseas* c = self.Get(); c && !c->IsDestroying()) c->OnLanguageEvent(e);
    });
}

void Canvas_Start_Honor_overseas::OnDisabled() {
    listening_.Disconnect();
}

void Canvas_Start_Honor_overseas::OnDestroyed() {
    if (_instance.Get() == this) _instance.Reset();
    if (listRequest_) HttpPostAndGet::Cancel(listRequest_);
}

void Canvas_Start_Honor_overseas::OnLanguageEvent(const MyLanguageEvent& e) {
    Log::Info(" Receive message: " + e.EventName);
    if (e.EventName == MyLanguageEvent::kUpdateValue) UpdateValue();
}

// ---- identity ----

std::string Canvas_Start_Honor_overseas::StaticGetCountry() {
    Canvas_Start_Honor_overseas* c = Instance();
    // Without a controller the Chinese code stands in, whereas the other static getters return an
    // empty string.
    return c ? c->_country : "zh-CN";
}

std::string Canvas_Start_Honor_overseas::StaticGetAppCode() {
    Canvas_Start_Honor_overseas* c = Instance();
    return c ? c->appCode : std::string();
}

std::string Canvas_Start_Honor_overseas::StaticGetAppBag() {
    Canvas_Start_Honor_overseas* c = Instance();
    return c ? c->appBag : std::string();
}

std::string Canvas_Start_Honor_overseas::StaticGetMacIp() {
    Canvas_Start_Honor_overseas* c = Instance();
    return c ? c->GetMacIp() : std::string();
}

std::string Canvas_Start_Honor_overseas::GetMacIp() const {
    return DeviceKey::Get();
}

std::string Canvas_Start_Honor_overseas::StaticGetAdvertId() {
    Canvas_Start_Honor_overseas* c = Instance();
    return c ? c->advertId : std::string();
}

void Canvas_Start_Honor_overseas::SetAdvertId(const std::string& value) {
    advertId = value;
}

PromoIdentity Canvas_Start_Honor_overseas::Identity() const {
    // The braces fill the identity by position, so the order must stay the one PromoIdentity
    // expects.
    return {_country, appCode, appBag, GetMacIp(), advertId};
}

// The id depends on channel and company: a build for another channel than Google, or one without
// an ad manager, gets "3" whatever the company; on Google the company chooses.
std::string Canvas_Start_Honor_overseas::AppListId() {
    MyADManager* m = MyADManager::Instance.Get();
    if (!m || m->aDType != ADType::Google) return "3";
    switch (m->companyType) {
        case CompanyType::Pelloro: return "2";
        case CompanyType::Tovaly: return "11";
        default: return "10";
    }
}

// ---- plugin answers ----

void Canvas_Start_Honor_overseas::SetCountry(const std::string& value, bool withRefresh) {
    Log::Info("SetCountry Start:" + value);
    // The language decision below tests this converted code, not the raw value from the plugin.
    _country = CountryTable::CodeFor(value);
    Log::Info("SetCountry 1");
    if (MyAppLanguage::ChosenByPlayer()) {
        // The player's own choice outlives the country's default.
        Log::Info("SetCountry keeps the language the player chose");
    } else {
        MyAppLanguage::Set(_country == "zh-CN" ? MyAppLanguageType::Chinese : MyAppLanguageType::English);
    }
    Log::Info("SetCountry 2");
    if (withRefresh) MyLanguageEvent::UpdateValue();
    Log::Info("SetCountry Start:" + value + ",_country:" + _country);
    Log::Info("SetCountry End");
}

// Replaces the code SetCountry derived, so after a language event _country is one of these two: a
// player who chose English gets "en-US" even where the plugin's country gave "zh-CN".
void Canvas_Start_Honor_overseas::UpdateValue() {
    _country = MyAppLanguage::IsChinese() ? "zh-CN" : "en-US";
    GetAppList();
}

void Canvas_Start_Honor_overseas::SetPara(const std::string& value) {
    if (value.empty()) return;
    Log::Info("ADS Canvas_Start_Honor_overseas SetHuaWeiPara:" + value);
    // The value is split at the bars: "7|com.a.b|x" gives code "7" and package "com.a.b", and the
    // rest is ignored. Without a bar the whole value becomes the code and the package is left
    // empty.
    const size_t bar = value.find('|');
    appCode = value.substr(0, bar);
    appBag.clear();
    if (bar != std::string::npos) {
        const size_t next = value.find('|', bar + 1);
        appBag = value.substr(bar + 1, next == std::string::npos ? std::string::npos : next - bar - 1);
    }
    GetAppList();
    Log::Info("ADS Canvas_Start_Honor_overseas SetHuaWeiPara end");
    // Sent even when the package came out empty and GetAppList returned early.
    Report(IntlEndpoint::CheckCode);
}

void Canvas_Start_Honor_overseas::SetAppList(const std::string& appList) {
    appNameList = PromoText::SplitNonEmpty(appList, ',');
    // A new fetch is needed for the names to take effect, because ShowItem filters with
    // appNameList while it reads an answer.
    GetAppList();
}

// ---- the list ----

void Canvas_Start_Honor_overseas::GetAppList() {
    Log::Info("GetAppList:" + _country + "|" + appBag);
    // Several setters lead here, and early calls end at this point until both values are known.
    if (_country.empty() || appBag.empty()) return;
    // Tested after the check above, so that a call without country or package does not count
    // towards the limit.
    if (!LimitExec::IsUsable("IEGetAppList", 1, *this)) return;
    // The new request carries the current identity, so one still waiting is dropped.
    if (listRequest_) HttpPostAndGet::Cancel(listRequest_);
    const std::string url = PromoRequests::InternationalUrl(IntlEndpoint::AppList);
    const std::string id = AppListId();
    Log::Info("ADS Zorbel GetAppList Start");
    Log::Info("获取数据 url:" + url);
    Log::Info("获取数据 country:" + _country);
    Log::Info("获取数据 id:" + id);
    Log::Info("获取数据 limit:1000");
    sea::Ref<Canvas_Start_Honor_overseas> self(this);
    listRequest_ = HttpPostAndGet::HttpPost(url, PromoRequests::Fields(IntlEndpoint::AppList, Identity(), id),
                                            GetHandle(), [self](const sea::HttpResult& r) {
                                                Canvas_Start_Honor_overseas* c = self.Get();
                                                if (!c) return;
                                                c->listRequest_ = 0;
                                                Log::Info("ADS Zorbel request.error" + r.error);
                                                Log::Info("ADS Zorbel request.responseCode" + std::to_string(r.status));
                                                Log::Info("ADS Zorbel request.downloadHandler.text" + r.body);
                                                // The body goes on whatever the status was; ShowItem
                                                // decides whether it can be used.
                                                c->ShowItem(r.body);
                                            });
    // The own-brand interstitial fetches its ad with every list request.
    for (sea::Component* c : sea::Engine::Get().FindComponents<sea::Component>())
        if (c->Type() && c->Type()->IsA("TSInterAD")) sea::CallMethod(*c, "GetData");
}

void Canvas_Start_Honor_overseas::ShowItem(const std::string& jsonValue) {
    Log::Info("获取数据 jsonValue:" + jsonValue);
    // Cleared before the checks, so after a rejected answer DownloadGame opens the app's page
    // instead of downloading, while the lists keep their former contents.
    ios_id.clear();
    json doc;
    std::string why;
    if (!PromoRequests::Accept(jsonValue, false, doc, why)) {
        Log::Info("获取数据失败");
        Log::Warning("ADS overseas app list: " + why);
        return;
    }
    auto data = doc.find("data");
    // Stays null when "data" is absent or not an object, or when "apps" is absent or not an array,
    // so one test below covers these cases.
    const json* apps = nullptr;
    if (data != doc.end() && data->is_object())
        if (auto a = data->find("apps"); a != data->end() && a->is_array()) apps = &*a;
    if (!apps) {
        Log::Error("获取数据失败 catch:no \"data\".\"apps\" array");
        return;
    }
    // Read everything first, so that a bad entry leaves the lists as they were.
    json offered = json::array();
    std::string ownTag;
    for (size_t i = 0; i < apps->size(); ++i) {
        auto bag = PromoRequests::MemberText((*apps)[i], "app_bag");
        if (!bag) {
            Log::Error("获取数据失败 catch:app " + std::to_string(i) + " has no text \"app_bag\"");
            return;
        }
        // This app's own entry is not offered; its tag_name is kept for ios_id, empty when
        // missing. With several such entries the last one wins.
        if (*bag == appBag) {
            ownTag = PromoRequests::MemberText((*apps)[i], "tag_name").value_or("");
            continue;
        }
        if (!Contains(appNameList, *bag)) offered.push_back((*apps)[i]);
    }
    // Counts the entries received, including those not offered: ten entries, of which one is this
    // app and three are installed, give appInfoNum 10 and six offered.
    appInfoNum = int(apps->size());
    appInfosAll = *apps;
    appInfos = std::move(offered);
    ios_id = ownTag;
    Log::Info("ADS GetAppList ShowItem");
    // Published after the fields are replaced, so listeners read the new list; true marks it as
    // the overseas one.
    sea::Engine::Get().Events().Publish(PromoAppsChanged{true});
    // The overseas more-games button animation takes the new list.
    for (sea::Component* c : sea::Engine::Get().FindComponents<sea::Component>())
        if (c->Type() && c->Type()->IsA("MoreGameBtnAnim")) sea::CallMethod(*c, "ShowItem");
}

const nlohmann::json* Canvas_Start_Honor_overseas::GetRandomAppData() {
    // appInfoNum counts unfiltered entries and can be positive while appInfos is empty, so the
    // second test keeps the draw below from an empty range.
    if (appInfoNum <= 0 || appInfos.empty()) return nullptr;
    // The pointer goes into appInfos itself and stops being valid when the next accepted answer
    // replaces the array.
    return &appInfos[size_t(sea::Engine::Get().Rng().Range(0, int(appInfos.size())))];
}

const nlohmann::json* Canvas_Start_Honor_overseas::GetAppDataList() const {
    // Null means no entries were received; a non-null result may still be an empty array when
    // filtering removed them all.
    return appInfoNum > 0 ? &appInfos : nullptr;
}

void Canvas_Start_Honor_overseas::ShowMoreGameView1() {
    ShowMoreGameView(moreGameViewSlot.Get());
}

void Canvas_Start_Honor_overseas::ShowMoreGameView2() {
    ShowMoreGameView(moreGameViewSlot2.Get());
}

void Canvas_Start_Honor_overseas::ShowMoreGameView(sea::Node* slot) {
    // With this flag set the ad manager's own MoreGame takes over, without a look at the list.
    if (MyADManager* m = MyADManager::Instance.Get(); m && m->IsPingBiMoreGame) {
        m->MoreGame();
        return;
    }
    if (appInfos.empty()) return;
    if (sea::Node* screen = CreateScreen(slot)) sea::SendMessage(*screen, "Show");
}

// ---- opening apps ----

void Canvas_Start_Honor_overseas::ClickNewGameIcon(const std::string& url) {
    StaticMoreClick();
    MyADManager::ShowNewGame(url);
}

void Canvas_Start_Honor_overseas::DownloadGame(const std::string& url) {
    Canvas_Start_Honor_overseas* c = Instance();
    if (c && c->ios_id == "2") {
        // Reported here for the download branch alone, since ClickNewGameIcon sends its own
        // report; either path therefore reports a click once.
        StaticMoreClick();
        MyADManager::DownloadNewGame(url);
    } else {
        ClickNewGameIcon(url);
    }
}

// ---- reports ----

void Canvas_Start_Honor_overseas::Report(IntlEndpoint endpoint) {
    // The identity is gathered at the moment of sending, so a report carries the country and
    // package known then.
    HttpPostAndGet::Report(PromoRequests::InternationalUrl(endpoint), PromoRequests::Fields(endpoint, Identity()));
}

void Canvas_Start_Honor_overseas::Start_Advert() { Report(IntlEndpoint::Advert); }
void Canvas_Start_Honor_overseas::Start_AdvertSuccess() { Report(IntlEndpoint::AdvertSuccess); }
void Canvas_Start_Honor_overseas::Start_ADClick() { Report(IntlEndpoint::Click); }
void Canvas_Start_Honor_overseas::Start_MoreClick() { Report(IntlEndpoint::MoreClick); }
void Canvas_Start_Honor_overseas::Start_CommentClick() { Report(IntlEndpoint::CommentClick); }
void Canvas_Start_Honor_overseas::Start_Protocol() { Report(IntlEndpoint::Protocol); }

// The static forms serve callers that hold no controller; when none can be found, nothing is sent.
void Canvas_Start_Honor_overseas::StaticAdvert() {
    if (auto* c = Instance()) c->Start_Advert();
}
void Canvas_Start_Honor_overseas::StaticAdvertSuccess() {
    if (auto* c = Instance()) c->Start_AdvertSuccess();
}
void Canvas_Start_Honor_overseas::StaticADClick() {
    if (auto* c = Instance()) c->Start_ADClick();
}
void Canvas_Start_Honor_overseas::StaticMoreClick() {
    if (auto* c = Instance()) c->Start_MoreClick();
}
void Canvas_Start_Honor_overseas::StaticCommentClick() {
    if (auto* c = Instance()) c->Start_CommentClick();
}
void Canvas_Start_Honor_overseas::StaticProtocol() {
    if (auto* c = Instance()) c->Start_Protocol();
}

}  // namespace seaside

/*
 * Loads the two domestic app lists one after the other and serves picks from them. SetPara stores
 * this app's package and SetAppList the installed ones; both should be in place before an answer
 * is read, because the filter and the own-entry scan compare against them. SetAppList starts the
 * chain: TopViewInit requests, OnTopList stores and calls SubViewInit, and OnSubList stores and
 * calls DataGetFinish, which announces the lists. A rejected answer ends the chain and leaves the
 * stored lists as they were. Both fetches share request_, so one at a time is tracked.
 */
#include "promotion/Canvas_Start_Honor.h"

#include <algorithm>

#include "ads/MyADManager.h"
#include "core/LimitExec.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Node.h"
#include "platform/reflect/TypeRegistry.h"
#include "promotion/HttpPostAndGet.h"
#include "promotion/PromoAppsChanged.h"
#include "promotion/PromoRequests.h"
#include "promotion/PromoText.h"

namespace seaside {

namespace {

using sea::Log;

// Falls back to Google when there is no ad manager, so a list path can still be built.
ADType Channel() {
    MyADManager* m = MyADManager::Instance.Get();
    return m ? m->aDType : ADType::Google;
}

}  // namespace

void Canvas_Start_Honor::Register(sea::TypeRegistry& r) {
    r.Add<Canvas_Start_Honor, PromoControllerBase>("Canvas_Start_Honor")
        .Field("ios_id", &Canvas_Start_Honor::ios_id)
        .Field("appBag", &Canvas_Start_Honor::appBag)
        .Field("appNameList", &Canvas_Start_Honor::appNameList)
        .Method("SetPara", &Canvas_Start_Honor::SetPara)
        .Method("SetAppList", &Canvas_Start_Honor::SetAppList)
        .Method("TopViewInit", &Canvas_Start_Honor::TopViewInit)
        .Method("SubViewInit", &Canvas_Start_Honor::SubViewInit)
        .Method("DataGetFinish", &Canvas_Start_Honor::DataGetFinish)
        .Method("ShowMoreGameView1", &Canvas_Start_Honor::ShowMoreGameView1)
        .Method("ShowMoreGameView2", &Canvas_Start_Honor::ShowMoreGameView2);
}

// The stored reference has the base type, hence the cast. A controller being destroyed is passed
// over and the engine searched instead; null comes back when the search finds nothing, as no
// controller is created here.
Canvas_Start_Honor* Canvas_Start_Honor::Instance() {
    if (auto* c = dynamic_cast<Canvas_Start_Honor*>(_instance.Get()); c && !c->IsDestroying()) return c;
    sea::Engine* e = sea::Engine::TryGet();
    Canvas_Start_Honor* found = e ? e->FindComponent<Canvas_Start_Honor>() : nullptr;
    if (found) _instance = found;
    return found;
}

std::string Canvas_Start_Honor::StaticGetAppBag() {
    Canvas_Start_Honor* c = Instance();
    return c ? c->appBag : std::string();
}

void Canvas_Start_Honor::OnCreated() {
    Claim(_instance);
}

void Canvas_Start_Honor::OnDestroyed() {
    if (_instance.Get() == this) _instance.Reset();
    if (request_) HttpPostAndGet::Cancel(request_);
}

bool Canvas_Start_Honor::IsPlainVivo() const {
    MyADManager* m = MyADManager::Instance.Get();
    return m && m->aDType == ADType::Vivo && !m->isVivoJuHe;
}

void Canvas_Start_Honor::SetPara(const std::string& value) {
    Log::Info("ADS Canvas_Start_Honor SetHuaWeiPara:" + value);
    appBag = value;
    Log::Info("ADS Canvas_Start_Honor SetHuaWeiPara end");
}

void Canvas_Start_Honor::SetAppList(const std::string& appList) {
    appNameList = PromoText::SplitNonEmpty(appList, ',');
    // The names are stored before this check, so later filtering uses the new ones even when the
    // fetch is skipped.
    if (IsPlainVivo() && !LimitExec::IsUsable("TopViewInit", -1, *this)) return;
    TopViewInit();
}

// An entry for this app with is_recommend "1" gives ios_id "2", the value DownloadGame tests; any
// other value is copied as it stands. With several matches the last wins, so one in the second
// list overrides one in the top list. Without a match ios_id keeps its value.
void Canvas_Start_Honor::ScanOwnEntry(const std::vector<DomesticAppData>& apps) {
    for (const DomesticAppData& app : apps)
        if (app.Package() == appBag) ios_id = app.is_recommend == "1" ? "2" : app.is_recommend;
}

std::vector<DomesticAppData> Canvas_Start_Honor::GetJsonDataList(const std::vector<DomesticAppData>& appInfos) {
    Canvas_Start_Honor* c = Instance();
    return DomesticAppList::WithoutInstalled(appInfos, c ? c->appNameList : std::vector<std::string>{});
}

void Canvas_Start_Honor::RequestList(int type, void (Canvas_Start_Honor::*onAnswer)(const std::string&)) {
    sea::Ref<Canvas_Start_Honor> self(this);
    // Both lists use this one slot, so a new fetch replaces one still waiting.
    if (request_) HttpPostAndGet::Cancel(request_);
    request_ = HttpPostAndGet::HttpGet(
        PromoRequests::DomesticUrl(PromoRequests::DomesticAppListPath(type, Channel())), "", GetHandle(),
        [self, onAnswer](const std::string& text) {
            Canvas_Start_Honor* c = self.Get();
            if (!c) return;
            c->request_ = 0;
            // The answer is read on the next frame.
            c->RunNextFrame([self, onAnswer, text] {
                // The controller is checked again because it may be destroyed during the frame in
                // between.
                if (Canvas_Start_Honor* me = self.Get(); me && !me->IsDestroying()) (me->*onAnswer)(text);
            });
        });
}

bool Canvas_Start_Honor::ReadList(const std::string& text, bool top, std::vector<DomesticAppData>& apps) {
    if (top) Log::Info("获取数据 2");
    nlohmann::json doc;
    std::string why;
    const bool accepted = PromoRequests::Accept(text, true, doc, why);
    if (top) Log::Info("获取数据 3");
    if (!accepted) {
        Log::Info(top ? "获取moreGameList数据 失败" : "获取数据失败");
        Log::Warning(std::string("ADS domestic ") + (top ? "top" : "second") + " list: " + why);
        return false;
    }
    if (!DomesticAppList::Parse(doc, apps, why)) {
        Log::Error("获取数据Error " + why);
        return false;
    }
    return true;
}

void Canvas_Start_Honor::TopViewInit() {
    Log::Info("获取数据 0");
    RequestList(2, &Canvas_Start_Honor::OnTopList);
    Log::Info("获取数据 1");
}

void Canvas_Start_Honor::OnTopList(const std::string& text) {
    std::vector<DomesticAppData> apps;
    if (!ReadList(text, true, apps)) return;
    Log::Info("获取moreGameList数据 成功");
    topAppDataList = DomesticAppList::WithoutInstalled(apps, appNameList);
    // The unfiltered answer is scanned, since this app's own package may be among the installed
    // ones that the filter removes.
    ScanOwnEntry(apps);
    SubViewInit();
}

void Canvas_Start_Honor::SubViewInit() {
    RequestList(5, &Canvas_Start_Honor::OnSubList);
}

void Canvas_Start_Honor::OnSubList(const std::string& text) {
    std::vector<DomesticAppData> apps;
    if (!ReadList(text, false, apps)) return;
    subAppDataList = DomesticAppList::WithoutInstalled(apps, appNameList);
    ScanOwnEntry(apps);
    DataGetFinish();
}

void Canvas_Start_Honor::DataGetFinish() {
    // The false marks the domestic lists; the overseas controller publishes true.
    sea::Engine::Get().Events().Publish(PromoAppsChanged{false});
    if (IsPlainVivo()) return;
    // The domestic more-games button shows new picks (it listens for "ShowItem").
    for (sea::Component* c : sea::Engine::Get().FindComponents<sea::Component>())
        if (c->Type() && c->Type()->IsA("MoreGameBtnAnim_guoNei")) sea::CallMethod(*c, "ShowItem");
}

const DomesticAppData* Canvas_Start_Honor::GetRandomAppData() {
    sea::Random& rng = sea::Engine::Get().Rng();
    // A draw of 37 picks the second list and 40 the top one; if the picked list is empty, the
    // other is not tried. The returned pointer goes straight into the list and stops being valid
    // when a new answer replaces it.
    const std::vector<DomesticAppData>& list = rng.Range(0, 100) % 2 == 1 ? subAppDataList : topAppDataList;
    if (list.empty()) return nullptr;
    return &list[size_t(rng.Range(0, int(list.size())))];
}

std::vector<DomesticAppData> Canvas_Start_Honor::GetRandomAppData(int dataCount) {
    std::vector<DomesticAppData> picked;
    if (dataCount != 3) return picked;
    sea::Random& rng = sea::Engine::Get().Rng();
    if (!topAppDataList.empty()) picked.push_back(topAppDataList[size_t(rng.Range(0, int(topAppDataList.size())))]);
    // Drawing from a list of indices and erasing the one drawn keeps the two picks distinct: from
    // {0, 1, 2}, drawing position 1 leaves {0, 2}, so position 1 next means entry 2.
    std::vector<size_t> order(subAppDataList.size());
    for (size_t i = 0; i < order.size(); ++i) order[i] = i;
    for (int k = 0; k < 2 && !order.empty(); ++k) {
        size_t at = size_t(rng.Range(0, int(order.size())));
        picked.push_back(subAppDataList[order[at]]);
        order.erase(order.begin() + long(at));
    }
    return picked;
}

nlohmann::json Canvas_Start_Honor::GetRandomJsonData(const nlohmann::json& jsonDataAll, int dataCount) {
    nlohmann::json picked = nlohmann::json::array();
    if (!jsonDataAll.is_array()) return picked;
    std::vector<size_t> order(jsonDataAll.size());
    for (size_t i = 0; i < order.size(); ++i) order[i] = i;
    sea::Random& rng = sea::Engine::Get().Rng();
    // A count of zero or less gives an empty array, and the loop stops early when the indices run
    // out.
    for (int k = 0; k < dataCount && !order.empty(); ++k) {
        size_t at = size_t(rng.Range(0, int(order.size())));
        picked.push_back(jsonDataAll[order[at]]);
        order.erase(order.begin() + long(at));
    }
    return picked;
}

void Canvas_Start_Honor::ShowMoreGameView1() {
    ShowMoreGameView(moreGameViewSlot.Get());
}

void Canvas_Start_Honor::ShowMoreGameView2() {
    ShowMoreGameView(moreGameViewSlot2.Get());
}

void Canvas_Start_Honor::ShowMoreGameView(sea::Node* slot) {
    // An empty top list stops here, before a screen is made or the banner hidden.
    if (topAppDataList.empty()) return;
    if (sea::Node* screen = CreateScreen(slot)) sea::SendMessage(*screen, "Show");
    MyADManager::StaticHideBanner();
}

void Canvas_Start_Honor::ClickNewGameIcon(const std::string& url) {
    MyADManager::ShowNewGame(url);
}

// Without a controller, or while ios_id is anything but "2", the app's page is opened instead.
void Canvas_Start_Honor::DownloadGame(const std::string& url) {
    Canvas_Start_Honor* c = Instance();
    if (c && c->ios_id == "2")
        MyADManager::DownloadNewGame(url);
    else
        ClickNewGameIcon(url);
}

}  // namespace seaside

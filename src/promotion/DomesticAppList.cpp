/*
 * Reads a server answer into app entries, then filters those entries against the installed
 * packages. Parse is all or nothing, and WithoutInstalled compares the text that Package cuts from
 * each link, so the two steps share no state beyond the entries passed between them.
 */
#include "promotion/DomesticAppList.h"

#include <algorithm>

#include "platform/core/Log.h"
#include "promotion/PromoRequests.h"

namespace seaside {

// For "x?id=com.a.b" this gives "com.a.b". A link that ends in its first "=" gives empty text.
std::string DomesticAppData::Package() const {
    size_t eq = app_link.find('=');
    return eq == std::string::npos ? app_link : app_link.substr(eq + 1);
}

bool DomesticAppList::Parse(const nlohmann::json& answer, std::vector<DomesticAppData>& out, std::string& why) {
    // find returns end() when the answer is not a JSON object, so an array or a number ends here
    // as well.
    auto data = answer.find("data");
    if (data == answer.end() || !data->is_object()) {
        why = "no \"data\" object";
        return false;
    }
    auto apps = data->find("apps");
    if (apps == data->end() || !apps->is_array()) {
        why = "no \"data\".\"apps\" array";
        return false;
    }
    // Entries gather in a local list that replaces `out` after the last one has passed, so a
    // failure midway leaves the caller's list whole.
    std::vector<DomesticAppData> read;
    read.reserve(apps->size());
    for (size_t i = 0; i < apps->size(); ++i) {
        const nlohmann::json& entry = (*apps)[i];
        DomesticAppData app;
        struct {
            const char* key;
            std::string* into;
        } members[] = {{"app_name", &app.app_name},
                       {"app_image", &app.app_image},
                       {"app_link", &app.app_link},
                       {"is_recommend", &app.is_recommend}};
        // One bad member rejects the whole answer, and `why` names the entry by its zero-based
        // index.
        for (auto& m : members) {
            auto text = PromoRequests::MemberText(entry, m.key);
            if (!text) {
                why = "app " + std::to_string(i) + " has no text member \"" + m.key + "\"";
                return false;
            }
            *m.into = std::move(*text);
        }
        read.push_back(std::move(app));
    }
    out = std::move(read);
    return true;
}

// An empty installed list is logged but not treated as a failure: nothing matches, so every app is
// kept.
std::vector<DomesticAppData> DomesticAppList::WithoutInstalled(const std::vector<DomesticAppData>& apps,
                                                               const std::vector<std::string>& installed) {
    if (installed.empty()) sea::Log::Info("GetJsonDataList 没有获取到本地安装的appNameList");
    std::vector<DomesticAppData> kept;
    for (const DomesticAppData& app : apps) {
        const std::string package = app.Package();
        if (std::find(installed.begin(), installed.end(), package) != installed.end()) {
            sea::Log::Info("GetJsonDataList 排除已经安装的app：" + package);
            continue;
        }
        kept.push_back(app);
    }
    return kept;
}

}  // namespace seaside

/*
 * Builds the addresses and forms for both promotion servers and reads their answers. An answer
 * passes through parsing, then the status rule of its server, and then a lookup of one member
 * under "data"; each stage that refuses leaves its reason in `why`. Members are read through one
 * text conversion, so a number and its string form count as equal. The only outside state is the
 * current server configuration, read anew for each address.
 */
#include "promotion/PromoRequests.h"

#include <cmath>

#include "platform/reflect/JsonReader.h"
#include "promotion/PromotionServers.h"

namespace seaside {

std::string PromoRequests::DomesticAppListPath(int type, ADType channel) {
    // Type 1 on Oppo gives "/port/api/appList?type=1&source_id=3"; channels other than Oppo and
    // Vivo send the type alone.
    std::string path = "/port/api/appList?type=" + std::to_string(type);
    if (channel == ADType::Oppo) path += "&source_id=3";
    if (channel == ADType::Vivo) path += "&source_id=4";
    return path;
}

const char* PromoRequests::Path(IntlEndpoint endpoint) {
    switch (endpoint) {
        case IntlEndpoint::AppList: return "/v1/api/appList";
        case IntlEndpoint::AdvertFetch: return "/v1/api/advert";
        case IntlEndpoint::Advert: return "/v1/api/Advert";
        case IntlEndpoint::AdvertSuccess: return "/v1/api/AdvertSuccess";
        case IntlEndpoint::Click: return "/v1/api/Click";
        case IntlEndpoint::MoreClick: return "/v1/api/MoreClick";
        case IntlEndpoint::CommentClick: return "/v1/api/CommentClick";
        case IntlEndpoint::Protocol: return "/v1/api/Protocol";
        case IntlEndpoint::CheckCode: return "/v1/api/checkCode";
        case IntlEndpoint::ProtocolPelloro: return "/v1/api/protocolPelloro";
        case IntlEndpoint::ProtocolTovaly: return "/v1/api/protocolTovaly";
    }
    // Reached only by a value outside the enumerators.
    return "";
}

sea::FormFields PromoRequests::Fields(IntlEndpoint endpoint, const PromoIdentity& who,
                                      const std::string& appListId) {
    switch (endpoint) {
        case IntlEndpoint::AppList:
            return {{"country", who.country}, {"id", appListId}, {"limit", "1000"}};
        case IntlEndpoint::AdvertFetch:
        case IntlEndpoint::Advert:
            return {{"country", who.country}, {"app_code", who.appCode}, {"mac_ip", who.macIp}};
        // This form and Click send `advertId`, so the caller must have set it in `who` beforehand;
        // it is sent as it stands, even when empty.
        case IntlEndpoint::AdvertSuccess:
            return {{"country", who.country}, {"app_code", who.appCode}, {"mac_ip", who.macIp},
                    {"advert_id", who.advertId}};
        case IntlEndpoint::Click:
            return {{"country", who.country}, {"app_code", who.appCode}, {"advert_id", who.advertId}};
        case IntlEndpoint::MoreClick:
        case IntlEndpoint::CommentClick:
            return {{"country", who.country}, {"app_code", who.appCode}};
        case IntlEndpoint::Protocol:
        case IntlEndpoint::ProtocolPelloro:
        case IntlEndpoint::ProtocolTovaly:
            return {{"country", who.country}};
        case IntlEndpoint::CheckCode:
            return {{"app_code", who.appCode}, {"app_bag", who.appBag}};
    }
    return {};
}

std::string PromoRequests::DomesticUrl(const std::string& pathAndQuery) {
    const std::string& base = PromotionServers::Current().domesticBase;
    // Without a base the result is empty rather than a bare path, and HttpGet keeps an empty
    // address empty.
    return base.empty() ? std::string() : base + pathAndQuery;
}

std::string PromoRequests::InternationalUrl(IntlEndpoint endpoint) {
    const std::string& base = PromotionServers::Current().internationalBase;
    return base.empty() ? std::string() : base + Path(endpoint);
}

bool PromoRequests::ParseAnswer(const std::string& text, nlohmann::json& out, std::string& why) {
    // Cleared first, and filled only at the end from a local document, so a refusal never leaves
    // an earlier answer or a half-parsed one in `out`.
    out = nullptr;
    if (text.empty()) {
        why = "empty answer";
        return false;
    }
    sea::JsonError error;
    nlohmann::json doc;
    if (!sea::JsonReader::Parse(text, sea::JsonLimits::ServerAnswer(), doc, error)) {
        why = error.ToString();
        return false;
    }
    // Arrays and bare values are valid JSON but are refused here, so that callers can look members
    // up by key.
    if (!doc.is_object()) {
        why = "the answer is not a JSON object";
        return false;
    }
    out = std::move(doc);
    return true;
}

std::optional<std::string> PromoRequests::TextOf(const nlohmann::json& value) {
    if (value.is_string()) return value.get<std::string>();
    if (value.is_number_integer()) return value.dump();
    if (value.is_number_float()) {
        const double d = value.get<double>();
        // 200.0 reads "200", while 200.5 and 1e20 give nullopt. The bound lies below 2^53, up to
        // which a double holds every whole number exactly, and it keeps the cast to long long in
        // range. Integers stored as such skip this test.
        if (std::isfinite(d) && d == std::floor(d) && std::fabs(d) < 9.0e15)
            return std::to_string(static_cast<long long>(d));
    }
    return std::nullopt;
}

std::optional<std::string> PromoRequests::MemberText(const nlohmann::json& object, const char* key) {
    // Needed for nested values: ParseAnswer checks only the outermost one, so "data" may be of any
    // type.
    if (!object.is_object()) return std::nullopt;
    auto it = object.find(key);
    if (it == object.end()) return std::nullopt;
    return TextOf(*it);
}

bool PromoRequests::AcceptedDomestic(const nlohmann::json& doc) {
    // A missing or unreadable status is nullopt, which never equals a filled optional, so it
    // counts as refused.
    return MemberText(doc, "status") == std::optional<std::string>("success");
}

bool PromoRequests::AcceptedInternational(const nlohmann::json& doc) {
    return MemberText(doc, "status") == std::optional<std::string>("200");
}

bool PromoRequests::Accept(const std::string& text, bool domestic, nlohmann::json& doc, std::string& why) {
    if (!ParseAnswer(text, doc, why)) return false;
    // `doc` stays filled when the status is refused: {"status":500} returns false with `why` set
    // to status "500", and the caller can still read the object.
    if (domestic ? AcceptedDomestic(doc) : AcceptedInternational(doc)) return true;
    auto status = MemberText(doc, "status");
    why = status ? "status \"" + *status + "\"" : "no status";
    return false;
}

std::optional<std::string> PromoRequests::AcceptedDataText(const std::string& text, bool domestic, const char* key,
                                                           std::string& why) {
    nlohmann::json doc;
    if (!Accept(text, domestic, doc, why)) return std::nullopt;
    auto data = doc.find("data");
    std::optional<std::string> found;
    if (data != doc.end()) found = MemberText(*data, key);
    // Covers a missing "data", a "data" that is not an object, and a missing or non-text member.
    // An empty string does count as found and is returned as empty text.
    if (!found) why = std::string("no \"data\".\"") + key + "\" text";
    return found;
}

}  // namespace seaside

#pragma once
// The one place that fixes what the app sends to the promotion servers and how it reads their
// answers: the domestic server's GET paths (with the channel's variant), the international
// server's POST routes and their form fields in order, and the acceptance rule of each server.
// Answers are hostile input: they are parsed within the limits of a server answer and read
// member by member, never trusted to have a shape.
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "platform/services/HttpRequest.h"
#include "ads/ADType.h"

namespace seaside {

/// What the international server's forms say about this app and device.
struct PromoIdentity {
    std::string country = "zh-CN";  ///< the overseas controller's country code
    std::string appCode;            ///< this app's code at the international server
    std::string appBag;             ///< this app's package
    std::string macIp;              ///< the device key
    std::string advertId;           ///< the advertising id, or the last own-brand ad's id
};

/// The international server's routes. AdvertFetch ("/v1/api/advert") and Advert ("/v1/api/Advert")
/// differ only in case.
enum class IntlEndpoint {
    AppList,
    AdvertFetch,
    Advert,
    AdvertSuccess,
    Click,
    MoreClick,
    CommentClick,
    Protocol,
    CheckCode,
    ProtocolPelloro,
    ProtocolTovaly,
};

class PromoRequests {
  public:
    /// "/port/api/appList?type=N", with "&source_id=3" on Oppo and "&source_id=4" on Vivo builds.
    static std::string DomesticAppListPath(int type, ADType channel);
    /// The domestic privacy text.
    static constexpr const char* kDomesticPrivacyPath = "/port/api/protocal?p_type=1";
    /// The route of an international endpoint, exactly as sent.
    static const char* Path(IntlEndpoint endpoint);
    /// The form of an endpoint, its fields in the order sent. `appListId` is the "id" of the app
    /// list (see AppListId) and is used by AppList only.
    static sea::FormFields Fields(IntlEndpoint endpoint, const PromoIdentity& who, const std::string& appListId = "");

    /// The domestic server's base followed by `pathAndQuery`; empty text when no server is
    /// configured (the request then fails at once).
    static std::string DomesticUrl(const std::string& pathAndQuery);
    /// The international server's address of an endpoint; empty when none is configured.
    static std::string InternationalUrl(IntlEndpoint endpoint);

    /// Parses an answer within the limits of a server answer; false with `why` on any refusal
    /// (empty text, invalid JSON, too large or too deep, not an object).
    static bool ParseAnswer(const std::string& text, nlohmann::json& out, std::string& why);
    /// A member value read as text: a string as it is, a whole number in decimal (200 reads
    /// "200"); nullopt for anything else (missing, null, bool, fraction, object, array).
    static std::optional<std::string> TextOf(const nlohmann::json& value);
    /// The member `key` of an object read as text; nullopt when it is missing or not text.
    static std::optional<std::string> MemberText(const nlohmann::json& object, const char* key);
    /// True for a domestic answer: an object whose "status" reads "success".
    static bool AcceptedDomestic(const nlohmann::json& doc);
    /// True for an international answer: an object whose "status" reads "200".
    static bool AcceptedInternational(const nlohmann::json& doc);
    /// Parses `text` and tells whether it is an accepted answer of that server.
    static bool Accept(const std::string& text, bool domestic, nlohmann::json& doc, std::string& why);
    /// The text of "data"."`key`" of an accepted answer; nullopt with `why` otherwise.
    static std::optional<std::string> AcceptedDataText(const std::string& text, bool domestic, const char* key,
                                                       std::string& why);
};

}  // namespace seaside

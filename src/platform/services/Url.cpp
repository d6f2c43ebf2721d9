#include "platform/services/Url.h"

#include <curl/curl.h>

#include <algorithm>
#include <memory>

namespace sea {

namespace {
struct UrlDeleter {
    void operator()(CURLU* u) const { curl_url_cleanup(u); }
};
}  // namespace

std::optional<std::string> Url::Scheme(std::string_view url) {
    // curl's parser stops at a NUL and tolerates some bytes we never want to hand on.
    for (unsigned char c : url)
        if (c < 0x20 || c == 0x7f || c == ' ') return std::nullopt;
    std::unique_ptr<CURLU, UrlDeleter> handle(curl_url());
    if (!handle) return std::nullopt;
    std::string text(url);
    // Store addresses ("market://details?id=...") are not curl protocols but must still parse.
    if (curl_url_set(handle.get(), CURLUPART_URL, text.c_str(), CURLU_NON_SUPPORT_SCHEME) != CURLUE_OK)
        return std::nullopt;
    char* scheme = nullptr;
    if (curl_url_get(handle.get(), CURLUPART_SCHEME, &scheme, 0) != CURLUE_OK || !scheme) return std::nullopt;
    std::string result(scheme);
    curl_free(scheme);
    std::transform(result.begin(), result.end(), result.begin(),
                   [](unsigned char c) { return char(c >= 'A' && c <= 'Z' ? c + 32 : c); });
    return result;
}

bool Url::HasScheme(std::string_view url, std::initializer_list<std::string_view> allowed) {
    auto scheme = Scheme(url);
    if (!scheme) return false;
    return std::find(allowed.begin(), allowed.end(), *scheme) != allowed.end();
}

}  // namespace sea

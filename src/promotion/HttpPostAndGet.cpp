/*
 * Puts a UTF-8 cleaning layer between the platform HTTP client and the callers. A GET is reduced
 * to its body, or to empty text on failure, while a POST hands on a copy of the whole result with
 * a cleaned body. Cleaning decodes the bytes to code points and encodes them again. The class
 * keeps no state: a running request is known by the id that the client returned, and that id is
 * what cancels it.
 */
#include "promotion/HttpPostAndGet.h"

#include <utility>

#include "platform/core/Log.h"
#include "platform/render/Utf8.h"
#include "platform/services/HttpClient.h"

namespace seaside {

namespace {

// Expects a code point up to 0x10FFFF and does not check it. U+FFFD, for example, takes the
// three-byte branch and becomes EF BF BD.
void AppendUtf8(std::string& out, char32_t c) {
    if (c < 0x80) {
        out += char(c);
    } else if (c < 0x800) {
        out += char(0xC0 | (c >> 6));
        out += char(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += char(0xE0 | (c >> 12));
        out += char(0x80 | ((c >> 6) & 0x3F));
        out += char(0x80 | (c & 0x3F));
    } else {
        out += char(0xF0 | (c >> 18));
        out += char(0x80 | ((c >> 12) & 0x3F));
        out += char(0x80 | ((c >> 6) & 0x3F));
        out += char(0x80 | (c & 0x3F));
    }
}

bool IsAscii(std::string_view bytes) {
    // The unsigned type matters: as signed char, bytes from 0x80 up would be negative and pass for
    // ASCII.
    for (unsigned char c : bytes)
        if (c >= 0x80) return false;
    return true;
}

}  // namespace

std::string HttpPostAndGet::CleanUtf8(std::string_view bytes) {
    if (IsAscii(bytes)) return std::string(bytes);
    std::string out;
    out.reserve(bytes.size());
    for (char32_t c : sea::DecodeUtf8(bytes)) AppendUtf8(out, c);
    return out;
}

sea::HttpRequestId HttpPostAndGet::HttpGet(const std::string& url, const std::string& data, sea::Handle owner,
                                           TextCallback callBack) {
    // An empty address stays empty instead of turning into "?" + data. A non-empty `data` needs a
    // `url` without a query, since "?" is always added.
    std::string address = data.empty() || url.empty() ? url : url + "?" + data;
    return sea::HttpClient::Instance().Get(
        std::move(address), owner,
        [callBack = std::move(callBack)](const sea::HttpResult& r) {
            if (!r.Ok()) {
                sea::Log::Warning("ADS HttpGet " + r.url + ": " +
                                  (r.error.empty() ? "status " + std::to_string(r.status) : r.error));
            }
            if (callBack) callBack(r.Ok() ? CleanUtf8(r.body) : std::string());
        },
        {"Content-Type: text/html;charset=UTF-8"});
}

sea::HttpRequestId HttpPostAndGet::HttpPost(const std::string& url, const sea::FormFields& fields,
                                            sea::Handle owner, sea::HttpCallback callBack) {
    return sea::HttpClient::Instance().PostForm(url, fields, owner,
                                                [callBack = std::move(callBack)](const sea::HttpResult& r) {
                                                    // The result arrives const, so the body is replaced
                                                    // in a copy; error and status stay as they were.
                                                    sea::HttpResult clean = r;
                                                    clean.body = CleanUtf8(r.body);
                                                    if (callBack) callBack(clean);
                                                });
}

sea::HttpRequestId HttpPostAndGet::Report(const std::string& url, const sea::FormFields& fields) {
    return HttpPost(url, fields, {}, [](const sea::HttpResult& r) {
        sea::Log::Info(r.error);
        sea::Log::Info(std::to_string(r.status));
        sea::Log::Info(r.body);
    });
}

bool HttpPostAndGet::Cancel(sea::HttpRequestId id) {
    return sea::HttpClient::Instance().Cancel(id);
}

}  // namespace seaside

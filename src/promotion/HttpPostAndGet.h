#pragma once
// The promotion servers' two kinds of request on the platform HTTP client: the domestic server's
// plain GET and the international server's form POST. Both are non-blocking: the answer arrives
// through a callback on a later frame, on the main thread, and only while `owner` lives (an unset
// owner: always). Bodies are handed on as UTF-8, each malformed sequence replaced by U+FFFD.
#include <functional>
#include <string>
#include <string_view>

#include "platform/core/Object.h"
#include "platform/services/HttpRequest.h"

namespace seaside {

class HttpPostAndGet {
  public:
    /// Receives the body of a successful GET, or empty text on any failure.
    using TextCallback = std::function<void(const std::string& text)>;

    /// GET of `url`, or of url + "?" + data when `data` is not empty (`data` must already be
    /// URL-encoded), with the request content type "text/html;charset=UTF-8". The callback gets
    /// the body, or empty text on no connection, an error status, a timeout or an oversized body.
    static sea::HttpRequestId HttpGet(const std::string& url, const std::string& data, sea::Handle owner,
                                      TextCallback callBack);
    /// POST of an URL-encoded form, fields in their order. The callback gets the whole result
    /// (error text, response code, body), failures included.
    static sea::HttpRequestId HttpPost(const std::string& url, const sea::FormFields& fields, sea::Handle owner,
                                       sea::HttpCallback callBack);
    /// A report whose answer is not used: POSTs the form and logs the error text, the response
    /// code and the body, each as one line.
    static sea::HttpRequestId Report(const std::string& url, const sea::FormFields& fields);
    /// Stops a request; its callback never runs. False when it already ended.
    static bool Cancel(sea::HttpRequestId id);

    /// The text with every malformed UTF-8 sequence replaced by U+FFFD.
    static std::string CleanUtf8(std::string_view bytes);
};

}  // namespace seaside

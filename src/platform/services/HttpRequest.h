#pragma once
// The data of HTTP requests and their results (see HttpClient).
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace sea {

/// Limits of one transfer.
struct HttpOptions {
    long connectTimeoutMs = 10'000;  ///< to have a connection
    long totalTimeoutMs = 30'000;    ///< for the whole transfer, redirects included
    size_t maxBytes = 8u << 20;      ///< body size past which the transfer is aborted
    long maxRedirects = 5;           ///< redirects followed (http and https only)
    /// A PEM file of certificates to trust instead of the system's (a test's own certificate);
    /// empty: the system's. Verification itself is never turned off.
    std::string caFile;

    /// Limits for text requests (JSON answers).
    static HttpOptions ForText() { return {}; }
    /// Limits for picture downloads: more time and room.
    static HttpOptions ForDownload() { return {10'000, 60'000, 16u << 20, 5, {}}; }
};

/// The methods the game needs: plain fetches and form posts.
enum class HttpMethod { Get, Post };

/// One request. Headers are full lines ("Name: value") and may not contain line breaks or NUL.
struct HttpRequest {
    HttpMethod method = HttpMethod::Get;
    std::string url;
    std::vector<std::string> headers;
    std::string body;  ///< sent with Post
    HttpOptions options;
};

/// What a finished request gives its callback.
struct HttpResult {
    std::string url;    ///< the address asked for
    long status = 0;    ///< HTTP status of the last response; 0 when the transfer failed
    std::string body;   ///< the body bytes; empty when the transfer failed
    std::string error;  ///< why the transfer failed; empty when a response arrived (any status)

    /// True for a complete response with a 2xx status.
    bool Ok() const { return error.empty() && status >= 200 && status < 300; }
};

/// Form fields in the order they are sent.
using FormFields = std::vector<std::pair<std::string, std::string>>;
/// Runs on the main thread, from HttpClient::Poll.
using HttpCallback = std::function<void(const HttpResult&)>;
/// Names a request for Cancel; 0 is never used.
using HttpRequestId = uint64_t;

}  // namespace sea

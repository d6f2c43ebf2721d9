#pragma once
// Non-blocking HTTP on one thread. Requests run inside Poll, which the engine calls once per
// frame on the main thread; callbacks run from Poll too, never from anywhere else.
// Only http and https are fetched, for requests and redirects alike; TLS is verified; every
// transfer has a connect timeout, a total timeout, a redirect limit and a size cap.
// A request may have an owner: once the owner is destroyed the request is dropped and its
// callback never runs.
#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Object.h"
#include "platform/services/HttpRequest.h"

namespace sea {

class HttpClient {
  public:
    /// Observes every request that finished (not cancelled), before its callback.
    using FinishedHook = std::function<void(const std::string& url, long status)>;

    HttpClient();
    /// Cancels whatever is still running; no callback runs.
    ~HttpClient();
    HttpClient(const HttpClient&) = delete;
    HttpClient& operator=(const HttpClient&) = delete;

    /// The process-wide client, polled by the engine.
    static HttpClient& Instance();

    /// Limits used by Get and PostForm (settable).
    HttpOptions& TextOptions() { return textOptions_; }
    /// Limits used by Download (settable).
    HttpOptions& DownloadOptions() { return downloadOptions_; }

    /// Starts a request. `owner` may be an unset handle (no owner: the callback always runs);
    /// otherwise the callback runs only while ObjectTable::Resolve(owner) is alive and not being
    /// destroyed. A request that cannot start fails through its callback on the next Poll.
    HttpRequestId Send(HttpRequest request, Handle owner, HttpCallback callback);
    /// GET with optional extra header lines.
    HttpRequestId Get(std::string url, Handle owner, HttpCallback callback,
                      std::vector<std::string> headers = {});
    /// POST of URL-encoded form fields, in their order.
    HttpRequestId PostForm(std::string url, const FormFields& fields, Handle owner, HttpCallback callback);
    /// GET of binary content (a picture) with the download limits.
    HttpRequestId Download(std::string url, Handle owner, HttpCallback callback);

    /// Stops a request; its callback will not run. False when it already finished or never was.
    bool Cancel(HttpRequestId id);
    /// Stops every request; no callback runs.
    void CancelAll();

    /// Moves the transfers on and delivers what finished. Drops requests whose owner is gone.
    /// Called once per frame on the main thread; a call from inside a callback is refused.
    void Poll();
    /// Requests started and not yet delivered, cancelled or dropped.
    size_t PendingCount() const;
    /// True while that request is started and not yet delivered, cancelled or dropped.
    bool IsPending(HttpRequestId id) const;

    /// application/x-www-form-urlencoded: letters, digits and "*-._" kept, space as "+",
    /// every other byte as %XX (upper-case hex).
    static std::string FormEncode(const FormFields& fields);

    /// Observer for the engine's trace.
    FinishedHook onFinished;

  private:
    struct Transfer;
    struct State;

    static size_t WriteBody(char* data, size_t size, size_t count, void* transfer);
    void Release(Transfer& transfer);
    void Complete(Transfer& transfer, int code);

    HttpOptions textOptions_ = HttpOptions::ForText();
    HttpOptions downloadOptions_ = HttpOptions::ForDownload();
    std::unique_ptr<State> state_;
};

}  // namespace sea

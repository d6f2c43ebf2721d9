/*
 * Runs HTTP transfers on one libcurl multi handle. Send files a request under its id and gives its
 * easy handle to the pool; Poll moves the pool on, turns finished handles into results through
 * Complete, then delivers them. A request that cannot start joins the same ready list, so its
 * failure reaches the callback by the same road. The transfers map owns a request until Poll takes
 * it out for delivery, or a cancel or a dead owner removes it. Nothing here locks, so calls belong
 * on the thread that polls.
 */
#include "platform/services/HttpClient.h"

#include <curl/curl.h>

#include <cstdlib>
#include <map>
#include <mutex>
#include <string_view>

#include "platform/core/Log.h"
#include "platform/services/Url.h"

namespace sea {

// Must stay at one address while its easy handle lives: libcurl holds raw pointers to it as
// private data, write target and error buffer.
struct HttpClient::Transfer {
    HttpRequestId id = 0;
    CURL* easy = nullptr;
    curl_slist* headers = nullptr;
    bool added = false;  // to the multi handle
    bool owned = false;
    Handle owner;
    HttpCallback callback;
    size_t maxBytes = 0;
    // Tells Complete that WriteBody stopped the transfer, which libcurl itself reports only as a
    // write error.
    bool tooLarge = false;
    HttpResult result;
    char errors[CURL_ERROR_SIZE] = {};
};

struct HttpClient::State {
    CURLM* multi = nullptr;
    HttpRequestId nextId = 1;
    std::map<HttpRequestId, std::unique_ptr<Transfer>> transfers;
    // May still name requests cancelled after they finished; Poll skips ids that are no longer in
    // transfers.
    std::vector<HttpRequestId> ready;  // finished, waiting for delivery in this order
    bool polling = false;
};

// libcurl calls this during curl_multi_perform with each piece of the body. With a cap of 100 and
// 90 bytes stored, a piece of 10 is kept and one of 11 stops the transfer.
size_t HttpClient::WriteBody(char* data, size_t size, size_t count, void* user) {
    auto& t = *static_cast<Transfer*>(user);
    size_t bytes = size * count;
    // The cap is counted here: a server that sends no length (or lies) is cut off all the same.
    if (t.result.body.size() + bytes > t.maxBytes) {
        t.tooLarge = true;
        return 0;  // anything but `bytes` aborts the transfer
    }
    t.result.body.append(data, bytes);
    return bytes;
}

namespace {

// Loopback never goes through a proxy; the user's own exceptions still hold.
std::string NoProxyList() {
    std::string list = "localhost,127.0.0.1,::1";
    for (const char* name : {"no_proxy", "NO_PROXY"})
        if (const char* extra = std::getenv(name); extra && *extra) return list + "," + extra;
    return list;
}

// A header with a line break would smuggle in further headers; a NUL would cut it short.
bool BadHeader(const std::string& text) {
    // The explicit length 3 keeps the NUL in the search set; a plain literal would end before it.
    return text.find_first_of(std::string_view("\r\n\0", 3)) != std::string::npos;
}

}  // namespace

HttpClient::HttpClient() : state_(std::make_unique<State>()) {
    static std::once_flag once;
    // Global setup has to come before other libcurl use and run once per process, however many
    // clients are made.
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
    state_->multi = curl_multi_init();
    if (!state_->multi) Log::Error("http: cannot create the transfer pool; every request will fail");
}

HttpClient::~HttpClient() {
    // The easy handles have to leave the pool before the pool itself is cleaned up.
    CancelAll();
    if (state_->multi) curl_multi_cleanup(state_->multi);
}

HttpClient& HttpClient::Instance() {
    static HttpClient client;
    return client;
}

// Frees the libcurl side of a transfer but keeps its result and callback. It may run at any stage
// and more than once, as freed pointers are nulled. The order matters: out of the pool, then the
// handle, then the header list the handle was using.
void HttpClient::Release(Transfer& t) {
    if (t.easy) {
        if (t.added) curl_multi_remove_handle(state_->multi, t.easy);
        curl_easy_cleanup(t.easy);
        t.easy = nullptr;
    }
    if (t.headers) {
        curl_slist_free_all(t.headers);
        t.headers = nullptr;
    }
    t.added = false;
}

HttpRequestId HttpClient::Send(HttpRequest request, Handle owner, HttpCallback callback) {
    auto t = std::make_unique<Transfer>();
    t->id = state_->nextId++;
    t->owned = owner.generation != 0;
    t->owner = owner;
    t->callback = std::move(callback);
    t->maxBytes = request.options.maxBytes;
    t->result.url = request.url;
    // Taken before t is moved into the map; tr stays valid because the map's unique_ptr keeps the
    // same object.
    HttpRequestId id = t->id;
    Transfer& tr = *t;
    state_->transfers.emplace(id, std::move(t));

    // Leaves the entry in transfers and only marks it ready, so the callback runs from a later
    // delivery and never inside Send.
    auto fail = [&](std::string why) {
        Release(tr);
        tr.result.error = std::move(why);
        state_->ready.push_back(id);
        return id;
    };
    if (request.url.empty()) return fail("no address (no server is configured)");
    if (!Url::HasScheme(request.url, {"http", "https"}))
        return fail("only http and https addresses are fetched");
    for (const std::string& h : request.headers)
        if (BadHeader(h)) return fail("a header line contains a line break or NUL");
    if (!state_->multi || !(tr.easy = curl_easy_init())) return fail("cannot create a transfer");

    CURL* e = tr.easy;
    const HttpOptions& o = request.options;
    curl_easy_setopt(e, CURLOPT_URL, request.url.c_str());
    // Lets Poll get from a finished easy handle back to its Transfer.
    curl_easy_setopt(e, CURLOPT_PRIVATE, static_cast<void*>(&tr));
    curl_easy_setopt(e, CURLOPT_ERRORBUFFER, tr.errors);
    curl_easy_setopt(e, CURLOPT_WRITEFUNCTION, &HttpClient::WriteBody);
    curl_easy_setopt(e, CURLOPT_WRITEDATA, static_cast<void*>(&tr));
    curl_easy_setopt(e, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(e, CURLOPT_PROTOCOLS_STR, "http,https");
    // The scheme check above sees only the first address; this holds redirects to the same two
    // schemes.
    curl_easy_setopt(e, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(e, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(e, CURLOPT_MAXREDIRS, o.maxRedirects);
    curl_easy_setopt(e, CURLOPT_CONNECTTIMEOUT_MS, o.connectTimeoutMs);
    curl_easy_setopt(e, CURLOPT_TIMEOUT_MS, o.totalTimeoutMs);
    // Refuses early when the announced length is over the cap; WriteBody covers the other cases.
    curl_easy_setopt(e, CURLOPT_MAXFILESIZE_LARGE, curl_off_t(o.maxBytes));
    curl_easy_setopt(e, CURLOPT_SSL_VERIFYPEER, 1L);
    // 2 demands that the certificate's name match the host.
    curl_easy_setopt(e, CURLOPT_SSL_VERIFYHOST, 2L);
    if (!o.caFile.empty()) curl_easy_setopt(e, CURLOPT_CAINFO, o.caFile.c_str());
    curl_easy_setopt(e, CURLOPT_ACCEPT_ENCODING, "");  // the cap counts decoded bytes
    curl_easy_setopt(e, CURLOPT_USERAGENT, "seaside");
    std::string noProxy = NoProxyList();
    curl_easy_setopt(e, CURLOPT_NOPROXY, noProxy.c_str());

    request.headers.push_back("Expect:");  // no 100-continue pause before a POST body
    for (const std::string& h : request.headers) {
        // On failure the append returns null and leaves the old list intact, so tr.headers must
        // not be overwritten before the check; Release then frees it.
        curl_slist* grown = curl_slist_append(tr.headers, h.c_str());
        if (!grown) return fail("out of memory for headers");
        tr.headers = grown;
    }
    // libcurl does not copy this list, so it has to live until Release.
    curl_easy_setopt(e, CURLOPT_HTTPHEADER, tr.headers);
    if (request.method == HttpMethod::Post) {
        // The size goes in before the copy; otherwise libcurl would measure the body up to its
        // first NUL. The copy is needed because request ends with this call.
        curl_easy_setopt(e, CURLOPT_POSTFIELDSIZE_LARGE, curl_off_t(request.body.size()));
        curl_easy_setopt(e, CURLOPT_COPYPOSTFIELDS, request.body.c_str());
    } else {
        curl_easy_setopt(e, CURLOPT_HTTPGET, 1L);
    }
    // This only queues the transfer; the network work happens in Poll.
    if (curl_multi_add_handle(state_->multi, e) != CURLM_OK) return fail("cannot start the transfer");
    tr.added = true;
    return id;
}

HttpRequestId HttpClient::Get(std::string url, Handle owner, HttpCallback callback,
                              std::vector<std::string> headers) {
    return Send({HttpMethod::Get, std::move(url), std::move(headers), {}, textOptions_}, owner,
                std::move(callback));
}

HttpRequestId HttpClient::PostForm(std::string url, const FormFields& fields, Handle owner,
                                   HttpCallback callback) {
    return Send({HttpMethod::Post,
                 std::move(url),
                 {"Content-Type: application/x-www-form-urlencoded"},
                 FormEncode(fields),
                 textOptions_},
                owner, std::move(callback));
}

HttpRequestId HttpClient::Download(std::string url, Handle owner, HttpCallback callback) {
    return Send({HttpMethod::Get, std::move(url), {}, {}, downloadOptions_}, owner, std::move(callback));
}

// An id already in the ready list may stay there, since Poll looks each one up again. During a
// request's own callback this returns false, because its entry is already gone.
bool HttpClient::Cancel(HttpRequestId id) {
    auto it = state_->transfers.find(id);
    if (it == state_->transfers.end()) return false;
    Release(*it->second);
    state_->transfers.erase(it);
    return true;
}

void HttpClient::CancelAll() {
    for (auto& [id, t] : state_->transfers) Release(*t);
    state_->transfers.clear();
    state_->ready.clear();
}

size_t HttpClient::PendingCount() const {
    return state_->transfers.size();
}

bool HttpClient::IsPending(HttpRequestId id) const {
    return state_->transfers.count(id) != 0;
}

// Fills the result from the easy handle, so it must read the status before Release. Any HTTP
// status counts as a response: a 404 keeps its body and leaves error empty.
void HttpClient::Complete(Transfer& t, int code) {
    HttpResult& r = t.result;
    if (code == CURLE_OK) {
        curl_easy_getinfo(t.easy, CURLINFO_RESPONSE_CODE, &r.status);
    } else {
        r.status = 0;
        // A partial body is dropped so that a failed transfer never looks like a short answer.
        r.body.clear();
        if (t.tooLarge || code == CURLE_FILESIZE_EXCEEDED)
            r.error = "response larger than " + std::to_string(t.maxBytes) + " bytes";
        else
            r.error = t.errors[0] ? t.errors : curl_easy_strerror(CURLcode(code));
    }
    Release(t);
}

void HttpClient::Poll() {
    State& s = *state_;
    if (s.polling) {
        Log::Error("http: Poll called from inside a request callback; ignored");
        return;
    }
    s.polling = true;
    auto ownerAlive = [](const Transfer& t) {
        if (!t.owned) return true;
        Object* o = ObjectTable::Resolve(t.owner);
        return o && !o->IsDestroying();
    };
    // A request dies with its owner: no point in finishing it.
    for (auto it = s.transfers.begin(); it != s.transfers.end();) {
        // Only transfers in the pool are dropped here. Finished or failed ones have added false
        // and wait for delivery, where the owner is checked again.
        if (it->second->added && !ownerAlive(*it->second)) {
            Release(*it->second);
            it = s.transfers.erase(it);
        } else {
            ++it;
        }
    }
    if (s.multi) {
        int running = 0;
        curl_multi_perform(s.multi, &running);
        int left = 0;
        while (CURLMsg* msg = curl_multi_info_read(s.multi, &left)) {
            if (msg->msg != CURLMSG_DONE) continue;
            char* priv = nullptr;
            curl_easy_getinfo(msg->easy_handle, CURLINFO_PRIVATE, &priv);
            auto* t = reinterpret_cast<Transfer*>(priv);
            if (!t) continue;
            // The code is passed by value because Release, called inside, takes the handle out of
            // the pool and so invalidates msg.
            Complete(*t, msg->data.result);
            s.ready.push_back(t->id);
        }
    }
    // Callbacks may start, cancel or finish other requests: deliver from a snapshot, and skip
    // whatever was cancelled meanwhile. Requests started now are delivered on a later Poll.
    std::vector<HttpRequestId> ready;
    ready.swap(s.ready);
    for (HttpRequestId id : ready) {
        auto it = s.transfers.find(id);
        if (it == s.transfers.end()) continue;
        // Taken out of the map before any callback, so the Transfer survives a CancelAll made from
        // inside it.
        std::unique_ptr<Transfer> t = std::move(it->second);
        s.transfers.erase(it);
        // The hook also sees failed requests, with status 0, and those whose owner has died since
        // they finished.
        if (onFinished) onFinished(t->result.url, t->result.status);
        // Checked again because an earlier callback in this loop may have destroyed the owner.
        if (t->callback && ownerAlive(*t)) t->callback(t->result);
    }
    s.polling = false;
}

// Joins fields as name=value with "&" between them: the field q with "a b&c" becomes "q=a+b%26c".
std::string HttpClient::FormEncode(const FormFields& fields) {
    static const char* hex = "0123456789ABCDEF";
    std::string out;
    auto encode = [&](const std::string& text) {
        // Unsigned, so that bytes from 0x80 up give table indexes 0 to 15: 0xC3 gives 12 and 3,
        // written "%C3".
        for (unsigned char c : text) {
            bool keep = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                        c == '*' || c == '-' || c == '.' || c == '_';
            if (keep) {
                out += char(c);
            } else if (c == ' ') {
                out += '+';
            } else {
                out += '%';
                out += hex[c >> 4];
                out += hex[c & 15];
            }
        }
    };
    for (size_t i = 0; i < fields.size(); ++i) {
        if (i) out += '&';
        encode(fields[i].first);
        out += '=';
        encode(fields[i].second);
    }
    return out;
}

}  // namespace sea

/*
 * Answers HTTP requests from fixture files and spoils the answers on demand. Start binds the port
 * and runs the listener on its own thread; httplib then calls Route on worker threads, which
 * records the request, lets Answer build the response and has Finish store the status and write
 * the log line. Answer asks FaultFor which fault applies and Fixture for the text. The mutex
 * guards the faults, the requests and the log path, since tests use them while workers run. The
 * atomic stopping_ is what lets Stop end answers that are waiting.
 */
#include "PromoServer.h"

#include <httplib.h>

#include <chrono>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "PngIcon.h"

namespace promo {

namespace {

// Read in both directions, by FaultFromName and FaultName. A mode without a row here cannot be
// chosen by name and is reported as "none".
constexpr struct {
    Fault fault;
    const char* name;
} kFaultNames[] = {
    {Fault::None, "none"},
    {Fault::Refuse, "refuse"},
    {Fault::Slow, "slow"},
    {Fault::Stall, "stall"},
    {Fault::Truncated, "truncated"},
    {Fault::Huge, "huge"},
    {Fault::InvalidJson, "invalid-json"},
    {Fault::Http500, "http500"},
    {Fault::RedirectLoop, "redirect-loop"},
    {Fault::RedirectFile, "redirect-file"},
    {Fault::NotPicture, "not-picture"},
};

constexpr size_t kHugeBytes = 10u * 1000u * 1000u;

// An empty prefix matches everything, which is how a fault set on "" reaches every route; a text
// shorter than the prefix does not match.
bool StartsWith(const std::string& text, const std::string& prefix) {
    return text.compare(0, prefix.size(), prefix) == 0;
}

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// One pass, so a decoded character is not decoded again: "a%2Bb" gives "a+b", not "a b". A "%"
// without two hex digits after it stays as it is, as in "100%".
std::string Unescape(const std::string& text) {
    std::string out;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '+') {
            out += ' ';
        } else if (text[i] == '%' && i + 2 < text.size() && HexDigit(text[i + 1]) >= 0 &&
                   HexDigit(text[i + 2]) >= 0) {
            out += char(HexDigit(text[i + 1]) * 16 + HexDigit(text[i + 2]));
            i += 2;
        } else {
            out += text[i];
        }
    }
    return out;
}

std::string ReplaceAll(std::string text, const std::string& from, const std::string& to) {
    // The search goes on behind the inserted text, so a replacement that contains `from` is not
    // replaced again. `from` must not be empty.
    for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
    return text;
}

// Routes that only report an event: the answer is not read by the game.
bool IsReport(const std::string& path) {
    // Matched exactly, capitals included: "/v1/api/Advert" is a report, while "/v1/api/advert" is
    // the route that returns a fixture.
    static const char* reports[] = {"/v1/api/Advert", "/v1/api/AdvertSuccess", "/v1/api/Click",
                                    "/v1/api/MoreClick", "/v1/api/CommentClick", "/v1/api/Protocol",
                                    "/v1/api/checkCode"};
    for (const char* r : reports)
        if (path == r) return true;
    return false;
}

}  // namespace

std::optional<Fault> FaultFromName(const std::string& name) {
    for (const auto& f : kFaultNames)
        if (name == f.name) return f.fault;
    return std::nullopt;
}

const char* FaultName(Fault fault) {
    for (const auto& f : kFaultNames)
        if (fault == f.fault) return f.name;
    return "none";
}

std::vector<std::pair<std::string, std::string>> DecodeForm(const std::string& text) {
    std::vector<std::pair<std::string, std::string>> fields;
    size_t start = 0;
    // A trailing "&" leaves start equal to the size for one more round, whose empty pair is
    // skipped; after the last pair start is size + 1 and the loop ends.
    while (start <= text.size() && !text.empty()) {
        size_t end = text.find('&', start);
        if (end == std::string::npos) end = text.size();
        std::string pair = text.substr(start, end - start);
        if (!pair.empty()) {
            // Only the first "=" splits, so "a=b=c" gives "a" and "b=c". Splitting comes before
            // unescaping, so an encoded "%26" or "%3D" inside a value cannot cut it.
            size_t eq = pair.find('=');
            if (eq == std::string::npos)
                fields.emplace_back(Unescape(pair), "");
            else
                fields.emplace_back(Unescape(pair.substr(0, eq)), Unescape(pair.substr(eq + 1)));
        }
        start = end + 1;
    }
    return fields;
}

PromoServer::PromoServer(std::string fixtureDir) : fixtureDir_(std::move(fixtureDir)) {}

PromoServer::~PromoServer() {
    Stop();
}

int PromoServer::Start(int port, const std::string& certFile, const std::string& keyFile) {
    Stop();
    // Has to follow Stop, which sets the flag; left set, it would end slow and stalled answers at
    // once.
    stopping_ = false;
    tls_ = !certFile.empty();
    if (tls_) {
        auto ssl = std::make_unique<httplib::SSLServer>(certFile.c_str(), keyFile.c_str());
        if (!ssl->is_valid()) return -1;
        server_ = std::move(ssl);
    } else {
        server_ = std::make_unique<httplib::Server>();
    }
    // Stalled answers must not hold the server's few threads when a test moves on.
    server_->new_task_queue = [] { return new httplib::ThreadPool(16); };
    // One request per connection, so an idle client does not keep a worker thread.
    server_->set_keep_alive_max_count(1);
    auto handler = [this](const httplib::Request& req, httplib::Response& res) { Route(req, res); };
    // One handler takes every path, so unknown ones are recorded too and get their 404 from
    // Answer.
    server_->Get(".*", handler);
    server_->Post(".*", handler);
    if (port == 0) {
        port_ = server_->bind_to_any_port("127.0.0.1");
    } else {
        port_ = server_->bind_to_port("127.0.0.1", port) ? port : -1;
    }
    if (port_ < 0) {
        server_.reset();
        return -1;
    }
    running_ = true;
    // The port is bound already, so port_ is final before the thread begins. The wait that follows
    // lasts at most 500 * 2 ms, about one second.
    thread_ = std::thread([this] { server_->listen_after_bind(); });
    // A stop before the listener runs would be lost (and Stop would wait for ever).
    for (int i = 0; i < 500 && !server_->is_running(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(2));
    return port_;
}

// The order matters. The flag comes first so that waiting answers give up, then the listener is
// told to stop, and the join makes sure its thread no longer uses server_ before that is
// destroyed. A second call finds no server and no thread and does nothing more.
void PromoServer::Stop() {
    stopping_ = true;
    if (server_) server_->stop();
    if (thread_.joinable()) thread_.join();
    server_.reset();
    running_ = false;
}

std::string PromoServer::BaseUrl() const {
    return std::string(tls_ ? "https" : "http") + "://127.0.0.1:" + std::to_string(port_);
}

void PromoServer::SetFault(Fault fault, const std::string& pathPrefix) {
    // Not stored as a fault, so Fault::None cannot undo it; only a new Start listens again. Faults
    // set earlier stay in the map.
    if (fault == Fault::Refuse) {
        Stop();
        return;
    }
    std::lock_guard lock(mutex_);
    if (fault == Fault::None)
        faults_.erase(pathPrefix);
    else
        faults_[pathPrefix] = fault;
}

void PromoServer::ClearFaults() {
    std::lock_guard lock(mutex_);
    faults_.clear();
}

void PromoServer::SetLogFile(std::string path) {
    std::lock_guard lock(mutex_);
    logFile_ = std::move(path);
}

Fault PromoServer::FaultFor(const std::string& path) const {
    std::lock_guard lock(mutex_);
    // The longest matching prefix wins, so a route can differ from the rest.
    Fault found = Fault::None;
    size_t best = 0;
    bool any = false;
    // With Slow on "" and Stall on "/v1/api/appList", that list stalls and every other route is
    // slow.
    for (const auto& [prefix, fault] : faults_) {
        if (StartsWith(path, prefix) && (!any || prefix.size() >= best)) {
            found = fault;
            best = prefix.size();
            any = true;
        }
    }
    return found;
}

// Reads the file again on each call, so an edited fixture counts from the next request on. The
// result is nullopt when the file cannot be opened, and each route chooses its own fallback.
std::optional<std::string> PromoServer::Fixture(const std::string& name) const {
    std::ifstream in(fixtureDir_ + "/" + name, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream text;
    text << in.rdbuf();
    return ReplaceAll(text.str(), "{base}", BaseUrl());
}

std::vector<RecordedRequest> PromoServer::Requests() const {
    std::lock_guard lock(mutex_);
    // A copy made under the lock, so the caller can walk through it while new requests arrive.
    return requests_;
}

size_t PromoServer::HitCount(const std::string& path) const {
    std::lock_guard lock(mutex_);
    size_t n = 0;
    for (const auto& r : requests_) n += r.path == path;
    return n;
}

void PromoServer::ClearRequests() {
    std::lock_guard lock(mutex_);
    requests_.clear();
}

size_t PromoServer::Record(const RecordedRequest& record) {
    std::lock_guard lock(mutex_);
    requests_.push_back(record);
    // The index stays right for Finish because the list only grows, except through ClearRequests.
    return requests_.size() - 1;
}

void PromoServer::Finish(size_t index, const RecordedRequest& record) {
    std::lock_guard lock(mutex_);
    // The other fields were complete when the request was recorded; only the status is new. The
    // range check covers a list cleared in between.
    if (index < requests_.size()) requests_[index].status = record.status;
    if (!logFile_.empty()) {
        // An array of pairs instead of an object keeps order and repeated names: "a=1&a=2" becomes
        // [["a","1"],["a","2"]].
        nlohmann::json form = nlohmann::json::array();
        for (const auto& [k, v] : record.form) form.push_back({k, v});
        nlohmann::json line{{"method", record.method}, {"path", record.path},     {"query", record.query},
                            {"contentType", record.contentType},                  {"body", record.body},
                            {"form", form},             {"status", record.status}};
        std::ofstream out(logFile_, std::ios::app);
        // Bodies are raw bytes and may not be valid UTF-8; the replace handler substitutes such
        // bytes where the default would throw. The lock is still held, so lines from two workers
        // do not mix.
        out << line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) << "\n";
    }
}

void PromoServer::Route(const httplib::Request& req, httplib::Response& res) {
    RecordedRequest record;
    record.method = req.method;
    record.path = req.path;
    if (size_t q = req.target.find('?'); q != std::string::npos) record.query = req.target.substr(q + 1);
    record.contentType = req.get_header_value("Content-Type");
    record.body = req.body;
    // A prefix test, because the header may go on with "; charset=...".
    if (StartsWith(record.contentType, "application/x-www-form-urlencoded")) record.form = DecodeForm(req.body);
    // Recorded on arrival, so a test sees the request while a slow answer is still on its way.
    const size_t index = Record(record);
    Answer(req, res, record);
    Finish(index, record);
}

// Works in three steps: faults that replace or delay the answer, the normal answer of the route,
// then faults that alter that answer. It sets record.status on each way out, as Finish relies on
// it.
void PromoServer::Answer(const httplib::Request& req, httplib::Response& res, RecordedRequest& record) {
    const std::string& path = record.path;
    const Fault fault = FaultFor(path);

    // Faults that replace the answer whatever the route.
    switch (fault) {
        case Fault::RedirectLoop:
            res.set_redirect(BaseUrl() + req.target, 302);
            record.status = 302;
            return;
        case Fault::RedirectFile:
            res.set_redirect("file:///etc/passwd", 302);
            record.status = 302;
            return;
        case Fault::Slow:
            // Sleeps in slices of 10 ms so that Stop need not wait out the whole delay. Afterwards
            // the normal answer follows.
            for (int waited = 0; waited < slowMs_ && !stopping_; waited += 10)
                std::this_thread::sleep_for(std::chrono::milliseconds(10));
            break;
        default:
            break;
    }

    // The normal answer of the route.
    int status = 200;
    std::string body;
    std::string type = "application/json; charset=utf-8";
    const bool get = req.method == "GET", post = req.method == "POST";
    if (get && path == "/port/api/appList") {
        const std::string kind = req.get_param_value("type");
        // The value becomes part of a file name, so only the three known kinds are let through;
        // "2" reads domestic_applist_type2.json.
        auto text = (kind == "1" || kind == "2" || kind == "5") ? Fixture("domestic_applist_type" + kind + ".json")
                                                                : std::nullopt;
        if (text) {
            body = *text;
        } else {
            status = 404;
            body = R"({"status":"error","msg":"unknown list type"})";
        }
    } else if (get && path == "/port/api/protocal") {
        // With the fixture gone the HTTP status is still 200; the failure shows only in the body.
        body = Fixture("domestic_privacy.json").value_or(R"({"status":"error"})");
    } else if (post && path == "/v1/api/appList") {
        body = Fixture("overseas_applist.json").value_or(R"({"status":"404"})");
    } else if (post && path == "/v1/api/advert") {
        body = Fixture("overseas_advert.json").value_or(R"({"status":"404"})");
    } else if (post && path == "/v1/api/protocolPelloro") {
        body = Fixture("overseas_privacy_pelloro.json").value_or(R"({"status":"404"})");
    } else if (post && path == "/v1/api/protocolTovaly") {
        body = Fixture("overseas_privacy_tovaly.json").value_or(R"({"status":"404"})");
    } else if (post && IsReport(path)) {
        body = R"({"status":200,"msg":"ok"})";
    } else if (get && StartsWith(path, "/privacy/")) {
        // Drops the 9 characters of "/privacy/", so "/privacy/abc.html" reads the fixture
        // privacy_abc.html.
        auto page = Fixture("privacy_" + path.substr(9));
        type = "text/html; charset=utf-8";
        if (page) {
            body = *page;
        } else {
            status = 404;
            body = "<html><body>no such page</body></html>";
        }
    } else if (get && StartsWith(path, "/icons/") && path.size() > 11 && path.ends_with(".png")) {
        if (fault == Fault::NotPicture) {
            body = "this is not a picture";
        } else {
            // 7 characters of "/icons/" and 4 of ".png" make 11: "/icons/Chess.png" has 16, so the
            // name is the 5 characters "Chess". The length test above keeps the name from being
            // empty.
            std::vector<uint8_t> png = MakeIconPng(path.substr(7, path.size() - 11));
            body.assign(png.begin(), png.end());
        }
        type = "image/png";
    } else {
        status = 404;
        body = R"({"status":"404","msg":"no such route"})";
    }

    // These act on the finished answer. Http500 keeps the body, while InvalidJson and Huge replace
    // it and keep the status, so an unknown path still answers 404.
    switch (fault) {
        case Fault::Http500:
            status = 500;
            break;
        case Fault::InvalidJson:
            body = R"({"status":"success","data":{"apps":[{"app_name":)";
            break;
        case Fault::Huge:
            body = R"({"status":"success","pad":")" + std::string(kHugeBytes, 'x') + "\"}";
            break;
        case Fault::Stall:
        case Fault::Truncated: {
            // Announce the whole body, send half of it, then hang (stall) or hang up (truncated).
            auto shared = std::make_shared<std::string>(std::move(body));
            const bool stall = fault == Fault::Stall;
            // Set here because this branch returns before the common ending.
            res.status = status;
            res.set_content_provider(
                shared->size(), type,
                [this, shared, stall](size_t offset, size_t, httplib::DataSink& sink) {
                    // httplib calls this after Answer has returned, which is why the body is in a
                    // shared_ptr captured by value. A body of 101 bytes sends 50; the next call
                    // comes with offset 50 and falls through to the wait or the hang-up.
                    const size_t half = shared->size() / 2;
                    if (offset < half) {
                        sink.write(shared->data() + offset, half - offset);
                        return true;
                    }
                    while (stall && !stopping_) std::this_thread::sleep_for(std::chrono::milliseconds(10));
                    return false;
                });
            // Finish runs before the body is sent, so the log line shows 0 at once and does not
            // wait for the stall to end.
            record.status = 0;
            return;
        }
        default:
            break;
    }
    res.status = status;
    res.set_content(body, type);
    record.status = status;
}

}  // namespace promo

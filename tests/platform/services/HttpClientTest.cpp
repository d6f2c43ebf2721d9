/*
 * Runs HttpClient against a real HTTP server on the loopback interface, so requests, redirects,
 * size caps and timeouts cross actual sockets. A test builds a LoopbackServer on the Routes table,
 * starts a request whose callback stores into a local variable, and drives client.Poll() through
 * PollUntil until that variable is set; Fetch wraps these steps for a plain GET. The server
 * answers on its own threads and records requests under a mutex, so a test can also check what
 * reached the wire. Each test declares the server before the client, so the client is destroyed
 * first.
 */
#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "platform/core/Log.h"
#include "platform/core/Object.h"
#include "platform/services/HttpClient.h"

using namespace sea;

namespace {

// A small HTTP/1.1 server on 127.0.0.1 with an ephemeral port: one thread accepts, one
// thread per connection answers through the route function and closes the connection.
class LoopbackServer {
  public:
    // Filled by Serve. When a header name repeats, the last value wins, because the map entry is
    // assigned again.
    struct Request {
        std::string method, target, body;
        std::map<std::string, std::string> headers;  // names in lower case
    };
    // Routes fills this aggregate by position: {302, "", {"Location: /hello"}} sets the status, an
    // empty body and one raw header line, and leaves the two flags at their defaults. Reordering
    // the fields would change what those initialisers mean.
    struct Response {
        int status = 200;
        std::string body;
        std::vector<std::string> headers;
        bool sendLength = true;  // false: the body ends when the connection closes
        // The status, body and headers are ignored when this is set, since Serve returns before it
        // builds a reply.
        bool hang = false;       // never answer; wait for the client to give up
    };
    using Route = std::function<Response(const Request&)>;

    // Port 0 makes the kernel pick a free port, which getsockname then writes back into addr, so
    // test processes running in parallel do not collide. A setup failure is recorded as a test
    // failure, but construction carries on.
    explicit LoopbackServer(Route route) : route_(std::move(route)) {
        listen_ = socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in addr{};
        addr.sin_family = AF_INET;
        addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        addr.sin_port = 0;
        socklen_t len = sizeof addr;
        if (bind(listen_, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0 || listen(listen_, 16) != 0 ||
            getsockname(listen_, reinterpret_cast<sockaddr*>(&addr), &len) != 0)
            ADD_FAILURE() << "loopback server cannot listen";
        port_ = ntohs(addr.sin_port);
        // Started in the body, not in the initialiser list: AcceptLoop uses workers_, which is
        // declared after acceptor_ and would not be constructed yet.
        acceptor_ = std::thread([this] { AcceptLoop(); });
    }
    ~LoopbackServer() {
        // The order matters. The flag ends the loops, the acceptor is joined before its socket is
        // closed so that it cannot poll a descriptor that is gone, and only then is workers_
        // walked, because until the join the acceptor may still append to it.
        stop_ = true;
        acceptor_.join();
        close(listen_);
        for (auto& w : workers_) w.join();
    }

    // The target brings its own leading '/'.
    std::string Url(const std::string& target) const {
        return "http://127.0.0.1:" + std::to_string(port_) + target;
    }
    // Returns a copy taken under the lock, so a test can inspect it while workers go on recording.
    std::vector<Request> Requests() const {
        std::lock_guard lock(mutex_);
        return requests_;
    }

  private:
    void AcceptLoop() {
        while (!stop_) {
            pollfd p{listen_, POLLIN, 0};
            // The 10 ms limit bounds how long a stop goes unnoticed. A timeout (0) and an error
            // (-1) both lead back to the check of stop_.
            if (poll(&p, 1, 10) <= 0) continue;
            int fd = accept(listen_, nullptr, nullptr);
            if (fd >= 0) workers_.emplace_back([this, fd] { Serve(fd); });
        }
    }

    // Waits for readable data or the end; false once the server stops.
    bool WaitReadable(int fd) {
        // poll also reports a hang-up or an error as a positive result, so true means that recv
        // will not block, not that bytes have arrived. The callers therefore still test for n <=
        // 0.
        while (!stop_) {
            pollfd p{fd, POLLIN, 0};
            if (poll(&p, 1, 10) > 0) return true;
        }
        return false;
    }

    // Handles one request and owns fd, which every return path closes. The request is recorded
    // before the route function runs, so by the time a client has its answer, Requests() already
    // includes it.
    void Serve(int fd) {
        std::string data;
        char buf[4096];
        size_t headEnd;
        // The blank line ending the header can be split between two recv calls, so the whole
        // buffer is searched again after each one.
        while ((headEnd = data.find("\r\n\r\n")) == std::string::npos) {
            if (!WaitReadable(fd)) return Close(fd);
            ssize_t n = recv(fd, buf, sizeof buf, 0);
            if (n <= 0) return Close(fd);
            data.append(buf, size_t(n));
        }
        Request req;
        std::string head = data.substr(0, headEnd);
        size_t lineEnd = head.find("\r\n");
        std::string first = head.substr(0, lineEnd);
        req.method = first.substr(0, first.find(' '));
        // For "GET /hello HTTP/1.1" the method has 3 characters and the last space is at 10, so
        // this takes 10 - 3 - 1 = 6 characters from position 4: "/hello".
        req.target = first.substr(req.method.size() + 1, first.rfind(' ') - req.method.size() - 1);
        // pos stands on the line break before the next header line, hence the + 2 below. The last
        // line has no break after it, so end becomes npos and the loop stops.
        for (size_t pos = lineEnd; pos != std::string::npos && pos < head.size();) {
            size_t start = pos + 2, end = head.find("\r\n", start);
            std::string line = head.substr(start, end == std::string::npos ? std::string::npos : end - start);
            size_t colon = line.find(':');
            if (colon != std::string::npos) {
                std::string name = line.substr(0, colon);
                // The cast is needed because tolower is undefined for negative values, which a
                // signed char can hold.
                for (char& c : name) c = char(std::tolower(static_cast<unsigned char>(c)));
                req.headers[name] = line.substr(line.find_first_not_of(' ', colon + 1));
            }
            pos = end;
        }
        // Without this header the length counts as 0, so a GET is answered without waiting for a
        // body.
        size_t length = req.headers.count("content-length") ? std::stoul(req.headers["content-length"]) : 0;
        // The last recv may have read past the header; those bytes are the start of the body. The
        // 4 skips the blank-line marker.
        req.body = data.substr(headEnd + 4);
        while (req.body.size() < length) {
            if (!WaitReadable(fd)) return Close(fd);
            ssize_t n = recv(fd, buf, sizeof buf, 0);
            if (n <= 0) return Close(fd);
            req.body.append(buf, size_t(n));
        }
        {
            // The lock covers only the append. The route function runs outside it, so connections
            // do not wait for one another's answers.
            std::lock_guard lock(mutex_);
            requests_.push_back(req);
        }
        Response res = route_(req);
        if (res.hang) {
            // Discards whatever still arrives until the client disconnects, which makes recv
            // return 0, or the server stops.
            while (WaitReadable(fd) && recv(fd, buf, sizeof buf, 0) > 0) {
            }
            return Close(fd);
        }
        std::string out = "HTTP/1.1 " + std::to_string(res.status) + " Status\r\nConnection: close\r\n";
        // Without a length the client learns where the body ends only from the close, so it cannot
        // know the size in advance.
        if (res.sendLength) out += "Content-Length: " + std::to_string(res.body.size()) + "\r\n";
        for (auto& h : res.headers) out += h + "\r\n";
        out += "\r\n" + res.body;
        for (size_t sent = 0; sent < out.size();) {
            // send may accept only part of the buffer, hence the offset. MSG_NOSIGNAL turns a
            // write to a closed connection into an error return; otherwise SIGPIPE would end the
            // test process when a client aborts a large reply.
            ssize_t n = send(fd, out.data() + sent, out.size() - sent, MSG_NOSIGNAL);
            if (n <= 0) break;  // the client gave up
            sent += size_t(n);
        }
        Close(fd);
    }
    static void Close(int fd) { close(fd); }

    Route route_;
    int listen_ = -1;
    uint16_t port_ = 0;
    // Atomic because the destructor sets it while the acceptor and the workers read it.
    std::atomic<bool> stop_{false};
    std::thread acceptor_;
    std::vector<std::thread> workers_;  // touched by the acceptor only, joined after it
    mutable std::mutex mutex_;
    std::vector<Request> requests_;
};

// Runs on several worker threads at once and needs no lock, since it keeps no state. An unknown
// target gets a 500, so a mistyped route shows up as a wrong status and not as a wait.
LoopbackServer::Response Routes(const LoopbackServer::Request& r) {
    const std::string& t = r.target;
    if (t == "/hello") return {200, "hello world"};
    if (t == "/missing") return {404, "no such page"};
    if (t == "/echo") return {200, r.body};
    if (t == "/bytes") {
        std::string all;
        // Covers every byte value, NUL and those above 127 included, so a body cut at a NUL or
        // converted as text would be noticed.
        for (int i = 0; i < 256; ++i) all += char(i);
        return {200, all, {"Content-Type: image/png"}};
    }
    // The address is relative, so the client has to resolve it against the one it requested.
    if (t == "/to-hello") return {302, "", {"Location: /hello"}};
    if (t == "/to-file") return {302, "", {"Location: file:///etc/passwd"}};
    if (t == "/to-ftp") return {302, "", {"Location: ftp://127.0.0.1/x"}};
    if (t == "/loop") return {302, "", {"Location: /loop"}};
    if (t == "/big-with-length") return {200, std::string(256 * 1024, 'b')};
    if (t == "/big-without-length") return {200, std::string(256 * 1024, 'b'), {}, false};
    if (t == "/hang") return {0, "", {}, true, true};
    return {500, "unknown route"};
}

// Adds nothing to Object. It gives a test something whose handle can be passed with a request and
// which can then be destroyed at a chosen moment.
struct Owner : Object {};

// Polls until `done` holds; a generous bound only keeps a broken build from hanging.
template <class Done>
bool PollUntil(HttpClient& client, Done done) {
    // 10,000 rounds of at least 1 ms allow 10 seconds or somewhat more. The condition is tested
    // before the first Poll, so one that already holds triggers no delivery.
    for (int i = 0; i < 10'000 && !done(); ++i) {
        client.Poll();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return done();
}

// Runs one GET to completion and returns its result.
HttpResult Fetch(HttpClient& client, const std::string& url) {
    // An empty optional means that no callback has run, which a default HttpResult could not tell
    // apart from a failed request.
    std::optional<HttpResult> result;
    client.Get(url, {}, [&](const HttpResult& r) { result = r; });
    EXPECT_TRUE(PollUntil(client, [&] { return result.has_value(); })) << url;
    return result.value_or(HttpResult{});
}

}  // namespace

TEST(HttpClient, GetDeliversStatusAndBodyOnPoll) {
    LoopbackServer server(Routes);
    HttpClient client;
    std::vector<std::pair<std::string, long>> finished;
    client.onFinished = [&](const std::string& url, long status) { finished.push_back({url, status}); };
    struct Case {
        const char* target;
        long status;
        const char* body;
    };
    const Case cases[] = {
        {"/hello", 200, "hello world"}, {"/missing", 404, "no such page"}, {"/to-hello", 200, "hello world"}};
    for (const Case& c : cases) {
        HttpResult r = Fetch(client, server.Url(c.target));
        EXPECT_EQ(r.status, c.status) << c.target;
        EXPECT_EQ(r.body, c.body) << c.target;
        // A 404 is still a complete answer: the error stays empty and only Ok() turns false.
        EXPECT_EQ(r.error, "") << c.target;
        EXPECT_EQ(r.Ok(), c.status == 200) << c.target;
        // The result keeps the requested address, even when "/to-hello" was redirected.
        EXPECT_EQ(r.url, server.Url(c.target));
    }
    // The redirected request takes two exchanges with the server but reports its end once, so
    // three fetches give three entries.
    ASSERT_EQ(finished.size(), 3u);
    EXPECT_EQ(finished[1], (std::pair<std::string, long>{server.Url("/missing"), 404}));

    // A callback never runs outside Poll.
    bool called = false;
    client.Get(server.Url("/hello"), {}, [&](const HttpResult&) { called = true; });
    // Gives the answer time to arrive, so the flag below stays false for want of a Poll and not
    // for want of data.
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    EXPECT_FALSE(called);
    EXPECT_TRUE(PollUntil(client, [&] { return called; }));
}

TEST(HttpClient, GetSendsExtraHeadersAndDownloadKeepsBytes) {
    LoopbackServer server(Routes);
    HttpClient client;
    bool done = false;
    client.Get(server.Url("/hello"), {}, [&](const HttpResult&) { done = true; },
               {"Content-Type: text/html;charset=UTF-8"});
    ASSERT_TRUE(PollUntil(client, [&] { return done; }));
    ASSERT_EQ(server.Requests().size(), 1u);
    EXPECT_EQ(server.Requests()[0].method, "GET");
    EXPECT_EQ(server.Requests()[0].headers["content-type"], "text/html;charset=UTF-8");

    std::optional<HttpResult> smuggled;
    // Sent as it stands, this string would become two header lines. The refusal comes through the
    // callback like any other result.
    client.Get(server.Url("/hello"), {}, [&](const HttpResult& r) { smuggled = r; }, {"X-A: 1\r\nX-Evil: 1"});
    ASSERT_TRUE(PollUntil(client, [&] { return smuggled.has_value(); }));
    EXPECT_EQ(smuggled->error, "a header line contains a line break or NUL");
    EXPECT_EQ(server.Requests().size(), 1u);  // never sent

    std::string bytes;
    client.Download(server.Url("/bytes"), {}, [&](const HttpResult& r) { bytes = r.body; });
    ASSERT_TRUE(PollUntil(client, [&] { return !bytes.empty(); }));
    ASSERT_EQ(bytes.size(), 256u);
    // The cast matters where char is signed: byte 128 would otherwise compare as -128.
    for (int i = 0; i < 256; ++i) ASSERT_EQ(static_cast<unsigned char>(bytes[size_t(i)]), i);
}

TEST(HttpClient, PostFormEncodesFieldsInOrder) {
    LoopbackServer server(Routes);
    HttpClient client;
    // The last value covers the encoding rules: a space becomes '+', a literal '+' becomes %2B,
    // '中' becomes its three UTF-8 bytes, '~' is escaped, and "*-._" pass unchanged. An empty value
    // keeps its "app_code=".
    const FormFields fields = {{"country", "zh-CN"}, {"app_code", ""}, {"mac_ip", "a b&c=d/中+~*-._"}};
    const std::string encoded = "country=zh-CN&app_code=&mac_ip=a+b%26c%3Dd%2F%E4%B8%AD%2B%7E*-._";
    EXPECT_EQ(HttpClient::FormEncode(fields), encoded);
    std::optional<HttpResult> result;
    client.PostForm(server.Url("/echo"), fields, {}, [&](const HttpResult& r) { result = r; });
    ASSERT_TRUE(PollUntil(client, [&] { return result.has_value(); }));
    EXPECT_EQ(result->body, encoded);
    auto requests = server.Requests();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].method, "POST");
    EXPECT_EQ(requests[0].headers["content-type"], "application/x-www-form-urlencoded");
    EXPECT_EQ(requests[0].body, encoded);
}

TEST(HttpClient, OnlyHttpAndHttpsAreFetchedOrFollowed) {
    LoopbackServer server(Routes);
    HttpClient client;
    struct Case {
        std::string url;
        const char* error;  // fragment
    };
    const Case cases[] = {
        {server.Url("/to-file"), "Protocol \"file\" not supported"},
        {server.Url("/to-ftp"), "Protocol \"ftp\" not supported"},
        {server.Url("/loop"), "Maximum (5) redirects followed"},
        {"file:///etc/passwd", "only http and https addresses are fetched"},
        {"ftp://127.0.0.1/x", "only http and https addresses are fetched"},
        {"gopher://127.0.0.1/", "only http and https addresses are fetched"},
    };
    for (const Case& c : cases) {
        HttpResult r = Fetch(client, c.url);
        EXPECT_EQ(r.status, 0) << c.url;
        EXPECT_EQ(r.body, "") << c.url;
        EXPECT_NE(r.error.find(c.error), std::string::npos) << c.url << ": " << r.error;
    }
    // Nothing but the redirecting routes was asked for ("/loop" once plus once per redirect).
    auto requests = server.Requests();
    for (const auto& r : requests)
        EXPECT_TRUE(r.target == "/to-file" || r.target == "/to-ftp" || r.target == "/loop") << r.target;
    // With the limit of 5 named in the error text above, this is 2 + 1 + 5 = 8 requests.
    EXPECT_EQ(requests.size(), 2u + 1u + size_t(client.TextOptions().maxRedirects));
}

TEST(HttpClient, SizeCapAbortsTheTransfer) {
    LoopbackServer server(Routes);
    HttpClient client;
    // The options belong to the client and apply to the requests started afterwards.
    client.TextOptions().maxBytes = 1000;
    // The first reply announces its 262,144 bytes, while the second reveals its size only as data
    // arrives. Both must end in the same error, with the partial body discarded.
    for (const char* target : {"/big-with-length", "/big-without-length"}) {
        HttpResult r = Fetch(client, server.Url(target));
        EXPECT_EQ(r.status, 0) << target;
        EXPECT_EQ(r.body, "") << target;
        EXPECT_EQ(r.error, "response larger than 1000 bytes") << target;
    }
    // The 11 bytes fit under the cap, which shows that the client still works after two aborted
    // transfers.
    HttpResult small = Fetch(client, server.Url("/hello"));
    EXPECT_TRUE(small.Ok());
}

TEST(HttpClient, TotalTimeoutEndsAHangingRequest) {
    LoopbackServer server(Routes);
    HttpClient client;
    client.TextOptions().totalTimeoutMs = 50;
    // The route sends nothing at all, so only the client's own time limit can end this request.
    HttpResult r = Fetch(client, server.Url("/hang"));
    EXPECT_EQ(r.status, 0);
    EXPECT_NE(r.error.find("timed out"), std::string::npos) << r.error;
}

TEST(HttpClient, CallbackIsDroppedOnceItsOwnerIsGone) {
    LoopbackServer server(Routes);
    HttpClient client;
    bool aliveCalled = false, deadCalled = false, hangingCalled = false;
    auto alive = std::make_unique<Owner>();
    auto dead = std::make_unique<Owner>();
    auto hanging = std::make_unique<Owner>();
    client.Get(server.Url("/hello"), alive->GetHandle(), [&](const HttpResult&) { aliveCalled = true; });
    client.Get(server.Url("/hello"), dead->GetHandle(), [&](const HttpResult&) { deadCalled = true; });
    client.Get(server.Url("/hang"), hanging->GetHandle(), [&](const HttpResult&) { hangingCalled = true; });
    // One owner goes before its answer can be delivered (any Poll could already deliver a quick
    // answer, so it goes before the first one); another while its request is on the wire.
    dead.reset();
    // Seeing two requests at the server and the live callback done means that there is traffic to
    // interrupt when the next owner goes.
    ASSERT_TRUE(PollUntil(client, [&] { return aliveCalled && server.Requests().size() >= 2; }));
    hanging.reset();
    client.Poll();  // the running request goes with its owner
    EXPECT_EQ(client.PendingCount(), 0u);
    EXPECT_FALSE(deadCalled);
    EXPECT_FALSE(hangingCalled);

    // An owner destroyed by an earlier callback of the same Poll loses its delivery too.
    auto victim = std::make_unique<Owner>();
    bool victimCalled = false;
    // Both addresses are refused without any network traffic, so both results are ready in the one
    // Poll below. The owner has to be checked right before each delivery; a single check at the
    // start of Poll would still find the victim alive.
    client.Get("file:///a", {}, [&](const HttpResult&) { victim.reset(); });
    client.Get("file:///b", victim->GetHandle(), [&](const HttpResult&) { victimCalled = true; });
    client.Poll();
    EXPECT_FALSE(victim);
    EXPECT_FALSE(victimCalled);
}

TEST(HttpClient, CancelledRequestsNeverCallBack) {
    LoopbackServer server(Routes);
    HttpClient client;
    bool first = false, second = false, third = false;
    HttpRequestId a = client.Get(server.Url("/hang"), {}, [&](const HttpResult&) { first = true; });
    EXPECT_TRUE(client.Cancel(a));
    EXPECT_FALSE(client.Cancel(a));

    // Two refused requests finish in the same Poll; the first callback cancels the second.
    HttpRequestId c = 0;
    client.Get("file:///x", {}, [&](const HttpResult&) {
        second = true;
        client.Cancel(c);
        LogCapture log;
        client.Poll();  // refused from inside a callback
        EXPECT_TRUE(log.Contains("Poll called from inside a request callback"));
    });
    c = client.Get("file:///y", {}, [&](const HttpResult&) { third = true; });
    client.Poll();
    EXPECT_TRUE(second);
    EXPECT_FALSE(third);

    // Reuses the flag of the request cancelled at the top, so the final check covers all three.
    client.Get(server.Url("/hello"), {}, [&](const HttpResult&) { first = true; });
    client.Get(server.Url("/hang"), {}, [&](const HttpResult&) { first = true; });
    client.CancelAll();
    EXPECT_EQ(client.PendingCount(), 0u);
    for (int i = 0; i < 20; ++i) client.Poll();
    EXPECT_FALSE(first);
}

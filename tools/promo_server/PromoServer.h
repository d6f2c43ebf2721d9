#pragma once
// A local stand-in for the publisher's promotion servers, for tests and for trying the game
// offline. One listener speaks the domestic routes (GET /port/api/...), the international ones
// (POST /v1/api/..., case-sensitive), the privacy pages (GET /privacy/<company>.html) and icons
// (GET /icons/<name>.png, drawn on the fly). Answers come from the fixture folder; "{base}" in a
// fixture becomes the server's own address, so icon links point back at it.
//
// Every request is recorded (and, with a log file, written there as one JSON line), and a fault
// mode can be put on every route or on the routes under a path prefix, to see how the game takes
// a server that misbehaves. It listens on 127.0.0.1 only.
//
//     promo::PromoServer server("tools/promo_server/fixtures");
//     int port = server.Start();                 // a free port
//     server.SetFault(promo::Fault::Stall, "/v1/api/appList");
//     ... server.Requests() ...
//     server.Stop();
#include <atomic>
#include <cstddef>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace httplib {
class Server;
class SSLServer;
struct Request;
struct Response;
}  // namespace httplib

namespace promo {

/// Ways the server can misbehave.
enum class Fault {
    None,
    Refuse,        ///< stop listening: connections are refused
    Slow,          ///< answer after slowMs
    Stall,         ///< send the headers and half the body, then nothing until stopped
    Truncated,     ///< announce the whole length, send half of it, close the connection
    Huge,          ///< a 10 MB body
    InvalidJson,   ///< a body that is not JSON
    Http500,       ///< status 500 with the normal body
    RedirectLoop,  ///< 302 back to the same address, for ever
    RedirectFile,  ///< 302 to a file:// address
    NotPicture,    ///< icons are text bytes labelled image/png
};

/// The fault mode of a name ("stall", "redirect-file", ...); nullopt for an unknown one.
std::optional<Fault> FaultFromName(const std::string& name);
/// The name of a fault mode.
const char* FaultName(Fault fault);

/// One request as the server received it.
struct RecordedRequest {
    std::string method;
    std::string path;         ///< without the query
    std::string query;        ///< the raw text after "?", empty when none
    std::string contentType;  ///< the Content-Type header, empty when none
    std::string body;         ///< raw
    std::vector<std::pair<std::string, std::string>> form;  ///< a form body decoded, in order
    int status = 0;           ///< what the server answered (0 when it stalled or cut the answer)
};

/// Decodes application/x-www-form-urlencoded text ("+" and "%20" are spaces, hex in either case).
std::vector<std::pair<std::string, std::string>> DecodeForm(const std::string& text);

class PromoServer {
  public:
    /// Serves the fixtures of `fixtureDir` (see fixtures/README.md for the files).
    explicit PromoServer(std::string fixtureDir);
    /// Stops the server if it runs.
    ~PromoServer();
    PromoServer(const PromoServer&) = delete;
    PromoServer& operator=(const PromoServer&) = delete;

    /// Starts listening on 127.0.0.1 at `port` (0: a free one) on a thread of its own. With a
    /// certificate and key (PEM files) it speaks https. Returns the port, or -1 when it cannot.
    int Start(int port = 0, const std::string& certFile = {}, const std::string& keyFile = {});
    /// Stops listening and ends every answer in progress (stalled ones included). Idempotent.
    void Stop();
    /// True between Start and Stop.
    bool Running() const { return running_; }
    /// The port it listens (or last listened) on; -1 before Start.
    int Port() const { return port_; }
    /// "http://127.0.0.1:<port>" (https with a certificate).
    std::string BaseUrl() const;

    /// Puts a fault on every route under `pathPrefix` ("" for all); Fault::None clears it.
    /// Fault::Refuse stops the listener.
    void SetFault(Fault fault, const std::string& pathPrefix = "");
    /// Clears every fault.
    void ClearFaults();
    /// How long a Slow answer waits.
    void SetSlowMs(int ms) { slowMs_ = ms; }
    /// Writes every request as a JSON line to this file (appending).
    void SetLogFile(std::string path);

    /// Every request so far, in the order received.
    std::vector<RecordedRequest> Requests() const;
    /// Requests to one path (without query).
    size_t HitCount(const std::string& path) const;
    /// Forgets the recorded requests (not while requests are being answered).
    void ClearRequests();

  private:
    void Route(const httplib::Request& req, httplib::Response& res);
    Fault FaultFor(const std::string& path) const;
    std::optional<std::string> Fixture(const std::string& name) const;
    void Answer(const httplib::Request& req, httplib::Response& res, RecordedRequest& record);
    size_t Record(const RecordedRequest& record);
    void Finish(size_t index, const RecordedRequest& record);

    std::string fixtureDir_;
    std::unique_ptr<httplib::Server> server_;
    std::thread thread_;
    std::atomic<bool> running_{false};
    std::atomic<bool> stopping_{false};
    std::atomic<int> slowMs_{2000};
    int port_ = -1;
    bool tls_ = false;
    mutable std::mutex mutex_;
    std::map<std::string, Fault> faults_;  // by path prefix
    std::vector<RecordedRequest> requests_;
    std::string logFile_;
};

}  // namespace promo

#pragma once
// The local promotion server started for one test on a free loopback port, with the game's
// promotion pointed at it and the HTTP limits shortened so that hanging answers end quickly.
// Everything is put back (offline, default limits, server stopped) when it goes.
#include <functional>
#include <string>

#include "PromoServer.h"
#include "platform/services/HttpRequest.h"

namespace seatest {

class HeadlessRun;

class PromoServerRun {
  public:
    /// Starts the server on the fixtures of tools/promo_server/fixtures.
    PromoServerRun();
    ~PromoServerRun();
    PromoServerRun(const PromoServerRun&) = delete;
    PromoServerRun& operator=(const PromoServerRun&) = delete;

    promo::PromoServer& Server() { return server_; }
    /// The server's address, "http://127.0.0.1:<port>".
    std::string Base() const { return server_.BaseUrl(); }

    /// Steps the run's frames until `done` holds; false when it does not within `maxSeconds` of
    /// wall time (each frame waits a millisecond so that the server's threads move on).
    static bool StepUntil(HeadlessRun& run, const std::function<bool()>& done, double maxSeconds = 5);

  private:
    promo::PromoServer server_;
    sea::HttpOptions text_, download_;
};

}  // namespace seatest

/*
 * Sets up the process-wide state of one promotion test and undoes it afterwards. The constructor
 * saves the HTTP options before shortening them and starts the server before asking for its
 * address. The destructor goes offline and cancels open requests first, then restores the options
 * and stops the server. StepUntil drives the frames in between, so callbacks get their turn.
 */
#include "promotion/PromoServerRun.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "helpers/HeadlessFixture.h"
#include "platform/services/HttpClient.h"
#include "promotion/DownloadCachesMgr.h"
#include "promotion/PromotionServers.h"

namespace seatest {

PromoServerRun::PromoServerRun() : server_(std::string(SEASIDE_SOURCE_DIR) + "/tools/promo_server/fixtures") {
    sea::HttpClient& http = sea::HttpClient::Instance();
    text_ = http.TextOptions();
    download_ = http.DownloadOptions();
    // Hanging answers give up within two seconds instead of half a minute (a burst of connections
    // may wait a second for the listener's short backlog).
    http.TextOptions().connectTimeoutMs = 2000;
    http.TextOptions().totalTimeoutMs = 2000;
    http.DownloadOptions().connectTimeoutMs = 2000;
    http.DownloadOptions().totalTimeoutMs = 2000;
    server_.SetSlowMs(400);
    EXPECT_GT(server_.Start(), 0) << "the promotion server does not start";
    seaside::PromotionServers::Use(seaside::PromotionServers::AtBase(server_.BaseUrl()));
    seaside::DownloadCachesMgr::StartNewRun();
}

PromoServerRun::~PromoServerRun() {
    seaside::PromotionServers::Use(seaside::PromotionServers::Offline());
    seaside::DownloadCachesMgr::StartNewRun();
    sea::HttpClient& http = sea::HttpClient::Instance();
    http.CancelAll();
    http.TextOptions() = text_;
    http.DownloadOptions() = download_;
    server_.Stop();
}

bool PromoServerRun::StepUntil(HeadlessRun& run, const std::function<bool()>& done, double maxSeconds) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(maxSeconds);
    // The condition is tested before the clock, so one that already holds returns true without a
    // frame, and one met by the last frame still counts.
    while (!done()) {
        if (std::chrono::steady_clock::now() > end) return false;
        run.Step();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

}  // namespace seatest

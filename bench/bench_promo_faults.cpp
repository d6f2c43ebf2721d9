// Frames of the start scene of a Google build while the promotion server misbehaves: the scene
// asks the local server (in-process, on a free loopback port) for the app list and then for the
// icons, and every frame of the first two thousand is timed whatever the answers do. One case per
// fault mode, on every route or on the icons only. Time is per frame (the pauses between frames
// that let the server's threads move on are not counted); "worst_ms" is the dearest frame, which
// must stay far under 50 ms while a request hangs; "pending" counts the frames that ran with a
// request open, "requests" what the server received.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <thread>

#include "PromoServer.h"
#include "ads/MyADManager.h"
#include "helpers/AdTestSupport.h"
#include "helpers/HeadlessFixture.h"
#include "platform/core/Log.h"
#include "platform/host/EngineHost.h"
#include "platform/services/HttpClient.h"
#include "promotion/DownloadCachesMgr.h"
#include "promotion/PromotionServers.h"

namespace {

constexpr int kFrames = 2000;

void RunStartAgainst(benchmark::State& state, promo::Fault fault, const char* pathPrefix) {
    sea::Log::SetEcho(false);
    promo::PromoServer server(std::string(SEASIDE_SOURCE_DIR) + "/tools/promo_server/fixtures");
    server.SetSlowMs(1000);
    if (server.Start() < 0) {
        state.SkipWithError("the promotion server does not start");
        return;
    }
    server.SetFault(fault, pathPrefix);
    seatest::ResetAdState();

    double worstUs = 0, frameUs = 0;
    int pending = 0;
    {
        seatest::HeadlessOptions options;
        options.contentRoot = std::string(SEASIDE_BINARY_DIR) + "/content";
        seatest::HeadlessRun run(options);
        // After the run's start, which leaves the game offline as a command line without an address.
        seaside::PromotionServers::Use(seaside::PromotionServers::AtBase(server.BaseUrl()));
        seaside::DownloadCachesMgr::StartNewRun();
        seaside::MyADManager::SetChannelOverride("Google");
        if (!run.Host().Scenes().ReadBuildList() || !run.LoadScene("Start")) {
            state.SkipWithError("the start scene does not load");
            return;
        }
        run.SetFrameObserver([&](double us) {
            frameUs = us;
            worstUs = std::max(worstUs, us);
            pending += sea::HttpClient::Instance().PendingCount() > 0;
        });
        for (auto _ : state) {
            run.Step();
            state.SetIterationTime(frameUs / 1e6);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        run.SetFrameObserver(nullptr);
        sea::HttpClient::Instance().CancelAll();
        seatest::ResetAdState();
    }
    seaside::PromotionServers::Use(seaside::PromotionServers::Offline());
    seaside::DownloadCachesMgr::StartNewRun();
    const size_t requests = server.Requests().size();
    server.Stop();
    if (requests == 0 && fault != promo::Fault::Refuse) state.SkipWithError("the start scene asked nothing");
    state.counters["worst_ms"] = worstUs / 1000;
    state.counters["pending"] = pending;
    state.counters["requests"] = double(requests);
}

void Register(const char* name, promo::Fault fault, const char* pathPrefix = "") {
    benchmark::RegisterBenchmark(name, [fault, pathPrefix](benchmark::State& s) { RunStartAgainst(s, fault, pathPrefix); })
        ->Iterations(kFrames)
        ->UseManualTime()
        ->Unit(benchmark::kMicrosecond);
}

}  // namespace

int main(int argc, char** argv) {
    using promo::Fault;
    Register("BM_StartFrame/none", Fault::None);
    Register("BM_StartFrame/refuse", Fault::Refuse);
    Register("BM_StartFrame/slow", Fault::Slow);
    Register("BM_StartFrame/stall", Fault::Stall);
    Register("BM_StartFrame/truncated", Fault::Truncated);
    Register("BM_StartFrame/huge", Fault::Huge);
    Register("BM_StartFrame/invalid-json", Fault::InvalidJson);
    Register("BM_StartFrame/http500", Fault::Http500);
    Register("BM_StartFrame/redirect-loop", Fault::RedirectLoop);
    Register("BM_StartFrame/redirect-file", Fault::RedirectFile);
    Register("BM_StartFrame/icons-stall", Fault::Stall, "/icons/");
    Register("BM_StartFrame/icons-huge", Fault::Huge, "/icons/");
    Register("BM_StartFrame/icons-not-picture", Fault::NotPicture, "/icons/");
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

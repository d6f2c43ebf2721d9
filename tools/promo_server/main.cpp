// promo_server: the local promotion server (see PromoServer.h and README.md beside this file).
//
//   promo_server [--port N] [--fixtures DIR] [--log FILE] [--fault MODE[:PATH_PREFIX]]...
//                [--slow-ms N] [--cert FILE --key FILE]
//
// Listens on 127.0.0.1 only, prints "promo_server: listening on <base address>" once it is
// ready, and runs until it is sent SIGINT or SIGTERM.
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <unistd.h>

#include "PromoServer.h"

#ifndef SEASIDE_PROMO_FIXTURES
// Fallback for builds that do not define the macro themselves; --fixtures overrides either value
// at run time.
#define SEASIDE_PROMO_FIXTURES "fixtures"
#endif

namespace {

// Written by the signal handler and polled by main; volatile sig_atomic_t is what makes that
// exchange well defined.
volatile std::sig_atomic_t g_stop = 0;

// Only sets the flag, because little else is allowed inside a signal handler; main does the
// stopping and printing.
void OnSignal(int) {
    g_stop = 1;
}

// Returns the exit status 2 so that main can write `return Usage(...)`; a failed listen exits with
// 1 instead.
int Usage(const char* why) {
    std::fprintf(stderr,
                 "promo_server: %s\n"
                 "usage: promo_server [--port N] [--fixtures DIR] [--log FILE] [--fault MODE[:PATH_PREFIX]]...\n"
                 "                    [--slow-ms N] [--cert FILE --key FILE]\n"
                 "fault modes: slow stall truncated huge invalid-json http500 redirect-loop redirect-file "
                 "not-picture\n",
                 why);
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    std::string fixtures = SEASIDE_PROMO_FIXTURES, log, cert, key;
    int port = 0, slowMs = 2000;
    std::vector<std::pair<promo::Fault, std::string>> faults;
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        // Takes the next argument and moves i past it. With none left it yields null, so the
        // option's condition fails and the chain ends in the "bad argument" branch.
        auto value = [&]() -> const char* { return i + 1 < argc ? argv[++i] : nullptr; };
        const char* v = nullptr;
        if (arg == "--port" && (v = value())) {
            char* end = nullptr;
            long p = std::strtol(v, &end, 10);
            // *end catches trailing text: "80x" stops at the x and is refused.
            if (*end || p < 0 || p > 65535) return Usage("--port wants a number from 0 to 65535");
            port = int(p);
        } else if (arg == "--fixtures" && (v = value())) {
            fixtures = v;
        } else if (arg == "--log" && (v = value())) {
            log = v;
        } else if (arg == "--slow-ms" && (v = value())) {
            slowMs = std::atoi(v);
        } else if (arg == "--cert" && (v = value())) {
            cert = v;
        } else if (arg == "--key" && (v = value())) {
            key = v;
        } else if (arg == "--fault" && (v = value())) {
            std::string spec = v, prefix;
            // Splits at the first colon: "slow:/img" gives mode "slow" and prefix "/img". Without
            // a colon the prefix stays empty.
            if (size_t colon = spec.find(':'); colon != std::string::npos) {
                prefix = spec.substr(colon + 1);
                spec = spec.substr(0, colon);
            }
            auto fault = promo::FaultFromName(spec);
            if (!fault || *fault == promo::Fault::Refuse) return Usage("unknown fault mode");
            faults.emplace_back(*fault, prefix);
        } else {
            return Usage(("bad argument '" + arg + "'").c_str());
        }
    }
    // True when exactly one of the two was given.
    if (cert.empty() != key.empty()) return Usage("--cert and --key go together");

    promo::PromoServer server(fixtures);
    server.SetSlowMs(slowMs);
    if (!log.empty()) server.SetLogFile(log);
    // Faults are set before Start, in command-line order, so they are in place for the first
    // request.
    for (const auto& [fault, prefix] : faults) server.SetFault(fault, prefix);
    if (server.Start(port, cert, key) < 0) {
        std::fprintf(stderr, "promo_server: cannot listen on 127.0.0.1:%d\n", port);
        return 1;
    }
    // Installed before the ready line is printed, so a script that waits for that line can signal
    // at once and still get the orderly stop.
    std::signal(SIGINT, OnSignal);
    std::signal(SIGTERM, OnSignal);
    std::printf("promo_server: listening on %s\n", server.BaseUrl().c_str());
    // A piped stdout is usually block-buffered, so without the flush a waiting parent would not
    // see the line while the loop runs.
    std::fflush(stdout);
    while (!g_stop) usleep(50 * 1000);
    server.Stop();
    std::printf("promo_server: stopped after %zu requests\n", server.Requests().size());
    return 0;
}

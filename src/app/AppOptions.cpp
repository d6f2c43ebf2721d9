/*
 * Turns the argument list into an AppOptions in one pass, checking each value as it is read. The
 * first bad argument stops the parse with a message in error and no options. A repeated option
 * overwrites its earlier value, and the rule about two options together is tested after the loop,
 * so their order does not matter.
 */
#include "ads/MyADManager.h"
#include "app/AppOptions.h"

#include <charconv>
#include <cmath>
#include <cstdlib>

#include "platform/services/Url.h"

namespace seaside {

namespace {

// Succeeds only if from_chars consumes the whole text and the value fits T: "12" passes, while "",
// "12x", "+12" and " 12" fail.
template <class T>
bool ParseNumber(const std::string& text, T& out) {
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, out);
    return ec == std::errc() && ptr == end;
}

// The end pointer must reach the end of the text, so "1.5s" fails and "1e3" gives 1000. The
// comparison with 0 refuses negatives and also NaN, but infinity gets through and is left to the
// caller.
bool ParseDouble(const std::string& text, double& out) {
    if (text.empty()) return false;
    char* end = nullptr;
    out = std::strtod(text.c_str(), &end);
    return end == text.c_str() + text.size() && out >= 0;
}

}  // namespace

const char* AppUsage() {
    return "usage: seaside [--headless] [--scene NAME] [--frames N | --seconds S] [--replay FILE]\n"
           "               [--trace FILE] [--screenshot FILE] [--size WxH] [--content DIR]\n"
           "               [--data-dir DIR] [--channel NAME] [--promotion-url URL|publisher] [--seed N]\n"
           "               [--check]\n";
}

std::optional<AppOptions> ParseAppOptions(const std::vector<std::string>& args, std::string& error) {
    AppOptions o;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        // Takes the next argument as the value and advances i, so the loop does not read it again
        // as an option. The text is taken as it is, even if it begins with dashes.
        auto value = [&](std::string& out) {
            if (i + 1 >= args.size()) {
                error = a + " needs a value";
                return false;
            }
            out = args[++i];
            return true;
        };
        std::string v;
        if (a == "--headless") {
            o.headless = true;
        } else if (a == "--check") {
            o.check = true;
        } else if (a == "--scene") {
            if (!value(o.scene)) return std::nullopt;
        } else if (a == "--frames") {
            long n = 0;
            if (!value(v)) return std::nullopt;
            if (!ParseNumber(v, n) || n < 0) {
                error = "--frames needs a whole number of frames, not '" + v + "'";
                return std::nullopt;
            }
            // The limit is 24 * 3600 * 60 = 5184000, itself still allowed; 5184001 is refused.
            if (n > kMaxRunFrames) {
                error = "--frames " + v + " is beyond the longest run, " + std::to_string(kMaxRunFrames) +
                        " frames (24 hours at 60 frames a second)";
                return std::nullopt;
            }
            o.frames = n;
        } else if (a == "--seconds") {
            double s = 0;
            if (!value(v)) return std::nullopt;
            // The isfinite test catches "inf" and overflowing values such as "1e999", which
            // ParseDouble lets through.
            if (!ParseDouble(v, s) || !std::isfinite(s)) {
                error = "--seconds needs a number of seconds, not '" + v + "'";
                return std::nullopt;
            }
            // The message spells the limit out as 86400, so it has to change together with
            // kMaxRunSeconds.
            if (s > kMaxRunSeconds) {
                error = "--seconds " + v + " is beyond the longest run, 86400 seconds (24 hours) of game time";
                return std::nullopt;
            }
            o.seconds = s;
        } else if (a == "--replay") {
            if (!value(o.replay)) return std::nullopt;
        } else if (a == "--trace") {
            if (!value(o.trace)) return std::nullopt;
        } else if (a == "--screenshot") {
            if (!value(o.screenshot)) return std::nullopt;
        } else if (a == "--size") {
            if (!value(v)) return std::nullopt;
            // Splits at the first 'x': "1280x720" gives 1280 and 720, while "1280x720x2" fails
            // because "720x2" is not a whole number. The options are set only after both sides
            // pass, so the defaults are never half replaced.
            auto x = v.find('x');
            int w = 0, h = 0;
            if (x == std::string::npos || !ParseNumber(v.substr(0, x), w) || !ParseNumber(v.substr(x + 1), h) ||
                w < 16 || h < 16 || w > 8192 || h > 8192) {
                error = "--size needs WxH in pixels (16 to 8192), not '" + v + "'";
                return std::nullopt;
            }
            o.width = w;
            o.height = h;
        } else if (a == "--content") {
            if (!value(o.content)) return std::nullopt;
        } else if (a == "--data-dir") {
            if (!value(o.dataDir)) return std::nullopt;
        } else if (a == "--channel") {
            if (!value(o.channel)) return std::nullopt;
            // Needed only as the output of the name check; the option keeps the text, which is
            // turned into a channel later.
            MyADManager::ADType channel;
            if (!MyADManager::ChannelFromName(o.channel, channel)) {
                error = "--channel needs Google, Tencent, Honor, HonorHaiWai, Oppo or Vivo, not '" + o.channel + "'";
                return std::nullopt;
            }
        } else if (a == "--promotion-url") {
            if (!value(o.promotionUrl)) return std::nullopt;
            if (o.promotionUrl != "publisher" && !sea::Url::HasScheme(o.promotionUrl, {"http", "https"})) {
                error = "--promotion-url needs an http or https address, or 'publisher', not '" + o.promotionUrl + "'";
                return std::nullopt;
            }
        } else if (a == "--seed") {
            // Being unsigned, it makes ParseNumber refuse "-1".
            unsigned s = 0;
            if (!value(v)) return std::nullopt;
            if (!ParseNumber(v, s)) {
                error = "--seed needs a whole number, not '" + v + "'";
                return std::nullopt;
            }
            o.seed = s;
        } else {
            error = "unknown argument '" + a + "'";
            return std::nullopt;
        }
    }
    // Tests whether the options were given, not their values, so "--frames 0 --seconds 5" is
    // refused as well.
    if (o.frames && o.seconds) {
        error = "--frames and --seconds exclude each other";
        return std::nullopt;
    }
    return o;
}

}  // namespace seaside

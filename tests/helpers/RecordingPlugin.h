#pragma once
// A native plugin for tests: records every call (with real and game time), answers only what the
// test scripted, and lets the test send answers of its own. Install it with Use().
//
//     auto& plugin = seatest::RecordingPlugin::Use();
//     plugin.Reply("GetCountry", "SetCountry", "DE");
//     ... run ...
//     EXPECT_EQ(plugin.Methods(), (std::vector<std::string>{"IsBannerReady", "GetCountry"}));
#include <map>
#include <string>
#include <vector>

#include "platform/services/NativePlugin.h"

namespace seatest {

class RecordingPlugin : public sea::NativePlugin {
  public:
    struct Call {
        std::string className;
        std::string method;
        std::vector<std::string> args;
        double realTime = 0;
        double gameTime = 0;
        long frame = 0;
        /// The first argument, or "".
        std::string Arg() const { return args.empty() ? std::string() : args.front(); }
    };
    struct Scripted {
        std::string node;
        std::string method;
        std::string arg;
    };

    /// Installs a new recording plugin on the bridge and returns it (owned by the bridge).
    static RecordingPlugin& Use();

    void CallStatic(const std::string& className, const std::string& method,
                    const std::vector<std::string>& args) override;

    /// Every call so far.
    const std::vector<Call>& Calls() const { return calls_; }
    /// The method names called, in order.
    std::vector<std::string> Methods() const;
    /// How many times a method was called.
    int Count(const std::string& method) const;
    void ClearCalls() { calls_.clear(); }

    /// Answers each later call of `method` with `answer(arg)` to the node (the ad manager's by default).
    void Reply(const std::string& method, const std::string& answer, const std::string& arg = "",
               const std::string& node = "MyADManager");
    /// Sends an answer now (delivered on a later frame).
    static void Inject(const std::string& method, const std::string& arg = "", const std::string& node = "MyADManager");

  private:
    std::vector<Call> calls_;
    std::multimap<std::string, Scripted> replies_;
};

}  // namespace seatest

/*
 * Stands in for the native side of the plugin bridge: calls are logged in order with their times,
 * and scripted answers are posted back through the bridge. A reply must be scripted before the
 * call it answers.
 */
#include "helpers/RecordingPlugin.h"

#include <memory>

#include "platform/core/Engine.h"
#include "platform/services/PluginBridge.h"

namespace seatest {

RecordingPlugin& RecordingPlugin::Use() {
    auto plugin = std::make_unique<RecordingPlugin>();
    // Taken before the move: the bridge gets the pointer, while the object stays where it is.
    RecordingPlugin& ref = *plugin;
    sea::PluginBridge::Instance().Install(std::move(plugin));
    return ref;
}

void RecordingPlugin::CallStatic(const std::string& className, const std::string& method,
                                 const std::vector<std::string>& args) {
    Call c{className, method, args};
    // Without an engine the call is still recorded, with its times and frame left at 0.
    if (sea::Engine* e = sea::Engine::TryGet()) {
        c.realTime = e->Time().RealTime();
        c.gameTime = e->Time().Time();
        c.frame = e->Time().FrameCount();
    }
    calls_.push_back(std::move(c));
    auto [from, to] = replies_.equal_range(method);
    for (auto it = from; it != to; ++it) Inject(it->second.method, it->second.arg, it->second.node);
}

std::vector<std::string> RecordingPlugin::Methods() const {
    std::vector<std::string> out;
    for (const Call& c : calls_) out.push_back(c.method);
    return out;
}

int RecordingPlugin::Count(const std::string& method) const {
    int n = 0;
    for (const Call& c : calls_) n += c.method == method;
    return n;
}

void RecordingPlugin::Reply(const std::string& method, const std::string& answer, const std::string& arg,
                            const std::string& node) {
    // A second Reply for the same method adds an answer rather than replacing the first; they are
    // posted in the order scripted.
    replies_.insert({method, {node, answer, arg}});
}

void RecordingPlugin::Inject(const std::string& method, const std::string& arg, const std::string& node) {
    sea::PluginBridge::Instance().PostAnswer(node, method, arg);
}

}  // namespace seatest

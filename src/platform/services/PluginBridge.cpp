/*
 * Passes calls to the installed plugin at once and holds its answers in a queue stamped with the
 * frame they came in. Deliver, run once a frame, first lets the plugin update and then sends out
 * the answers from earlier frames. That gap means game code never gets an answer in the middle of
 * its own call.
 */
#include "platform/services/PluginBridge.h"

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Node.h"
#include "platform/reflect/TypeRegistry.h"

namespace sea {

PluginBridge& PluginBridge::Instance() {
    static PluginBridge bridge;
    return bridge;
}

long PluginBridge::CurrentFrame() {
    Engine* e = Engine::TryGet();
    return e ? e->Time().FrameCount() : 0;
}

void PluginBridge::Install(std::unique_ptr<NativePlugin> plugin) {
    // Answers meant for the old plugin's callers must not turn up under the new one.
    queue_.clear();
    plugin_ = std::move(plugin);
}

void PluginBridge::Reset() {
    Install(nullptr);
}

void PluginBridge::CallStatic(const std::string& className, const std::string& method,
                              const std::vector<std::string>& args) {
    // Traced even when no plugin is installed; of the arguments only the first is recorded.
    if (Engine* e = Engine::TryGet())
        e->GetTrace().Record("plugin", {{"name", method}, {"arg", args.empty() ? std::string() : args.front()}});
    if (!plugin_) {
        Log::Warning("PluginBridge: no native plugin for " + className + "." + method);
        return;
    }
    plugin_->CallStatic(className, method, args);
}

void PluginBridge::PostAnswer(const std::string& node, const std::string& method, const std::string& arg) {
    queue_.push_back({node, method, arg, CurrentFrame()});
}

void PluginBridge::Deliver() {
    Engine* engine = Engine::TryGet();
    // Answers posted by this update carry the current frame, so they wait too.
    if (plugin_) plugin_->Update(engine ? engine->Time().RealTime() : 0);
    if (!engine || queue_.empty()) return;
    const long frame = CurrentFrame();
    // Answers given while these are delivered wait for the next frame.
    std::vector<Answer> due;
    std::vector<Answer> later;
    // An answer given in frame 7 goes out in frame 8; both lists keep the queue's order.
    for (Answer& a : queue_) (a.frame < frame ? due : later).push_back(std::move(a));
    // Set before delivery, so answers posted by receivers join queue_ and not the list being
    // walked.
    queue_ = std::move(later);
    for (const Answer& a : due) {
        Node* node = engine->FindNodeByName(a.node);
        if (!node) {
            Log::Warning("PluginBridge: no node '" + a.node + "' for the answer " + a.method + "; dropped");
            continue;
        }
        engine->GetTrace().Record("answer", {{"name", a.method}, {"arg", a.arg}, {"node", a.node}});
        if (SendMessage(*node, a.method, Arg(a.arg)) == 0)
            Log::Warning("PluginBridge: nothing on '" + node->Path() + "' takes the answer " + a.method + "; dropped");
    }
}

}  // namespace sea

#pragma once
// The process's bridge to the native plugin. Calls go to the installed plugin (the desktop
// stand-in, a test double, or on a device the real one) and are traced ("plugin"); answers are
// queued and delivered at the answers step of a later frame, in the order given, as a call of the
// method with its one text argument on every component of the first active node of that name
// (traced "answer"). An answer to a node that does not exist, or that no component takes, is
// logged and dropped.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/services/NativePlugin.h"

namespace sea {

class PluginBridge {
  public:
    /// One queued answer.
    struct Answer {
        std::string node;
        std::string method;
        std::string arg;
        long frame = 0;  ///< the frame it was given in; delivered from the next one on
    };

    static PluginBridge& Instance();

    /// Uses `plugin` from now on (null: none, calls are only logged); queued answers are dropped.
    void Install(std::unique_ptr<NativePlugin> plugin);
    /// The installed plugin, or nullptr.
    NativePlugin* Plugin() const { return plugin_.get(); }
    /// The installed plugin when it is a T, else nullptr.
    template <class T>
    T* PluginAs() const { return dynamic_cast<T*>(plugin_.get()); }

    /// Calls a static method of the plugin's class; every argument is text.
    void CallStatic(const std::string& className, const std::string& method,
                    const std::vector<std::string>& args = {});
    /// Queues an answer for a node found by name when it is delivered (never during this call).
    void PostAnswer(const std::string& node, const std::string& method, const std::string& arg = "");
    /// The engine's answers step: the plugin's Update, then every answer queued before this frame.
    void Deliver();
    /// Answers waiting for delivery.
    const std::vector<Answer>& Pending() const { return queue_; }
    /// Uninstalls the plugin and drops queued answers (the end of a run).
    void Reset();

  private:
    static long CurrentFrame();
    std::unique_ptr<NativePlugin> plugin_;
    std::vector<Answer> queue_;
};

}  // namespace sea

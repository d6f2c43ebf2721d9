#pragma once
// The seam to the app's native plugin: static calls by class and method name with text
// arguments, fire and forget. A plugin answers later through PluginBridge::Answer (a method name
// and one text for a scene node found by name); it never answers inside the call.
#include <string>
#include <vector>

namespace sea {

class NativePlugin {
  public:
    virtual ~NativePlugin() = default;

    /// A static call into the plugin's class `className`; no result. Must not answer synchronously.
    virtual void CallStatic(const std::string& className, const std::string& method,
                            const std::vector<std::string>& args) = 0;
    /// Once a frame, at the answers step before answers are delivered, with the real time in
    /// seconds (unscaled): timers of the plugin run here.
    virtual void Update(double realTime) { (void)realTime; }
};

}  // namespace sea

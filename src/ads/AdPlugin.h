#pragma once
// The game's side of the native plugin: the plugin's class, the node its answers go to, and calls
// by method name. Everything the game asks of the plugin goes through here (and so into the trace).
#include <string>

namespace seaside {

class AdPlugin {
  public:
    /// The plugin's class on the device.
    static constexpr const char* kClassName = "com.zorbel.androidplugin.ADManager";
    /// The node the plugin's answers are sent to: the ad manager's.
    static constexpr const char* kAnswerNode = "MyADManager";
    /// The node that receives the advertising id: the overseas promotion controller's.
    static constexpr const char* kAdvertIdNode = "Canvas_Start_Honor_overseas";

    /// Calls a method of the plugin without an argument.
    static void Call(const std::string& method);
    /// Calls a method of the plugin with one text argument.
    static void Call(const std::string& method, const std::string& arg);
};

}  // namespace seaside

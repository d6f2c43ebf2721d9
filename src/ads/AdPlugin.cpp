/*
 * Forwards each call by name to a static method of the plugin's class, with an argument list of
 * none or one.
 */
#include "ads/AdPlugin.h"

#include "platform/services/PluginBridge.h"

namespace seaside {

void AdPlugin::Call(const std::string& method) {
    sea::PluginBridge::Instance().CallStatic(kClassName, method, {});
}

void AdPlugin::Call(const std::string& method, const std::string& arg) {
    sea::PluginBridge::Instance().CallStatic(kClassName, method, {arg});
}

}  // namespace seaside

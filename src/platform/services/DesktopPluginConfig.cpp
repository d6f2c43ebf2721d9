/*
 * Starts from the struct's defaults and changes only what depends on the store channel, matched by
 * exact name, and on whether a person is watching.
 */
#include "platform/services/DesktopPluginConfig.h"

namespace sea {

DesktopPluginConfig DesktopPluginConfig::ForChannel(std::string_view channel, bool visible, bool drawn) {
    DesktopPluginConfig c;
    c.visible = visible;
    c.drawViews = visible || drawn;
    c.domestic = channel == "Honor" || channel == "Oppo" || channel == "Vivo";
    if (c.domestic) {
        c.country = "CN";
        c.package = "com.seaside.family.adventure.cn";
    }
    if (visible) c.rewardVideoSeconds = 5;
    return c;
}

}  // namespace sea

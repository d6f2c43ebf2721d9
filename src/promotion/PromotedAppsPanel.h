#pragma once
// A row of the publisher's other apps on a screen: each entry shows an app's icon and name from
// the promotion controller's list (the overseas one, else the domestic one) and opens the app
// through the controller when tapped. The row stays hidden until a list with apps arrives; icons
// load one after the other through the download cache, and an icon that cannot be loaded leaves
// its entry showing the name alone.
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/EventBus.h"
#include "platform/core/Object.h"

namespace sea {
class Node;
class TypeRegistry;
}  // namespace sea

namespace seaside {

struct PromoAppsChanged;

class PromotedAppsPanel : public sea::Component {
  public:
    static void Register(sea::TypeRegistry& r);

    /// The node shown once there are apps.
    sea::Ref<sea::Node> view;
    /// The entries, in order: each with a Button, an Image child "Icon" and a Text child "Name".
    std::vector<sea::Ref<sea::Node>> entries;

    /// One app as an entry shows it.
    struct App {
        std::string name, icon, link;
    };

    /// Hides the row and fills it when a controller already has apps.
    void OnFirstFrame() override;
    void OnEnabled() override;
    void OnDisabled() override;
    /// Fills the entries from the controller's list (or hides the row when it has none).
    void Fill();
    /// The apps the controllers offer now, in their order.
    static std::vector<App> OfferedApps(bool& overseas);

  private:
    void LoadIcon(size_t index, unsigned generation);
    void Open(size_t index);
    std::vector<App> apps_;
    bool overseas_ = false;
    unsigned generation_ = 0;  // a new fill stops the icons of the last one
    bool wired_ = false;
    sea::Connection listening_;
};

}  // namespace seaside

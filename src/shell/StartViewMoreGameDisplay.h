#pragma once
// The start view's more-games switch, on its first frame: the Oppo game-centre build gets the
// channel's own games entry (child "oppoGame"); any other build with an ad manager gets the
// domestic more-games button (child "MoreGameBtnAnim_国内") made visible and clickable.
#include "platform/core/Component.h"

namespace sea {
class TypeRegistry;
}

namespace seaside {

class StartViewMoreGameDisplay : public sea::Component {
  public:
    /// Picks the entry; nothing happens without an ad manager.
    void OnFirstFrame() override;

    /// Registers the type.
    static void Register(sea::TypeRegistry& r);
};

}  // namespace seaside

#pragma once
// A rake that scrapes: its node swings to 30 degrees and back twice, an eighth of a second a leg.
#include "platform/core/Component.h"
#include "platform/tween/TweenRef.h"

namespace sea {
class TypeRegistry;
}

namespace seaside {

class PaZiCtrl : public sea::Component {
  public:
    /// The running swing.
    sea::TweenRef tweener;

    /// One scrape (a running one is dropped first): 30, 0, 30, 0 degrees.
    void PlayAnim();

    /// Registers the type, its fields and its operations.
    static void Register(sea::TypeRegistry& r);
};

}  // namespace seaside

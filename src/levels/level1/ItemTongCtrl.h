#pragma once
// A bucket of Level 1: every report over the pile pours into its stage ("倒沙"); the first report
// tips it (the sand inside fades, the bucket turns to 90 degrees), leaving turns it back.
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Node.h"
#include "platform/tween/TweenRef.h"

namespace sea {
class TypeRegistry;
}

namespace seaside {

class ShaCtrl;

class ItemTongCtrl : public sea::Component {
  public:
    /// Registers the type with its fields and operations.
    static void Register(sea::TypeRegistry& r);

    /// The sand inside the bucket.
    sea::Ref<sea::Node> sha1;
    sea::Ref<sea::Node> sha2;
    /// The part that tips.
    sea::Ref<sea::Node> displayParent;
    /// Scene data's pour point; the behaviour does not read it.
    sea::Ref<sea::Node> point;
    sea::Ref<ShaCtrl> shaCtrl;
    /// The stage this bucket fills (0, 1 or 2).
    int index = 0;
    bool isInTrigger = false;
    /// The tweens of the last tip or return.
    std::vector<sea::TweenRef> tweeners;

    /// A report over the pile: a pour, and the tip on the first report.
    void InTrigger();
    /// Left the pile: the bucket turns back upright.
    void OutTrigger();

  private:
    void KillTweens();
};

}  // namespace seaside

#pragma once
// The inventory that swallows the goods handed to it: each spins into its mouth, drops inside with
// a sound and an optional effect, the inventory closes, and the good is gone half a second later.
// finishEvent reports every stored good exactly once.
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Node.h"
#include "platform/core/Object.h"
#include "platform/scene/SceneEvent.h"
#include "platform/tween/TweenRef.h"

namespace seaside {

class ItemEntersInventory : public sea::Component {
  public:
    /// The mouth of the inventory.
    sea::Ref<sea::Node> Entranc;
    /// Where stored goods rest.
    sea::Ref<sea::Node> Inner;
    sea::TweenRef tweener1;
    sea::TweenRef tweener2;
    /// The last good that entered.
    sea::Ref<sea::Node> lastGoods;
    std::string soundName;
    /// Raised once for every good stored.
    sea::SceneEvent finishEvent;
    /// Resource path of an effect shown at the mouth as a good drops in; none when empty.
    std::string enterEffect;
    /// Where the effect appears; the inventory itself when unset.
    sea::Ref<sea::Node> effectDisplayPos;

    /// Defaults the effect's place.
    void OnFirstFrame() override;
    /// Takes a good in. A good still on its way in is finished at once.
    void Enter(sea::Node* item);

  private:
    void Arrived(const sea::Ref<sea::Node>& item);
    void Stored(const sea::Ref<sea::Node>& item);
    /// Raises finishEvent for the item unless it was reported already.
    void Report(const sea::Ref<sea::Node>& item);
    sea::Ref<sea::Node> reported_;
};

}  // namespace seaside

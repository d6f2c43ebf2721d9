/*
 * Turns a click on the node's button into the ad manager's YinSi call, wired when the component
 * reaches its first frame.
 */
#include "privacy/YinSiViewOpenBtn.h"

#include "ads/MyADManager.h"
#include "platform/core/Node.h"
#include "platform/reflect/TypeRegistry.h"
#include "platform/widgets/Button.h"

namespace seaside {

void YinSiViewOpenBtn::Register(sea::TypeRegistry& r) {
    r.Add<YinSiViewOpenBtn, sea::Component>("YinSiViewOpenBtn")
        .Field("finEvent", &YinSiViewOpenBtn::finEvent)
        .Method("Play", &YinSiViewOpenBtn::Play)
        .Method("Finish", &YinSiViewOpenBtn::Finish);
}

void YinSiViewOpenBtn::OnFirstFrame() {
    if (auto* b = GetNode().GetComponent<sea::Button>())
        b->onClick.AddListener([] {
            // The manager is looked up at click time, so a click without one does nothing.
            if (MyADManager* ads = MyADManager::Instance.Get()) ads->YinSi();
        });
}

}  // namespace seaside

/*
 * Ties the event subscription to the enabled state and forwards each broadcast to the virtual
 * OnDressUpEvent, which subclasses override.
 */
#include "DressUpSystem/DressUpManagerBase.h"

#include "platform/core/Engine.h"
#include "platform/core/Log.h"

namespace seaside {

void DressUpManagerBase::OnDressUpEvent(const DressUpEvent& gameEvent) {
    sea::Log::Info(" Receive message: " + gameEvent.EventName);
}

void DressUpManagerBase::OnEnabled() {
    sea::Ref<DressUpManagerBase> self(this);
    connection_ = sea::Engine::Get().Events().Subscribe<DressUpEvent>([self](const DressUpEvent& e) {
        // Tested at delivery as well, so a destroyed or inactive listener is passed over.
        if (DressUpManagerBase* me = self.Get(); me && me->IsActiveAndEnabled()) me->OnDressUpEvent(e);
    });
}

void DressUpManagerBase::OnDisabled() { connection_.Disconnect(); }

}  // namespace seaside

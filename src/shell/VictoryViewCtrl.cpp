/*
 * Publishes the newest component through Instance and offers Show to the type registry, where it
 * can be called by name; showing only writes a log line.
 */
#include "shell/VictoryViewCtrl.h"

#include "platform/core/Log.h"
#include "platform/reflect/TypeRegistry.h"

namespace seaside {

void VictoryViewCtrl::Register(sea::TypeRegistry& r) {
    r.Add<VictoryViewCtrl, sea::Component>("VictoryViewCtrl").Method("Show", &VictoryViewCtrl::Show);
}

void VictoryViewCtrl::OnCreated() {
    Instance = sea::Ref<VictoryViewCtrl>(this);
}

void VictoryViewCtrl::Show() {
    sea::Log::Info("Victory");
}

}  // namespace seaside

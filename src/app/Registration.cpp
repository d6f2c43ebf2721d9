#include "app/Registration.h"

#include "app/devscene/register.h"
#include "platform/host/EngineHost.h"
#include "platform/host/register.h"
#include "platform/reflect/TypeRegistry.h"

namespace seaside {

void RegisterAllTypes() {
    sea::TypeRegistry& r = sea::TypeRegistry::Instance();
    sea::RegisterEngineTypes(r);
    devscene::Register(r);
}

void InstallModules(sea::EngineHost&, const AppOptions&) {}

bool StartInput(sea::EngineHost&, const AppOptions& options) {
    (void)options;
    return true;
}

}  // namespace seaside

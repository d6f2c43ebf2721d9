#include "app/Registration.h"

#include "app/devscene/register.h"
#include "core/register.h"
#include "core/register_geometry.h"
#include "core/register_progress_sound.h"
#include "platform/host/EngineHost.h"
#include "platform/host/register.h"
#include "platform/reflect/TypeRegistry.h"

namespace seaside {

void RegisterAllTypes() {
    sea::TypeRegistry& r = sea::TypeRegistry::Instance();
    sea::RegisterEngineTypes(r);
    RegisterCore(r);
    RegisterGeometry(r);
    RegisterProgressAndSound(r);
    devscene::Register(r);
}

void InstallModules(sea::EngineHost&, const AppOptions&) {}

bool StartInput(sea::EngineHost&, const AppOptions& options) {
    (void)options;
    return true;
}

}  // namespace seaside

/*
 * Spawns nodes from a template on a repeating schedule. Create queues one numbered method per
 * served delay and then itself, and each numbered method passes its index to CreateAt. Nothing in
 * the class makes the first call to Create.
 */
#include "levels/props/PaoCreater.h"

#include <algorithm>
#include <string>

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/reflect/TypeRegistry.h"
#include "platform/scene/Instantiate.h"

namespace seaside {

namespace {
constexpr float kRepeatSeconds = 6.0f;
}

void PaoCreater::Register(sea::TypeRegistry& r) {
    using P = PaoCreater;
    r.Add<P, sea::Component>("PaoCreater")
        .Field("bubbleTemplate", &P::bubbleTemplate)
        .Field("exports", &P::exports)
        .Field("delayTimes", &P::delayTimes)
        .Method("Create", &P::Create)
        .Method("Create0", &P::Create0)
        .Method("Create1", &P::Create1)
        .Method("Create2", &P::Create2)
        .Method("Create3", &P::Create3)
        .Method("Create4", &P::Create4)
        .Method("Create5", &P::Create5);
}

void PaoCreater::Create() {
    sea::Engine& engine = sea::Engine::Get();
    // The shortest of the three limits wins: 5 delays with 3 exports serve 3, and the warning
    // counts 2.
    const size_t served = std::min({delayTimes.size(), exports.size(), size_t(kMaxExports)});
    if (served < delayTimes.size() && !overflowLogged_) {
        overflowLogged_ = true;
        sea::Log::Warning("PaoCreater " + GetNode().Name() + ": " +
                          std::to_string(delayTimes.size() - served) +
                          " of its delays have no export; they release nothing");
    }
    // The names built here must be ones Register lists, so raising kMaxExports calls for more
    // numbered methods.
    for (size_t i = 0; i < served; ++i) engine.Invoke(*this, "Create" + std::to_string(i), delayTimes[i]);
    engine.Invoke(*this, "Create", kRepeatSeconds);
}

void PaoCreater::CreateAt(size_t i) {
    // Checked at release time, because an export may have gone during its delay.
    if (i >= exports.size() || !exports[i]) return;
    if (sea::Node* bubble = sea::InstantiateTemplate(bubbleTemplate, exports[i].Get()))
        bubble->SetLocalPosition({0, 0, 0});
}

}  // namespace seaside

/*
 * Holds the first flying flare for the tutorial: its first frame schedules Hover, which slows the
 * physics body and calls up the guide.
 */
#include "levels/level4/XinHaoDanTeach.h"

#include "interaction/Guide.h"
#include "platform/core/Engine.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/reflect/TypeRegistry.h"

namespace seaside {

void XinHaoDanTeach::Register(sea::TypeRegistry& r) {
    r.Add<XinHaoDanTeach, sea::Component>("XinHaoDanTeach")
        .Field("time", &XinHaoDanTeach::time)
        .Field("gravityOld", &XinHaoDanTeach::gravityOld)
        .Method("Hover", &XinHaoDanTeach::Hover);
}

void XinHaoDanTeach::OnFirstFrame() { sea::Engine::Get().Invoke(*this, "Hover", time); }

void XinHaoDanTeach::Hover() {
    auto* body = GetNode().GetComponent<sea::Rigidbody2D>();
    // A flare tapped before this has lost its body in Bang and gets no hand.
    if (!body) return;
    // Normalized first, so the speed becomes 0.01 whatever it was: (30, 40) turns into (0.006,
    // 0.008).
    body->SetVelocity(body->Velocity().Normalized() * 0.01f);
    body->SetGravityScale(0);
    if (Guide* guide = Guide::Instance()) guide->CreateAt(GetNode());
}

}  // namespace seaside

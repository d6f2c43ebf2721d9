#include "ui/register_anims.h"

#include "platform/core/Component.h"
#include "platform/reflect/TypeRegistry.h"
#include "ui/UIScaleAnim.h"

namespace seaside {

void RegisterUiAnims(sea::TypeRegistry& r) {
    using S = UIScaleAnim;
    r.Add<S, sea::Component>("UIScaleAnim")
        .Field("scaleMin", &S::scaleMin)
        .Field("scaleMax", &S::scaleMax)
        .Field("durationMin", &S::durationMin)
        .Field("durationMax", &S::durationMax)
        .Field("ease", &S::ease)
        .Field("autoStart", &S::autoStart)
        .Field("StopWhenTouch", &S::StopWhenTouch)
        .Field("isPlaying", &S::isPlaying)
        .Method("Play", &S::Play)
        .Method("Stop", &S::Stop)
        .Method("ToMax", &S::ToMax)
        .Method("ToMin", &S::ToMin);
}

}  // namespace seaside

#include "effects/EffectShow.h"

namespace seaside {

void EffectShow::Show() {}

}  // namespace seaside

#pragma once
// The other spelling in use in scene data; behaves exactly as DestroyByTime.
#include "core/DestroyByTime.h"

namespace seaside {

class DestoryByTime final : public DestroyByTime {};

}  // namespace seaside

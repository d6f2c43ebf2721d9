#pragma once
// Collision-layer masks by layer name, as game code asks for them.
#include <string_view>

namespace seaside {

class MyLayerMask {
  public:
    /// The bit mask of the named layer; 0 (logged) when no layer has that name.
    static int Get(std::string_view layerName);
};

}  // namespace seaside

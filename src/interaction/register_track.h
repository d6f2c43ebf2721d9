#pragma once
// the drag item on a movement track and its tutorial guide

namespace sea {
class TypeRegistry;
}

namespace seaside {

/// Registers the track item and its guide with their scene-data fields and callable methods.
void RegisterDragTrack(sea::TypeRegistry& r);

}  // namespace seaside

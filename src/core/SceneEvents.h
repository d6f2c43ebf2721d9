#pragma once
// The typed scene events: each fixes only the argument list of a scene event. Persistent
// listeners configured in scene data receive the first argument when it is a number, a text
// or a node (positions reach code listeners only).
#include <string>

#include "platform/core/Math.h"
#include "platform/scene/SceneEvent.h"

namespace seaside {

/// Raised with a float.
using FloatEvent = sea::SceneEventT<float>;
/// Raised with a float that changed.
using FloatChangeEvent = sea::SceneEventT<float>;
/// Raised with an int.
using IntEvent = sea::SceneEventT<int>;
/// Raised with a scene node (may be null).
using NodeEvent = sea::SceneEventT<sea::Node*>;
/// Raised with a text and a double.
using StringDoubleEvent = sea::SceneEventT<std::string, double>;
/// Raised with a world position and the node involved.
using TriggerEvent = sea::SceneEventT<sea::Vec3, sea::Node*>;
/// Raised with a 3D vector (a pointer position).
using MyTouchEvent = sea::SceneEventT<sea::Vec3>;

}  // namespace seaside

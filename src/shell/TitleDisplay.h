#pragma once
// The start scene's title: its picture fills in from left to right while a sparkle sweeps
// across it, with the title jingle.
#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace sea {
class Node;
class TypeRegistry;
class UiImage;
}  // namespace sea

namespace seaside {

class TitleDisplay : public sea::Component {
  public:
    /// The title picture, filled horizontally by its fill amount.
    sea::Ref<sea::UiImage> title;
    /// The sparkle that sweeps across the title.
    sea::Ref<sea::Node> effect;
    /// Where the sweep ends (its world x).
    sea::Ref<sea::Node> movePos;

    /// Empties the title and fills it over 2 s after 0.3 s, sweeps the sparkle to movePos over
    /// 2 s and plays "biaoti". Missing parts are skipped.
    void Play();

    /// Registers the type, its fields and Play.
    static void Register(sea::TypeRegistry& registry);
};

}  // namespace seaside

#pragma once
// The end of Level 1: the little sister dances and the victory view comes up.
#include "platform/core/Component.h"
#include "platform/core/Node.h"

namespace sea {
class TypeRegistry;
}

namespace seaside {

class Lv1MeiMeiVictory;
class VictoryView;

class Lv1GameManager : public sea::Component {
  public:
    /// Registers the type with its fields and operations.
    static void Register(sea::TypeRegistry& r);

    sea::Ref<VictoryView> victoryView;
    sea::Ref<Lv1MeiMeiVictory> meimei;

    /// The dance, then the victory view.
    void Play();
};

}  // namespace seaside

#pragma once
// Scene data of a rub set-up (its start button, brush and picture, and the rub sound); nothing
// reads it at run time.
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Node.h"

namespace seaside {

class BrushChangeImage : public sea::Component {
  public:
    sea::Ref<sea::Node> StartBtn;
    sea::Ref<sea::Node> BrushDragItem;
    sea::Ref<sea::Node> ImageTrigger;
    std::string TriggerSoundName;
};

}  // namespace seaside

#include "ui/ButtonWithEvent.h"

#include "platform/core/Node.h"
#include "platform/widgets/Button.h"

namespace seaside {

void ButtonWithEvent::OnFirstFrame() {
    if (hooked_) return;
    hooked_ = true;
    sea::Ref<ButtonWithEvent> self(this);
    GetNode().GetOrAddComponent<sea::Button>()->onClick.AddListener([self] {
        // Read at click time: scene code may retarget the message after the first frame.
        if (auto* s = self.Get()) s->clickMsg.SendMessage();
    });
}

}  // namespace seaside

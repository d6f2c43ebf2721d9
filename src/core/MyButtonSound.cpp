/*
 * Hangs a click listener on the button of its own node at the first frame, and leaves it there for
 * the life of the button.
 */
#include "core/MyButtonSound.h"

#include "core/MyPlaySound.h"
#include "platform/core/Log.h"
#include "platform/core/Node.h"
#include "platform/reflect/TypeRegistry.h"
#include "platform/widgets/Button.h"

namespace seaside {

void MyButtonSound::OnFirstFrame() {
    sea::Button* button = GetNode().GetComponent<sea::Button>();
    if (!button) {
        sea::Log::Warning("MyButtonSound on '" + GetNode().Path() +
                          "': no button on the node, so no click sound");
        return;
    }
    // The listener is not removed when this component goes, so it holds a Ref and stays silent
    // once the component is gone.
    sea::Ref<MyButtonSound> self(this);
    button->onClick.AddListener([self] {
        if (self.Alive()) MyPlaySound::Play("click_btn");
    });
}

void MyButtonSound::Register(sea::TypeRegistry& r) {
    r.Add<MyButtonSound, sea::Component>("MyButtonSound");
}

}  // namespace seaside

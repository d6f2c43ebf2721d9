/*
 * Hides the node on creation; Show() sets full alpha without a tween and requests the sound.
 */
#include "effects/ItemDisplayAnim2.h"

#include "core/MyPlaySound.h"
#include "ui/MyUGUI.h"

namespace seaside {

void ItemDisplayAnim2::OnCreated() {
    MyUGUI::FadeWithRay(&GetNode(), 0, 0);
}

void ItemDisplayAnim2::Show() {
    MyUGUI::FadeImmediate(&GetNode(), 1);
    MyPlaySound::Play(soundName, 1.0f);
}

}  // namespace seaside

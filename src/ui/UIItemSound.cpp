/*
 * Enables the step, starts its sound and advances within one call.
 */
#include "ui/UIItemSound.h"

#include "core/MyPlaySound.h"

namespace seaside {

void UIItemSound::Play() {
    SetEnable(true);
    MyPlaySound::Play(soundName);
    NextStep();
}

}  // namespace seaside

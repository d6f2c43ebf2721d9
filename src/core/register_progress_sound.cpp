/*
 * Gathers the progress and sound registrations into one call, with each type's own static Register
 * deciding what it exposes.
 */
#include "core/register_progress_sound.h"

#include "core/AudioManager.h"
#include "core/DataInt.h"
#include "core/MusicBtnScript.h"
#include "core/MyButtonSound.h"
#include "core/ScreenshotSound.h"

namespace seaside {

void RegisterProgressAndSound(sea::TypeRegistry& r) {
    DataInt::Register(r);
    AudioManager::Register(r);
    MyButtonSound::Register(r);
    MusicBtnScript::Register(r);
    ScreenshotSound::Register(r);
}

}  // namespace seaside

/*
 * Lets scene data trigger the screenshot sound by registering Sound under its name; Sound itself
 * logs and hands playback to MyPlaySound.
 */
#include "core/ScreenshotSound.h"

#include "core/MyPlaySound.h"
#include "platform/core/Log.h"
#include "platform/reflect/TypeRegistry.h"

namespace seaside {

void ScreenshotSound::Sound() {
    sea::Log::Info("ScreenShot Sound");
    MyPlaySound::Play("拍照", 0.0f);
}

void ScreenshotSound::Register(sea::TypeRegistry& r) {
    r.Add<ScreenshotSound, sea::Component>("ScreenshotSound").Method("Sound", &ScreenshotSound::Sound);
}

}  // namespace seaside

/*
 * Hands one track name to the audio manager on the first frame, as a cross-fade or as a plain
 * background switch.
 */
#include "shell/SceneMusic.h"

#include "core/AudioManager.h"
#include "platform/core/Log.h"
#include "platform/reflect/TypeRegistry.h"

namespace seaside {

void SceneMusic::OnFirstFrame() {
    if (music.empty()) {
        sea::Log::Warning("SceneMusic on '" + GetNode().Name() + "': no music named");
        return;
    }
    // Must come before Instance() is read, so that a scene needing audio first finds a manager.
    AudioManager::EnsureStarted();
    AudioManager* audio = AudioManager::Instance();
    if (!audio) return;
    // A negative length counts as 0.
    if (fadeSeconds > 0)
        audio->PlayMusic(music, sea::MusicSwitch::CrossFade, fadeSeconds);
    else
        audio->PlayBackgroundMusic(music);
}

void SceneMusic::Register(sea::TypeRegistry& r) {
    r.Add<SceneMusic, sea::Component>("SceneMusic")
        .Field("music", &SceneMusic::music)
        .Field("fadeSeconds", &SceneMusic::fadeSeconds);
}

}  // namespace seaside

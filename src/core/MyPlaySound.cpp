/*
 * Fires each sound at volume 1 through EffectPlayer; a default sound is first turned into its name
 * and then takes the same path.
 */
#include "core/MyPlaySound.h"

#include "core/EffectPlayer.h"

namespace seaside {

void MyPlaySound::Play(std::string_view musicName, float delay) {
    EffectPlayer::Play(musicName, 1.0f, delay);
}

void MyPlaySound::PlayDef(SoundName soundName, float delay) {
    Play(SoundNameText(soundName), delay);
}

void MyPlaySound::Stop(std::string_view musicName) {
    EffectPlayer::Stop(musicName);
}

}  // namespace seaside

#include "core/EffectPlayer.h"

#include "core/AudioManager.h"
#include "platform/audio/AudioSystem.h"

namespace seaside {

void EffectPlayer::Play(std::string_view name, float volume, float delay) {
    // The stored effects flag and volume must be in force before anything sounds.
    AudioManager::EnsureStarted();
    sea::AudioSystem::Instance().Play(name, delay, volume);
}

void EffectPlayer::Stop(std::string_view name) {
    sea::AudioSystem::Instance().Stop(name);
}

void EffectPlayer::SetMasterVolume(float volume) {
    sea::AudioSystem::Instance().SetMasterVolume(volume);
}

float EffectPlayer::MasterVolume() {
    return sea::AudioSystem::Instance().MasterVolume();
}

}  // namespace seaside

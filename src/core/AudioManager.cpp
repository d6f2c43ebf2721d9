/*
 * Keeps the sound system and the settings store in step for as long as one component lives.
 * Creation reads the stored values into the sound system and then hooks its change callback; from
 * there a setter only changes the sound system, and the callback leads back to SaveSettings, which
 * reads the values out again. The component holds no copy of volumes or flags, so getters ask the
 * sound system too. The shared instance reference decides which component may own the callback.
 */
#include "core/AudioManager.h"

#include <algorithm>
#include <cmath>

#include "platform/audio/AudioSystem.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/reflect/TypeRegistry.h"
#include "platform/services/SettingsStore.h"

namespace seaside {

sea::Ref<AudioManager> AudioManager::instance_;

namespace {

sea::AudioSystem& Sound() {
    return sea::AudioSystem::Instance();
}

/// A stored volume as the sound system can use it: 0..1, and the default for a damaged value.
float StoredVolume(const char* key) {
    const float v = sea::SettingsStore::Instance().GetFloat(key, 1.0f);
    // The finite test must come first, since std::clamp hands NaN back unchanged. A stored 1.7
    // becomes 1, -0.2 becomes 0, and NaN or an infinity takes the warning path.
    if (std::isfinite(v)) return std::clamp(v, 0.0f, 1.0f);
    sea::Log::Warning(std::string("audio settings: the stored \"") + key + "\" is not a number; using 1");
    return 1.0f;
}

void StoreFloat(const char* key, float value) {
    sea::SettingsStore& store = sea::SettingsStore::Instance();
    // A missing key is written even when the value equals the fallback. A stored NaN differs from
    // every number, so it is replaced as well.
    if (!store.HasKey(key) || store.GetFloat(key, -1.0f) != value) store.SetFloat(key, value);
}

void StoreFlag(const char* key, bool on) {
    sea::SettingsStore& store = sea::SettingsStore::Instance();
    const int value = on ? 1 : 0;
    if (!store.HasKey(key) || store.GetInt(key, -1) != value) store.SetInt(key, value);
}

}  // namespace

AudioManager* AudioManager::Instance() {
    if (AudioManager* live = instance_.Get(); live && !live->IsDestroying()) return live;
    sea::Engine* engine = sea::Engine::TryGet();
    if (!engine) {
        sea::Log::Error("AudioManager: no engine is running, so there is no audio manager");
        return nullptr;
    }
    sea::Node* node = engine->PersistentScene().CreateRoot("AudioManager");
    node->AddComponent<AudioManager>();  // becomes the instance in OnCreated
    return instance_.Get();
}

void AudioManager::EnsureStarted() {
    // Testing for the engine here keeps Instance() from logging its error.
    if (instance_.Alive() || !sea::Engine::TryGet()) return;
    Instance();
}

void AudioManager::OnCreated() {
    if (instance_.Alive() && instance_.Get() != this) {
        // Only the extra component is destroyed, not its node; returning here leaves the first
        // instance's callback and settings untouched.
        sea::Engine::Get().Destroy(*this);
        return;
    }
    instance_ = this;
    sea::Engine::Get().KeepAcrossLoads(GetNode());
    LoadSettings();
    sea::Ref<AudioManager> self(this);
    // Hooked only after LoadSettings: a save set off by its first setter would write the sound
    // system's not yet loaded effects volume over the stored one. The callback captures a Ref
    // instead of a bare pointer, so it can check that the manager still exists.
    Sound().onSettingsChanged = [self] {
        if (AudioManager* m = self.Get()) m->SaveSettings();
    };
}

void AudioManager::OnDestroyed() {
    // A duplicate that removed itself in OnCreated also ends here and must not unhook the live
    // instance.
    if (instance_.Get() != this) return;
    SaveSettings();
    Sound().onSettingsChanged = nullptr;
    instance_.Reset();
}

void AudioManager::LoadSettings() {
    sea::SettingsStore& store = sea::SettingsStore::Instance();
    sea::AudioSystem& sound = Sound();
    sound.SetMusicVolume(StoredVolume(kMusicVolumeKey));
    sound.SetEffectsVolume(StoredVolume(kEffectsVolumeKey));
    // A missing key counts as on, and so does any value other than 0.
    const bool musicOn = store.GetInt(kMusicOnKey, 1) != 0;
    sound.SetMusicOn(musicOn);
    sound.SetEffectsOn(store.GetInt(kEffectsOnKey, 1) != 0);
    // The music button silences the effects as well (master volume 0 while the music is off);
    // a run that begins with the music switched off begins silent, not only once some music
    // button has set itself up.
    sound.SetMasterVolume(musicOn ? 1.0f : 0.0f);
}

void AudioManager::SaveSettings() {
    // Only keys whose stored value differs are written: each write is a committed transaction.
    const sea::AudioSystem& sound = Sound();
    StoreFloat(kMusicVolumeKey, sound.MusicVolume());
    StoreFloat(kEffectsVolumeKey, sound.EffectsVolume());
    StoreFlag(kMusicOnKey, sound.MusicOn());
    StoreFlag(kEffectsOnKey, sound.EffectsOn());
}

void AudioManager::PlayBackgroundMusic(const std::string& track) {
    // An empty name leaves the current track playing; silence takes StopMusic.
    if (track.empty()) return;
    Sound().PlayMusic(track, sea::MusicSwitch::Immediate, 0.0f);
}

void AudioManager::PlayMusic(const std::string& track, sea::MusicSwitch mode, float seconds) {
    if (track.empty()) return;
    Sound().PlayMusic(track, mode, seconds);
}

void AudioManager::StopMusic(float seconds) {
    Sound().StopMusic(seconds);
}

const std::string& AudioManager::CurrentMusic() const {
    return Sound().CurrentMusic();
}

void AudioManager::SetMusicOn(bool on) {
    Sound().SetMusicOn(on);
}

bool AudioManager::IsMusicOn() const {
    return Sound().MusicOn();
}

void AudioManager::SetEffectsOn(bool on) {
    Sound().SetEffectsOn(on);
}

bool AudioManager::IsEffectsOn() const {
    return Sound().EffectsOn();
}

void AudioManager::SetMusicVolume(float volume) {
    // NaN and both infinities become 1, so even negative infinity means full volume, not 0.
    Sound().SetMusicVolume(std::isfinite(volume) ? volume : 1.0f);
}

float AudioManager::MusicVolume() const {
    return Sound().MusicVolume();
}

void AudioManager::SetEffectsVolume(float volume) {
    Sound().SetEffectsVolume(std::isfinite(volume) ? volume : 1.0f);
}

float AudioManager::EffectsVolume() const {
    return Sound().EffectsVolume();
}

void AudioManager::Register(sea::TypeRegistry& r) {
    r.Add<AudioManager, sea::Component>("AudioManager")
        .Method("PlayBackgroundMusic", &AudioManager::PlayBackgroundMusic)
        .Method("StopMusic", &AudioManager::StopMusic)
        .Method("SetMusicOn", &AudioManager::SetMusicOn)
        .Method("SetEffectsOn", &AudioManager::SetEffectsOn)
        .Method("SetMusicVolume", &AudioManager::SetMusicVolume)
        .Method("SetEffectsVolume", &AudioManager::SetEffectsVolume);
}

}  // namespace seaside

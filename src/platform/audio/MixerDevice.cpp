/*
 * Plays decoded clips through SDL_mixer on a fixed set of channels, split between music and
 * effects. Open is the way in and returns null with a reason when there is no real output. Each
 * play call loads its clip through a cache, takes a free channel and claims it until Halt or
 * Release gives it back.
 */
#include "platform/audio/MixerDevice.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "platform/core/Log.h"

namespace sea {

namespace {
// Channels 0 and 1 are for music and 2 to 31 for effects, so a burst of effects cannot take a
// music channel.
constexpr int kMusicChannels = 2;
constexpr int kChannels = 32;

// Maps 0..1 to the mixer's 0..128: 0.5 becomes 64, and 1.7 is clamped to 128.
int MixVolume(float v) {
    return int(std::lround(std::clamp(v, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}
}  // namespace

void MixerDevice::ChunkFree::operator()(Mix_Chunk* c) const {
    Mix_FreeChunk(c);
}

std::unique_ptr<MixerDevice> MixerDevice::Open(std::string& why) {
    const char* wanted = SDL_getenv("SDL_AUDIODRIVER");
    if (wanted && std::strcmp(wanted, "dummy") == 0) {
        why = "the dummy audio driver is chosen";
        return nullptr;
    }
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        why = std::string("no audio subsystem: ") + SDL_GetError();
        return nullptr;
    }
    const char* driver = SDL_GetCurrentAudioDriver();
    // SDL may settle on a silent or file-writing driver by itself, so the driver is checked again
    // after initialisation. Each failure from here on shuts the subsystem down again.
    if (!driver || std::strcmp(driver, "dummy") == 0 || std::strcmp(driver, "disk") == 0) {
        why = "no real audio driver";
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    if (Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024) != 0) {
        why = std::string("cannot open the audio device: ") + Mix_GetError();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    Mix_AllocateChannels(kChannels);
    Mix_ReserveChannels(kMusicChannels);
    std::unique_ptr<MixerDevice> device(new MixerDevice());
    device->claimed_.assign(kChannels, false);
    device->musicOn_.assign(kMusicChannels, std::string());
    return device;
}

MixerDevice::~MixerDevice() {
    // Playback stops before the chunks are freed, and the chunks are freed while the mixer is
    // still open; the subsystem goes last.
    Mix_HaltChannel(-1);
    effects_.clear();
    music_.clear();
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

Mix_Chunk* MixerDevice::Load(const std::filesystem::path& file, std::map<std::string, ChunkPtr>& cache) {
    const std::string key = file.string();
    if (auto it = cache.find(key); it != cache.end()) return it->second.get();
    // A file that failed once is remembered, so it is neither decoded nor logged again while this
    // device lives.
    if (std::find(failed_.begin(), failed_.end(), key) != failed_.end()) return nullptr;
    Mix_Chunk* chunk = Mix_LoadWAV(key.c_str());
    if (!chunk) {
        Log::Error("audio: cannot decode \"" + key + "\": " + Mix_GetError());
        failed_.push_back(key);
        return nullptr;
    }
    cache.emplace(key, ChunkPtr(chunk));
    return chunk;
}

// Both tests matter: a claimed channel may have fallen silent while its owner still counts on it,
// and a released one may still be playing its tail.
int MixerDevice::FreeChannel(int first, int last) const {
    for (int c = first; c < last; ++c)
        if (!claimed_[size_t(c)] && !Mix_Playing(c)) return c;
    return -1;
}

int MixerDevice::PlayEffect(const std::filesystem::path& file, bool loop, float volume) {
    Mix_Chunk* chunk = Load(file, effects_);
    const int channel = chunk ? FreeChannel(kMusicChannels, kChannels) : -1;
    if (channel < 0) return -1;
    // The volume is set before the start, so the clip does not begin at the level left by the
    // channel's last user.
    Mix_Volume(channel, MixVolume(volume));
    if (Mix_PlayChannel(channel, chunk, loop ? -1 : 0) < 0) return -1;
    claimed_[size_t(channel)] = true;
    return channel;
}

int MixerDevice::PlayMusic(const std::filesystem::path& file, float volume) {
    // Looks for a channel first, so no music is decoded when both are taken.
    const int channel = FreeChannel(0, kMusicChannels);
    if (channel < 0) return -1;
    Mix_Chunk* chunk = Load(file, music_);
    if (!chunk) return -1;
    Mix_Volume(channel, MixVolume(volume));
    if (Mix_PlayChannel(channel, chunk, -1) < 0) return -1;
    claimed_[size_t(channel)] = true;
    musicOn_[size_t(channel)] = file.string();
    return channel;
}

void MixerDevice::SetVolume(int channel, float volume) {
    if (channel >= 0 && channel < kChannels) Mix_Volume(channel, MixVolume(volume));
}

void MixerDevice::Halt(int channel) {
    if (channel < 0 || channel >= kChannels) return;
    Mix_HaltChannel(channel);
    claimed_[size_t(channel)] = false;
    if (channel < kMusicChannels) {
        musicOn_[size_t(channel)].clear();
        // Runs after the channel has been halted, so a chunk is not freed while it plays there. A
        // file still named by the other music channel stays cached; effects stay until the device
        // closes.
        DropUnusedMusic();
    }
}

void MixerDevice::Release(int channel) {
    if (channel >= kMusicChannels && channel < kChannels) claimed_[size_t(channel)] = false;
}

void MixerDevice::DropUnusedMusic() {
    for (auto it = music_.begin(); it != music_.end();) {
        if (std::find(musicOn_.begin(), musicOn_.end(), it->first) == musicOn_.end())
            it = music_.erase(it);
        else
            ++it;
    }
}

}  // namespace sea

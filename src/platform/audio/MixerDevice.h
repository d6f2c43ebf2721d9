#pragma once
// The audio device through SDL_mixer. Channels 0 and 1 are kept for music (two so that a
// cross-fade can sound both clips); the rest play effects. Clips are decoded on first use
// and kept; music clips are freed when no channel plays them.
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

struct Mix_Chunk;

namespace sea {

class MixerDevice {
  public:
    /// Opens the device; returns nothing (and says why) when there is none, when the dummy
    /// driver is chosen or when opening fails.
    static std::unique_ptr<MixerDevice> Open(std::string& why);
    ~MixerDevice();
    MixerDevice(const MixerDevice&) = delete;
    MixerDevice& operator=(const MixerDevice&) = delete;

    /// Starts a clip on a free effect channel at `volume` (0..1); -1 when it cannot be decoded or all
    /// channels are busy.
    int PlayEffect(const std::filesystem::path& file, bool loop, float volume);
    /// Starts a looping music clip on a free music channel; -1 on failure.
    int PlayMusic(const std::filesystem::path& file, float volume);
    /// Sets the volume (0..1) of a channel this device started.
    void SetVolume(int channel, float volume);
    /// Silences a channel at once and frees it.
    void Halt(int channel);
    /// Gives an effect channel back without cutting its tail; it is reused once it falls silent.
    void Release(int channel);

  private:
    MixerDevice() = default;
    struct ChunkFree {
        void operator()(Mix_Chunk* c) const;
    };
    using ChunkPtr = std::unique_ptr<Mix_Chunk, ChunkFree>;
    Mix_Chunk* Load(const std::filesystem::path& file, std::map<std::string, ChunkPtr>& cache);
    int FreeChannel(int first, int last) const;
    void DropUnusedMusic();

    std::map<std::string, ChunkPtr> effects_;
    std::map<std::string, ChunkPtr> music_;
    std::vector<std::string> musicOn_;  ///< clip key per music channel, empty when free
    std::vector<bool> claimed_;
    std::vector<std::string> failed_;  ///< clips already reported as undecodable
};

}  // namespace sea

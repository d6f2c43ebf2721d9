#pragma once
// The music of a level scene: on the scene's first frame the audio manager switches to `music`,
// cross-fading over `fadeSeconds` (at once when 0). The same track already playing goes on.
#include <string>

#include "platform/core/Component.h"

namespace sea {
class TypeRegistry;
}

namespace seaside {

class SceneMusic : public sea::Component {
  public:
    static void Register(sea::TypeRegistry& r);

    /// Name of the music track (a sound-bank music entry).
    std::string music;
    /// Cross-fade length in seconds; 0 switches at once.
    float fadeSeconds = 0.5f;

    /// Starts the audio manager when needed and switches the music.
    void OnFirstFrame() override;
};

}  // namespace seaside

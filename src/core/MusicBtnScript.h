#pragma once
// The music on/off button. Half a second after its first frame it takes over `btn`: a click
// plays "dianji" and flips the music on or off; the button's image shows `openSprite` while
// music is on and `closeSprite` while it is off. Music off also silences every sound effect
// (master volume 0) until music is on again.
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/ui/SpriteRef.h"

namespace sea {
class Button;
class TypeRegistry;
}  // namespace sea

namespace seaside {

class MusicBtnScript : public sea::Component {
  public:
    sea::Ref<sea::Button> btn;   ///< the button whose image shows the state
    sea::SpriteRef openSprite;   ///< shown while music is on
    sea::SpriteRef closeSprite;  ///< shown while music is off

    /// Schedules Init after 0.5 s.
    void OnFirstFrame() override;
    /// Lets go of the button's click.
    void OnDestroyed() override;

    /// Listens to `btn`'s clicks (once, however often it is called) and shows the state.
    void Init();
    /// Applies the music flag: effects master volume 1 or 0, and the matching sprite on `btn`.
    void DisplayUpdate();
    /// Sets the music flag only (for scene events); the image and the master volume stay.
    void ToggleBGMusic(bool flag);
    /// Sets the effects flag only (for scene events); the image and the master volume stay.
    void ToggleSoundFx(bool flag);

    /// Registers the type, its three fields and its operations.
    static void Register(sea::TypeRegistry& registry);

  private:
    void OnClick();

    sea::Ref<sea::Button> listened_;  ///< the button our listener is on
    int listener_ = 0;
};

}  // namespace seaside

#pragma once
// The native-ad loading view on the scene loader's native-ad loading screen: while the plugin
// shows a native ad, a bar counts to 100 % in animTime seconds; then the load goes on by itself
// (IsAutoPassLoading, the default) or once the player taps the continue button. The loader waits
// for its end (Play's action), so the view must always end: by its timer, its button or the back key.
#include <functional>

#include "platform/core/Math.h"
#include "platform/core/Object.h"
#include "platform/scene/SceneEvent.h"
#include "platform/ui/SpriteRef.h"
#include "shell/NativeLoadingView.h"

namespace sea {
class Button;
class Text;
class TypeRegistry;
class UiImage;
}  // namespace sea

namespace seaside {

class NativeADLoadAnim : public NativeLoadingView {
  public:
    static void Register(sea::TypeRegistry& r);

    /// The percentage.
    sea::Ref<sea::Text> text;
    /// The caption.
    sea::Ref<sea::Text> loadingTxt;
    /// The bar's background.
    sea::Ref<sea::UiImage> di;
    /// The bar, filled horizontally by the progress.
    sea::Ref<sea::UiImage> fill;
    sea::Ref<sea::UiImage> loading;
    /// The bar, its texts and pictures.
    sea::Ref<sea::Node> displayPack;
    /// The continue button (shown when the load waits for the player).
    sea::Ref<sea::Button> jiXuBtn;
    // The company themes (an empty picture keeps the scene's).
    sea::SpriteRef di_Sprite_Pelloro;
    sea::SpriteRef fill_Sprite_Pelloro;
    sea::SpriteRef loading_Sprite_Pelloro;
    sea::Color text_Color_Pelloro{1, 1, 1, 1};
    sea::SpriteRef di_Sprite_Tovaly;
    sea::SpriteRef fill_Sprite_Tovaly;
    sea::SpriteRef loading_Sprite_Tovaly;
    sea::Color text_Color_Tovaly{1, 1, 1, 1};
    /// Game time at which Play ran.
    float startTime = 0;
    /// Seconds the bar takes.
    float animTime = 4;
    bool isPlaying = false;
    /// Raised when the view ends; Play replaces its listeners with the loader's action.
    sea::SceneEvent finEvent;

    /// Hides the continue button, connects it, and takes the company's theme.
    void OnFirstFrame() override;
    /// Counts the bar while playing.
    void OnTick() override;
    void OnDestroyed() override;

    /// Starts the count and asks for the native ad; `finAction` runs when the view ends.
    void Play(std::function<void()> finAction) override;
    /// The count is over: closes the native ad and ends.
    void AnimADEnd();
    /// Ends at once (the continue button, the back key).
    void AnimEnd();
    /// Raises finEvent.
    void Finish();

  private:
    void ShowContinue(bool shown);
    void ApplyTheme();

    sea::Ref<sea::Button> listened_;
    int listener_ = 0;
};

}  // namespace seaside

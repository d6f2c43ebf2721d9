#pragma once
// Fades every sprite renderer of its node and below in or out, keeping their colours.
#include "platform/core/Component.h"

namespace sea {
class TypeRegistry;
}

namespace seaside {

class SpriteRendererShowHide : public sea::Component {
  public:
    /// Registers the type with its field and operations.
    static void Register(sea::TypeRegistry& r);

    /// Seconds of a fade.
    float time = 0.5f;

    /// Tweens every renderer's alpha to 1 over `time`.
    void Show();
    /// Tweens every renderer's alpha to 0 over `time`.
    void Hide();
    void ShowImmediately();
    void HideImmediately();

  private:
    void FadeAll(float alpha, float duration);
};

}  // namespace seaside

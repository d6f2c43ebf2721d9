/*
 * Clears running fades off the group before each new one, so that two do not write its alpha
 * together.
 */
#include "ui/UIFadeAnim.h"

#include "platform/core/Node.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/UiTweens.h"

namespace seaside {

void UIFadeAnim::Fade(float alpha, float duration) {
    // Completing, not just stopping, lets the previous fade reach its end alpha first.
    tweener.Kill(true);
    auto* group = GetNode().GetOrAddComponent<sea::CanvasGroup>();
    sea::UiTweens::DoKill(*group);
    tweener = sea::UiTweens::DoFade(*group, alpha, duration);
}

}  // namespace seaside

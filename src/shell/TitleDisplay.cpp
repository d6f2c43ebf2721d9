/*
 * Starts the title's fill, sweep and sound in one call, which returns while the tweens are still
 * running.
 */
#include "shell/TitleDisplay.h"

#include "core/MyPlaySound.h"
#include "platform/core/Node.h"
#include "platform/reflect/TypeRegistry.h"
#include "platform/tween/NodeTweens.h"
#include "platform/ui/UiImage.h"
#include "platform/ui/UiTweens.h"

namespace seaside {

void TitleDisplay::Play() {
    if (auto* image = title.Get()) {
        // Emptied first, so the picture stays blank during the delay; the fill ends at 2.3 s,
        // after the sweep's 2 s.
        image->SetFillAmount(0);
        sea::UiTweens::DoFillAmount(*image, 1, 2).SetDelay(0.3f);
    }
    sea::Node* sweep = effect.Get();
    sea::Node* end = movePos.Get();
    // Tweens x alone, so the sparkle keeps its height.
    if (sweep && end) sea::NodeTweens::DoMoveX(*sweep, end->Position().x, 2);
    MyPlaySound::Play("biaoti");
}

void TitleDisplay::Register(sea::TypeRegistry& r) {
    r.Add<TitleDisplay, sea::Component>("TitleDisplay")
        .Field("title", &TitleDisplay::title)
        .Field("effect", &TitleDisplay::effect)
        .Field("movePos", &TitleDisplay::movePos)
        .Method("Play", &TitleDisplay::Play);
}

}  // namespace seaside

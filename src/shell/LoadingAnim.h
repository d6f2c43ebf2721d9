#pragma once
// The start-up loading bar that runs while the opening ad is fetched; the ad manager drives it.
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/scene/SceneEvent.h"

namespace sea {
class Text;
class TypeRegistry;
}  // namespace sea

namespace seaside {

class ProgressBar2;

class LoadingAnim : public sea::Component {
  public:
    static void Register(sea::TypeRegistry& r);

    /// The bar that fills.
    sea::Ref<ProgressBar2> progressBar;
    /// The percentage label next to the bar.
    sea::Ref<sea::Text> valueTxt;
    /// The bar's node (kept for scene data; the logic does not use it).
    sea::Ref<sea::Node> jinDuTiao;
    /// Seconds to fill the bar.
    float animTime = 7;
    /// Game time at which Play ran.
    float animStartTime = 0;
    bool isPlaying = false;
    /// The opening ad was reported ready while the bar ran.
    bool isStandbyShowAD = false;
    /// Raised by Finish.
    sea::SceneEvent finEvent;

    /// The most recently created one.
    static inline sea::Ref<LoadingAnim> Instance;

    /// Registers as Instance.
    void OnCreated() override;

    /// Fills the bar to 1 over animTime, linear.
    void Play();
    /// Notes that the opening ad is ready.
    void StandbyShowAD();
    /// Makes the bar and its label transparent at once and stops.
    void Stop();
    /// Fades the whole node out over 0.5 s and lets the pointer through.
    void Hide();
    /// The same at once.
    void HideImmediately();
    /// Hide, then finEvent.
    void Finish();
};

}  // namespace seaside

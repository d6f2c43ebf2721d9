#pragma once
// The flip-book: frame nodes cross-faded one after another every `time` seconds, looping, or
// once round back to frame 0. Frames get a canvas group on first use.
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Node.h"
#include "platform/core/Object.h"

namespace seaside {

class UIFrameAnim : public sea::Component {
  public:
    std::vector<sea::Ref<sea::Node>> imgs;
    bool autoStart = true;
    /// Seconds per frame.
    float time = 0.1f;
    /// The frame shown.
    int index = 0;
    /// Cross-fade duration.
    float fadeTime = 0;
    /// Game time of the last frame change.
    float lastPlayTime = 0;
    bool isPlaying = false;
    /// Playing once round: stops on frame 0.
    bool isPlaying1Time = false;

    /// Shows frame 0 only; starts playing when autoStart and there is a frame.
    void OnFirstFrame() override;
    /// Changes frame when more than `time` has passed since the last change.
    void OnTick() override;
    /// Plays in a loop (nothing without frames).
    void Play();
    /// Plays once round, ending on frame 0 (nothing without frames).
    void Play1Time();
    /// Stops at the frame shown.
    void Stop();
    /// Fades the frame shown out and the next in; past the last, back to 0 (ending a one-time run).
    void ShowNext();
    /// Fades the frame shown out and the previous in; before 0, to the last.
    void ShowLast();
    /// Fills imgs with the node's direct children, in order.
    void EditorInit();

  private:
    void FadeFrame(float alpha) const;
};

}  // namespace seaside

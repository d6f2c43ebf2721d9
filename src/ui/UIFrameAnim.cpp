/*
 * Keeps one index into the frame list and moves it by fading the old frame out and the new one in.
 * OnTick() drives ShowNext() while isPlaying is set; ShowNext() and ShowLast() can also be called
 * directly to step by hand.
 */
#include "ui/UIFrameAnim.h"

#include "platform/core/Engine.h"
#include "ui/MyUGUI.h"

namespace seaside {

void UIFrameAnim::OnFirstFrame() {
    index = 0;
    for (size_t i = 0; i < imgs.size(); ++i) MyUGUI::FadeImmediate(imgs[i].Get(), i == 0 ? 1.0f : 0.0f);
    if (!imgs.empty() && autoStart) Play();
}

void UIFrameAnim::OnTick() {
    if (!isPlaying) return;
    const float now = float(sea::Engine::Get().Time().Time());
    if (now - lastPlayTime > time) {
        // Set to now rather than advanced by `time`, so a long tick changes one frame and does not
        // catch up on the missed ones.
        lastPlayTime = now;
        ShowNext();
    }
}

void UIFrameAnim::Play() {
    if (imgs.empty()) return;
    isPlaying = true;
}

void UIFrameAnim::Play1Time() {
    if (imgs.empty()) return;
    isPlaying = true;
    isPlaying1Time = true;
}

void UIFrameAnim::Stop() { isPlaying = false; }

void UIFrameAnim::FadeFrame(float alpha) const {
    if (index < 0 || size_t(index) >= imgs.size()) return;
    sea::Node* frame = imgs[size_t(index)].Get();
    if (!frame) return;  // a destroyed frame is skipped, the others keep playing
    frame->SetActive(true);
    MyUGUI::Fade(frame, alpha, fadeTime);
}

void UIFrameAnim::ShowNext() {
    if (imgs.empty()) return;
    FadeFrame(0);
    ++index;
    if (index >= int(imgs.size())) {
        index = 0;
        // A one-time run over three frames goes 0, 1, 2, 0 and stops here; frame 0 is still faded
        // in below.
        if (isPlaying1Time) {
            isPlaying = false;
            isPlaying1Time = false;
        }
    }
    FadeFrame(1);
}

void UIFrameAnim::ShowLast() {
    if (imgs.empty()) return;
    FadeFrame(0);
    --index;
    if (index < 0) index = int(imgs.size()) - 1;
    FadeFrame(1);
}

void UIFrameAnim::EditorInit() {
    imgs.clear();
    for (const auto& child : GetNode().Children()) imgs.emplace_back(*child);
}

}  // namespace seaside

/*
 * Builds the black cover for the transitions and switches whole canvases on and off. The image
 * stays opaque and the canvas group carries the alpha, so callers fade the returned group.
 */
#include "shell/BlackOverlay.h"

#include "platform/fx/ParticleSystem.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/UiImage.h"
#include "ui/MyUGUI.h"

namespace seaside {

sea::CanvasGroup* BlackOverlay::Create(sea::Node& parent, float alpha) {
    sea::Node* black = parent.CreateChild("blackGO");
    black->SetLocalScale({1, 1, 1});
    black->SetLocalPosition({0, 0, 0});
    MyUGUI::ToFullScreen(black);
    black->AddComponent<sea::UiImage>()->SetColor({0, 0, 0, 1});
    auto* group = black->GetOrAddComponent<sea::CanvasGroup>();
    group->SetAlpha(alpha);
    return group;
}

void BlackOverlay::SwitchCanvas(sea::Canvas* canvas, bool on) {
    if (!canvas) return;
    sea::Node& node = canvas->GetNode();
    if (!on) sea::ParticleSystem::StopAllUnder(node);
    node.SetActive(on);
    auto* group = node.GetOrAddComponent<sea::CanvasGroup>();
    // Alpha is written in both directions, because an earlier switch-off leaves the group at 0 and
    // activating the node alone would not show it.
    group->SetAlpha(on ? 1.0f : 0.0f);
    group->SetBlocksRaycasts(on);
}

}  // namespace seaside

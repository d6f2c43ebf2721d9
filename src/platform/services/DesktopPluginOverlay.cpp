/*
 * Draws the simulated ads and dialogs as node trees under one canvas root, with one view per slot.
 * Show clears the slot, has Build make the new tree and then restores the stacking order. SetBody
 * and SetButtonActive later find their targets by the node names Build gave them, so renaming a
 * node there breaks them. The nodes belong to the engine's scene; views_ holds only references,
 * which are tested before use.
 */
#include "platform/services/DesktopPluginOverlay.h"

#include "platform/core/Engine.h"
#include "platform/core/Node.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/GraphicRaycaster.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiImage.h"
#include "platform/widgets/Button.h"

namespace sea {

namespace {

// Splits 0xRRGGBB into fractions: 0xF2624B is 242, 98, 75 and becomes about 0.95, 0.38, 0.29.
Color Rgb(unsigned rgb, float alpha = 1) {
    return {float((rgb >> 16) & 0xFF) / 255.0f, float((rgb >> 8) & 0xFF) / 255.0f, float(rgb & 0xFF) / 255.0f, alpha};
}

// The calls here pass two equal anchors, so size is the rect's real size and pos its offset from
// that point.
Node* MakeRect(Node& parent, const std::string& name, Vec2 anchorMin, Vec2 anchorMax, Vec2 pos, Vec2 size,
               Vec2 pivot = {0.5f, 0.5f}) {
    Node* n = parent.CreateChild(name);
    RectData r;
    r.anchorMin = anchorMin;
    r.anchorMax = anchorMax;
    r.pivot = pivot;
    r.anchoredPosition = pos;
    r.sizeDelta = size;
    n->SetRect(r);
    return n;
}

// The calls here keep the default and catch the pointer; Show lets it through for a whole view
// with a CanvasGroup instead.
UiImage* Fill(Node& node, Color c, bool catchesPointer = true) {
    auto* image = node.AddComponent<UiImage>();
    image->SetColor(c);
    image->SetRaycastTarget(catchesPointer);
    return image;
}

Text* Label(Node& parent, const std::string& name, const std::string& text, int size, Vec2 pos, Vec2 rectSize,
            Color color = Color::White()) {
    Node* n = MakeRect(parent, name, {0.5f, 0.5f}, {0.5f, 0.5f}, pos, rectSize);
    auto* t = n->AddComponent<Text>();
    t->SetText(text);
    t->SetFontSize(size);
    t->SetAlignment(TextAlign::MiddleCenter);
    t->SetBestFit(true);
    t->SetBestFitMinSize(14);
    t->SetColor(color);
    // The text lies on top of a button's face and must not take the click from it.
    t->SetRaycastTarget(false);
    return t;
}

// The index becomes part of the node name, which SetButtonActive looks up. The label's size
// follows the height: 110 gives 49.
void AddButton(Node& parent, size_t index, const DesktopPluginOverlay::ButtonSpec& spec, Vec2 pos, Vec2 size,
               unsigned rgb) {
    Node* n = MakeRect(parent, "Button" + std::to_string(index), {0.5f, 0.5f}, {0.5f, 0.5f}, pos, size);
    Fill(*n, Rgb(rgb));
    auto* button = n->AddComponent<Button>();
    Label(*n, "Label", spec.label, int(size.y * 0.45f), {0, 0}, {size.x - 16, size.y - 8});
    // Copied, because the click comes long after the caller's spec is gone. An empty action is
    // allowed and does nothing.
    DesktopPluginOverlay::Action action = spec.onClick;
    button->onClick.AddListener([action] {
        if (action) action();
    });
}

}  // namespace

// Made on first use and kept for later views. A root already being destroyed is not reused, as new
// views would vanish with it.
Node* DesktopPluginOverlay::Root() {
    if (Node* r = root_.Get(); r && !r->IsDestroying()) return r;
    Engine* engine = Engine::TryGet();
    if (!engine) return nullptr;
    Node* root = engine->PersistentScene().CreateRoot(kRootName);
    auto* canvas = root->AddComponent<Canvas>();
    canvas->SetRenderMode(RenderMode::ScreenSpaceOverlay);
    canvas->SetSortingOrder(kSortingOrder);
    auto* scaler = root->AddComponent<CanvasScaler>();
    scaler->SetScaleMode(ScaleMode::ScaleWithScreenSize);
    // Sizes in Build are units of this canvas, not screen pixels.
    scaler->SetReferenceResolution({1920, 1080});
    scaler->SetScreenMatchMode(ScreenMatchMode::Expand);
    root->AddComponent<GraphicRaycaster>();
    root_ = root;
    return root;
}

void DesktopPluginOverlay::Show(Slot slot, const ViewSpec& spec) {
    Hide(slot);
    Node* root = Root();
    if (!root) return;
    // Indexed by slot, so the names must stay in the order of the Slot values.
    static const char* const kNames[] = {"Splash", "Banner", "Interstitial", "Reward", "Native", "Dialog"};
    Node* view = root->CreateChild(kNames[size_t(slot)]);
    view->EnsureRect();
    Build(*view, spec);
    if (!spec.catchesPointer) {
        auto* group = view->AddComponent<CanvasGroup>();
        group->SetBlocksRaycasts(false);
        group->SetInteractable(false);
    }
    // Stored before the loop so that the new view is sorted too. Each view in turn moves to the
    // end: a banner shown under an open dialog leaves the dialog last, on top.
    views_[size_t(slot)] = view;
    // Later slots lie over earlier ones (a dialog over an ad, an ad over the banner).
    for (const Ref<Node>& v : views_)
        if (Node* n = v.Get()) n->SetAsLastSibling();
}

void DesktopPluginOverlay::Build(Node& view, const ViewSpec& spec) {
    const Color face = Rgb(spec.rgb);
    if (spec.shape == Shape::BottomStrip) {
        // The strip keeps its height in screen pixels, whatever the canvas's scale.
        auto* canvas = Root()->GetComponent<Canvas>();
        // Screen pixels per canvas unit; a missing or zero factor counts as 1. A strip of 90
        // pixels at factor 0.75 becomes 120 units.
        const float factor = canvas && canvas->ScaleFactor() > 0 ? canvas->ScaleFactor() : 1;
        const float height = float(spec.heightPixels) / factor;
        RectData r;
        r.anchorMin = {0, 0};
        r.anchorMax = {1, 0};
        r.pivot = {0.5f, 0};
        r.sizeDelta = {0, height};
        view.SetRect(r);
        Fill(view, face);
        // Label anchors to the centre; the anchors then move to the bottom edge, from which half
        // the strip's height is measured.
        Label(view, "Title", spec.title, int(height * 0.4f), {0, height / 2}, {1200, height * 0.8f})
            ->GetNode()
            .SetAnchors({0.5f, 0}, {0.5f, 0});
        for (size_t i = 0; i < spec.buttons.size(); ++i) {
            const float side = height * 0.8f;
            // AddButton centres on its parent, so a holder carries the corner position. At height
            // 90 a side is 72: the first centre lies 43.2 from the right edge, the next 122.4,
            // running leftwards.
            Node* holder = MakeRect(view, "Corner" + std::to_string(i), {1, 0}, {1, 0},
                                    {-side * (0.6f + 1.1f * float(i)), height / 2}, {side, side});
            AddButton(*holder, i, spec.buttons[i], {0, 0}, {side, side}, 0x1C4E80);
        }
        return;
    }
    Vec2 cardSize{1100, 640};
    Node* card = nullptr;
    if (spec.shape == Shape::FullScreen) {
        view.SetAnchors({0, 0}, {1, 1});
        view.SetSizeDelta({0, 0});
        Fill(view, {0, 0, 0, 0.78f});  // the game behind is covered and cannot be touched
        card = MakeRect(view, "Card", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, cardSize);
    } else {
        cardSize = {900, 330};
        view.SetAnchors({0.5f, 0}, {0.5f, 0});
        view.SetPivot({0.5f, 0});
        view.SetSizeDelta(cardSize);
        view.SetAnchoredPosition({0, 40});
        // As large as the view itself; it gives both shapes the same "Card/..." paths.
        card = MakeRect(view, "Card", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, cardSize);
    }
    Fill(*card, face);
    const bool small = spec.shape == Shape::Card;
    Label(*card, "Title", spec.title, small ? 48 : 72, {0, cardSize.y / 2 - (small ? 60 : 110)},
          {cardSize.x - 80, small ? 70.0f : 110.0f});
    Label(*card, "Body", spec.body, small ? 34 : 44, {0, small ? 0.0f : 20.0f}, {cardSize.x - 100, small ? 110.0f : 220.0f});
    const size_t n = spec.buttons.size();
    const Vec2 buttonSize = small ? Vec2{240, 80} : Vec2{340, 110};
    for (size_t i = 0; i < n; ++i) {
        // Centres the row: two buttons 340 wide sit at -190 and 190, a single one at 0.
        const float x = (float(i) - float(n - 1) / 2) * (buttonSize.x + 40);
        AddButton(*card, i, spec.buttons[i], {x, -cardSize.y / 2 + buttonSize.y / 2 + 40}, buttonSize, 0x1C4E80);
    }
}

// An empty slot is fine. This may run from a click on a button inside the very view being removed.
void DesktopPluginOverlay::Hide(Slot slot) {
    Ref<Node>& v = views_[size_t(slot)];
    if (Node* n = v.Get()) {
        n->SetActive(false);  // gone from drawing and the pointer at once
        if (Engine* e = Engine::TryGet()) e->Destroy(*n);
    }
    v.Reset();
}

bool DesktopPluginOverlay::Showing(Slot slot) const {
    Node* n = views_[size_t(slot)].Get();
    return n && !n->IsDestroying();
}

Node* DesktopPluginOverlay::ViewNode(Slot slot) const {
    return Showing(slot) ? views_[size_t(slot)].Get() : nullptr;
}

// Does nothing for an empty slot or a bottom strip, which has no "Card/Body".
void DesktopPluginOverlay::SetBody(Slot slot, const std::string& body) {
    Node* v = ViewNode(slot);
    Node* b = v ? v->Find("Card/Body") : nullptr;
    if (auto* t = b ? b->GetComponent<Text>() : nullptr) t->SetText(body);
}

// The index is the position in the spec's button list. The row is not laid out again, so the other
// buttons keep their places.
void DesktopPluginOverlay::SetButtonActive(Slot slot, size_t index, bool active) {
    Node* v = ViewNode(slot);
    Node* b = v ? v->Find("Card/Button" + std::to_string(index)) : nullptr;
    if (b) b->SetActive(active);
}

}  // namespace sea

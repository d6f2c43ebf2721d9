/*
 * Runs the settings menu by moving its entries between two stored layouts. OnCreated gathers the
 * entries, applies the closed layout and then wires the buttons. Opening and closing both end in
 * ChangeDisplay(bool, float), which records isOpen and starts a chain of tweens per entry; the
 * entry's canvas group decides whether it is seen and takes taps. The mask handle is shared by the
 * opening and closing paths: the first open creates the node, and later calls only switch its
 * raycast blocking.
 */
#include "ui/ButtonPackage.h"

#include <algorithm>
#include <cctype>
#include <string>

#include "ads/MyADManager.h"
#include "core/MyMessage.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/reflect/TypeRegistry.h"
#include "platform/tween/NodeTweens.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/UiImage.h"
#include "platform/widgets/Button.h"
#include "shell/SceneChangeCtrl.h"
#include "ui/MyUGUI.h"
#include "ui/ViewItemDisplay.h"

namespace seaside {

namespace {

constexpr float kDefaultDuration = 0.3f;
constexpr float kWobbleDegrees = 60;
constexpr const char* kPhotoPanelPath = "Canvas_public_相机/View/ScreenShotPackage横屏";

// Alpha alone would leave a faded entry catching taps, so both settings change together.
void SetGroup(sea::Node& node, float alpha, bool blocks) {
    auto* g = node.GetOrAddComponent<sea::CanvasGroup>();
    g->SetAlpha(alpha);
    g->SetBlocksRaycasts(blocks);
}

std::string Lower(std::string s) {
    // The unsigned char parameter matters: passing a negative char to std::tolower is undefined
    // behaviour.
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    return s;
}

}  // namespace

void ButtonPackage::OnCreated() {
    if (items.empty())
        for (ButtonItem* item : GetNode().GetComponentsInChildren<ButtonItem>(true)) items.emplace_back(item);
    isOpen = false;
    // Zero applies the layout without the usual animation time; a negative value would select 0.3
    // s.
    ChangeDisplay(false, 0);
    WireButtons();
    PrepareLikeEntries();
    HideMoreOnVivo();
}

void ButtonPackage::WireButtons() {
    sea::Ref<ButtonPackage> self(this);
    auto call = [self](void (ButtonPackage::*fn)()) {
        return [self, fn] {
            if (auto* s = self.Get()) (s->*fn)();
        };
    };
    // A menu reached through Instance() may have none of its buttons: each is optional here.
    if (auto* b = cancelBtn.Get()) b->onClick.AddListener(call(&ButtonPackage::DisplayType2));
    if (auto* b = settingBtn.Get()) b->onClick.AddListener(call(&ButtonPackage::DisplayType1));
    auto change = [self](void (SceneChangeCtrl::*fn)()) {
        return [self, fn] {
            // The scene changer is looked up, or added, at click time, so wiring the buttons
            // doesn't create one.
            if (auto* s = self.Get()) (s->GetNode().GetOrAddComponent<SceneChangeCtrl>()->*fn)();
        };
    };
    if (auto* b = startBtn.Get()) b->onClick.AddListener(change(&SceneChangeCtrl::ToStart));
    if (auto* b = mapBtn.Get()) b->onClick.AddListener(change(&SceneChangeCtrl::ToMap));
}

void ButtonPackage::PrepareLikeEntries() {
    // The behaviour is found by its registered name, so this code needs no header for it; a build
    // without that type gets a warning for each matching entry that has a button.
    const sea::TypeInfo* like = sea::TypeRegistry::Instance().Find(std::string_view("LikeBtn2"));
    for (const auto& item : items) {
        if (!item || item->GetNode().Name() != "Like") continue;
        auto* button = item->GetNode().GetComponentInChildren<sea::Button>(true);
        if (!button) continue;
        if (!like) {
            sea::Log::Warning("ButtonPackage: the Like entry's button has no like behaviour in this build");
            continue;
        }
        sea::Node& host = button->GetNode();
        // A component already being destroyed doesn't count, and a type derived from the wanted
        // one does, so the button isn't given a second like behaviour.
        const bool has = std::any_of(host.Components().begin(), host.Components().end(), [like](const auto& c) {
            return !c->IsDestroying() && c->Type() && c->Type()->IsA(like);
        });
        if (!has) host.AddComponent(like->Create());
    }
}

// Checked once, at creation: without an ad manager at that moment the entries stay as they are.
// Names are compared in lower case, so "More" and "more" both match.
void ButtonPackage::HideMoreOnVivo() {
    MyADManager* ad = MyADManager::Instance.Get();
    if (!ad || ad->aDType != ADType::Vivo || ad->isVivoJuHe) return;
    for (const auto& item : items)
        if (item && Lower(item->GetNode().Name()) == "more") item->GetNode().SetActive(false);
}

void ButtonPackage::ChangeDisplay(bool value, float time) {
    isOpen = value;
    const float d = time < 0 ? kDefaultDuration : time;
    for (const auto& item : items) {
        if (!item) continue;
        sea::Node& node = item->GetNode();
        const ButtonDisplayInfo info = value ? item->displayInfo2 : item->displayInfo1;
        // Stops tweens left from the previous layout, so a quick reopen or close doesn't have two
        // moves pulling at the same entry.
        sea::NodeTweens::DoKill(node);
        // Entries that will be visible are shown before they move; those to be hidden stay visible
        // until their animation ends.
        if (info.isDisplay) SetGroup(node, 1, true);
        // With space 200 and index 2, a horizontal entry goes to x = 400 and a vertical one to y =
        // -400, as rows run downwards.
        const sea::Vec3 slot = info.direction == ButtonDirection::horizonta
                                   ? sea::Vec3{space * float(info.index), 0, 0}
                                   : sea::Vec3{0, -space * float(info.index), 0};
        sea::Ref<sea::Node> ref(&node);
        const bool display = info.isDisplay;
        // For d = 0.3 the move takes 0.3 s, the tilt to 60 degrees fills its second half, and the
        // turn back takes another 0.15 s, so an entry to be hidden disappears after about 0.45 s.
        sea::NodeTweens::DoLocalMove(node, slot, d)
            .OnStart([ref, d] {
                if (sea::Node* n = ref.Get())
                    sea::NodeTweens::DoLocalRotate(*n, {0, 0, kWobbleDegrees}, d / 2).SetDelay(d / 2);
            })
            .OnComplete([ref, d, display] {
                sea::Node* n = ref.Get();
                if (!n) return;
                sea::NodeTweens::DoLocalRotate(*n, {0, 0, 0}, d / 2).OnComplete([ref, display] {
                    if (sea::Node* m = ref.Get(); m && !display) SetGroup(*m, 0, false);
                });
            });
    }
}

void ButtonPackage::ChangeDisplay(float time) {
    ChangeDisplay(!isOpen, time);
}

void ButtonPackage::DisplayType1() {
    if (sea::Node* m = mask.Get()) {
        m->GetOrAddComponent<sea::CanvasGroup>()->SetBlocksRaycasts(true);
    } else {
        // Hosting the mask on the canvas lets it cover more than the menu's own node; without a
        // canvas it falls back to the parent, or to this node at the root.
        sea::Node* parent = GetNode().Parent() ? GetNode().Parent() : &GetNode();
        sea::Canvas* canvas = sea::Canvas::Of(*parent);
        sea::Node* host = canvas ? &canvas->GetNode() : parent;
        sea::Node* made = host->CreateChild("blackMask");
        made->EnsureRect();
        made->SetLocalScale({1, 1, 1});
        made->SetLocalPosition({0, 0, 0});
        // First among its siblings, so it lies behind the menu's entries and doesn't take their
        // taps.
        made->SetAsFirstSibling();
        MyUGUI::ToFullScreen(made);
        made->AddComponent<sea::UiImage>()->SetColor({0, 0, 0, 1});
        auto* group = made->AddComponent<sea::CanvasGroup>();
        // The image is opaque black; the group's zero alpha hides it while raycast blocking keeps
        // it tappable.
        group->SetAlpha(0);
        group->SetBlocksRaycasts(true);
        sea::Ref<ButtonPackage> self(this);
        made->AddComponent<sea::Button>()->onClick.AddListener([self] {
            if (auto* s = self.Get()) s->CloseMask();
        });
        mask = sea::Ref<sea::Node>(made);
    }
    ChangeDisplay(true, -1);
}

void ButtonPackage::DisplayType2() {
    ChangeDisplay(false, -1);
    // Released here as well as by CloseMask: after a cancel, the next tap must reach the game.
    ReleaseMask();
    // Finish() depends on this lookup, so a close without the photo panel sends neither finMsg nor
    // finEvent.
    if (sea::Node* photo = sea::Engine::Get().FindNode(kPhotoPanelPath)) {
        MyMessage::SendMessageOneTime(sea::Ref<sea::Node>(photo), "Hide", "ScreenShotManager");
        Finish();
    }
}

void ButtonPackage::CloseMask() {
    DisplayType2();
    ReleaseMask();
}

void ButtonPackage::CloseMask_() {
    ChangeDisplay(false, -1);
    ReleaseMask();
}

void ButtonPackage::ReleaseMask() {
    // Does nothing before the first open, when no mask exists. The node is kept afterwards, so its
    // click listener is added only once.
    if (sea::Node* m = mask.Get()) m->GetOrAddComponent<sea::CanvasGroup>()->SetBlocksRaycasts(false);
}

void ButtonPackage::Finish() {
    finMsg.SendMessage();
    finEvent.Invoke();
}

void ButtonPackage::Show() {
    if (auto* v = GetNode().GetComponent<ViewItemDisplay>())
        v->Show();
    else
        sea::Log::Warning("ButtonPackage.Show: no ViewItemDisplay on " + GetNode().Path());
}

void ButtonPackage::Hide() {
    if (auto* v = GetNode().GetComponent<ViewItemDisplay>())
        v->Hide();
    else
        sea::Log::Warning("ButtonPackage.Hide: no ViewItemDisplay on " + GetNode().Path());
}

}  // namespace seaside

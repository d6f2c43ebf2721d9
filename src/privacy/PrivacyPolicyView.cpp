/*
 * Steps the privacy gate aside at start-up and runs the personalisation panel when it is asked
 * for. Next hides the gate and hands over to the ad manager; it runs on the first frame and again
 * from the panel's start button. GeXingHua opens the panel, and FlipSwitch changes the switch,
 * stores a 0 or 1 under kSwitchKey and tells the service panel.
 */
#include "privacy/PrivacyPolicyView.h"

#include "ads/MyADManager.h"
#include "core/DeferredCall.h"
#include "platform/core/Log.h"
#include "platform/core/Node.h"
#include "platform/reflect/TypeRegistry.h"
#include "platform/services/SettingsStore.h"
#include "platform/widgets/Button.h"
#include "ui/ViewItemDisplay.h"

namespace seaside {

namespace {

sea::Node* Child(sea::Node* n, const char* name) {
    return n ? n->FindChild(name) : nullptr;
}

// Each step passes a null node on, so a missing panel or displayView gives nullptr instead of a
// crash.
sea::Node* DisplayChild(sea::Node* panel, const char* name) {
    return Child(Child(panel, "displayView"), name);
}

}  // namespace

void PrivacyPolicyView::Register(sea::TypeRegistry& r) {
    r.Add<PrivacyPolicyView, sea::Component>("PrivacyPolicyView")
        .Field("content", &PrivacyPolicyView::content)
        .Field("privacyPolicyGO", &PrivacyPolicyView::privacyPolicyGO)
        .Field("kefu", &PrivacyPolicyView::kefu)
        .Field("isSwitch", &PrivacyPolicyView::isSwitch)
        .Method("Next", &PrivacyPolicyView::Next)
        .Method("Show", &PrivacyPolicyView::Show)
        .Method("Hide", &PrivacyPolicyView::Hide)
        .Method("GeXingHua", &PrivacyPolicyView::GeXingHua)
        .Method("ClearSave", &PrivacyPolicyView::ClearSave);
}

sea::Node* PrivacyPolicyView::Panel() const {
    return GetNode().FindChild("个性化设置View");
}

void PrivacyPolicyView::OnFirstFrame() {
    Next();
}

void PrivacyPolicyView::Next() {
    if (sea::Node* c = content.Get()) c->SetActive(false);
    if (sea::Node* p = Panel()) p->SetActive(false);
    // The delayed call holds its own reference to the root and checks it, since the node may be
    // destroyed within the 0.1 s.
    sea::Ref<sea::Node> root = privacyPolicyGO;
    DeferredCall::Run(0.1f, *this, [root] {
        if (sea::Node* r = root.Get()) r->SetActive(false);
    });
    if (MyADManager* ads = MyADManager::Instance.Get()) {
        ads->HonorInitEnd();
    } else {
        sea::Log::Warning("PrivacyPolicyView: no ad manager; its start-up sequence is not run");
    }
}

void PrivacyPolicyView::Show() {
    sea::Log::Info("Zorbel Log PrivacyPolicyView 2");
    // Next switches the root off, so it has to be active again before the view is shown.
    if (sea::Node* r = privacyPolicyGO.Get()) r->SetActive(true);
    if (auto* view = GetNode().GetComponent<ViewItemDisplay>()) view->ShowImmediately();
}

void PrivacyPolicyView::Hide() {
    if (auto* view = GetNode().GetComponent<ViewItemDisplay>()) view->HideImmediately();
}

// This takes the switch key with it, so the next GeXingHua stores 1 again and tells the service
// panel.
void PrivacyPolicyView::ClearSave() {
    sea::SettingsStore::Instance().DeleteAll();
}

// Sends the state first and show_kaiguan second. Without a service panel nothing is sent.
void PrivacyPolicyView::TellServicePanel(int value) {
    sea::Node* panel = kefu.Get();
    if (!panel) return;
    sea::SendMessage(*panel, "SetSwitch", sea::Arg(value != 0));
    sea::SendMessage(*panel, "show_kaiguan");
}

void PrivacyPolicyView::GeXingHua() {
    sea::SettingsStore& store = sea::SettingsStore::Instance();
    // Only the first opening writes the default of 1; a choice stored earlier is left alone.
    if (!store.HasKey(kSwitchKey)) {
        store.SetInt(kSwitchKey, 1);
        TellServicePanel(1);
    }
    if (sea::Node* c = GetNode().FindChild("content")) c->SetActive(false);
    sea::Node* panel = Panel();
    if (!panel) {
        sea::Log::Error("PrivacyPolicyView on '" + GetNode().Path() + "': no child 个性化设置View");
        return;
    }
    panel->SetActive(true);
    ShowSwitchImages();
    // The panel can be opened many times, but the listeners are added once. A second switch
    // listener would flip the value back within the same click.
    if (wired_) return;
    wired_ = true;
    sea::Ref<PrivacyPolicyView> self(this);
    if (auto* b = DisplayChild(panel, "SwitchButton") ? DisplayChild(panel, "SwitchButton")->GetComponent<sea::Button>()
                                                      : nullptr)
        b->onClick.AddListener([self] {
            if (auto* v = self.Get()) v->FlipSwitch();
        });
    if (auto* b = DisplayChild(panel, "StartButton") ? DisplayChild(panel, "StartButton")->GetComponent<sea::Button>()
                                                     : nullptr)
        b->onClick.AddListener([self] {
            PrivacyPolicyView* v = self.Get();
            if (!v) return;
            // The choice is handed over before Next, which starts the ad manager's sequence
            // through HonorInitEnd.
            if (MyADManager* ads = MyADManager::Instance.Get()) ads->isHuoQuQuanXian = v->isSwitch;
            v->Next();
        });
}

void PrivacyPolicyView::FlipSwitch() {
    isSwitch = !isSwitch;
    sea::SettingsStore& store = sea::SettingsStore::Instance();
    // A missing key reads as 1, so the first flip stores 0; a stored 0 becomes 1.
    const int stored = store.GetInt(kSwitchKey, 1) == 0 ? 1 : 0;
    store.SetInt(kSwitchKey, stored);
    TellServicePanel(stored);
    ShowSwitchImages();
}

// Exactly one of the two images is active, as far as they exist: "kai" while isSwitch is true,
// "guan" while it is false.
void PrivacyPolicyView::ShowSwitchImages() {
    sea::Node* button = DisplayChild(Panel(), "SwitchButton");
    if (sea::Node* on = Child(button, "kai")) on->SetActive(isSwitch);
    if (sea::Node* off = Child(button, "guan")) off->SetActive(!isSwitch);
}

}  // namespace seaside

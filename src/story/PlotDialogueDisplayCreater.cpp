/*
 * Plays a story panel in three phases: layout and wiring on creation, a run of bubbles started by
 * Play, and an ending through Stop and Finish. Taps, the automatic timer and the delayed start all
 * go through ShowNextText, which hides the current bubble and lets ShowItem bring in the next.
 * They share index, which points one past the bubble on screen, and isPlaying, which gates
 * advances and the ending. The delayed steps are invoked by their registered method names.
 */
#include "story/PlotDialogueDisplayCreater.h"

#include <cctype>
#include <memory>

#include "core/LimitExec.h"
#include "core/MyPlaySound.h"
#include "platform/core/Engine.h"
#include "platform/core/Node.h"
#include "platform/reflect/TypeRegistry.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/UiImage.h"
#include "platform/widgets/Button.h"
#include "ui/MyUGUI.h"
#include "ui/ViewItemDisplay.h"

namespace seaside {

void PlotDialogueDisplayCreater::Register(sea::TypeRegistry& r) {
    using P = PlotDialogueDisplayCreater;
    r.Add<P, sea::Component>("PlotDialogueDisplayCreater")
        .Field("peopleStay", &P::peopleStay)
        .Field("bgDisplay", &P::bgDisplay)
        .Field("isAutoPlay", &P::isAutoPlay)
        .Field("autoPlayWaitTime", &P::autoPlayWaitTime)
        .Field("finMsg", &P::finMsg)
        .Field("finEvent", &P::finEvent)
        .Field("characters", &P::characters)
        .Field("texts", &P::texts)
        .Field("bgs", &P::bgs)
        .Field("nextBtn", &P::nextBtn)
        .Field("index", &P::index)
        .Field("isPlaying", &P::isPlaying)
        .Method("Play", &P::Play)
        .Method("ShowNextText", &P::ShowNextText)
        .Method("ShowItem", &P::ShowItem)
        .Method("Stop", &P::Stop)
        .Method("HideChar", &P::HideChar)
        .Method("Finish", &P::Finish)
        .Method("ShowBG", &P::ShowBG)
        .Method("EditorInit", &P::EditorInit);
}

// A key matches as written or wholly in lower case: with "BG", both "BG1" and "bg1" pass but "Bg1"
// does not. A name shorter than the key simply fails, since substr stops at its end.
bool PlotDialogueDisplayCreater::StartWith(std::string_view name, std::initializer_list<std::string_view> keys) {
    for (std::string_view key : keys) {
        if (name.substr(0, key.size()) == key) return true;
        std::string lower(key);
        // The cast matters because tolower is undefined for negative char values.
        for (char& c : lower) c = char(std::tolower(static_cast<unsigned char>(c)));
        if (name.substr(0, lower.size()) == lower) return true;
    }
    return false;
}

ViewItemDisplay* PlotDialogueDisplayCreater::Display(sea::Node* node) {
    return node ? node->GetOrAddComponent<ViewItemDisplay>() : nullptr;
}

// A display added here is configured before it is created, so it starts hidden with its type.
ViewItemDisplay* PlotDialogueDisplayCreater::EnsureDisplay(sea::Node& node, DisplayAnimType typeWhenAdded) {
    ViewItemDisplay* display = node.GetComponent<ViewItemDisplay>();
    if (!display) {
        auto added = std::make_unique<ViewItemDisplay>();
        added->displayAnimType = typeWhenAdded;
        added->SoundDelayTime = -1;
        display = static_cast<ViewItemDisplay*>(node.AddComponent(std::move(added)));
    }
    // A display that was already on the node keeps its own animation type; only its sound delay is
    // overridden.
    display->SoundDelayTime = -1;
    return display;
}

void PlotDialogueDisplayCreater::EditorInit() {
    sea::Node& self = GetNode();
    self.GetOrAddComponent<sea::CanvasGroup>();
    MyUGUI::ToFullScreen(&self);
    if (!nextBtn) {
        sea::Node* button = self.CreateChild("nextBtn");
        button->EnsureRect();
        // Anchors at opposite corners with a zero size delta make the button follow the panel's
        // size.
        button->SetAnchors({0, 0}, {1, 1});
        button->SetAnchoredPosition({0, 0});
        button->SetSizeDelta({0, 0});
        auto* image = button->AddComponent<sea::UiImage>();
        sea::Color c = image->GetColor();
        c.a = 0;
        image->SetColor(c);
        nextBtn = button->AddComponent<sea::Button>();
    }
    nextBtn->GetNode().SetAsLastSibling();

    // The lists are rebuilt from scratch, so running the layout again does not enter a child
    // twice.
    characters.clear();
    texts.clear();
    bgs.clear();
    for (const auto& child : self.Children()) {
        if (child->IsDestroying()) continue;
        const std::string& name = child->Name();
        // The name "nextBtn" matches none of these prefixes, so the button stays out of the lists
        // and gets its display after the loop.
        if (StartWith(name, {"C", "Char"})) {
            characters.emplace_back(child.get());
            EnsureDisplay(*child, DisplayAnimType::Move);
        } else if (StartWith(name, {"T", "Txt", "Text"})) {
            texts.emplace_back(child.get());
            EnsureDisplay(*child, DisplayAnimType::Scale);
        } else if (StartWith(name, {"BG"})) {
            bgs.emplace_back(child.get());
            EnsureDisplay(*child, DisplayAnimType::Fade);
        }
    }
    EnsureDisplay(nextBtn->GetNode(), DisplayAnimType::FadeFast);
}

void PlotDialogueDisplayCreater::OnCreated() {
    // Our scenes have no authoring tool to store the lists: a panel without them lays itself out.
    if (characters.empty() && texts.empty() && bgs.empty() && !nextBtn) EditorInit();
    for (auto& bg : bgs) {
        ViewItemDisplay* d = Display(bg.Get());
        if (!d) continue;
        if (bgDisplay) {
            d->ShowImmediately();
        } else {
            d->HideImmediately();
        }
    }
    // An idle panel must not catch taps meant for what lies beneath it; Play turns blocking on and
    // Finish turns it off again.
    GetNode().GetOrAddComponent<sea::CanvasGroup>()->SetBlocksRaycasts(false);
    ConnectNextButton();
}

void PlotDialogueDisplayCreater::ConnectNextButton() {
    sea::Button* button = nextBtn.Get();
    // Connecting the same button twice would make one tap call ShowNextText twice.
    if (!button || connectedButton_ == button) return;
    sea::Ref<PlotDialogueDisplayCreater> self(this);
    clickListener_ = button->onClick.AddListener([self] {
        if (auto* s = self.Get()) s->ShowNextText();
    });
    connectedButton_ = button;
}

void PlotDialogueDisplayCreater::OnDestroyed() {
    // Uses the button that was actually connected, because nextBtn is a public field and may have
    // changed since.
    if (sea::Button* button = connectedButton_.Get(); button && clickListener_ >= 0)
        button->onClick.RemoveListener(clickListener_);
}

void PlotDialogueDisplayCreater::OnFirstFrame() {
    if (isAutoPlay && nextBtn) nextBtn->GetNode().SetActive(false);
}

void PlotDialogueDisplayCreater::OnTick() {
    // The timer is asked last, so its interval is not used up while the panel is idle or advanced
    // by hand.
    if (isPlaying && isAutoPlay && LimitExec::IsUsable("AutoPlay", autoPlayWaitTime, *this)) ShowNextText();
}

void PlotDialogueDisplayCreater::Play() {
    isPlaying = true;
    // The timer passes now, so the first automatic advance comes one interval later.
    if (isAutoPlay) LimitExec::IsUsable("AutoPlay", autoPlayWaitTime, *this);
    auto* group = GetNode().GetOrAddComponent<sea::CanvasGroup>();
    group->SetAlpha(1);
    group->SetBlocksRaycasts(true);
    // With index 0 the first advance finds no bubble to hide, so it shows the first one without
    // the swap delay.
    index = 0;
    if (!bgDisplay)
        for (auto& bg : bgs)
            if (ViewItemDisplay* d = Display(bg.Get())) d->Show();
    for (auto& c : characters)
        if (ViewItemDisplay* d = Display(c.Get())) d->Show();
    const float wait = characters.empty() ? 0.0f : kCharacterWait;
    if (!texts.empty()) {
        MyPlaySound::Play("daojuchuxian");
        // The first bubble is an ordinary advance. A tap 0.2 s into the 0.4 s wait shows it early,
        // and the timed call then falls within kTapInterval of that tap and is ignored.
        sea::Engine::Get().Invoke(*this, "ShowNextText", wait);
    } else if (nextBtn) {
        // Without bubbles, a tap takes ShowNextText to ShowItem, which finds the list exhausted
        // and stops the panel.
        Display(&nextBtn->GetNode())->Show(true);
    }
}

void PlotDialogueDisplayCreater::ShowNextText() {
    // Only a playing panel advances: a tap on the next button while it fades out after the last
    // bubble would otherwise end the panel a second time.
    if (!isPlaying) return;
    sea::Engine& engine = sea::Engine::Get();
    const double now = engine.Time().Time();
    // The initial -FLT_MAX lets the very first advance through at any game time.
    if (now - double(lastClickTime) < double(kTapInterval)) return;
    // A bubble due now shows before this advance hides it, as if the timer had run first.
    if (engine.IsInvoking(*this, "ShowItem")) {
        engine.CancelInvoke(*this, "ShowItem");
        ShowItem();
        if (!isPlaying) return;
    }
    MyPlaySound::Play("dianji");
    lastClickTime = float(now);
    // With 3 bubbles and the first on screen, index is 1: bubble 0 hides and ShowItem shows bubble
    // 1 half a second later, leaving index 2. If nothing was showing, there is no hiding to wait
    // for.
    if (HideItem(index - 1)) {
        engine.Invoke(*this, "ShowItem", kBubbleSwap);
    } else {
        ShowItem();
    }
    // ShowItem may just have stopped the panel, and the button must not come back then.
    if (isPlaying && nextBtn) Display(&nextBtn->GetNode())->Show(true);
}

void PlotDialogueDisplayCreater::ShowItem() {
    // Reached by the advance after the last bubble, or at once when there are none.
    if (index >= int(texts.size())) {
        Stop();
        return;
    }
    if (ViewItemDisplay* d = Display(texts[size_t(index)].Get())) d->Show();
    ++index;
}

bool PlotDialogueDisplayCreater::HideItem(int itemIndex) {
    if (itemIndex < 0 || itemIndex >= int(texts.size())) return false;
    ViewItemDisplay* d = Display(texts[size_t(itemIndex)].Get());
    if (!d || !d->isShowing()) return false;
    d->Hide();
    return true;
}

void PlotDialogueDisplayCreater::Stop() {
    // Clearing the flag first makes a second Stop do nothing, so Finish is scheduled once per run.
    if (!isPlaying) return;
    isPlaying = false;
    if (nextBtn) Display(&nextBtn->GetNode())->Hide();
    for (auto& t : texts)
        if (ViewItemDisplay* d = Display(t.Get()); d && d->isShowing()) d->Hide();
    if (!peopleStay) HideChar();
    for (auto& bg : bgs)
        if (ViewItemDisplay* d = Display(bg.Get())) d->Hide();
    // Finish is held back only to give the backgrounds time to hide.
    sea::Engine::Get().Invoke(*this, "Finish", bgs.empty() ? 0.0f : kBubbleSwap);
}

void PlotDialogueDisplayCreater::HideChar() {
    for (auto& c : characters)
        if (ViewItemDisplay* d = Display(c.Get())) d->Hide();
    // One sound covers the whole group, however many characters leave.
    if (!characters.empty()) MyPlaySound::Play("daojuchuxian");
}

void PlotDialogueDisplayCreater::Finish() {
    GetNode().GetOrAddComponent<sea::CanvasGroup>()->SetBlocksRaycasts(false);
    // A receiver of finMsg may destroy this panel, so the reference is tested before finEvent, a
    // member, is touched.
    sea::Ref<PlotDialogueDisplayCreater> self(this);
    finMsg.SendMessage();
    if (!self) return;
    finEvent.Invoke();
}

}  // namespace seaside

/*
 * Switches a display between the children of content, in two styles that both walk the Association
 * chain. A drop reported by the node's TriggerActivation, AnimPlay and ChangeDisplay end in Apply,
 * which only fades the other looks out; ChangeDisplayWithName ends in ApplyWithName, which
 * deactivates them as well. Each public change starts a fresh seen list and hands it down the
 * chain, so a display changes at most once per call. Scene events run in the middle of a change
 * and may destroy the display, hence the references checked after them.
 */
#include "effects/ChangeDisplayManager.h"

#include <algorithm>

#include "core/DeferredCall.h"
#include "core/NodeInfo.h"
#include "core/TransformTools.h"
#include "interaction/DragGuideLink.h"
#include "interaction/DragItemBase.h"
#include "interaction/TriggerActivation.h"
#include "platform/core/Log.h"
#include "platform/reflect/TypeRegistry.h"
#include "ui/MyUGUI.h"

namespace seaside {

namespace {

// True (and logged) when `display` was already changed in this pass: its associations loop.
bool Seen(const ChangeDisplayManager* display, std::vector<const ChangeDisplayManager*>& seen) {
    // With A associated to B and B back to A, a change on A handles A, then B, then finds A in the
    // list and ends the recursion.
    if (std::find(seen.begin(), seen.end(), display) != seen.end()) {
        sea::Log::Error("ChangeDisplayManager on '" + display->GetNode().Path() +
                        "': its associations loop back to it; the change stops there");
        return true;
    }
    seen.push_back(display);
    return false;
}

}  // namespace

void ChangeDisplayManager::Register(sea::TypeRegistry& r) {
    r.Add<ChangeDisplayManager, DragItemAnimLauncher>("ChangeDisplayManager")
        .Field("content", &ChangeDisplayManager::content)
        .Field("Association", &ChangeDisplayManager::Association)
        .Field("changeDisplayEvent", &ChangeDisplayManager::changeDisplayEvent)
        .Field("defSelected", &ChangeDisplayManager::defSelected)
        .Field("soundName", &ChangeDisplayManager::soundName)
        .Field("particle1", &ChangeDisplayManager::particle1)
        .Field("particle2", &ChangeDisplayManager::particle2)
        .Field("animEvent", &ChangeDisplayManager::animEvent)
        .Field("animTime", &ChangeDisplayManager::animTime)
        .Method("ChangeDisplay", static_cast<void (ChangeDisplayManager::*)(sea::Node*)>(&ChangeDisplayManager::ChangeDisplay))
        .Method("ChangeDisplayWithName",
                static_cast<void (ChangeDisplayManager::*)(const std::string&)>(&ChangeDisplayManager::ChangeDisplayWithName))
        .Method("AnimPlay", &ChangeDisplayManager::AnimPlay);
}

void ChangeDisplayManager::OnCreated() {
    if (!content) content = &GetNode();
}

void ChangeDisplayManager::OnFirstFrame() {
    auto* relay = GetNode().GetComponent<TriggerActivation>();
    if (!relay) return;
    // The listener captures a reference rather than a bare this, because the relay can raise its
    // event after this component is gone.
    sea::Ref<ChangeDisplayManager> me(this);
    listener_ = relay->triggerEvent.AddListener([me](sea::Vec3, sea::Node* go) {
        ChangeDisplayManager* self = me.Get();
        if (!self) return;
        // The default of -1, like 0, changes the look at once; with 0.5 animEvent is raised now
        // and the look follows half a second later.
        if (self->animTime > 0) {
            self->animEvent.Invoke(go);
            auto* tag = go ? go->GetComponent<NodeInfo>() : nullptr;
            // The name is copied because the dropped node may no longer exist when the delayed
            // call runs.
            const std::string name = tag ? tag->valueName : std::string();
            DeferredCall::Run(self->animTime, *self, [me, name] {
                if (ChangeDisplayManager* c = me.Get()) c->ChangeDisplay(name, true);
            });
        } else {
            self->ChangeDisplay(go, true);
        }
    });
}

void ChangeDisplayManager::OnDestroyed() {
    // listener_ is still 0 when the first frame never came or found no relay; then there is
    // nothing to remove.
    if (auto* relay = GetNode().GetComponent<TriggerActivation>(); relay && listener_)
        relay->triggerEvent.RemoveListener(listener_);
}

void ChangeDisplayManager::ChangeDisplay(sea::Node* go) { ChangeDisplay(go, true); }

void ChangeDisplayManager::ChangeDisplay(sea::Node* go, bool) {
    auto* tag = go ? go->GetComponent<NodeInfo>() : nullptr;
    std::vector<const ChangeDisplayManager*> seen;
    // Without a name tag nothing names a look; the events still tell that a change was asked for.
    const std::string name = tag ? tag->valueName : std::string();
    Apply(tag ? &name : nullptr, seen);
}

void ChangeDisplayManager::ChangeDisplay(const std::string& goName, bool) {
    std::vector<const ChangeDisplayManager*> seen;
    Apply(&goName, seen);
}

void ChangeDisplayManager::Apply(const std::string* name, std::vector<const ChangeDisplayManager*>& seen) {
    if (Seen(this, seen)) return;
    sea::Node* looks = content.Get();
    // A name that no look carries (or none at all) leaves this display as it is: a stray drop
    // never blanks it. Its association may still have that look.
    if (looks && name && looks->FindChild(*name)) {
        sea::Ref<ChangeDisplayManager> me(this);
        // Raised only by a display that has the look, before any of its children changes.
        changeDisplayEvent.Invoke();
        if (!me) return;
        for (auto& child : looks->Children()) {
            if (child->Name() == *name) {
                // Fading alone would not be enough: an earlier ChangeDisplayWithName may have
                // deactivated this look.
                child->SetActive(true);
                MyUGUI::FadeImmediate(child.get(), 1);
            } else {
                MyUGUI::FadeImmediate(child.get(), 0);
            }
        }
    }
    if (ChangeDisplayManager* next = Association.Get()) next->Apply(name, seen);
}

void ChangeDisplayManager::ChangeDisplayWithName(const std::string& goName, bool) {
    std::vector<const ChangeDisplayManager*> seen;
    ApplyWithName(goName, seen);
}

// Unlike Apply, this raises the event and updates the children for any name, so a name that no
// look carries hides them all.
void ChangeDisplayManager::ApplyWithName(const std::string& name, std::vector<const ChangeDisplayManager*>& seen) {
    if (Seen(this, seen)) return;
    sea::Ref<ChangeDisplayManager> me(this);
    changeDisplayEvent.Invoke();
    if (!me) return;
    if (sea::Node* looks = content.Get()) {
        for (auto& child : looks->Children()) {
            const bool match = child->Name() == name;
            child->SetActive(match);
            MyUGUI::FadeImmediate(child.get(), match ? 1.0f : 0.0f);
        }
    }
    if (ChangeDisplayManager* next = Association.Get()) next->ApplyWithName(name, seen);
    if (!me) return;
    // Has to follow the loop above, which would deactivate defSelected again if it is one of the
    // looks. The associated displays have finished their own change by now.
    if (sea::Node* def = defSelected.Get(); def && name.empty()) {
        def->SetActive(true);
        MyUGUI::FadeImmediate(def, 1);
    }
}

sea::Node* ChangeDisplayManager::GetActiveGO() const {
    return content ? TransformTools::GetActiveTran(content.Get()) : nullptr;
}

std::string ChangeDisplayManager::GetActiveName() const {
    sea::Node* shown = GetActiveGO();
    return shown ? shown->Name() : std::string();
}

// The item goes home before the look changes. The change is immediate here: animTime and animEvent
// apply only to drops reported by the relay.
void ChangeDisplayManager::AnimPlay(sea::Node* targetGO) {
    DragGuideLink::End();
    if (auto* item = DragItemBase::Of(targetGO)) item->BackHomeImmediate();
    ChangeDisplay(targetGO, true);
}

}  // namespace seaside

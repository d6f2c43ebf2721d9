/*
 * Connects the item's action start event to a rate-limited sound; direct SoundPlay calls share the
 * same limit.
 */
#include "interaction/DragItemSound.h"

#include "core/MyPlaySound.h"
#include "interaction/DragItem.h"
#include "platform/core/Engine.h"
#include "platform/core/Node.h"

namespace seaside {

void DragItemSound::OnFirstFrame() {
    auto* item = GetNode().GetComponent<DragItem>();
    if (!item) return;
    sea::Ref<DragItemSound> self(this);
    item->ChildActionStartEvent.AddListener([self] {
        if (self) self->SoundPlay();
    });
}

void DragItemSound::SoundPlay() {
    const float now = static_cast<float>(sea::Engine::Get().Time().Time());
    // The comparison is strict: with an interval of 0.5 and a play at 10.0, a call at 10.5 is
    // dropped and one at 10.6 plays.
    if (now <= lastSoundTime + intervalTime) return;
    lastSoundTime = now;
    MyPlaySound::Play(soundName, 0);
}

void DragItemSound::SoundStop() {
    MyPlaySound::Stop(soundName);
}

}  // namespace seaside

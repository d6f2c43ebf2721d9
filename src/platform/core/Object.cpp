/*
 * Hands out slots in one shared table and takes them back, so that a handle can still be checked
 * after its object is gone. Unregister raises the slot's generation before the index goes on the
 * free list, and Register reuses that index under the new number, so older handles to it stop
 * matching.
 */
#include "platform/core/Object.h"

namespace sea {

std::vector<ObjectTable::Slot>& ObjectTable::Slots() {
    static std::vector<Slot> slots(1);  // slot 0 stays empty
    return slots;
}

std::vector<uint32_t>& ObjectTable::FreeList() {
    static std::vector<uint32_t> free;
    return free;
}

Handle ObjectTable::Register(Object* object) {
    auto& slots = Slots();
    auto& free = FreeList();
    uint32_t index;
    if (!free.empty()) {
        index = free.back();
        free.pop_back();
    } else {
        index = uint32_t(slots.size());
        slots.push_back({});
    }
    slots[index].object = object;
    return {index, slots[index].generation};
}

void ObjectTable::Unregister(Handle handle) {
    auto& slots = Slots();
    if (handle.index == 0 || handle.index >= slots.size()) return;
    Slot& slot = slots[handle.index];
    if (slot.generation != handle.generation) return;
    slot.object = nullptr;
    // Wrapping past 4294967295 lands on 1, because generation 0 marks an empty handle.
    if (++slot.generation == 0) slot.generation = 1;
    FreeList().push_back(handle.index);
}

size_t ObjectTable::LiveCount() {
    size_t n = 0;
    for (const Slot& s : Slots())
        if (s.object) ++n;
    return n;
}

}  // namespace sea

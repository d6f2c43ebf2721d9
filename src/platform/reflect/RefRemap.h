#pragma once
// Maps objects of a copied subtree to their copies; references outside it are kept.
#include <unordered_map>

#include "platform/core/Object.h"

namespace sea {

class RefRemap {
public:
    void Add(const Object& from, const Object& to) { map_[Key(from.GetHandle())] = to.GetHandle(); }
    /// The copy's handle for an object inside the copied subtree, else the handle itself.
    Handle Map(Handle h) const {
        auto it = map_.find(Key(h));
        return it == map_.end() ? h : it->second;
    }
    template <class T>
    Ref<T> Map(const Ref<T>& r) const {
        Handle h = Map(r.GetHandle());
        return Ref<T>(static_cast<T*>(ObjectTable::Resolve(h)));
    }

private:
    static uint64_t Key(Handle h) { return (uint64_t(h.generation) << 32) | h.index; }
    std::unordered_map<uint64_t, Handle> map_;
};

}  // namespace sea

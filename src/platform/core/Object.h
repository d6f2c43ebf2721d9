#pragma once
// Every engine object (node, component) owns a slot in one object table. A Ref<T> keeps
// the slot index and its generation, so it reads as empty once the object is gone, and
// never touches freed memory.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <type_traits>
#include <vector>

namespace sea {

class Object;

/// Index and generation of an object's slot. Generation 0 is never used, so {0, 0} is empty.
struct Handle {
    uint32_t index = 0;
    uint32_t generation = 0;
    constexpr bool operator==(const Handle&) const = default;
};

/// The single-threaded table of live objects.
class ObjectTable {
public:
    static Handle Register(Object* object);
    static void Unregister(Handle handle);
    /// The object in that slot, or nullptr when the slot was freed or reused.
    static Object* Resolve(Handle handle) {
        auto& s = Slots();
        if (handle.index >= s.size()) return nullptr;
        const Slot& slot = s[handle.index];
        return slot.generation == handle.generation ? slot.object : nullptr;
    }
    /// Number of live objects (for leak checks in tests).
    static size_t LiveCount();

private:
    struct Slot {
        Object* object = nullptr;
        uint32_t generation = 1;
    };
    static std::vector<Slot>& Slots();
    static std::vector<uint32_t>& FreeList();
};

/// Base of nodes and components. Not copyable: copies go through Instantiate.
class Object {
public:
    Object() : handle_(ObjectTable::Register(this)) {}
    virtual ~Object() { ObjectTable::Unregister(handle_); }
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    Handle GetHandle() const { return handle_; }
    /// A stable number for this object (unique among live objects).
    uint64_t InstanceId() const { return (uint64_t(handle_.generation) << 32) | handle_.index; }
    /// True once Destroy was asked for; the object is removed at the end of the frame.
    bool IsDestroying() const { return destroying_; }

protected:
    friend class Engine;
    friend class Node;
    bool destroying_ = false;

private:
    Handle handle_;
};

/// A weak, generation-checked reference. Reads as empty once the target is destroyed.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(const T* target) : handle_(target ? target->GetHandle() : Handle{}) {}
    Ref(const T& target) : handle_(target.GetHandle()) {}
    template <class U>
        requires std::is_base_of_v<T, U>
    Ref(const std::unique_ptr<U>& target) : Ref(target.get()) {}
    template <class U>
        requires std::is_base_of_v<T, U>
    Ref(const Ref<U>& other) : handle_(other.GetHandle()) {}

    /// A reference of another type to the same object when it is one, else empty.
    template <class U>
    Ref<U> As() const {
        if constexpr (std::is_base_of_v<U, T>) {
            return Ref<U>(Get());
        } else {
            return Ref<U>(dynamic_cast<U*>(Get()));
        }
    }

    T* Get() const { return static_cast<T*>(ObjectTable::Resolve(handle_)); }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    bool IsSet() const { return handle_.generation != 0; }
    /// True when the reference is set and its target is alive and not being destroyed.
    bool Alive() const {
        T* t = Get();
        return t && !t->IsDestroying();
    }
    Handle GetHandle() const { return handle_; }
    void Reset() { handle_ = {}; }
    bool operator==(const Ref& o) const { return handle_ == o.handle_; }
    bool operator==(const T* p) const { return Get() == p; }

private:
    Handle handle_;
};

}  // namespace sea

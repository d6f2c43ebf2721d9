#pragma once
// Scene events: callback lists configured in scene data (persistent listeners: target node,
// optional component type, method, optional fixed argument) and extended by code at run time.
// Raising one calls the persistent listeners, then the run-time ones, each in the order added.
// A typed event passes its argument to persistent listeners that have no fixed one.
#include <functional>
#include <string>
#include <vector>

#include "platform/reflect/Arg.h"
#include "platform/reflect/FieldTraits.h"

namespace sea {

struct PersistentListener {
    Ref<Node> target;
    std::string component;  // empty: every component of the target that has the method
    std::string method;
    Arg arg;                // monostate: none fixed
    bool hasArg = false;
};

/// Calls one persistent listener with the event's dynamic argument (used when none is fixed).
void InvokePersistent(const PersistentListener& l, const Arg& dynamicArg);

/// Reads a list of persistent listeners, checking targets, methods and argument kinds.
bool ReadPersistentListeners(const json& j, std::vector<PersistentListener>& out, RefResolver& r,
                             std::string& why);
json WritePersistentListeners(const std::vector<PersistentListener>& v);

inline Arg ToArg() { return {}; }
inline Arg ToArg(int v) { return v; }
inline Arg ToArg(float v) { return v; }
inline Arg ToArg(bool v) { return v; }
inline Arg ToArg(const std::string& v) { return v; }
inline Arg ToArg(Node* v) { return Ref<Node>(v); }
template <class A>
Arg ToArg(const A&) { return {}; }  // other payloads (positions) reach code listeners only

template <class... A>
class SceneEventT {
public:
    using Listener = std::function<void(A...)>;

    /// Adds a run-time listener; returns an id for RemoveListener.
    int AddListener(Listener fn) {
        runtime_.push_back({nextId_, std::move(fn)});
        return nextId_++;
    }
    void RemoveListener(int id) {
        for (auto& l : runtime_)
            if (l.id == id) l.fn = nullptr;
    }
    /// Removes the run-time listeners; persistent ones stay (as scene data set them).
    void RemoveAllListeners() {
        for (auto& l : runtime_) l.fn = nullptr;
    }
    void Invoke(A... args) {
        Arg dyn = FirstArg(args...);
        auto persistent = persistent_;  // a listener may change the lists
        for (auto& p : persistent) InvokePersistent(p, dyn);
        const size_t n = runtime_.size();
        for (size_t i = 0; i < n && i < runtime_.size(); ++i) {
            if (!runtime_[i].fn) continue;
            auto fn = runtime_[i].fn;
            fn(args...);
        }
        std::erase_if(runtime_, [](const Entry& e) { return !e.fn; });
    }
    size_t PersistentCount() const { return persistent_.size(); }
    std::vector<PersistentListener>& Persistent() { return persistent_; }
    void AddPersistent(PersistentListener l) { persistent_.push_back(std::move(l)); }

    void RemapRefs(const RefRemap& m) {
        for (auto& p : persistent_) {
            p.target = m.Map(p.target);
            if (auto* r = std::get_if<Ref<Node>>(&p.arg)) *r = m.Map(*r);
            if (auto* r = std::get_if<Ref<Component>>(&p.arg)) *r = m.Map(*r);
        }
        runtime_.clear();  // code listeners belong to the original
    }
    SceneEventT() = default;
    SceneEventT(const SceneEventT& o) : persistent_(o.persistent_) {}
    SceneEventT& operator=(const SceneEventT& o) {
        persistent_ = o.persistent_;
        runtime_.clear();
        return *this;
    }

private:
    static Arg FirstArg() { return {}; }
    template <class F, class... R>
    static Arg FirstArg(const F& f, const R&...) { return ToArg(f); }
    struct Entry {
        int id;
        Listener fn;
    };
    std::vector<PersistentListener> persistent_;
    std::vector<Entry> runtime_;
    int nextId_ = 1;
};

using SceneEvent = SceneEventT<>;

template <class... A>
struct FieldTraits<SceneEventT<A...>> {
    static bool Read(const json& j, SceneEventT<A...>& out, RefResolver& r, std::string& why) {
        return ReadPersistentListeners(j, out.Persistent(), r, why);
    }
    static json Write(const SceneEventT<A...>& v) {
        return WritePersistentListeners(const_cast<SceneEventT<A...>&>(v).Persistent());
    }
};

}  // namespace sea

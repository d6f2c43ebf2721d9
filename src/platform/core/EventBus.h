#pragma once
// The typed event bus: one struct per event type; subscriptions are scoped connections.
// A listener may subscribe or unsubscribe (itself or others) during a broadcast: removed
// listeners are skipped at once, added ones hear the next broadcast.
#include <functional>
#include <memory>
#include <typeindex>
#include <unordered_map>
#include <vector>

namespace sea {

class EventBus;

/// Unsubscribes when destroyed (or on Disconnect). Movable, not copyable.
class Connection {
public:
    Connection() = default;
    Connection(std::weak_ptr<bool> alive, std::function<void()> disconnect)
        : alive_(std::move(alive)), disconnect_(std::move(disconnect)) {}
    Connection(Connection&& o) noexcept = default;
    Connection& operator=(Connection&& o) noexcept {
        if (this != &o) {
            Disconnect();
            alive_ = std::move(o.alive_);
            disconnect_ = std::move(o.disconnect_);
        }
        return *this;
    }
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;
    ~Connection() { Disconnect(); }
    void Disconnect() {
        if (disconnect_ && !alive_.expired()) disconnect_();
        disconnect_ = nullptr;
    }
    bool Connected() const { return disconnect_ && !alive_.expired(); }

private:
    std::weak_ptr<bool> alive_;  // the bus's lifetime token
    std::function<void()> disconnect_;
};

class EventBus {
public:
    EventBus() : alive_(std::make_shared<bool>(true)) {}

    template <class E>
    [[nodiscard]] Connection Subscribe(std::function<void(const E&)> listener) {
        Channel& ch = channels_[std::type_index(typeid(E))];
        const uint64_t id = nextId_++;
        ch.listeners.push_back({id, [fn = std::move(listener)](const void* e) { fn(*static_cast<const E*>(e)); }});
        return Connection(alive_, [this, key = std::type_index(typeid(E)), id] { Remove(key, id); });
    }

    template <class E>
    void Publish(const E& event) {
        auto it = channels_.find(std::type_index(typeid(E)));
        if (it == channels_.end()) return;
        Channel& ch = it->second;
        ++ch.depth;
        const size_t n = ch.listeners.size();  // listeners added now wait for the next one
        for (size_t i = 0; i < n && i < ch.listeners.size(); ++i) {
            if (ch.listeners[i].removed) continue;
            auto fn = ch.listeners[i].fn;  // the listener may remove itself while running
            fn(&event);
        }
        if (--ch.depth == 0) Compact(ch);
    }

    template <class E>
    size_t ListenerCount() const {
        auto it = channels_.find(std::type_index(typeid(E)));
        if (it == channels_.end()) return 0;
        size_t n = 0;
        for (auto& l : it->second.listeners) n += l.removed ? 0 : 1;
        return n;
    }

private:
    struct Listener {
        uint64_t id;
        std::function<void(const void*)> fn;
        bool removed = false;
    };
    struct Channel {
        std::vector<Listener> listeners;
        int depth = 0;
    };
    void Remove(std::type_index key, uint64_t id) {
        auto it = channels_.find(key);
        if (it == channels_.end()) return;
        for (auto& l : it->second.listeners)
            if (l.id == id) l.removed = true;
        if (it->second.depth == 0) Compact(it->second);
    }
    static void Compact(Channel& ch) {
        std::erase_if(ch.listeners, [](const Listener& l) { return l.removed; });
    }
    std::shared_ptr<bool> alive_;
    std::unordered_map<std::type_index, Channel> channels_;
    uint64_t nextId_ = 1;
};

}  // namespace sea

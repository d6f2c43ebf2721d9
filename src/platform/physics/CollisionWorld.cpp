/*
 * Keeps the collider proxies and works out which of them touch. Setters change a proxy's settings
 * or re-place its world shape at once, but contacts are recomputed only in Step, which narrows the
 * pairs by bounds, then by rules, then by exact shape, and compares the result with the previous
 * contacts. Queries bypass the broad phase and walk the proxies directly. Lookups, contact order
 * and the "first" queries all depend on proxies_ staying sorted by id.
 */
#include "platform/physics/CollisionWorld.h"

#include <algorithm>
#include <string>

#include "platform/core/Log.h"
#include "platform/physics/Narrowphase.h"

namespace sea {

namespace {

// Compares exactly, and only the entries that affect x and y, so a node moving in z alone does not
// count as moved.
bool SamePlacement(const Mat4& a, const Mat4& b) {
    for (int i : {0, 1, 4, 5, 12, 13})
        if (a.m[i] != b.m[i]) return false;
    return true;
}

int CheckedLayer(int layer, const char* what) {
    if (layer >= 0 && layer < 32) return layer;
    Log::Error(std::string("CollisionWorld::") + what + ": layer " + std::to_string(layer) +
               " is outside 0..31, using 0");
    return 0;
}

}  // namespace

ProxyId CollisionWorld::Create(const ProxyDef& def) {
    Proxy p;
    // Ids only count up, so appending keeps proxies_ sorted for the binary search in Find.
    p.id = ProxyId{nextId_++};
    p.owner = def.owner;
    p.layer = CheckedLayer(def.layer, "Create");
    p.enabled = def.enabled;
    p.trigger = def.isTrigger;
    p.group = def.group;
    p.local = def.shape;
    p.world = def.world;
    p.shape.Place(p.local, p.world);
    proxies_.push_back(std::move(p));
    return proxies_.back().id;
}

bool CollisionWorld::Remove(ProxyId id) {
    auto it = std::lower_bound(proxies_.begin(), proxies_.end(), id,
                               [](const Proxy& p, ProxyId v) { return p.id < v; });
    if (it == proxies_.end() || it->id != id) {
        Log::Error("CollisionWorld::Remove: no proxy " + std::to_string(id.value));
        return false;
    }
    // Erasing in place keeps the id order; swapping with the last proxy would break Find.
    // contacts_ is left alone so that the next Step can report the ends.
    proxies_.erase(it);
    return true;
}

CollisionWorld::Proxy* CollisionWorld::Find(ProxyId id) {
    return const_cast<Proxy*>(static_cast<const CollisionWorld*>(this)->Find(id));
}

const CollisionWorld::Proxy* CollisionWorld::Find(ProxyId id) const {
    auto it = std::lower_bound(proxies_.begin(), proxies_.end(), id,
                               [](const Proxy& p, ProxyId v) { return p.id < v; });
    return it != proxies_.end() && it->id == id ? &*it : nullptr;
}

CollisionWorld::Proxy* CollisionWorld::FindOrLog(ProxyId id, const char* what) {
    Proxy* p = Find(id);
    if (!p) Log::Error(std::string("CollisionWorld::") + what + ": no proxy " + std::to_string(id.value));
    return p;
}

void CollisionWorld::SetTransform(ProxyId id, const Mat4& world) {
    Proxy* p = FindOrLog(id, "SetTransform");
    if (!p || SamePlacement(p->world, world)) return;
    p->world = world;
    p->shape.Place(p->local, p->world);
}

void CollisionWorld::SetShape(ProxyId id, const ColliderShape& shape) {
    if (Proxy* p = FindOrLog(id, "SetShape")) {
        // The local shape is kept because SetTransform places it again on each move.
        p->local = shape;
        p->shape.Place(p->local, p->world);
    }
}

void CollisionWorld::SetEnabled(ProxyId id, bool enabled) {
    if (Proxy* p = FindOrLog(id, "SetEnabled")) p->enabled = enabled;
}

void CollisionWorld::SetLayer(ProxyId id, int layer) {
    Proxy* p = FindOrLog(id, "SetLayer");
    if (!p) return;
    if (layer < 0 || layer >= 32) {
        Log::Error("CollisionWorld::SetLayer: layer " + std::to_string(layer) +
                   " is outside 0..31, unchanged");
        return;
    }
    p->layer = layer;
}

void CollisionWorld::SetTrigger(ProxyId id, bool isTrigger) {
    if (Proxy* p = FindOrLog(id, "SetTrigger")) p->trigger = isTrigger;
}

void CollisionWorld::SetGroup(ProxyId id, uint64_t group) {
    if (Proxy* p = FindOrLog(id, "SetGroup")) p->group = group;
}

Handle CollisionWorld::Owner(ProxyId id) const {
    const Proxy* p = Find(id);
    return p ? p->owner : Handle{};
}

int CollisionWorld::Layer(ProxyId id) const {
    const Proxy* p = Find(id);
    return p ? p->layer : -1;
}

bool CollisionWorld::IsEnabled(ProxyId id) const {
    const Proxy* p = Find(id);
    return p && p->enabled;
}

bool CollisionWorld::IsTrigger(ProxyId id) const {
    const Proxy* p = Find(id);
    return p && p->trigger;
}

const WorldShape& CollisionWorld::Shape(ProxyId id) const {
    // Shared by all unknown ids, so a reference can be returned without a proxy.
    static const WorldShape empty;
    const Proxy* p = Find(id);
    return p ? p->shape : empty;
}

// Group 0 means no group: groups 0 and 0 may touch, as may 0 and 5, but 5 and 5 may not.
bool CollisionWorld::MayTouch(const Proxy& p, const Proxy& q) const {
    return (p.trigger || q.trigger) && (p.group == 0 || p.group != q.group) &&
           matrix_.Collides(p.layer, q.layer);
}

const ContactChanges& CollisionWorld::Step() {
    entries_.clear();
    // Entries carry positions in proxies_, not ids, so proxies_ must not change until the
    // candidates are resolved below.
    for (size_t i = 0; i < proxies_.size(); ++i)
        if (proxies_[i].enabled && !proxies_[i].shape.IsEmpty())
            entries_.push_back({proxies_[i].shape.Bounds(), uint32_t(i)});
    broadPhase_.FindPairs(entries_, candidates_);

    // Candidate indices are (smaller, larger) and proxies_ ascends by id, so a < b holds.
    next_.clear();
    for (auto [i, j] : candidates_) {
        const Proxy& p = proxies_[i];
        const Proxy& q = proxies_[j];
        // The cheap flag, group and layer checks run first, so the exact shape test is spared for
        // pairs that could not count.
        if (MayTouch(p, q) && p.shape.Overlaps(q.shape)) next_.push_back({p.id, q.id, p.owner, q.owner});
    }
    // The merge below needs both lists in the same order.
    std::sort(next_.begin(), next_.end());

    changes_.ended.clear();
    changes_.began.clear();
    size_t o = 0, n = 0;
    // Walks the old and new lists together. Old (1,2), (1,4) against new (1,3), (1,4) ends (1,2),
    // begins (1,3) and passes over (1,4), which is in both.
    while (o < contacts_.size() || n < next_.size()) {
        if (n == next_.size() || (o < contacts_.size() && contacts_[o] < next_[n])) {
            changes_.ended.push_back(contacts_[o++]);
        } else if (o == contacts_.size() || next_[n] < contacts_[o]) {
            changes_.began.push_back(next_[n++]);
        } else {
            ++o;
            ++n;
        }
    }
    // Swapping reuses both buffers; next_ holds the old contacts until the next Step clears it.
    contacts_.swap(next_);
    return changes_;
}

std::vector<Contact> CollisionWorld::TakeContacts(ProxyId id) {
    std::vector<Contact> taken;
    // Taking the contacts out of contacts_ removes them from the old side of the next comparison,
    // so they cannot show up there as ended.
    std::erase_if(contacts_, [&](const Contact& c) {
        if (c.a != id && c.b != id) return false;
        taken.push_back(c);
        return true;
    });
    return taken;
}

// Calls hit for each enabled proxy in the mask whose bounds come near the area, in id order, until
// hit returns false. Bounds are only a rough filter, so hit must test the exact shape itself. The
// cost grows with the number of proxies.
template <class Hit>
void CollisionWorld::Query(const Aabb& area, LayerMask mask, Hit&& hit) const {
    for (const Proxy& p : proxies_) {
        if (!p.enabled || !mask.Contains(p.layer) || p.shape.IsEmpty()) continue;
        if (!p.shape.Bounds().Overlaps(area, Narrowphase::kTouchTolerance)) continue;
        if (!hit(p)) return;
    }
}

std::vector<ProxyId> CollisionWorld::OverlapPoint(Vec2 point, LayerMask mask) const {
    std::vector<ProxyId> hits;
    Query(Aabb::At(point), mask, [&](const Proxy& p) {
        if (p.shape.Contains(point)) hits.push_back(p.id);
        return true;
    });
    return hits;
}

ProxyId CollisionWorld::OverlapPointFirst(Vec2 point, LayerMask mask) const {
    ProxyId first;
    Query(Aabb::At(point), mask, [&](const Proxy& p) {
        if (p.shape.Contains(point)) first = p.id;
        // Goes on only while nothing is found; the ascending ids make the first hit the earliest
        // created.
        return !first;
    });
    return first;
}

std::vector<ProxyId> CollisionWorld::OverlapCircle(Vec2 centre, float radius, LayerMask mask) const {
    // Written this way round so that a NaN radius also falls back to the point query.
    if (!(radius > 0)) return OverlapPoint(centre, mask);
    const WorldShape circle = WorldShape::WorldCircle(centre, radius);
    std::vector<ProxyId> hits;
    Query(circle.Bounds(), mask, [&](const Proxy& p) {
        if (p.shape.Overlaps(circle)) hits.push_back(p.id);
        return true;
    });
    return hits;
}

ProxyId CollisionWorld::OverlapCircleFirst(Vec2 centre, float radius, LayerMask mask) const {
    if (!(radius > 0)) return OverlapPointFirst(centre, mask);
    const WorldShape circle = WorldShape::WorldCircle(centre, radius);
    ProxyId first;
    // The same early stop as in OverlapPointFirst, with the exact circle test in place of the
    // point test.
    Query(circle.Bounds(), mask, [&](const Proxy& p) {
        if (p.shape.Overlaps(circle)) first = p.id;
        return !first;
    });
    return first;
}

}  // namespace sea

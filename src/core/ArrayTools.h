#pragma once
// Random picks from lists, a stable selection sort by name, and destroying listed items.
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_set>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/core/Node.h"

namespace seaside {

class ArrayTools {
  public:
    /// A uniformly random element (engine random source); a default value for an empty list.
    template <class T>
    static T GetRandomItem(const std::vector<T>& items) {
        if (items.empty()) return T{};
        return items[size_t(sea::Engine::Get().Rng().Range(0, int(items.size())))];
    }
    /// Up to itemCount elements at distinct random positions, in the order drawn (all of them,
    /// shuffled, when the list is shorter).
    template <class T>
    static std::vector<T> GetRandomItem(const std::vector<T>& items, int itemCount) {
        std::vector<size_t> left(items.size());
        for (size_t i = 0; i < left.size(); ++i) left[i] = i;
        std::vector<T> out;
        while (int(out.size()) < itemCount && !left.empty()) {
            const size_t k = size_t(sea::Engine::Get().Rng().Range(0, int(left.size())));
            out.push_back(items[left[k]]);
            left.erase(left.begin() + std::ptrdiff_t(k));
        }
        return out;
    }
    /// GetRandomItem(items, itemCount) over the first element of each distinct node name.
    template <class T>
    static std::vector<T> GetRandomDistinctItem(const std::vector<T>& items, int itemCount) {
        std::vector<T> firsts;
        std::unordered_set<std::string> seen;
        for (const T& item : items) {
            const sea::Node* n = NodeOf(item);
            if (!n) continue;
            if (seen.insert(n->Name()).second) firsts.push_back(item);
        }
        return GetRandomItem(firsts, itemCount);
    }
    /// A new list in ascending Compare order, built by taking the smallest remaining element each
    /// time (the first of equal ones, so equal elements keep their order).
    template <class T>
    static std::vector<T> Sort(const std::vector<T>& list) {
        std::vector<T> left = list;
        std::vector<T> out;
        out.reserve(list.size());
        while (!left.empty()) {
            size_t best = 0;
            for (size_t i = 1; i < left.size(); ++i)
                if (Compare(left[i], left[best]) < 0) best = i;
            out.push_back(left[best]);
            left.erase(left.begin() + std::ptrdiff_t(best));
        }
        return out;
    }
    /// Nodes by name and texts by text order (see CompareText); other types compare equal.
    template <class T>
    static int Compare(const T& a, const T& b) {
        if constexpr (std::is_convertible_v<T, const sea::Node*>) {
            if (!a || !b) return int(bool(a)) - int(bool(b));
            return CompareText(a->Name(), b->Name());
        } else if constexpr (std::is_convertible_v<T, std::string_view>) {
            return CompareText(a, b);
        } else {
            return 0;
        }
    }
    /// Letters compare without regard to case first ("apple" < "Banana" < "cherry"), then by
    /// code units, so the order is total.
    static int CompareText(std::string_view a, std::string_view b);
    /// Removes each component at once, last to first.
    static void DestoryAllItems(const std::vector<sea::Component*>& components);
    /// Destroys each node at once, last to first.
    static void DestoryAllItems(const std::vector<sea::Node*>& nodes);

  private:
    static const sea::Node* NodeOf(const sea::Node* n) { return n; }
    static const sea::Node* NodeOf(const sea::Component* c) { return c ? &c->GetNode() : nullptr; }
};

}  // namespace seaside

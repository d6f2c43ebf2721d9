#pragma once
// The saved form of an outfit: one "type:id|" entry per filled slot group, for example
// "1:3|5:0|" for coat item 3 and hair item 0; the empty text for an empty model.
#include <string>
#include <string_view>
#include <vector>

namespace seaside {

class OutfitText {
  public:
    /// One saved slot group: the decimal dress type and item id.
    struct Entry {
        int type = 0;
        int id = 0;
        bool operator==(const Entry&) const = default;
    };

    /// "type:id|" per entry, in order.
    static std::string Write(const std::vector<Entry>& entries);
    /// Splits at "|" and ":" dropping empty pieces. A piece that does not start with two decimal
    /// integers is logged and skipped; the others are kept (numbers after the second are ignored).
    static std::vector<Entry> Read(std::string_view text);
};

}  // namespace seaside

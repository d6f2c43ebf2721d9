/*
 * Turns outfit entries into one line of text and back. Reading cuts the text into pieces and each
 * piece into numbers, all as views into the caller's text, and a bad piece costs only its own
 * entry.
 */
#include "DressUpSystem/OutfitText.h"

#include <charconv>

#include "platform/core/Log.h"

namespace seaside {

namespace {

std::vector<std::string_view> SplitDroppingEmpty(std::string_view text, char separator) {
    std::vector<std::string_view> out;
    size_t start = 0;
    // For "1:3|5:0|" the pieces span 0 to 3 and 4 to 7; the last pass starts at 8, the text's
    // size, and adds nothing.
    while (start <= text.size()) {
        size_t end = text.find(separator, start);
        if (end == std::string_view::npos) end = text.size();
        if (end > start) out.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return out;
}

// A whole decimal integer in int range, nothing else.
bool ParseInt(std::string_view s, int& out) {
    const char* first = s.data();
    const char* last = s.data() + s.size();
    // A minus sign is accepted, but a leading space or plus, trailing text ("3x") or a value
    // beyond int fails.
    auto [ptr, ec] = std::from_chars(first, last, out);
    return ec == std::errc() && ptr == last;
}

}  // namespace

std::string OutfitText::Write(const std::vector<Entry>& entries) {
    std::string out;
    for (const Entry& e : entries) out += std::to_string(e.type) + ":" + std::to_string(e.id) + "|";
    return out;
}

std::vector<OutfitText::Entry> OutfitText::Read(std::string_view text) {
    std::vector<Entry> out;
    for (std::string_view piece : SplitDroppingEmpty(text, '|')) {
        // Empty pieces are dropped here too, so "1::3" reads as type 1, id 3.
        const std::vector<std::string_view> numbers = SplitDroppingEmpty(piece, ':');
        Entry e;
        if (numbers.size() < 2 || !ParseInt(numbers[0], e.type) || !ParseInt(numbers[1], e.id)) {
            sea::Log::Error("Saved outfit: the entry '" + std::string(piece) + "' is not type:id; skipped");
            continue;
        }
        out.push_back(e);
    }
    return out;
}

}  // namespace seaside

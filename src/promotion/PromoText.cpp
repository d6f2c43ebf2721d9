/*
 * Splits text at a separator and lower-cases it without using the locale.
 */
#include "promotion/PromoText.h"

namespace seaside {

std::vector<std::string> PromoText::SplitNonEmpty(const std::string& text, char separator) {
    std::vector<std::string> parts;
    size_t start = 0;
    while (start <= text.size()) {
        size_t end = text.find(separator, start);
        if (end == std::string::npos) end = text.size();
        // "a||b" gives "a" and "b"; the empty middle part is skipped.
        if (end > start) parts.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return parts;
}

std::string PromoText::Lower(std::string text) {
    // Bytes of multi-byte UTF-8 characters fall outside A-Z and stay intact.
    for (char& c : text)
        if (c >= 'A' && c <= 'Z') c = char(c - 'A' + 'a');
    return text;
}

}  // namespace seaside

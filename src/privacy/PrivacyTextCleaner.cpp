/*
 * Turns HTML-like privacy text into plain text by replacing fixed strings and cutting out
 * delimited runs. Overseas drops all markup without adding line breaks, while Domestic first
 * splits the text into pieces and ends each with a line feed.
 */
#include "privacy/PrivacyTextCleaner.h"

#include <vector>

namespace seaside {

namespace {

constexpr const char* kNoBreakSpace = "\xC2\xA0";

// Goes left to right and does not search inserted text again. `from` must not be empty, because
// the search advances by its length.
std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to) {
    std::string out;
    size_t at = 0;
    for (size_t hit = text.find(from); hit != std::string_view::npos; hit = text.find(from, at)) {
        out.append(text.substr(at, hit - at));
        out.append(to);
        at = hit + from.size();
    }
    out.append(text.substr(at));
    return out;
}

}  // namespace

// A run ends at the first `close` after its `open`, whatever lies between: "a<b<c>d" with '<' and
// '>' gives "ad".
std::string PrivacyTextCleaner::RemoveRuns(std::string_view text, char open, char close, int limit) {
    std::string out;
    out.reserve(text.size());
    size_t at = 0;
    int removed = 0;
    while (at < text.size()) {
        const size_t start = text.find(open, at);
        if (start == std::string_view::npos || removed >= limit) break;
        const size_t end = text.find(close, start + 1);
        if (end == std::string_view::npos) break;  // unclosed: the rest stays
        out.append(text.substr(at, start - at));
        at = end + 1;
        ++removed;
    }
    out.append(text.substr(at));
    return out;
}

std::string PrivacyTextCleaner::Overseas(std::string_view text) {
    std::string s = ReplaceAll(text, "</p>", "");
    s = ReplaceAll(s, "<p>", "");
    s = ReplaceAll(s, "&nbsp;", "");
    s = ReplaceAll(s, "&emsp;", "");
    // Tags go before entities, so an "&" inside a tag cannot pair with a ";" in the text after it.
    s = RemoveRuns(s, '<', '>');
    return RemoveRuns(s, '&', ';');
}

std::string PrivacyTextCleaner::Domestic(std::string_view text) {
    std::vector<std::string_view> pieces;
    size_t at = 0;
    while (at <= text.size()) {
        size_t best = std::string_view::npos, length = 0;
        for (std::string_view mark : {std::string_view("<br>"), std::string_view("<br/>"), std::string_view("</p>")}) {
            const size_t hit = text.find(mark, at);
            // npos is the largest size_t, so a mark that is not found never wins and the nearest
            // one does.
            if (hit < best) {
                best = hit;
                length = mark.size();
            }
        }
        const size_t end = best == std::string_view::npos ? text.size() : best;
        if (end > at) pieces.push_back(text.substr(at, end - at));
        if (best == std::string_view::npos) break;
        at = best + length;
    }
    std::string out;
    for (std::string_view piece : pieces) {
        // Spaces inside tags change too, but go with the tag. A "<br />" is no split mark, so it
        // vanishes without a line break.
        std::string p = ReplaceAll(piece, " ", kNoBreakSpace);
        p = ReplaceAll(p, "&nbsp;", kNoBreakSpace);
        out += RemoveRuns(p, '<', '>');
        out += '\n';
    }
    return out;
}

}  // namespace seaside

#pragma once
// The privacy texts arrive as HTML-like text; these rules make plain text of them for display.
// Both run in one pass over the text and give the same result as removing the first tag (or
// entity) again and again, at most 99,999 times; a "<" (or "&") without a closing ">" (";")
// after it keeps the rest of the text as it is.
#include <string>
#include <string_view>

namespace seaside {

class PrivacyTextCleaner {
  public:
    /// The overseas rule: "</p>", "<p>", "&nbsp;" and "&emsp;" removed, then every tag, then every
    /// entity ("&...;"); nothing takes their place.
    static std::string Overseas(std::string_view text);
    /// The domestic rule: pieces split at "<br>", "<br/>" and "</p>" (empty ones dropped), spaces
    /// and "&nbsp;" turned into no-break spaces, tags removed, each piece ended by a line feed.
    static std::string Domestic(std::string_view text);

    /// Removes every run from `open` to the next `close` inclusive, at most `limit` of them.
    static std::string RemoveRuns(std::string_view text, char open, char close, int limit = 99999);
};

}  // namespace seaside

#pragma once
// Parsing of web and store addresses, shared by the URL opener and the HTTP client so both
// judge a scheme the same way (on the parsed address, never on a text prefix).
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>

namespace sea {

class Url {
  public:
    /// The lower-case scheme of an absolute address, or nullopt when the text does not parse as one
    /// (relative, blank, control characters or spaces inside).
    static std::optional<std::string> Scheme(std::string_view url);
    /// True when the address parses and its scheme is one of `allowed` (lower-case names).
    static bool HasScheme(std::string_view url, std::initializer_list<std::string_view> allowed);
};

}  // namespace sea

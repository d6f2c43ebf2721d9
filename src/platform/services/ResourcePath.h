#pragma once
// Resource paths are relative, slash-separated names inside the content root
// ("templates/Lv3/Piece1.json"). Validation keeps every lookup inside that root.
#include <string>
#include <string_view>

namespace sea {

class ResourcePath {
  public:
    /// True when `path` is a well-formed resource path: non-empty, relative, slash-separated, with
    /// no empty, "." or ".." segment, no backslash and no NUL. Otherwise false and `why` says which rule.
    static bool Validate(std::string_view path, std::string& why);
    /// Validate without the reason.
    static bool IsValid(std::string_view path) {
        std::string why;
        return Validate(path, why);
    }
};

}  // namespace sea

/*
 * Checks only the text of a resource path, rule by rule, stopping at the first one broken and
 * leaving its reason in why; the disk is not touched.
 */
#include "platform/services/ResourcePath.h"

namespace sea {

bool ResourcePath::Validate(std::string_view path, std::string& why) {
    if (path.empty()) {
        why = "the path is empty";
        return false;
    }
    if (path.find('\0') != std::string_view::npos) {
        why = "the path contains a NUL character";
        return false;
    }
    if (path.find('\\') != std::string_view::npos) {
        why = "the path contains a backslash (use '/')";
        return false;
    }
    if (path.front() == '/') {
        why = "the path starts with '/' (resource paths are relative to the content root)";
        return false;
    }
    size_t start = 0;
    // The last segment is the one with no slash after it. "a//b" fails on the empty segment at
    // index 2, and "a/" fails on the empty one after its final slash.
    while (true) {
        size_t end = path.find('/', start);
        std::string_view segment = path.substr(start, end == std::string_view::npos ? end : end - start);
        if (segment.empty()) {
            why = "the path has an empty segment";
            return false;
        }
        if (segment == "..") {
            why = "the path contains '..'";
            return false;
        }
        if (segment == ".") {
            why = "the path contains a '.' segment";
            return false;
        }
        if (end == std::string_view::npos) break;
        start = end + 1;
    }
    why.clear();
    return true;
}

}  // namespace sea

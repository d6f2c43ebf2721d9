/*
 * Runs ResourcePath::Validate over a table of paths and checks the verdict and, for a refused
 * path, a fragment of the reason.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/services/ResourcePath.h"

using sea::ResourcePath;

TEST(ResourcePath, ValidationTable) {
    struct Case {
        // A std::string, so that the two paths with an embedded NUL keep their full 7 and 12
        // bytes; a C string would end at the NUL and look like a valid "a" or "ok.json".
        std::string path;
        bool valid;
        const char* why;  // fragment of the reason when refused
    };
    const Case cases[] = {
        {"a", true, ""},
        {"templates/Lv3/Piece1.json", true, ""},
        {"art/海边/贝壳 1.png", true, ""},
        {"a..b/c", true, ""},  // dots inside a name are fine
        {".hidden/x", true, ""},
        {"", false, "empty"},
        {"/etc/passwd", false, "starts with '/'"},
        {"..", false, "'..'"},
        {"../secret", false, "'..'"},
        {"a/../../b", false, "'..'"},
        {"a/..", false, "'..'"},
        {"a\\b", false, "backslash"},
        {"..\\a", false, "backslash"},
        {"a//b", false, "empty segment"},
        {"a/", false, "empty segment"},
        {"./a", false, "'.'"},
        {"a/./b", false, "'.'"},
        {std::string("a\0/../b", 7), false, "NUL"},
        {std::string("ok.json\0.png", 12), false, "NUL"},
    };
    for (const Case& c : cases) {
        // Starts out filled, so a valid path passes only if Validate clears the reason.
        std::string why = "stale";
        EXPECT_EQ(ResourcePath::Validate(c.path, why), c.valid) << "'" << c.path << "'";
        if (c.valid)
            EXPECT_TRUE(why.empty()) << c.path;
        else
            EXPECT_NE(why.find(c.why), std::string::npos) << "'" << c.path << "': " << why;
    }
}

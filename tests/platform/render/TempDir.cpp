/*
 * Creates a folder under the system's temporary directory and deletes it on destruction; test
 * name, process id and a counter keep the paths of parallel tests apart.
 */
#include "platform/render/TempDir.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <atomic>

namespace sea::test {

TempDir::TempDir() {
    static std::atomic<int> counter{0};
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string name = info ? std::string(info->test_suite_name()) + "." + info->name() : "render";
    // Names of parameterised tests contain slashes, which would create nested folders.
    for (char& c : name)
        if (c == '/') c = '_';
    path_ = std::filesystem::temp_directory_path() /
            ("seaside-" + name + "-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
    std::filesystem::create_directories(path_);
}

TempDir::~TempDir() {
    std::error_code ec;
    // The error_code form reports failure without throwing out of the destructor.
    std::filesystem::remove_all(path_, ec);
}

}  // namespace sea::test

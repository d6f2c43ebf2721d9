#pragma once
// What every fuzz target shares: the content root it reads templates and clips from, and the
// quiet log (a target logs every refusal; printing them would slow the fuzzer to a crawl).
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace fuzz {

/// $SEASIDE_FUZZ_CONTENT, or the built content root named when the target was built.
const std::string& ContentRoot();

/// Once per process: logging silenced, types registered.
void Prepare();

/// The input as text.
inline std::string_view Text(const uint8_t* data, size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

}  // namespace fuzz

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);

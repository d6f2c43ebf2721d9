/*
 * Turns UTF-8 bytes into code points and decides, from two neighbouring characters, whether a line
 * may wrap between them. Decoding has no error result: malformed input becomes replacement
 * characters and reading goes on. CanBreakBetween combines the space, CJK and punctuation tests,
 * checking what forbids a break before what allows one.
 */
#include "platform/render/Utf8.h"

namespace sea {

std::u32string DecodeUtf8(std::string_view text) {
    std::u32string out;
    // A code point takes at least one byte, so the byte count is enough room for the whole result.
    out.reserve(text.size());
    const auto* s = reinterpret_cast<const unsigned char*>(text.data());
    const size_t n = text.size();
    size_t i = 0;
    while (i < n) {
        unsigned char c = s[i];
        // The lead byte's high bits tell how many continuation bytes follow; -1 marks a stray
        // continuation byte or a value from 0xF8 up.
        int extra = c < 0x80             ? 0
                    : (c & 0xE0) == 0xC0 ? 1
                    : (c & 0xF0) == 0xE0 ? 2
                    : (c & 0xF8) == 0xF0 ? 3
                                         : -1;
        if (extra < 0) {
            out.push_back(U'\uFFFD');
            ++i;
            continue;
        }
        // Keeps the lead byte's payload bits, to which each continuation byte adds six: E4 B8 AD
        // goes 0x4, 0x138, 0x4E2D.
        char32_t cp = extra == 0 ? c : extra == 1 ? (c & 0x1F) : extra == 2 ? (c & 0x0F) : (c & 0x07);
        size_t j = 1;
        for (; j <= size_t(extra); ++j) {
            if (i + j >= n || (s[i + j] & 0xC0) != 0x80) break;
            cp = (cp << 6) | (s[i + j] & 0x3F);
        }
        // The byte that broke the sequence is not consumed, so it is read again as a lead byte: E4
        // 41 gives U+FFFD and then 'A'.
        if (j <= size_t(extra)) {  // truncated: consume only what was read
            out.push_back(U'\uFFFD');
            i += j;
            continue;
        }
        // Smallest code point allowed for each length, which rejects overlong forms: C0 80 decodes
        // to 0, below 0x80.
        static constexpr char32_t kMin[] = {0, 0x80, 0x800, 0x10000};
        bool bad = cp < kMin[extra] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF);
        out.push_back(bad ? U'\uFFFD' : cp);
        i += size_t(extra) + 1;
    }
    return out;
}

bool IsCjk(char32_t c) {
    return (c >= 0x2E80 && c <= 0x9FFF) ||  // radicals, CJK punctuation, kana, ideographs
           (c >= 0xAC00 && c <= 0xD7AF) ||  // Hangul syllables
           (c >= 0xF900 && c <= 0xFAFF) ||  // compatibility ideographs
           (c >= 0xFE30 && c <= 0xFE4F) ||  // compatibility forms
           (c >= 0xFF00 && c <= 0xFFEF) ||  // fullwidth forms
           (c >= 0x20000 && c <= 0x3FFFF);  // supplementary ideographs
}

bool IsBreakSpace(char32_t c) {
    return c == U' ' || c == U'\t' || c == 0x3000;
}

namespace {

bool ClosingPunctuation(char32_t c) {
    static constexpr std::u32string_view kClosing =
        U",.!?;:)]}%\u3001\u3002\uFF0C\uFF0E\uFF01\uFF1F\uFF1B\uFF1A\uFF09\u300D\u300F\u3011\u300B\u3009"
        U"\u201D\u2019\u2026\u00B7\uFF5E\u30FC\u3015\uFF3D\uFF5D";
    return kClosing.find(c) != std::u32string_view::npos;
}

bool OpeningPunctuation(char32_t c) {
    static constexpr std::u32string_view kOpening =
        U"([{\uFF08\u300C\u300E\u3010\u300A\u3008\u201C\u2018\u3014\uFF3B\uFF5B";
    return kOpening.find(c) != std::u32string_view::npos;
}

}  // namespace

bool CanBreakBetween(char32_t a, char32_t b) {
    if (IsBreakSpace(b) || b == U'\n') return false;
    // Tested before the space rule, so a comma is not pushed to a new line even when a space
    // precedes it.
    if (ClosingPunctuation(b) || OpeningPunctuation(a)) return false;
    if (IsBreakSpace(a)) return true;
    return IsCjk(a) || IsCjk(b);
}

}  // namespace sea

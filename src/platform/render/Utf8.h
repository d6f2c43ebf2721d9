#pragma once
// UTF-8 decoding and the character classes that text wrapping needs.
#include <string>
#include <string_view>

namespace sea {

/// Decodes UTF-8; each malformed or truncated sequence becomes U+FFFD.
std::u32string DecodeUtf8(std::string_view text);

/// True for characters of scripts written without spaces (CJK ideographs, kana, Hangul, fullwidth
/// forms and CJK punctuation): a line may break on either side of them.
bool IsCjk(char32_t c);

/// True for the spaces a line may break after and that hang at a line end.
bool IsBreakSpace(char32_t c);

/// True when a line may break between a and b (b not a space): after a space, or next to a CJK
/// character, except before closing punctuation or after opening punctuation.
bool CanBreakBetween(char32_t a, char32_t b);

}  // namespace sea

#pragma once
// Localized strings for code: the text of a key of the string tables in the app language (or a
// given one). Texts shown on screen should rather carry a MyLocalizationTextItem (scene data, or
// MyLocalizationTextItem::Attach for nodes made by code), so that a language switch updates them.
//
//     text->SetText(Localized::Text("Level4.fuse_lit"));
#include <string>
#include <string_view>

#include "localization/MyAppLanguageType.h"

namespace seaside {

class Localized {
  public:
    /// The key's text in the app language (Chinese for Chinese, English otherwise). An unknown key
    /// is logged and gives the key itself, so the fault shows on screen instead of a blank.
    static std::string Text(std::string_view key);
    /// The key's text in `language` (English for any value but Chinese), with the same fallback.
    static std::string Text(std::string_view key, MyAppLanguageType language);
    /// Whether the string tables define the key.
    static bool Has(std::string_view key);
};

}  // namespace seaside

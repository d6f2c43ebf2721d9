#pragma once
// The overseas controller's country table: the plugin's two-letter country code to the
// language-region code sent to the international server.
#include <string>

namespace seaside {

class CountryTable {
  public:
    /// "CN" -> "zh-CN", "MV" -> "div-MV", "AF" -> "fa_AF"; a few codes map to themselves ("SG",
    /// "RU", ...); every other text (lower case included) -> "other".
    static std::string CodeFor(const std::string& country);
};

}  // namespace seaside

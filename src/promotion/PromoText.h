#pragma once
// Small text helpers of the promotion controllers.
#include <string>
#include <vector>

namespace seaside {

class PromoText {
  public:
    /// The parts of `text` between `separator`s, empty parts dropped.
    static std::vector<std::string> SplitNonEmpty(const std::string& text, char separator);
    /// ASCII lower case.
    static std::string Lower(std::string text);
};

}  // namespace seaside

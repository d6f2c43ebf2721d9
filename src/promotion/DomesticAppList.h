#pragma once
// The domestic server's app lists: reading the entries of an accepted answer and the
// installed-app filter that leaves out what the device already has.
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace seaside {

/// One app of a domestic list, every member as text.
struct DomesticAppData {
    std::string app_name;      ///< display name
    std::string app_image;     ///< icon address
    std::string app_link;      ///< store link
    std::string is_recommend;  ///< "1": the publisher's promotions download directly

    /// The app's package: the text after the first "=" of the link, or the whole link.
    std::string Package() const;
};

class DomesticAppList {
  public:
    /// The entries of an accepted answer ("data"."apps"); false with `why` when the array is
    /// missing or an entry lacks one of its four members (`out` is then left as it was).
    static bool Parse(const nlohmann::json& answer, std::vector<DomesticAppData>& out, std::string& why);
    /// The entries whose package is not installed, in server order. Logs when the installed list
    /// is empty, and each entry left out.
    static std::vector<DomesticAppData> WithoutInstalled(const std::vector<DomesticAppData>& apps,
                                                         const std::vector<std::string>& installed);
};

}  // namespace seaside

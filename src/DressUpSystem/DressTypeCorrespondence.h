#pragma once
// Maps the free-form names that artists give to scene nodes ("衣服") to dress types, for the
// builder. An empty or missing list gets the ten default names when the asset is enabled.
#include <string>
#include <utility>
#include <vector>

#include "DressUpSystem/DressTypeCorrespondenceItem.h"

namespace seaside {

class DressTypeCorrespondence {
  public:
    /// Stored form's kind name.
    static constexpr const char* kKind = "DressTypeCorrespondence";
    /// The name map in the order names were added (records in list order, names in list order).
    using Relationship = std::vector<std::pair<std::string, DressType>>;

    std::vector<DressTypeCorrespondenceItem> dataList;
    /// Rebuilt by GetAllRelationship.
    Relationship result;

    /// The asset's enable hook: installs the default names when the list is empty.
    void OnEnable();
    /// The type of the first record whose names include exactly `customName`; Error when none does.
    DressType GetDress(const std::string& customName) const;
    /// Rebuilds `result`: every name of every record in order; a name seen before keeps its first
    /// type and is logged as a definition error.
    const Relationship& GetAllRelationship();
    /// The type of the first name of `result` that `nodeName` contains; Error when none.
    DressType TypeContainedIn(const std::string& nodeName) const;
};

}  // namespace seaside

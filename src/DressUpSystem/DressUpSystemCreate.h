#pragma once
// The dress-up builder: turns artwork laid out by the naming convention below its node into the
// dress-up data, the model manager and the lists. Below the builder, a node whose name starts with
//   "Class1_"  is a category button of one dress type,
//   "Class2_"  is an icon group of one type (its children are the items 0, 1, 2, ...),
//   "Entity1_", "Entity2_", "Entity3_"  is the model's first, second or third slot of one type
//              (its children are, by index, what each item puts there);
// a node's type is that of the first custom name of the correspondence its name contains. The data
// is made in memory: the authored item nodes become the templates (and are hidden themselves).
#include <string>
#include <vector>

#include "DressUpSystem/DressAssetRef.h"
#include "DressUpSystem/DressClass1Data.h"
#include "DressUpSystem/DressClass2Data.h"
#include "DressUpSystem/DressData.h"
#include "DressUpSystem/DressTypeCorrespondence.h"
#include "DressUpSystem/DressUpResourcePackage.h"
#include "DressUpSystem/DressUpTypePackage.h"
#include "platform/core/Component.h"

namespace sea {
class TypeRegistry;
}

namespace seaside {

class DressModelManager;

class DressUpSystemCreate : public sea::Component {
  public:
    /// Registers the type with its fields and operations.
    static void Register(sea::TypeRegistry& r);

    /// The shared correspondence, read when none is assigned.
    static constexpr const char* kCorrespondencePath = "BaseData/DressTypeCorrespondenceBase";
    static constexpr const char* kList1Template = "Prefab/List/List1Kesta";
    static constexpr const char* kList2Template = "Prefab/List/List2Kesta";
    static constexpr const char* kClass1BtnTemplate = "Prefab/Button/Class1Btn";
    static constexpr const char* kClass2BtnTemplate = "Prefab/Button/Class2Btn";

    /// Where generated data would go; an empty path refuses CreateData.
    std::string path = "Assets/DressUpSystem/TempPath/Resources/DressUpData";
    /// Also make the class-1 grid.
    bool CreateList1 = false;
    /// Make every "Class1_" node a category button.
    bool CreateAllButton1 = true;
    std::vector<DressUpTypePackage> typePackageList;
    std::vector<DressUpResourcePackage> PackageList;
    DressAssetRef<DressTypeCorrespondence> correspondence;
    DressAssetRef<DressData> dressData;
    DressAssetRef<DressClass1Data> dressClass1Data;
    DressAssetRef<DressClass2Data> dressClass2Data;

    /// Logs "DressUpSystemCreate on " and the node's name.
    void OnCreated() override;
    /// Scans the artwork into type and resource packages.
    void SetFilePath();
    /// Makes the catalogue and the class-1 and class-2 lists from the packages.
    void CreateData();
    /// One catalogue list: an item per child of the icon group, with the matching slot children.
    DressDataList CreateDataList(DressType type, sea::Node* iconPackage, sea::Node* templatePackage1,
                                 sea::Node* templatePackage2, sea::Node* templatePackage3);
    /// CreateModelManager, then AddList.
    void AddUI();
    /// The model manager on this node (added when missing) with one entity path per package.
    DressModelManager* CreateModelManager(const DressAssetRef<DressData>& data);
    /// The category buttons and grids under this node.
    void AddList(const DressAssetRef<DressData>& data, const DressAssetRef<DressClass2Data>& lists);
    /// Dresses the first item of every list that has items.
    void SetDefaultModel();
    /// Dresses a random item of every list that has items.
    void SetRandomModel();
    /// Deactivates a node (for authoring steps that hide the artwork).
    void HideNode(sea::Node* node);
    /// The first resource package of the type, or nullptr.
    DressUpResourcePackage* GetDressUpResourcePackage(DressType type);

  private:
    void DressEach(bool random);
};

}  // namespace seaside

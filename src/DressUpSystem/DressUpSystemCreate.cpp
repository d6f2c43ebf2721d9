/*
 * Builds a working dress-up screen from named artwork nodes, in steps that depend on each other.
 * SetFilePath scans the nodes into the two package lists, CreateData turns those into in-memory
 * data, and AddUI hands that data to the model manager and the lists. SetDefaultModel and
 * SetRandomModel come last, because they need both the data and the model manager. The steps share
 * state only through the component's fields, so running one early makes it work on empty or older
 * results.
 */
#include "DressUpSystem/DressUpSystemCreate.h"

#include <functional>

#include "DressUpSystem/Class1Btn.h"
#include "DressUpSystem/DressClass1Manager.h"
#include "DressUpSystem/DressClass2Manager.h"
#include "DressUpSystem/DressModelManager.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/reflect/TypeRegistry.h"
#include "platform/scene/Instantiate.h"

namespace seaside {

namespace {

// Searching backwards from position 0 can match only at the very start, so the rest of the name is
// not scanned.
bool StartsWith(const std::string& s, const char* prefix) { return s.rfind(prefix, 0) == 0; }

// Every node below (and including) `root` whose name starts with `prefix`, in pre-order.
std::vector<sea::Node*> Collect(sea::Node& root, const char* prefix) {
    std::vector<sea::Node*> out;
    // A std::function lets the lambda call itself by name for the children.
    std::function<void(sea::Node&)> walk = [&](sea::Node& n) {
        if (StartsWith(n.Name(), prefix)) out.push_back(&n);
        for (auto& child : n.Children()) walk(*child);
    };
    walk(root);
    return out;
}

// A missing package or child gives an unset template instead of failing, so a type without a
// second or third slot still gets its items.
NodeTemplate ChildTemplate(sea::Node* package, size_t index) {
    sea::Node* child = package ? package->Child(index) : nullptr;
    return child ? NodeTemplate::FromNode(child) : NodeTemplate{};
}

}  // namespace

void DressUpSystemCreate::Register(sea::TypeRegistry& r) {
    r.Add<DressUpSystemCreate, sea::Component>("DressUpSystemCreate")
        .Field("path", &DressUpSystemCreate::path)
        .Field("CreateList1", &DressUpSystemCreate::CreateList1)
        .Field("CreateAllButton1", &DressUpSystemCreate::CreateAllButton1)
        .Field("typePackageList", &DressUpSystemCreate::typePackageList)
        .Field("PackageList", &DressUpSystemCreate::PackageList)
        .Field("correspondence", &DressUpSystemCreate::correspondence)
        .Field("dressData", &DressUpSystemCreate::dressData)
        .Field("dressClass1Data", &DressUpSystemCreate::dressClass1Data)
        .Field("dressClass2Data", &DressUpSystemCreate::dressClass2Data)
        .Method("SetFilePath", &DressUpSystemCreate::SetFilePath)
        .Method("CreateData", &DressUpSystemCreate::CreateData)
        .Method("AddUI", &DressUpSystemCreate::AddUI)
        .Method("SetDefaultModel", &DressUpSystemCreate::SetDefaultModel)
        .Method("SetRandomModel", &DressUpSystemCreate::SetRandomModel)
        .Method("HideNode", &DressUpSystemCreate::HideNode);
}

void DressUpSystemCreate::OnCreated() { sea::Log::Info("DressUpSystemCreate on " + GetNode().Name()); }

// The pointer leads into PackageList itself, so it must not be kept across anything that adds to
// or clears the list.
DressUpResourcePackage* DressUpSystemCreate::GetDressUpResourcePackage(DressType type) {
    for (DressUpResourcePackage& p : PackageList)
        if (p.dressType == type) return &p;
    return nullptr;
}

void DressUpSystemCreate::SetFilePath() {
    if (!correspondence) correspondence = DressAssetRef<DressTypeCorrespondence>(kCorrespondencePath);
    DressTypeCorrespondence* names = correspondence.Get();
    if (!names) {
        sea::Log::Error("找不到参照关系数据,请手动设置 \n correspondence can't find,please manual setting");
        return;
    }
    // Cleared only once the correspondence is found: a failed lookup leaves the previous scan in
    // place, and a repeated scan replaces the entries instead of doubling them.
    typePackageList.clear();
    PackageList.clear();
    names->GetAllRelationship();
    sea::Node& root = GetNode();
    for (sea::Node* n : Collect(root, "Class1_")) {
        const DressType type = names->TypeContainedIn(n->Name());
        // A node whose name contains no known custom name is left out, here and in the scans
        // below.
        if (type != DressType::Error) typePackageList.push_back({type, sea::Ref<sea::Node>(n)});
    }
    // Icon groups must be collected before the slots, because a slot node is attached to the
    // package its icon group created.
    for (sea::Node* n : Collect(root, "Class2_")) {
        const DressType type = names->TypeContainedIn(n->Name());
        if (type != DressType::Error) PackageList.push_back({type, sea::Ref<sea::Node>(n), {}, {}, {}});
    }
    // Pairing each prefix with a pointer to its member lets one loop fill all three slots by the
    // same rules.
    const std::pair<const char*, sea::Ref<sea::Node> DressUpResourcePackage::*> slots[] = {
        {"Entity1_", &DressUpResourcePackage::template1Package},
        {"Entity2_", &DressUpResourcePackage::template2Package},
        {"Entity3_", &DressUpResourcePackage::template3Package},
    };
    for (auto [prefix, member] : slots) {
        for (sea::Node* n : Collect(root, prefix)) {
            const DressType type = names->TypeContainedIn(n->Name());
            if (type == DressType::Error) continue;
            // The first package of a type receives the slots. If two nodes with the same prefix
            // have the same type, the later one in pre-order replaces the earlier.
            DressUpResourcePackage* package = GetDressUpResourcePackage(type);
            if (!package) {
                // Every slot kind alike: an author's missing icon group skips the node.
                sea::Log::Error("dressUpResourcePackage is null:" + DressTypeName(type));
                continue;
            }
            package->*member = n;
        }
    }
}

DressDataList DressUpSystemCreate::CreateDataList(DressType type, sea::Node* iconPackage, sea::Node* templatePackage1,
                                                  sea::Node* templatePackage2, sea::Node* templatePackage3) {
    DressDataList list;
    list.type = type;
    // The icon group alone sets the number of items: three icons give ids 0, 1 and 2, and a fourth
    // slot child belongs to no item, though it is hidden below with the rest. Without an icon
    // group the list stays empty.
    for (size_t i = 0; iconPackage && i < iconPackage->ChildCount(); ++i) {
        DressDataItem item;
        item.id = int(i);
        item.iconTemplate = ChildTemplate(iconPackage, i);
        item.template1 = ChildTemplate(templatePackage1, i);
        item.template2 = ChildTemplate(templatePackage2, i);
        item.template3 = ChildTemplate(templatePackage3, i);
        list.dressItems.push_back(std::move(item));
    }
    // The authored pieces are templates now; the lists and the model show copies.
    for (sea::Node* package : {iconPackage, templatePackage1, templatePackage2, templatePackage3})
        for (size_t i = 0; package && i < package->ChildCount(); ++i) package->Child(i)->SetActive(false);
    return list;
}

void DressUpSystemCreate::CreateData() {
    // Returning here leaves the data of an earlier run untouched.
    if (path.empty()) {
        sea::Log::Error("Path is empty");
        return;
    }
    sea::Log::Info("Start CreateDressClass1Data");
    // Fresh objects are built on every run, and AddUI is what passes them on, so it has to run
    // after CreateData for the model and the lists to get the new data.
    auto class1 = std::make_shared<DressClass1Data>();
    for (const DressUpTypePackage& p : typePackageList) class1->AddItem({p.dressType, {}});
    dressClass1Data = DressAssetRef<DressClass1Data>(class1);
    sea::Log::Info("Start CreateDressClass2Data");
    auto class2 = std::make_shared<DressClass2Data>();
    auto catalogue = std::make_shared<DressData>();
    for (const DressUpResourcePackage& p : PackageList) {
        DressDataList list = CreateDataList(p.dressType, p.iconPackage.Get(), p.template1Package.Get(),
                                            p.template2Package.Get(), p.template3Package.Get());
        // The grid record holds only ids while the catalogue holds the templates. Both come from
        // the same list, so every id in the grid has its item in the catalogue.
        DressClass2 grid{p.dressType, {}};
        for (const DressDataItem& item : list.dressItems) grid.dressItems.push_back(item.id);
        class2->AddItem(std::move(grid));
        // The list is moved away here, so its ids must have been read before this point.
        catalogue->AddItem(std::move(list));
    }
    dressClass2Data = DressAssetRef<DressClass2Data>(class2);
    dressData = DressAssetRef<DressData>(catalogue);
    sea::Log::Info("Finish");
}

void DressUpSystemCreate::AddUI() {
    CreateModelManager(dressData);
    AddList(dressData, dressClass2Data);
}

DressModelManager* DressUpSystemCreate::CreateModelManager(const DressAssetRef<DressData>& data) {
    auto* model = GetNode().GetOrAddComponent<DressModelManager>();
    // The manager may be left from an earlier call, so its paths are rebuilt from the packages
    // rather than appended to.
    model->entityPaths.clear();
    for (const DressUpResourcePackage& p : PackageList)
        model->entityPaths.push_back({p.dressType, p.template1Package, p.template2Package, p.template3Package});
    model->dressData = data;
    return model;
}

void DressUpSystemCreate::AddList(const DressAssetRef<DressData>& data, const DressAssetRef<DressClass2Data>& lists) {
    if (CreateList1) {
        // A template that cannot be instantiated, or that has no manager inside, is passed over
        // without a message.
        if (sea::Node* grid = sea::InstantiateTemplate(kList1Template, &GetNode())) {
            if (auto* manager = grid->GetComponentInChildren<DressClass1Manager>(true)) {
                manager->dressClass1Data = dressClass1Data;
                manager->buttonTemplate = NodeTemplate::FromPath(kClass1BtnTemplate);
            }
        }
    }
    if (CreateAllButton1) {
        // These buttons sit on the authored category nodes themselves and carry just the type,
        // with an empty item list. They do not depend on CreateList1, so both kinds of category
        // button can be present.
        for (const DressUpTypePackage& p : typePackageList)
            if (sea::Node* n = p.spriteTran.Get()) n->GetOrAddComponent<Class1Btn>()->data = DressClass1{p.dressType, {}};
    }
    if (sea::Node* grid = sea::InstantiateTemplate(kList2Template, &GetNode())) {
        if (auto* manager = grid->GetComponentInChildren<DressClass2Manager>(true)) {
            manager->dressClass2Data = lists;
            manager->dressData = data;
            manager->buttonTemplate = NodeTemplate::FromPath(kClass2BtnTemplate);
        }
    }
}

// Shared by the default and random choices, which differ only in the index picked. It needs the
// data from CreateData and the model manager from AddUI, and logs an error if either is missing.
void DressUpSystemCreate::DressEach(bool random) {
    DressModelManager* model = GetNode().GetComponent<DressModelManager>();
    const DressData* data = dressData.Get();
    if (!model || !data) {
        sea::Log::Error("DressUpSystemCreate on '" + GetNode().Path() + "': build the data and the model first");
        return;
    }
    for (const DressDataList& list : data->dataList) {
        // An empty list has no index 0 to fall back on, so that type is skipped and the model
        // keeps what it has there.
        if (list.dressItems.empty()) continue;
        const size_t pick = random ? size_t(sea::Engine::Get().Rng().Range(0, int(list.dressItems.size()))) : 0;
        const DressDataItem& item = list.dressItems[pick];
        model->ChangeDress(list.type, item.template1, item.template2, item.template3, true);
    }
}

void DressUpSystemCreate::SetDefaultModel() { DressEach(false); }

void DressUpSystemCreate::SetRandomModel() { DressEach(true); }

void DressUpSystemCreate::HideNode(sea::Node* node) {
    if (node) node->SetActive(false);
}

}  // namespace seaside

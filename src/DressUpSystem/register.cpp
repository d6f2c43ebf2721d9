/*
 * Puts the dress-up components into the type registry in one fixed order. Apart from the shared
 * manager base, which is added here directly, each class is registered through its own static
 * Register, so a new component needs one more call here, placed after that of its base.
 */
#include "DressUpSystem/register.h"

#include "DressUpSystem/BasicGridAdapter.h"
#include "DressUpSystem/Class1Btn.h"
#include "DressUpSystem/Class1GridAdapterItem.h"
#include "DressUpSystem/Class2Btn.h"
#include "DressUpSystem/Class2GridAdapterItem.h"
#include "DressUpSystem/Class2View.h"
#include "DressUpSystem/ClothesChangeBtn.h"
#include "DressUpSystem/DressClass1Manager.h"
#include "DressUpSystem/DressClass2Manager.h"
#include "DressUpSystem/DressModelManager.h"
#include "DressUpSystem/DressUpGameController.h"
#include "DressUpSystem/DressUpItemInfo.h"
#include "DressUpSystem/DressUpManagerBase.h"
#include "DressUpSystem/DressUpSystemCreate.h"
#include "DressUpSystem/List1GridAdapter.h"
#include "DressUpSystem/ModelScaleController.h"
#include "DressUpSystem/ScrollViewWithDressUpBtn.h"
#include "platform/reflect/TypeRegistry.h"

namespace seaside {

void RegisterDressUp(sea::TypeRegistry& r) {
    // Goes first because derived managers such as ModelScaleController build on it; it is added
    // without fields or methods.
    r.Add<DressUpManagerBase, sea::Component>("DressUpManagerBase");
    DressModelManager::Register(r);
    ModelScaleController::Register(r);
    DressClass2Manager::Register(r);
    DressUpItemInfo::Register(r);
    DressUpGameController::Register(r);
    DressUpSystemCreate::Register(r);
    DressClass1Manager::Register(r);
    List1GridAdapter::Register(r);
    Class1GridAdapterItem::Register(r);
    Class1Btn::Register(r);
    BasicGridAdapter::Register(r);
    Class2GridAdapterItem::Register(r);
    Class2Btn::Register(r);
    Class2View::Register(r);
    // Registered with sea::Component as its base, so it does not depend on the manager base above.
    ScrollViewWithDressUpBtn::Register(r);
    ClothesChangeBtn::Register(r);
}

}  // namespace seaside

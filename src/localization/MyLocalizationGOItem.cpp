/*
 * Switches two nodes from a single reading of the app language, so one is turned on as the other
 * is turned off.
 */
#include "localization/MyLocalizationGOItem.h"

#include "localization/MyAppLanguage.h"
#include "platform/core/Node.h"
#include "platform/reflect/TypeRegistry.h"

namespace seaside {

void MyLocalizationGOItem::Register(sea::TypeRegistry& r) {
    r.Add<MyLocalizationGOItem, MyLocalizationItemBase>("MyLocalizationGOItem")
        .Field("englishGO", &MyLocalizationGOItem::englishGO)
        .Field("chineseGO", &MyLocalizationGOItem::chineseGO);
}

void MyLocalizationGOItem::UpdateValue() {
    const MyAppLanguageType language = MyAppLanguage::Get();
    // Any other value leaves both nodes as the scene had them instead of counting as English.
    if (language != MyAppLanguageType::Chinese && language != MyAppLanguageType::English) return;
    const bool chinese = language == MyAppLanguageType::Chinese;
    // The nodes are tested separately, so an item may have just one, shown in its language and
    // hidden in the other.
    if (sea::Node* en = englishGO.Get()) en->SetActive(!chinese);
    if (sea::Node* zh = chineseGO.Get()) zh->SetActive(chinese);
}

}  // namespace seaside

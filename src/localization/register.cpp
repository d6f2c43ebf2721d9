/*
 * Passes one type registry to the Register function of each localization type in turn.
 * MyLocalizationItemBase goes in before MyLocalizationTextItem, which names it as its base when it
 * registers.
 */
#include "localization/register.h"

#include "localization/MyAppLanguage.h"
#include "localization/MyChangeLanguageButton.h"
#include "localization/MyLanguageSelectPack.h"
#include "localization/MyLocalizationGOItem.h"
#include "localization/MyLocalizationImageItem.h"
#include "localization/MyLocalizationItemBase.h"
#include "localization/MyLocalizationTextItem.h"
#include "platform/reflect/TypeRegistry.h"

namespace seaside {

void RegisterLocalization(sea::TypeRegistry& r) {
    MyAppLanguage::Register(r);
    MyLocalizationItemBase::Register(r);
    MyLocalizationTextItem::Register(r);
    MyLocalizationImageItem::Register(r);
    MyLocalizationGOItem::Register(r);
    MyChangeLanguageButton::Register(r);
    MyLanguageSelectPack::Register(r);
}

}  // namespace seaside

/*
 * Shows one of two stored strings, and optionally a font size, on the Text of the same node
 * according to the app language. With a key set, ReadKey first copies both strings out of
 * StringTable, so a language switch needs no further lookup. The tables must therefore be loaded
 * before an item with a key is created or attached.
 */
#include "localization/MyLocalizationTextItem.h"

#include "localization/MyAppLanguage.h"
#include "localization/StringTable.h"
#include "platform/core/Log.h"
#include "platform/core/Node.h"
#include "platform/reflect/TypeRegistry.h"
#include "platform/ui/Text.h"

namespace seaside {

void MyLocalizationTextItem::Register(sea::TypeRegistry& r) {
    r.Add<MyLocalizationTextItem, MyLocalizationItemBase>("MyLocalizationTextItem")
        .Field("englishValue", &MyLocalizationTextItem::englishValue)
        .Field("chineseValue", &MyLocalizationTextItem::chineseValue)
        .Field("englishFontSize", &MyLocalizationTextItem::englishFontSize)
        .Field("chineseFontSize", &MyLocalizationTextItem::chineseFontSize)
        .Field("key", &MyLocalizationTextItem::key);
}

MyLocalizationTextItem* MyLocalizationTextItem::Attach(sea::Node& textNode, const std::string& name) {
    auto* item = textNode.GetOrAddComponent<MyLocalizationTextItem>();
    item->key.name = name;
    // The key is assigned only after the component is fetched, so the lookup is made here
    // explicitly.
    if (item->ReadKey()) item->UpdateValue();
    return item;
}

void MyLocalizationTextItem::OnCreated() {
    // An item without a key skips the lookup, so keyMissing_ stays false and the strings written
    // in the scene are used.
    if (!key.empty()) ReadKey();
}

bool MyLocalizationTextItem::ReadKey() {
    const StringTable::Entry* entry = StringTable::Instance().Find(key.name);
    // Set anew on each call, so attaching a known key clears an earlier miss.
    keyMissing_ = !entry;
    if (!entry) {
        sea::Log::Error("MyLocalizationTextItem on '" + GetNode().Path() + "': no string '" + key.name + "'");
        return false;
    }
    chineseValue = entry->zh;
    englishValue = entry->en;
    return true;
}

void MyLocalizationTextItem::UpdateValue(MyAppLanguageType myAppLanguageType) {
    if (myAppLanguageType != MyAppLanguageType::Chinese && myAppLanguageType != MyAppLanguageType::English) return;
    if (keyMissing_) return;  // logged when the key was read
    auto* text = GetNode().GetComponent<sea::Text>();
    if (!text) {
        sea::Log::Error("MyLocalizationTextItem on '" + GetNode().Path() + "': the node has no Text");
        return;
    }
    const bool chinese = myAppLanguageType == MyAppLanguageType::Chinese;
    text->SetText(chinese ? chineseValue : englishValue);
    const int size = chinese ? chineseFontSize : englishFontSize;
    if (size > 0) text->SetFontSize(size);
}

}  // namespace seaside

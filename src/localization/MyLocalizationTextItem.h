#pragma once
// A text that follows the app language. Its two values are either written in scene data
// (englishValue, chineseValue) or, when `key` is set, taken from the string tables; a font size
// per language can be given (-1 keeps the text's own size).
#include <string>

#include "localization/MyLocalizationItemBase.h"
#include "localization/StringKey.h"

namespace seaside {

class MyLocalizationTextItem : public MyLocalizationItemBase {
  public:
    static void Register(sea::TypeRegistry& r);

    std::string englishValue;
    std::string chineseValue;
    int englishFontSize = -1;
    int chineseFontSize = -1;
    /// A key of the string tables; when set, both values come from there.
    StringKey key;

    /// Gives a text node (created by code) a localized string: adds or reuses the item, sets the
    /// key and applies the current language at once. An unknown key is logged and leaves the text.
    static MyLocalizationTextItem* Attach(sea::Node& textNode, const std::string& key);

    /// Takes the values of `key` from the string tables.
    void OnCreated() override;
    /// Chinese: chineseValue (and chineseFontSize when > 0); English: the English pair; other
    /// values change nothing. A node without a text, or a key the tables lack, is logged and the
    /// text left alone.
    void UpdateValue(MyAppLanguageType myAppLanguageType) override;
    using MyLocalizationItemBase::UpdateValue;

  private:
    /// Fills the two values from the tables; false (logged) when the key is unknown.
    bool ReadKey();

    bool keyMissing_ = false;
};

}  // namespace seaside

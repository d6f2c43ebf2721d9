#pragma once
// A picture that follows the app language: the node's image shows chineseImg in Chinese and
// englishImg in English.
#include "localization/MyLocalizationItemBase.h"
#include "platform/ui/SpriteRef.h"

namespace seaside {

class MyLocalizationImageItem : public MyLocalizationItemBase {
  public:
    static void Register(sea::TypeRegistry& r);

    sea::SpriteRef englishImg;
    sea::SpriteRef chineseImg;

    /// Shows the picture of the current language; other values change nothing. A node without
    /// an image is logged and left alone.
    void UpdateValue() override;
    using MyLocalizationItemBase::UpdateValue;

    /// Authoring aid: takes the image's current picture as the Chinese one.
    void GetChineseImage();
    /// Authoring aid: takes the image's current picture as the English one.
    void GetEnglishImage();
};

}  // namespace seaside

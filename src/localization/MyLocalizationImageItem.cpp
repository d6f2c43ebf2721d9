/*
 * Swaps the sprite of the image on the same node according to the app language, and can also copy
 * that image's current sprite into either language field. All three operations find the image
 * through ImageOf.
 */
#include "localization/MyLocalizationImageItem.h"

#include "localization/MyAppLanguage.h"
#include "platform/core/Log.h"
#include "platform/core/Node.h"
#include "platform/reflect/TypeRegistry.h"
#include "platform/ui/UiImage.h"

namespace seaside {

namespace {
// Looks the image up on each call and returns null after logging when there is none, so callers
// must test the result.
sea::UiImage* ImageOf(sea::Component& item) {
    auto* image = item.GetNode().GetComponent<sea::UiImage>();
    if (!image) sea::Log::Error("MyLocalizationImageItem on '" + item.GetNode().Path() + "': the node has no Image");
    return image;
}
}  // namespace

void MyLocalizationImageItem::Register(sea::TypeRegistry& r) {
    r.Add<MyLocalizationImageItem, MyLocalizationItemBase>("MyLocalizationImageItem")
        .Field("englishImg", &MyLocalizationImageItem::englishImg)
        .Field("chineseImg", &MyLocalizationImageItem::chineseImg)
        .Method("GetChineseImage", &MyLocalizationImageItem::GetChineseImage)
        .Method("GetEnglishImage", &MyLocalizationImageItem::GetEnglishImage);
}

void MyLocalizationImageItem::UpdateValue() {
    const MyAppLanguageType language = MyAppLanguage::Get();
    // Tested before ImageOf, so an unusable language neither changes the image nor logs a missing
    // one.
    if (language != MyAppLanguageType::Chinese && language != MyAppLanguageType::English) return;
    if (sea::UiImage* image = ImageOf(*this))
        image->SetSprite(language == MyAppLanguageType::Chinese ? chineseImg : englishImg);
}

void MyLocalizationImageItem::GetChineseImage() {
    // Copies from the image to the field, the reverse of UpdateValue; without an image the field
    // keeps its sprite.
    if (sea::UiImage* image = ImageOf(*this)) chineseImg = image->GetSprite();
}

void MyLocalizationImageItem::GetEnglishImage() {
    if (sea::UiImage* image = ImageOf(*this)) englishImg = image->GetSprite();
}

}  // namespace seaside

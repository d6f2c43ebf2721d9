/*
 * Turns rub positions into strokes on a RubSurface and decides when enough of the picture has been
 * reached. Init builds the surface, the relay's event leads through BrushCentre to Stroke, and a
 * stroke that wrote something schedules FinishCheck instead of measuring at once. FinishCheck
 * reports the share and, past the limit, sets finished_, completes the surface and calls Finish.
 * Without a surface, strokes and checks do nothing. The remaining queries read the working pixels
 * or convert coordinates and change no state.
 */
#include "effects/ImageChange.h"

#include <cmath>

#include "core/GameTime.h"
#include "core/MyPlaySound.h"
#include "interaction/TriggerActivation.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/reflect/TypeRegistry.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/UiImage.h"

namespace seaside {

void ImageChange::Register(sea::TypeRegistry& r) {
    r.Add<ImageChange, sea::Component>("ImageChange")
        .Field("width", &ImageChange::width)
        .Field("height", &ImageChange::height)
        .Field("pixelScale", &ImageChange::pixelScale)
        .Field("originTexture", &ImageChange::originTexture)
        .Field("triggerActivation", &ImageChange::triggerActivation)
        .Field("Hide2Display", &ImageChange::Hide2Display)
        .Field("ValueChangeEvent", &ImageChange::ValueChangeEvent)
        .Field("finishMessage", &ImageChange::finishMessage)
        .Field("drawRange", &ImageChange::drawRange)
        .Method("Init", &ImageChange::Init)
        .Method("DisplayOriginColor", static_cast<void (ImageChange::*)()>(&ImageChange::DisplayOriginColor))
        .Method("FinishCheck", &ImageChange::FinishCheck)
        .Method("Finish", &ImageChange::Finish)
        .Method("EditorInit", &ImageChange::EditorInit);
}

void ImageChange::OnFirstFrame() {
    sea::Node& self = GetNode();
    if (!triggerActivation) triggerActivation = self.GetComponent<TriggerActivation>();
    // Last resort after the scene field and the own node: a relay on the parent or elsewhere below
    // it.
    if (!triggerActivation && self.Parent()) triggerActivation = self.Parent()->GetComponentInChildren<TriggerActivation>(true);
    if (TriggerActivation* relay = triggerActivation.Get()) {
        sea::Ref<ImageChange> me(this);
        listener_ = relay->triggerEvent.AddListener([me](sea::Vec3 pos, sea::Node* go) {
            if (ImageChange* c = me.Get()) c->DisplayOriginColor(pos, go);
        });
    } else {
        sea::Log::Error("ImageChange on '" + self.Path() + "': no TriggerActivation reports rub positions");
    }
    Init();
}

void ImageChange::OnDestroyed() {
    if (TriggerActivation* relay = triggerActivation.Get(); relay && listener_) relay->triggerEvent.RemoveListener(listener_);
}

void ImageChange::Init() {
    if (!originTexture)
        if (auto* image = GetNode().GetComponent<sea::UiImage>()) originTexture = image->GetSprite();
    sea::Sprite* sprite = originTexture.Get();
    if (!sprite || sprite->IsPlaceholder()) {
        sea::Log::Error("ImageChange on '" + GetNode().Path() + "': no readable source picture");
        // Drops the surface of an earlier Init too, so rubbing has no effect until an Init
        // succeeds.
        surface_.reset();
        return;
    }
    const sea::IntRect region = sprite->Region();
    sea::Image source = region.Empty() ? sprite->Source()->Pixels() : sprite->Source()->Pixels().Crop(region);
    // Read before the picture is moved into the surface.
    width = source.Width();
    height = source.Height();
    surface_ = std::make_unique<RubSurface>(std::move(source), Hide2Display);
    checkPointsCount = surface_->CheckPointsCount();
    completion = 0;
    // Init makes the picture rubbable again after a completion, and it can then finish once more.
    finished_ = false;
    Draw();
}

// Only Init calls this; strokes and completion go to the surface without creating a new sprite.
void ImageChange::Draw() {
    if (!surface_) return;
    sea::SpriteSettings settings;
    settings.pivot = {0, 0};
    GetNode().GetOrAddComponent<sea::UiImage>()->SetSprite(
        sea::SpriteRef(std::make_shared<sea::Sprite>(surface_->Shown(), settings)));
}

Point ImageChange::BrushCentre(sea::Vec3 worldPos) const {
    const sea::Node& self = GetNode();
    const sea::Vec3 local = self.InverseTransformPoint(worldPos);
    // The rectangle spans the picture: its corner is pixel (0, 0), its size the picture's size.
    const sea::Rect rect = self.HasRect() ? self.LocalRect() : sea::Rect{-width * 0.5f, -height * 0.5f, float(width), float(height)};
    // With a rectangle from x -100, 200 wide, and a picture 400 pixels wide, sx is 2 and local x
    // 50 becomes pixel 300. The result is not clamped and may lie outside the picture.
    const float sx = rect.w != 0 ? float(width) / rect.w : 1.0f;
    const float sy = rect.h != 0 ? float(height) / rect.h : 1.0f;
    return {int(std::lround((local.x - rect.x) * sx)), int(std::lround((local.y - rect.y) * sy))};
}

void ImageChange::DisplayOriginColor(sea::Vec3 pos, sea::Node*) {
    if (!surface_ || finished_) return;
    const Point c = BrushCentre(pos);
    const int written = surface_->Stroke(c.x, c.y, drawRange);
    // A count of 51 or more brings a check after 1 second, 1 to 50 after 3 seconds; a stroke that
    // wrote nothing schedules none.
    if (written > 50) {
        sea::Engine::Get().Invoke(*this, "FinishCheck", 1.0f);
    } else if (written > 0) {
        sea::Engine::Get().Invoke(*this, "FinishCheck", 3.0f);
    }
}

// Changes the surface only: completion, finished_ and the finish message are left to FinishCheck.
void ImageChange::DisplayOriginColor() {
    if (surface_) surface_->Complete();
}

void ImageChange::FinishCheck() {
    // Clears the checks queued by other strokes, so a burst of rubbing leads to one measurement.
    sea::Engine::Get().CancelInvoke(*this, "FinishCheck");
    if (!surface_ || finished_) return;
    const float now = GameTime();
    if (now - lastCheckTime < kCheckInterval) return;
    lastCheckTime = now;
    float c = surface_->Coverage();
    // A share of 0.93 is reported as 1, while exactly 0.9 stays as it is and does not finish.
    if (c > kFinishShare) c = 1;
    completion = c;
    sea::Ref<ImageChange> me(this);
    ValueChangeEvent.Invoke(c);
    // A listener may have destroyed this component, called Init or finished the picture, so the
    // state is read again.
    if (!me || completion <= kFinishShare || finished_) return;
    // Set before the message goes out, so a receiver that calls FinishCheck cannot complete the
    // picture twice.
    finished_ = true;
    DisplayOriginColor();
    Finish();
}

void ImageChange::Finish() {
    MyPlaySound::Play("xiaochenggong");
    finishMessage.SendMessage();
}

int ImageChange::ToPixel(float length) const { return int(std::lround(pixelScale * length)); }

sea::Color ImageChange::GetPixel(int x, int y) const {
    if (!surface_) return {0, 0, 0, 0};
    const sea::Rgba8 p = surface_->GetPixel(x, y);
    return {p.r / 255.0f, p.g / 255.0f, p.b / 255.0f, p.a / 255.0f};
}

// Alpha byte 25 (0.098) counts as empty, 26 (0.102) does not. Without a surface every pixel is
// empty.
bool ImageChange::IsEmpty(int x, int y) const { return GetPixel(x, y).a <= 0.1f; }

bool ImageChange::IsEmpty(int x, int y, int blockWidth, int blockHeight) const {
    // For x 10, a width of 4 covers columns 8 to 11 and a width of 5 covers 8 to 12. A size of 0
    // or less tests no pixel and yields true.
    const int x0 = x - blockWidth / 2, y0 = y - blockHeight / 2;
    for (int k = 0; k < blockHeight; ++k)
        for (int i = 0; i < blockWidth; ++i)
            if (!IsEmpty(x0 + i, y0 + k)) return false;
    return true;
}

bool ImageChange::IsEmpty(int x, int y, float worldWidth, float worldHeight) const {
    return IsEmpty(x, y, ToPixel(worldWidth), ToPixel(worldHeight));
}

// Measured from the node's position, not from the picture's corner as in BrushCentre, and without
// regard to rotation or scale. With pixelScale 100 and the node at x 2, world x 2.5 gives 50.
Point ImageChange::WorldToMapPoint(sea::Vec3 worldPos) const {
    const sea::Vec3 p = GetNode().Position();
    return {int(std::lround((worldPos.x - p.x) * pixelScale)), int(std::lround((worldPos.y - p.y) * pixelScale))};
}

sea::Vec3 ImageChange::MapToWorldPos(Point point) const {
    // Undoes WorldToMapPoint up to its rounding; pixelScale must not be 0.
    const sea::Vec3 p = GetNode().Position();
    return {point.x / pixelScale + p.x, point.y / pixelScale + p.y, p.z};
}

void ImageChange::EditorInit() {
    sea::Node& self = GetNode();
    if (auto* image = self.GetComponent<sea::UiImage>()) originTexture = image->GetSprite();
    if (sea::Sprite* sprite = originTexture.Get()) {
        width = int(sprite->PixelSize().x);
        height = int(sprite->PixelSize().y);
    }
    // The relay on this node replaces one assigned before. Without a sprite the collider takes the
    // current width and height.
    triggerActivation = self.GetOrAddComponent<TriggerActivation>();
    self.GetOrAddComponent<sea::BoxCollider2D>()->SetSize({float(width), float(height)});
}

}  // namespace seaside

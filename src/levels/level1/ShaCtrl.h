#pragma once
// The sand pile of Level 1: four stage pictures (the last one is the wet pile), each filled by
// 0.1 per pour and shown with that value as its alpha, with a slider that shows the stage being
// filled. A full stage replaces the previous one, plays "xiaochenggong" and hides the slider.
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Node.h"

namespace sea {
class Slider;
class TypeRegistry;
}  // namespace sea

namespace seaside {

class ViewItemDisplay;

class ShaCtrl : public sea::Component {
  public:
    /// Registers the type with its fields and operations.
    static void Register(sea::TypeRegistry& r);

    /// Number of stages.
    static constexpr int kStages = 4;
    /// What one pour adds; the values are 32-bit floats so that ten pours reach 1.
    static constexpr float kPour = 0.1f;

    /// The stage pictures 0..3 (3 is the wet pile), shown through their canvas-group alpha.
    std::vector<sea::Ref<sea::Node>> displays;
    sea::Ref<sea::Slider> slider;
    /// The display that holds the slider.
    sea::Ref<ViewItemDisplay> sliderView;
    float displayValue0 = 0;
    float displayValue1 = 0;
    float displayValue2 = 0;
    float displayValue3 = 0;

    /// Every stage picture transparent at once.
    void OnFirstFrame() override;
    /// One pour into stage 0, 1, 2 or 3.
    void DisplayValue0Add() { Add(0, displayValue0); }
    void DisplayValue1Add() { Add(1, displayValue1); }
    void DisplayValue2Add() { Add(2, displayValue2); }
    void DisplayValue3Add() { Add(3, displayValue3); }

  private:
    void Add(int stage, float& value);
    sea::Node* Display(int stage) const;
};

}  // namespace seaside

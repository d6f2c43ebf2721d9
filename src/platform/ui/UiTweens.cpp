/*
 * Builds a tween over one property of a UI component from a getter and a setter, and registers it
 * with the tween system under that component's handle. Each shortcut only picks the pair and goes
 * through On, which adds the lifetime check. DoKill passes the same handle, so it finds the tweens
 * made here.
 */
#include "platform/ui/UiTweens.h"

#include "platform/tween/Tweens.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/UiImage.h"

namespace sea {

namespace {
// The tween targets the component; the accessors check it is still there.
template <class C, class T, class Read, class Write>
TweenRef On(C& component, Read read, Write write, T end, float duration) {
    // Both lambdas copy this Ref instead of keeping the C&, which would dangle if the component
    // were destroyed while the tween still runs.
    Ref<C> ref(component);
    return Tweens::To(
        component.GetHandle(),
        [ref, read]() -> T {
            // With the component gone a read yields T{}, for example 0 for an alpha, and the write
            // below does nothing.
            C* c = ref.Get();
            return c ? read(*c) : T{};
        },
        [ref, write](const T& v) {
            if (C* c = ref.Get()) write(*c, v);
        },
        end, duration);
}
}  // namespace

TweenRef UiTweens::DoFade(CanvasGroup& group, float alpha, float duration) {
    return On(
        group, [](CanvasGroup& g) { return g.Alpha(); }, [](CanvasGroup& g, float a) { g.SetAlpha(a); },
        alpha, duration);
}

TweenRef UiTweens::DoFade(Graphic& graphic, float alpha, float duration) {
    return On(
        graphic, [](Graphic& g) { return g.Alpha(); }, [](Graphic& g, float a) { g.SetAlpha(a); }, alpha,
        duration);
}

TweenRef UiTweens::DoColor(Graphic& graphic, Color color, float duration) {
    return On(
        graphic, [](Graphic& g) { return g.GetColor(); }, [](Graphic& g, const Color& c) { g.SetColor(c); },
        color, duration);
}

TweenRef UiTweens::DoFillAmount(UiImage& image, float amount, float duration) {
    return On(
        image, [](UiImage& i) { return i.FillAmount(); }, [](UiImage& i, float a) { i.SetFillAmount(a); },
        amount, duration);
}

int UiTweens::DoKill(Component& component, bool complete) {
    return Tweens::KillByTarget(component.GetHandle(), complete);
}

}  // namespace sea

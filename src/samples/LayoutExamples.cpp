/*
 * Two helpers for layout scenes: one starts a carousel as soon as it is created, the other paints
 * the side edges that an AspectRatioHelper supplies.
 */
#include "common/behaviours/ScreenFitting.h"
#include "common/behaviours/Scrolling.h"
#include "engine/drawing/Painter.h"
#include "engine/drawing/Renderer.h"

namespace {

/// Sets the carousel beside it going.
class CarouselStarter : public Component {
public:
    static void Describe(Type<CarouselStarter>& type) { type.Base<Component>(); }

    void OnCreated() override {
        const auto carousel = Get<ScrollImages>();
        // The scroll has to start first, because its result is what MoveImageOutOfFrame takes.
        carousel->MoveImageOutOfFrame(carousel->StartScroll());
    }
};

/// Draws the side edges of the screens that an AspectRatioHelper works out.
class AspectOutlines : public Renderer {
public:
    static void Describe(Type<AspectOutlines>& type) {
        type.Base<Renderer>().Required("helper", &AspectOutlines::helper);
    }

    Rect LocalBounds() const override { return Rect::Around({}, Vec2(1000)); }
    void Draw(Painter& painter, const Placement& view) override {
        // An upright edge has no width of its own, so 0.06 on either side makes a strip 0.12 wide.
        const Vec2 halfWidth{0.06f, 0};
        for (const AspectRatioData& outline : helper->Outlines())
            for (const Rect& edge : {Rect{outline.lb, outline.lt}, Rect{outline.rb, outline.rt}})
                painter.FillRect({edge.min - halfWidth, edge.max + halfWidth}, helper->ColorOf(outline), view);
    }

private:
    Ref<AspectRatioHelper> helper;
};

} // namespace

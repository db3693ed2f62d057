/*
 * Subscribes to the input's three touch events and passes each touch to the registered gestures,
 * in the order in which they were added. The static methods work on the list of one recognizer
 * that is kept per run.
 */
#include "common/gestures/QZGestureRecognizer.h"

#include "common/gestures/QZGesture.h"
#include "common/input/QZInput.h"
#include "engine/device/Device.h"

namespace {

constexpr float DpiWhenUnknown = 160;

class Recognizer : public Tracked {
public:
    Recognizer() {
        const Ref<QZInput> input = QZInput::Instance();
        Forward(input->OnTouchDown, &QZGesture::TouchDown);
        Forward(input->OnTouching, &QZGesture::Touching);
        Forward(input->OnTouchUp, &QZGesture::TouchUp);
    }

    std::vector<Ref<QZGesture>> gestures;

private:
    void Forward(Event<Ref<QZTouch>>& event, void (QZGesture::*step)(Ref<QZTouch>)) {
        event.Add(this, [this, step](Ref<QZTouch> touch) {
            std::erase(gestures, nullptr);
            // A copy is walked because a gesture's handler may add or remove gestures. One added
            // meanwhile waits for the next event, and one removed or destroyed before its turn is
            // passed over.
            for (const Ref<QZGesture>& gesture : std::vector(gestures))
                if (gesture && Contains(gestures, gesture)) Guard(gesture, [&] { (*gesture.*step)(touch); });
        });
    }
};
PerRun<Recognizer> recognizer;

} // namespace

const std::vector<Ref<QZGesture>>& QZGestureRecognizer::Gestures() {
    return recognizer->gestures;
}

void QZGestureRecognizer::AddGesture(Ref<QZGesture> gesture) {
    // Duplicates are not filtered: a gesture added twice gets each touch twice and has to be
    // removed twice.
    recognizer->gestures.push_back(gesture);
}

void QZGestureRecognizer::RemoveGesture(Ref<QZGesture> gesture) {
    RemoveFirst(recognizer->gestures, gesture);
}

void QZGestureRecognizer::RemoveAllGestures() {
    recognizer->gestures.clear();
}

float QZGestureRecognizer::ScreenPixelsPerCm() {
    const float dpi = Device::Profile().dpi;
    // With the fallback of 160 dots an inch, a centimetre is 160 / 2.54, about 63 pixels.
    return (dpi > 0 ? dpi : DpiWhenUnknown) / inchesToCentimeters;
}

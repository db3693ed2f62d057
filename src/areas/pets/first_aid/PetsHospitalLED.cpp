/*
 * Runs an endless routine that puts the panel at its start point, gives it a new number and
 * picture, and slides it in and out. The moves are tweens that run by themselves, while the
 * routine waits out their length.
 */
#include "areas/pets/first_aid/PetsHospitalLED.h"

#include "engine/base/Random.h"
#include "engine/drawing/VectorSprite.h"

namespace {

constexpr int CountWraps = 1000;

} // namespace

void PetsHospitalLED::Describe(Type<PetsHospitalLED>& type) {
    type.Base<Component>()
        .Required("displayTransform", &PetsHospitalLED::displayTransform)
        .Required("startPoint", &PetsHospitalLED::startPoint)
        .Required("stopPoint", &PetsHospitalLED::stopPoint)
        .Required("outPoint", &PetsHospitalLED::outPoint)
        .Required("numberRenders", &PetsHospitalLED::numberRenders)
        .Required("animalRender", &PetsHospitalLED::animalRender)
        .Required("numberAssets", &PetsHospitalLED::numberAssets)
        .Required("animalAssets", &PetsHospitalLED::animalAssets);
}

void PetsHospitalLED::OnFirstFrame() {
    display = StartRoutine(DisPlay());
}

Routine PetsHospitalLED::DisPlay() {
    while (true) {
        displayTransform->SetLocalPosition(startPoint->LocalPosition());
        UpdateDisplay();
        MoveIn();
        // Must match the tween's length, or the showing time would start too early or late. One
        // round takes 1 + 5 + 1 = 7 seconds.
        co_await Seconds{MOVE_DURATION};
        co_await Seconds{ShowSeconds};
        MoveOut();
        co_await Seconds{MOVE_DURATION};
    }
}

void PetsHospitalLED::UpdateDisplay() {
    // Counts up before showing, so the first number is 1, and 999 is followed by 0.
    currentCount = (currentCount + 1) % CountWraps;
    // A count of 47 gives 0, 4 and 7, with the leading zero shown.
    const int places[Digits] = {currentCount / 100, currentCount % 100 / 10, currentCount % 10};
    for (int i = 0; i < Digits && i < int(numberRenders.size()); ++i)
        if (places[i] < int(numberAssets.size())) numberRenders[i]->SetPicture(numberAssets[places[i]]);
    if (animalAssets.empty()) return;
    int index = 0;
    if (animalAssets.size() > 1) {
        // Draws again until the picture differs from the last one. This needs at least two
        // pictures, or the loop would never end.
        do index = Random::Range(0, int(animalAssets.size()));
        while (index == previousAnimalIndex);
    }
    previousAnimalIndex = index;
    animalRender->SetPicture(animalAssets[index]);
}

void PetsHospitalLED::MoveIn() {
    Tweens::Move(displayTransform, stopPoint->LocalPosition(), MOVE_DURATION, Space::Local).SetEase(Ease::Linear);
}

void PetsHospitalLED::MoveOut() {
    Tweens::Move(displayTransform, outPoint->LocalPosition(), MOVE_DURATION, Space::Local).SetEase(Ease::Linear);
}

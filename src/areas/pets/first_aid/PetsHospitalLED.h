#pragma once

#include "engine/Prelude.h"
#include "engine/drawing/Picture.h"
#include "engine/timing/Routine.h"

class VectorSprite;

/// The patient board over the reception: every few seconds a panel with the next patient's number and picture slides
/// in, stays a while and slides out.
class PetsHospitalLED : public Component {
public:
    static constexpr float MOVE_DURATION = 1;
    static constexpr float ShowSeconds = 5;
    static constexpr int Digits = 3;

    static void Describe(Type<PetsHospitalLED>& type);

    void OnFirstFrame() override;

    void UpdateDisplay();
    void MoveIn();
    void MoveOut();
    int CurrentCount() const { return currentCount; }
    int PreviousAnimalIndex() const { return previousAnimalIndex; }

private:
    Routine DisPlay();

    Ref<Object> displayTransform;
    Ref<Object> startPoint, stopPoint, outPoint;
    std::vector<Ref<VectorSprite>> numberRenders;
    Ref<VectorSprite> animalRender;
    std::vector<Picture> numberAssets;
    std::vector<Picture> animalAssets;
    int currentCount = 0;
    int previousAnimalIndex = -1;
    Pending display;
};

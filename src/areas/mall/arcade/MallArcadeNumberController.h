#pragma once

#include "core/scenes/objects/IInitializeable.h"
#include "engine/drawing/Picture.h"

class VectorSprite;

/// A number of two digits, drawn with a picture for each digit.
class MallArcadeNumberController : public Component, public IInitializeable {
public:
    static constexpr int MaxNumber = 99;

    static void Describe(Type<MallArcadeNumberController>& type);

    void Initialize() override;
    void SetNumber(int number);
    int Number() const { return shown; }

private:
    std::vector<Picture> numbers;
    Ref<VectorSprite> leftNumber;
    Ref<VectorSprite> rightNumber;
    int defaultNumber = 0;
    int shown = 0;
};

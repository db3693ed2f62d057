#pragma once

#include "areas/street/new_year/StreetSparkler.h"

/// A firework on the ground: a tap sets it off, and it burns out by itself.
class StreetFireworks : public StreetSparkler {
public:
    static void Describe(Type<StreetFireworks>& type);

    void OnHeadTouch() override;
    void ToggleLight(bool isLighted) override;

protected:
    void OnItemTap() override;
};

#pragma once

#include "core/areas/ActionAreaAttach.h"

/// An area that a stock tops up to `amount` items; its k-th item goes to the k-th target position.
struct FillAreaData {
    static void Describe(Type<FillAreaData>& type);

    Ref<ActionAreaAttach> area;
    int amount = 0;
    std::vector<Ref<Object>> targetPositions;
};

/// A hidden stock that deals its items out at random whenever the location is entered.
class ActionAreaRandomFiller : public ActionAreaAttach {
public:
    static void Describe(Type<ActionAreaRandomFiller>& type);

    void Initialize() override;

private:
    void FillAreas();
    void Fill(const FillAreaData& fill);

    std::vector<FillAreaData> areasToFill;
};

#pragma once

#include "content/props/PropSound.h"
#include "core/scenes/objects/SaveableObjectStatic.h"

class ItemHolidayForestPot;

/// The camp fire: a tap on the logs lights it or puts it out, so does the extinguisher's spray, and a pot hung
/// over it cooks while it burns.
class HolidayForestCampfire : public SaveableObjectStatic {
public:
    static void Describe(Type<HolidayForestCampfire>& type);

    HolidayForestCampfire() { saveCustomData = true; }

    void Initialize() override;
    void ApplySaveData(std::shared_ptr<SaveData> data) override;

    void Toggle();
    void PutOut();
    void Light();
    bool IsBurning() const { return isBurning; }

protected:
    void OnItemInPositionInOwnedArea(Ref<ActionAreaAttach> area, Ref<ItemDraggable> item) override;

private:
    void SetBurning(bool burning, bool withSound);
    void OnSceneInitialized();
    Ref<ItemHolidayForestPot> Pot() const;

    Ref<Object> fire;
    Ref<ActionAreaAttach> potSlot;
    bool isBurning = true;
    PropSound fireSound;
};

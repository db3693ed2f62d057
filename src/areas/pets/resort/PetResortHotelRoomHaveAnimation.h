#pragma once

#include "areas/pets/resort/PetResortHotelRoomNormal.h"
#include "common/sound/SoundInfo.h"
#include "content/props/PropSound.h"

class QZTapChecker;

class StreetSVGAnimator;
struct TapInfo;

/// A room with a door, which a tap opens or shuts; what lies behind it can be reached only while it is open.
class PetResortHotelRoomHaveAnimation : public PetResortHotelRoomNormal {
public:
    static void Describe(Type<PetResortHotelRoomHaveAnimation>& type);

    void Initialize() override;
    void Reset() override;

    void OnTap(TapInfo info);
    void DoorState(bool isOpen);
    void PlaySound(const std::string& soundName);
    void OnComplete(Ref<StreetSVGAnimator> animator);
    bool IsOpenedDoor() const { return isOpenedDoor; }
    bool IsFinishAnimation() const { return isFinishAnimation; }

private:
    std::vector<Ref<StreetSVGAnimator>> doorAnimation;
    std::vector<Ref<ActionAreaAttach>> area;
    bool isOpenedDoor = true;
    Ref<QZTapChecker> doorTapChecker;
    SoundInfo openDoorSound;
    SoundInfo closeDoorSound;
    PropSound sound;
    bool isFinishAnimation = true;
};

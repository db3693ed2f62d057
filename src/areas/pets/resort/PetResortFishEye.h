#pragma once

class StreetSVGAnimator;

/// The eyes of a fish, which blink now and then.
class PetResortFishEye : public Component {
public:
    static void Describe(Type<PetResortFishEye>& type);

    void OnCreated() override;
    void OnFrame() override;

private:
    Ref<StreetSVGAnimator> fishEyeAnimator;
    float intervalTime = 10;
    float addTime = 0;
    float randomIntervalTime = 0;
};

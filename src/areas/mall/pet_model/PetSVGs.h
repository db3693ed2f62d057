#pragma once

#include "areas/mall/pet_model/PetTypes.h"
#include "engine/Prelude.h"
#include "engine/drawing/Picture.h"

struct PetFace {
    static void Describe(Type<PetFace>& type);

    ItemPetFaceType type = ItemPetFaceType::Normal;
    Picture SVG;
};

/// The pictures of one kind of pet, and where things sit on it. A picture that the data leaves out is
/// `pets#<Kind>-<part>`; an offset that it leaves out follows from the pictures.
struct PetSVGs {
    static void Describe(Type<PetSVGs>& type);
    void FindPictures();
    /// Finds the parts whose bounds FindPictures measures, and adds them.
    void AddPicturesToMeasure(std::vector<Picture>& pictures);

    ItemPetType PetType() const { return petType; }
    float HatOffset() const { return hatOffset.value_or(0); }
    float GlassesOffset() const { return glassesOffset.value_or(0); }
    float NeckOffset() const { return neckOffset.value_or(0); }
    float MouthOffset() const { return mouthOffset.value_or(0); }
    Vec3 PoopHoleOffset() const { return poopHoleOffset.value_or(Vec3(0)); }
    /// Empty when the kind keeps the usual height.
    std::optional<float> OverrideHeadHeight() const;
    std::optional<float> OverrideHeadSleepHeight() const;
    bool NecklaceAttachToHead() const { return necklaceAttachToHead; }
    Vec3 TreatPosition() const { return treatPosition.value_or(Vec3(0)); }

    /// The first face of that type; empty when there is none.
    Picture GetFace(ItemPetFaceType faceType) const;
    Picture GetBodyPart(ItemPetBodyPart part) const;
    Picture GetPoop() const { return poop; }

    ItemPetType petType = ItemPetType::Cat01;
    std::vector<PetFace> face;
    Picture head, extraHead, body, extraBody, poop, mud, sleepMud;
    // In the pet's own space, which stands on the ground; the head's are in the head's.
    std::optional<float> hatOffset, glassesOffset, neckOffset, mouthOffset;
    std::optional<Vec3> poopHoleOffset;
    /// 0 is none.
    float overrideHeadHeight = 0;
    float overrideHeadSleepHeight = 0;
    bool necklaceAttachToHead = true;
    std::optional<Vec3> treatPosition;

private:
    void FindParts();
};

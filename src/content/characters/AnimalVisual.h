#pragma once

#include "content/characters/AnimalLooks.h"
#include "content/characters/AnimalType.h"
#include "engine/Prelude.h"

class AnimalLimpManager;
class EffectController;
class VectorSprite;
struct AnimalHairData;

/// A character's look: shows the catalogue's pictures for its type, hair, costume and face, and makes it blink.
class AnimalVisual : public Component {
public:
    static void Describe(Type<AnimalVisual>& type);

    void Initialize();

    AnimalType GetAnimalType() const { return animalType; }
    void SetAnimalType(AnimalType newType);
    bool IsChild() const;
    /// Everybody but the humans.
    bool IsAnimal() const;

    AnimalFaceType GetAnimalFaceType() const { return faceType; }
    /// Back to Normal after `time` seconds; with 0 the face stays.
    void SetFace(AnimalFaceType newFaceType, float time = 0);
    void Blink();

    // A secret animal takes only Default for either.
    AnimalHairType GetHairType() const { return hairType; }
    void SetHairType(AnimalHairType newHairType);
    AnimalHairColorType GetHairColor() const { return hairColorType; }
    /// Unless `instant`, each call moves the shown colour only a little towards the new one.
    void SetHairColor(AnimalHairColorType color, bool instant);
    /// The colour that GetHairColor stands for, with Default looked up.
    Color HairTint() const;

    /// The character's own costume, also while it wears a borrowed one.
    AnimalCostumeType GetAnimalCostumeType() const { return usingFakeCostume ? costumeBackup : costumeType; }
    /// A `fake` costume is only borrowed, and never saved.
    void SetCostumeType(AnimalCostumeType newCostumeType, bool fake = false);

    bool HaveMud() const { return haveMud; }
    void LetItemMud();
    void CleanItemMud();
    void ToggleMudEffect(bool on);
    /// False when nothing changed.
    bool TrySetFaceMaskColor(Color color);
    /// Clear while no mask is on.
    Color FaceMaskColor() const;
    /// Whether the point lies on the head, also while the character lies down.
    bool IsOnHead(Vec2 point) const;

    void SetIsHidden(bool hidden) { isHidden = hidden; }
    void SetIsSecretAnimal(bool secret) { isSecretAnimal = secret; }
    Vec3 HatPosition() const;
    /// Whether a camera sees the body.
    bool IsVisible() const;

    void OnActivated() override;

    /// Raised by every SetFace.
    Event<AnimalFaceType> OnFaceTypeChanged;

private:
    const AnimalHairData* WornHair() const;
    void SetBodyParts();
    void SetHairParts();
    void SetHairPartsColor(bool instant);
    void SetCostumeParts();
    void ScheduleBlink();

    AnimalType animalType = AnimalType::Kestova;
    AnimalHairType hairType = AnimalHairType::Default;
    AnimalHairColorType hairColorType = AnimalHairColorType::Default;
    AnimalCostumeType costumeType = AnimalCostumeType::None;
    AnimalFaceType faceType = AnimalFaceType::Normal;

    Ref<VectorSprite> head, body, leftHand, rightHand, leftLeg, rightLeg, face, frontHair, backHair;
    /// Each hand again, over what it holds.
    Ref<VectorSprite> leftGrip, rightGrip;
    Ref<VectorSprite> bodyCloth, leftHandCloth, rightHandCloth, leftLegCloth, rightLegCloth, faceMask, mudMask;
    Ref<Object> glassAttachPointTransform, hatAttachPointTransform, mouthAttachPointTransform;
    Ref<AnimalLimpManager> limpManager;
    Ref<EffectController> mud;

    bool haveMud = false;
    bool usingFakeCostume = false;
    AnimalCostumeType costumeBackup = AnimalCostumeType::None;
    bool isHidden = false;
    bool isSecretAnimal = false;
    Pending faceInvoke;
};

/*
 * Puts the catalogue's pictures on a character's sprites and keeps its face blinking. The setters
 * store a choice and then have one of the Set...Parts methods look up its pictures; when the
 * catalogue has no entry, the old pictures stay. Body and hair both place the hat's attach point,
 * so the body has to come first. Face changes and blinks share one timer, faceInvoke, so at most
 * one of them is pending.
 */
#include "content/characters/AnimalVisual.h"

#include "content/characters/AnimalLimpManager.h"
#include "content/characters/catalogue/AnimalPartsManager.h"
#include "content/items/effects/EffectController.h"
#include "engine/drawing/Camera.h"
#include "engine/drawing/VectorSprite.h"

namespace {

constexpr float BlinkSeconds = 0.2f;
constexpr float LeastSecondsBetweenBlinks = 2;
constexpr float MostSecondsBetweenBlinks = 4;
/// The share of the way to a new hair colour that one puff of spray covers.
constexpr float SprayStep = 0.05f;

void SetLocalHeight(Ref<Object> object, float y) {
    object->SetLocalPosition(Vec2(object->LocalPosition().x, y));
}

} // namespace

void AnimalVisual::Describe(Type<AnimalVisual>& type) {
    // backHair and faceMask are Derived and mud is Optional, unlike the Required sprites, so the
    // code tests these three for null before it uses them.
    type.Base<Component>()
        .Optional("animalType", &AnimalVisual::animalType)
        .Optional("hairType", &AnimalVisual::hairType)
        .Optional("hairColorType", &AnimalVisual::hairColorType)
        .Optional("costumeType", &AnimalVisual::costumeType)
        .Required("head", &AnimalVisual::head)
        .Required("body", &AnimalVisual::body)
        .Required("leftHand", &AnimalVisual::leftHand)
        .Required("rightHand", &AnimalVisual::rightHand)
        .Required("leftGrip", &AnimalVisual::leftGrip)
        .Required("rightGrip", &AnimalVisual::rightGrip)
        .Required("leftLeg", &AnimalVisual::leftLeg)
        .Required("rightLeg", &AnimalVisual::rightLeg)
        .Required("face", &AnimalVisual::face)
        .Required("frontHair", &AnimalVisual::frontHair)
        .Derived("backHair", &AnimalVisual::backHair)
        .Required("bodyCloth", &AnimalVisual::bodyCloth)
        .Required("leftHandCloth", &AnimalVisual::leftHandCloth)
        .Required("rightHandCloth", &AnimalVisual::rightHandCloth)
        .Required("leftLegCloth", &AnimalVisual::leftLegCloth)
        .Required("rightLegCloth", &AnimalVisual::rightLegCloth)
        .Derived("faceMask", &AnimalVisual::faceMask)
        .Required("mudMask", &AnimalVisual::mudMask)
        .Required("glassAttachPointTransform", &AnimalVisual::glassAttachPointTransform)
        .Required("hatAttachPointTransform", &AnimalVisual::hatAttachPointTransform)
        .Required("mouthAttachPointTransform", &AnimalVisual::mouthAttachPointTransform)
        .Required("limpManager", &AnimalVisual::limpManager)
        .Optional("mud", &AnimalVisual::mud);
}

// The body sets the hat's height for a bare head, and the hair then replaces it with one that
// allows for the style. The tint is instant, as a single step would cover only a twentieth of the
// way to the colour.
void AnimalVisual::Initialize() {
    SetBodyParts();
    SetHairParts();
    SetHairPartsColor(true);
    SetCostumeParts();
    SetFace(AnimalFaceType::Normal);
}

void AnimalVisual::OnActivated() {
    // SetFace schedules no blink while the character is inactive, so blinking starts here unless a
    // face change is already waiting.
    if (!faceInvoke) ScheduleBlink();
}

void AnimalVisual::SetAnimalType(AnimalType newType) {
    animalType = newType;
    SetBodyParts();
}

bool AnimalVisual::IsChild() const {
    const AnimalSVGs* set = AnimalPartsManager::GetSVG(animalType);
    return set && set->isChild;
}

// Goes by the enumerator's name: Human01 and HumanChild01 are human, while ChildCow and Monster01
// count as animals.
bool AnimalVisual::IsAnimal() const {
    return !ContainsText(ToLower(EnumName(animalType)), "human");
}

void AnimalVisual::SetBodyParts() {
    const AnimalSVGs* set = AnimalPartsManager::GetSVG(animalType);
    if (!set) return;
    head->SetPicture(set->head);
    body->SetPicture(set->body);
    for (const auto& arm : {leftHand, rightHand}) arm->SetPicture(set->arm);
    for (const auto& grip : {leftGrip, rightGrip}) grip->SetPicture(set->grip);
    for (const auto& leg : {leftLeg, rightLeg}) leg->SetPicture(set->leg);
    SetLocalHeight(glassAttachPointTransform, set->glassesOffset);
    SetLocalHeight(hatAttachPointTransform, set->hatOffset);
    SetLocalHeight(mouthAttachPointTransform, set->mouthOffset);
    limpManager->SetSize(set->isChild);
    // Each type has its own face pictures, so the current face is looked up again.
    SetFace(faceType);
}

// Blinking is a loop through here: Blink shows Sleeping for 0.2 seconds, the timer calls back with
// Normal, and that call schedules the next blink.
void AnimalVisual::SetFace(AnimalFaceType newFaceType, float time) {
    faceType = newFaceType;
    if (const AnimalSVGs* set = AnimalPartsManager::GetSVG(animalType)) face->SetPicture(set->GetFace(faceType));

    // Otherwise the end of an earlier timed face would replace the new one too soon.
    faceInvoke.Cancel();
    if (time > 0)
        faceInvoke = CallAfter(time, {this, [this] { SetFace(AnimalFaceType::Normal); }});
    else if (IsActiveAndEnabled())
        ScheduleBlink();
    // Listeners hear blinks as well: Sleeping, then Normal.
    OnFaceTypeChanged.Raise(faceType);
}

void AnimalVisual::ScheduleBlink() {
    const float wait = Random::Range(LeastSecondsBetweenBlinks, MostSecondsBetweenBlinks);
    faceInvoke = CallAfter(wait, {this, &AnimalVisual::Blink});
}

void AnimalVisual::Blink() {
    // Any other face is left alone, and no further blink is scheduled then; the next SetFace while
    // active, or the next activation, starts blinking again.
    if (faceType == AnimalFaceType::Normal && IsActiveAndEnabled()) SetFace(AnimalFaceType::Sleeping, BlinkSeconds);
}

void AnimalVisual::SetHairType(AnimalHairType newHairType) {
    if (isSecretAnimal && newHairType != AnimalHairType::Default) return;
    hairType = newHairType;
    SetHairParts();
}

void AnimalVisual::SetHairColor(AnimalHairColorType color, bool instant) {
    if (isSecretAnimal && color != AnimalHairColorType::Default) return;
    // Stored at once, even when the shown tint has only begun to change, so GetHairColor is ahead
    // of what is seen while spraying.
    hairColorType = color;
    SetHairPartsColor(instant);
}

const AnimalHairData* AnimalVisual::WornHair() const {
    if (hairType != AnimalHairType::Default) return AnimalPartsManager::GetHairData(hairType);
    const AnimalSVGs* set = AnimalPartsManager::GetSVG(animalType);
    return set ? AnimalPartsManager::GetHairData(set->defaultHairType) : nullptr;
}

// Leaves the tint alone. With the Default colour a new style has its own tint, which shows once
// SetHairColor is called after this.
void AnimalVisual::SetHairParts() {
    const AnimalHairData* hair = WornHair();
    if (!hair) return;
    if (!backHair) return Log::Error("{} backHair is null", EnumName(animalType));
    backHair->SetPicture(hair->backHairSVG);
    frontHair->SetPicture(hair->frontHairSVG);
    SetLocalHeight(frontHair->Self(), hair->GetFrontHairHeight(animalType));
    // Worked out from the type's offset each time rather than added to the current height, so
    // repeated changes of style do not pile up: 1.2 with a style of 0.3 is 1.5 however often it is
    // set.
    if (const AnimalSVGs* set = AnimalPartsManager::GetSVG(animalType))
        SetLocalHeight(hatAttachPointTransform, set->hatOffset + hair->hatHeight);
}

Color AnimalVisual::HairTint() const {
    // Only the Default colour needs the style looked up; a chosen colour is the same on every
    // style.
    const AnimalHairData* hair = hairColorType == AnimalHairColorType::Default ? WornHair() : nullptr;
    return AnimalPartsManager::GetHairColor(hair ? hair->defaultColor : hairColorType);
}

void AnimalVisual::SetHairPartsColor(bool instant) {
    const Color target = HairTint();
    // Each step covers 5% of what is left: from 0 towards 1 the tint goes to 0.05, then 0.0975,
    // ever more slowly.
    for (const auto& hair : {frontHair, backHair})
        if (hair) hair->SetTint(instant ? target : Lerp(hair->Tint(), target, SprayStep));
}

void AnimalVisual::SetCostumeType(AnimalCostumeType newCostumeType, bool fake) {
    // Has to be read before the two fields below change. With Costume3 as its own, borrowing
    // Costume7 and then Costume9 still keeps Costume3 here.
    costumeBackup = fake ? GetAnimalCostumeType() : newCostumeType;
    usingFakeCostume = fake;
    costumeType = newCostumeType;
    SetCostumeParts();
}

void AnimalVisual::SetCostumeParts() {
    const AnimalCostume* costume = AnimalPartsManager::GetCostume(costumeType);
    if (!costume) return;
    bodyCloth->SetPicture(costume->GetBodyPart(AnimalPartType::Body));
    for (const auto& arm : {leftHandCloth, rightHandCloth}) arm->SetPicture(costume->GetBodyPart(AnimalPartType::Arm));
    for (const auto& leg : {leftLegCloth, rightLegCloth}) leg->SetPicture(costume->GetBodyPart(AnimalPartType::Leg));
}

void AnimalVisual::LetItemMud() {
    // The mud is drawn to fit the type, so its picture comes from the type's own set.
    if (const AnimalSVGs* set = AnimalPartsManager::GetSVG(animalType))
        mudMask->SetPicture(set->GetBodyPart(AnimalPartType::Mud));
    haveMud = true;
}

void AnimalVisual::CleanItemMud() {
    mudMask->SetPicture({});
    haveMud = false;
}

void AnimalVisual::ToggleMudEffect(bool on) {
    if (!mud) return;
    // A hidden character gives no effect: asking for it then stops one that is playing.
    if (on && !isHidden)
        mud->Play();
    else
        mud->Stop();
}

Color AnimalVisual::FaceMaskColor() const {
    return faceMask ? faceMask->Tint() : Color::Clear();
}

bool AnimalVisual::IsOnHead(Vec2 point) const {
    // Tests the box round the head, so a point in its corner counts even where the picture is
    // empty.
    return head && head->IsEnabled() && head->WorldBounds().Contains(point);
}

bool AnimalVisual::TrySetFaceMaskColor(Color color) {
    if (isHidden || !faceMask || faceMask->Tint() == color) return false;
    faceMask->SetTint(color);
    return true;
}

Vec3 AnimalVisual::HatPosition() const {
    return hatAttachPointTransform->Position();
}

bool AnimalVisual::IsVisible() const {
    // Compares boxes, and the body's alone: a character with just its head in view does not count
    // as visible.
    const auto seesBody = [this](Ref<Camera> camera) { return camera->WorldRect().Overlaps(body->WorldBounds()); };
    return body->IsShown() && std::ranges::any_of(Camera::All(), seesBody);
}

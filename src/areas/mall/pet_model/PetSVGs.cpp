/*
 * Completes the data of one kind of pet. Pictures that the data leaves out are looked up by name,
 * and missing offsets are worked out from the bounds of the head, body and extra body.
 * AddPicturesToMeasure hands out those three for measuring, and FindPictures then reads their
 * bounds. Both begin with FindParts, which looks up only what is still empty, so what the data
 * gives is kept.
 */
#include "areas/mall/pet_model/PetSVGs.h"

namespace {

constexpr std::string_view Sheet = "pets";
/// Eyes are drawn this high above the chin, and the mouth this high; a hat sits a little into the top of the head.
constexpr float EyesHeight = 1.2f;
constexpr float MouthHeight = 0.55f;
constexpr float HatSink = 0.25f;
/// A dropping leaves just behind the body and its tail, which are on the right, a little above the ground, so
/// that it is seen beside the pet.
constexpr float PoopHoleGap = 0.5f;
constexpr float PoopHoleHeight = 0.2f;

Picture PartOf(ItemPetType type, std::string_view part) {
    // For Cat01 and the part "extra-head" this asks for "pets#Cat01-extra-head". The enum's
    // spelling is therefore part of the picture's name, and renaming a kind loses its pictures.
    return Picture::Find(fmt::format("{}#{}-{}", Sheet, EnumName(type), part));
}

void FindIfMissing(Picture& picture, ItemPetType type, std::string_view part) {
    if (!picture) picture = PartOf(type, part);
}

} // namespace

void PetFace::Describe(Type<PetFace>& type) {
    type.Optional("type", &PetFace::type).Optional("SVG", &PetFace::SVG);
}

void PetSVGs::Describe(Type<PetSVGs>& type) {
    type.Optional("petType", &PetSVGs::petType)
        .Optional("face", &PetSVGs::face)
        .Optional("head", &PetSVGs::head)
        .Optional("extraHead", &PetSVGs::extraHead)
        .Optional("body", &PetSVGs::body)
        .Optional("extraBody", &PetSVGs::extraBody)
        .Optional("poop", &PetSVGs::poop)
        .Optional("mud", &PetSVGs::mud)
        .Optional("sleepMud", &PetSVGs::sleepMud)
        .Optional("hatOffset", &PetSVGs::hatOffset)
        .Optional("glassesOffset", &PetSVGs::glassesOffset)
        .Optional("neckOffset", &PetSVGs::neckOffset)
        .Optional("mouthOffset", &PetSVGs::mouthOffset)
        .Optional("poopHoleOffset", &PetSVGs::poopHoleOffset)
        .Optional("overrideHeadHeight", &PetSVGs::overrideHeadHeight)
        .Optional("overrideHeadSleepHeight", &PetSVGs::overrideHeadSleepHeight)
        .Optional("necklaceAttachToHead", &PetSVGs::necklaceAttachToHead)
        .Optional("treatPosition", &PetSVGs::treatPosition);
}

void PetSVGs::AddPicturesToMeasure(std::vector<Picture>& pictures) {
    // Must come first, or parts named only by convention would still be empty and be left out of
    // the measuring.
    FindParts();
    // The extra head is not listed because no offset is derived from it.
    for (const Picture part : {head, body, extraBody})
        if (part) pictures.push_back(part);
}

void PetSVGs::FindParts() {
    FindIfMissing(head, petType, "head");
    FindIfMissing(extraHead, petType, "extra-head");
    FindIfMissing(body, petType, "body");
    FindIfMissing(extraBody, petType, "extra-body");
    FindIfMissing(poop, petType, "poop");
    FindIfMissing(mud, petType, "mud");
    FindIfMissing(sleepMud, petType, "sleep-mud");
    // The names here look like "pets#Cat01-face-Happy".
    for (const ItemPetFaceType faceType : EnumValues<ItemPetFaceType>())
        if (!GetFace(faceType)) face.push_back({faceType, PartOf(petType, "face-" + EnumName(faceType))});
}

void PetSVGs::FindPictures() {
    FindParts();
    const Rect headBox = head ? head.Bounds() : Rect{};
    const Rect bodyBox = body ? body.Bounds() : Rect{};
    // The further right of the body and the extra body counts: with edges at 1 and 1.4, the hole
    // goes to 1.4 + 0.5 = 1.9.
    const float behind = std::max(bodyBox.max.x, extraBody ? extraBody.Bounds().max.x : 0.f);
    // The offsets are optionals, so a 0 in the data counts as given and is kept. A head 2 high
    // puts the hat at 1.75; one only 1.3 high would give 1.05, so the hat stays at the eyes' 1.2.
    if (!hatOffset) hatOffset = std::max(headBox.max.y - HatSink, EyesHeight);
    if (!glassesOffset) glassesOffset = EyesHeight;
    if (!mouthOffset) mouthOffset = MouthHeight;
    if (!neckOffset) neckOffset = 0;
    if (!poopHoleOffset) poopHoleOffset = Vec3(behind + PoopHoleGap, PoopHoleHeight, 0);
    // Without a place of its own, the treat goes to the middle of the body.
    if (!treatPosition) treatPosition = Vec3(bodyBox.Center(), 0);
}

std::optional<float> PetSVGs::OverrideHeadHeight() const {
    // Here, unlike with the offsets, 0 means not given, so a kind cannot ask for a head height of
    // exactly 0. The caller falls back to its usual height.
    return overrideHeadHeight == 0 ? std::nullopt : std::optional(overrideHeadHeight);
}

std::optional<float> PetSVGs::OverrideHeadSleepHeight() const {
    return overrideHeadSleepHeight == 0 ? std::nullopt : std::optional(overrideHeadSleepHeight);
}

Picture PetSVGs::GetFace(ItemPetFaceType faceType) const {
    const auto found = std::ranges::find(face, faceType, &PetFace::type);
    return found == face.end() ? Picture() : found->SVG;
}

Picture PetSVGs::GetBodyPart(ItemPetBodyPart part) const {
    switch (part) {
    case ItemPetBodyPart::Head: return head;
    case ItemPetBodyPart::Body: return body;
    case ItemPetBodyPart::ExtraHead: return extraHead;
    case ItemPetBodyPart::ExtraBody: return extraBody;
    case ItemPetBodyPart::Mud: return mud;
    case ItemPetBodyPart::SleepMud: return sleepMud;
    }
    // Reached only by a value outside the enum. With no default case, a compiler can warn when a
    // new part is not handled above.
    return {};
}

/*
 * Ties a pet item to its visual, mouth, voice and droppings. GetSaveData reads the kind and the
 * mud from petVisual, and ApplySaveData puts them back and refills the pool of droppings. A meal
 * travels from the mouth's OnPetAte event to a delayed Poop call, which takes a pooled dropping or
 * makes a new one. Sleep follows the pose of the area the pet is attached to, and dragging wakes
 * it. Initialize binds the mouth event and Reset removes it, so a pet used again after Reset needs
 * Initialize first.
 */
#include "areas/mall/pet_model/ItemPet.h"

#include "areas/mall/pet_model/ActionAreaPetMouth.h"
#include "areas/mall/pet_model/ItemPetPoop.h"
#include "areas/mall/pet_model/PetAccessoryAreas.h"
#include "areas/mall/pet_model/PetVisual.h"
#include "areas/mall/pet_model/PetVisualManager.h"
#include "common/sound/SoundName.h"
#include "common/timing/InvokeHelper.h"
#include "core/items/ItemDraggablePoolManager.h"
#include "engine/drawing/Renderer.h"

namespace {

constexpr float PoopSeconds = 2;

// Links one sound to the name parts that select it. The parts are in lower case because FindVoice
// lowers the kind's name before it compares.
struct Voice {
    std::vector<std::string_view> names;
    std::string_view sound;
};

/// Tested in this order; the first that the kind's name contains is its voice.
const std::vector<Voice>& Voices() {
    // A part matches anywhere in the name, so short ones reach far: a name containing "elephant"
    // would get the voice of "ant" unless an earlier row claimed it.
    static const std::vector<Voice> voices{
        {{"bird"}, "Pet_Bird_Chirp"_sound},
        {{"cat"}, "Pet_Cat_Meow"_sound},
        {{"dog"}, "Pet_Dog_Bark"_sound},
        {{"lizard"}, "Pet_Lizard_Slurp"_sound},
        {{"hamster"}, "Pet_Gerbil_Squeak"_sound},
        {{"wibbet"}, "Pet_Wibbet_Slurp"_sound},
        {{"chicken"}, "Pet_Chicken_Chirp"_sound},
        {{"ant", "beetle", "spider"}, "Pet_Insect_3"_sound},
        {{"crab", "shrimp"}, "Pet_Arthropod_1"_sound},
        {{"manatee", "walrus"}, "Pet_Sealife_1"_sound},
        {{"snake"}, "Pet_Lizard_Slurp"_sound},
        {{"frog"}, "Pet_Frog"_sound},
        {{"pig"}, "Pet_Pig"_sound},
    };
    return voices;
}
constexpr std::string_view OtherVoice = "Pet_Lizard_Slurp"_sound;

/// Brushing makes some kinds purr or coo instead of calling.
const std::vector<Voice>& BrushVoices() {
    static const std::vector<Voice> voices{
        {{"bird"}, "Pet_Cat_Pur"_sound},
        {{"wibbet"}, "Pet_Wibbet_Brush"_sound},
        {{"chicken"}, "Pet_Chicken_Brush"_sound},
    };
    return voices;
}

// Dog02 becomes "dog02", which contains "dog" and so barks. No match gives an empty result and
// leaves the fallback to the caller: SoundNameOf takes OtherVoice, BrushSoundNameOf the kind's
// ordinary call.
std::optional<std::string_view> FindVoice(const std::vector<Voice>& voices, ItemPetType type) {
    const std::string name = ToLower(EnumName(type));
    for (const Voice& voice : voices)
        if (std::ranges::any_of(voice.names, [&](std::string_view part) { return ContainsText(name, part); }))
            return voice.sound;
    return std::nullopt;
}

} // namespace

void ItemPet::Describe(Type<ItemPet>& type) {
    type.Base<ItemDraggable>()
        .Record("QZ.Oddmere.Mall.PetSaveData")
        .Saved("VisualSettings", &ItemPet::visualSettings)
        .Saved("petType", &ItemPet::savedPetType)
        .Saved("HaveMud", &ItemPet::savedHaveMud)
        .Saved("treatPosition", &ItemPet::treatPosition)
        .Required("petVisual", &ItemPet::petVisual)
        .Required("poopHole", &ItemPet::poopHole)
        .Required("petMouth", &ItemPet::petMouth)
        .Required("hatArea", &ItemPet::hatArea)
        .Required("treatPoint", &ItemPet::treatPoint)
        .Action("PlaySound", &ItemPet::PlaySound)
        .Action("Poop", &ItemPet::Poop)
        .Action("Brush", &ItemPet::Brush);
}

void ItemPet::Initialize() {
    ItemDraggable::Initialize();
    petVisual->Initialize();
    petMouth->OnPetAte.Bind(this, &ItemPet::OnPetAte);
}

// Saving

void ItemPet::ApplySaveData(std::shared_ptr<SaveData> data) {
    // A record without a look, or of another class, leaves the plain one.
    visualSettings = {};
    // This has to be asked before the next line, which moves the record away and leaves data
    // empty.
    const bool isOwn = IsOwnRecord(data);
    ItemDraggable::ApplySaveData(std::move(data));
    if (!isOwn) return petVisual->SetPetVisualSettings(visualSettings);

    // A kind that has no pictures is reported once, and the pet stays what it was.
    const PetSVGs* set = PetVisualManager::GetSVG(savedPetType);
    if (set) {
        petVisual->SetAnimalType(savedPetType);
        treatPoint->SetLocalPosition(set->TreatPosition());
    }
    petVisual->SetPetVisualSettings(visualSettings);
    if (savedHaveMud)
        petVisual->LetItemMud();
    else
        petVisual->CleanItemMud();

    // A record applied again must not strand the droppings of the one before.
    ReturnPoopPool();
    // MakePoop reads the kind from petVisual, so the pool is filled only after the kind has been
    // set above. Filled earlier, it would hold droppings of the previous kind.
    for (int count = 0; count < poopPoolSize; ++count)
        if (const Ref<ItemPetPoop> poop = MakePoop()) poopPool.push_back(poop);
}

std::shared_ptr<SaveData> ItemPet::GetSaveData() {
    // The saved fields can lag behind the visual, so they are refreshed before the base call
    // gathers the record.
    savedPetType = petVisual->GetPetType();
    savedHaveMud = petVisual->HaveMud();
    return ItemDraggable::GetSaveData();
}

void ItemPet::Reset() {
    ItemDraggable::Reset();
    ReturnPoopPool();
    // A meal eaten before the reset must not produce a dropping after it.
    for (const Pending& poop : std::exchange(pendingPoops, {})) poop.Cancel();
    petMouth->OnPetAte.Remove(this, &ItemPet::OnPetAte);
    petVisual->ToggleSleep(false);
    petVisual->SetFace(ItemPetFaceType::Normal, 0);
    visualSettings = {};
    petVisual->SetPetVisualSettings(visualSettings);
}

// The look

void ItemPet::SetVisualSettings(const PetVisualSettings& settings) {
    visualSettings = settings;
    petVisual->SetPetVisualSettings(visualSettings);
}

void ItemPet::LetItemMud() {
    // While the pet is wrapped, its mud neither comes nor goes through these two calls.
    if (!IsWrapped()) petVisual->LetItemMud();
}

void ItemPet::CleanItemMud() {
    if (!IsWrapped()) petVisual->CleanItemMud();
}

void ItemPet::SetWaterline(std::optional<float> surface, bool seeThrough) {
    // A see-through surface counts as no waterline. Calling OnLateFrame directly applies the
    // change now instead of at the next late frame.
    waterline = seeThrough ? std::nullopt : surface;
    OnLateFrame();
}

void ItemPet::OnLateFrame() {
    // The second condition covers the time after the waterline is cleared, when a cut still in
    // place has to be lifted.
    if (waterline || !cutAtWaterline.IsEmpty()) cutAtWaterline.Apply(*Self(), waterline);
}

void ItemPet::ToggleObject(ObjectState state, bool withChildren) {
    ItemDraggable::ToggleObject(state, withChildren);
    petVisual->ToggleParticle(state != ObjectState::InActiveAndHiding);
}

// Sleeping and waking

void ItemPet::OnAttachedToArea(Ref<ActionArea> area) {
    ItemDraggable::OnAttachedToArea(area);
    // A wrapped pet is not put to sleep by the area's pose.
    if (area->GetAnimalPose() == AnimalPose::Sleep && !IsWrapped()) ToggleSleep(true, true);
}

void ItemPet::HandleOnDragStartSpecificActions() {
    ItemDraggable::HandleOnDragStartSpecificActions();
    if (!IsWrapped()) ToggleSleep(false, true);
}

void ItemPet::OnWrapEffectToggled(bool wrapped, bool bySaveData) {
    ItemDraggable::OnWrapEffectToggled(wrapped, bySaveData);
    // Wrapping and unwrapping both wake the pet and reset its face. Going straight to petVisual
    // avoids the happy face that ToggleSleep would set.
    petVisual->ToggleSleep(false);
    petVisual->SetFace(ItemPetFaceType::Normal, 0);
}

// The playSound argument matters only for waking, since falling asleep returns before it is read.
void ItemPet::ToggleSleep(bool isSleep, bool playSound) {
    if (isSleep) {
        // The mouth lets go first, while the pet is still awake.
        petMouth->ForceDropItemInMouth();
        if (const auto carrier = Parent().As<ItemDraggable>()) petVisual->ToggleParticle(!carrier->IsWrapped());
        return petVisual->ToggleSleep(true);
    }
    petVisual->ToggleSleep(false);
    petVisual->SetFace(ItemPetFaceType::Happy, 1);
    if (playSound) PlaySound();
}

// Voice

std::string ItemPet::SoundNameOf(ItemPetType type) {
    return std::string(FindVoice(Voices(), type).value_or(OtherVoice));
}

std::string ItemPet::BrushSoundNameOf(ItemPetType type) {
    const auto brushing = FindVoice(BrushVoices(), type);
    return brushing ? std::string(*brushing) : SoundNameOf(type);
}

// Two dog kinds share one bark and are told apart by pitch, 2 for Dog02 and 0.65 for Dog01; other
// kinds keep 1.
float ItemPet::SoundPitchOf(ItemPetType type) {
    constexpr float HighBark = 2, LowBark = 0.65f;
    if (type == ItemPetType::Dog02) return HighBark;
    if (type == ItemPetType::Dog01) return LowBark;
    return 1;
}

std::string ItemPet::GetSoundName() const {
    return SoundNameOf(petVisual->GetPetType());
}

float ItemPet::GetSoundPitch() const {
    return SoundPitchOf(petVisual->GetPetType());
}

void ItemPet::PlaySound() {
    PlayOwnVoice(GetSoundName(), GetSoundPitch());
}

void ItemPet::Brush() {
    petVisual->SetFace(ItemPetFaceType::Happy, 1);
    // No pitch is passed, so even a dog, whose brushing sound falls back to its bark, is brushed
    // without its own pitch.
    PlayOwnVoice(BrushSoundNameOf(petVisual->GetPetType()), std::nullopt);
}

void ItemPet::PlayOwnVoice(const std::string& name, std::optional<float> pitch) {
    // The pet has one voice at a time: a call made while it sounds is dropped, whether it comes
    // from PlaySound or Brush.
    if (voice.IsPlaying()) return;
    voice.PlayAsItem(std::string_view(name), Self());
    // The pitch belongs to the playing sound, so it can be set only after the start and only if a
    // player tracks it.
    if (pitch && voice.IsTracked()) voice.Player()->SetPitch(voice.Id(), *pitch);
}

// Eating and droppings

void ItemPet::OnPetAte() {
    std::erase_if(pendingPoops, [](const Pending& poop) { return !poop; });
    // Each meal schedules its own dropping, so two quick meals give two, each PoopSeconds after
    // its meal.
    pendingPoops.push_back(InvokeHelper::Invoke({this, &ItemPet::Poop}, PoopSeconds));
}

Ref<ItemPetPoop> ItemPet::MakePoop() {
    const auto poop = ItemDraggablePoolManager::Instance().GetItem(poopItemId).As<ItemPetPoop>();
    if (!poop) {
        // A wrong item id is logged and leaves the pet without droppings, so callers have to cope
        // with null.
        Log::Error("{} has no droppings: item {} is no ItemPetPoop.", Self()->Name(), poopItemId);
        return nullptr;
    }
    poop->Initialize();
    poop->SetPoopType(petVisual->GetPetType());
    return poop;
}

void ItemPet::ReturnPoopPool() {
    // The list is emptied before the items go back, and entries whose item has gone are skipped.
    for (const Ref<ItemPetPoop>& poop : std::exchange(poopPool, {}))
        if (poop) ItemDraggablePoolManager::Instance().ReturnItem(poop);
}

void ItemPet::Poop() {
    Ref<ItemPetPoop> poop;
    // Entries that no longer refer to an item are discarded on the way. The pool is not refilled
    // here, so once it is used up MakePoop supplies each further dropping.
    while (!poop && !poopPool.empty()) {
        poop = poopPool.front();
        poopPool.erase(poopPool.begin());
    }
    if (!poop) poop = MakePoop();
    if (!poop) return;

    poop->ListenToSaveEvent();
    const Ref<Object> object = poop->Self();
    object->SetPosition(poopHole->Position());
    poop->ToggleObjectChecked(ObjectState::Active, true);
    object->SetActive(true);

    // The drop point starts at the hole but lies no higher than the carrier. With the hole at y 3,
    // a carrier at y 1 lowers it to 1, while one at y 5 leaves it at 3.
    Vec2 dropPoint = poopHole->Position();
    if (const auto carrier = Parent().As<ItemDraggable>())
        dropPoint.y = std::min(dropPoint.y, carrier->Self()->Position().y);
    poop->TryToAttach({}, dropPoint, true);
}

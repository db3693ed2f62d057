#include "content/props/Blanket.h"

#include "content/characters/Animal.h"
#include "content/characters/AnimalLimpManager.h"
#include "core/areas/ActionAreaAttach.h"
#include "engine/drawing/Bitmap.h"
#include "engine/drawing/ColorFill.h"
#include "engine/drawing/VectorSprite.h"

#include <unordered_map>

namespace {

/// How far the hump rises over the body under it, as a share of the body's thickness.
constexpr float Loft = 0.2f;
/// The least it rises over the blanket's top, so that a small sleeper under a deep blanket still shows.
constexpr float LeastRise = 0.6f;
/// Kept clear of the blanket's ends, where its corners round off.
constexpr float EndInset = 0.5f;
/// Shorter than this, a hump reads as a lump, not a body.
constexpr float LeastLength = 1;
/// The picture is looked at this many pixels to a world unit to find its colour.
constexpr float ColourPixelsPerUnit = 4;

/// The colour that most of the picture is drawn in.
Color MainColourOf(Picture picture) {
    const Bitmap pixels = picture.ToBitmap(ColourPixelsPerUnit);
    std::unordered_map<Bitmap::Pixel, int> counts;
    std::size_t most = 0;
    int mostCount = 0;
    for (std::size_t index = 0; index < pixels.Pixels().size(); ++index) {
        const Bitmap::Pixel pixel = pixels.Pixels()[index];
        if ((pixel >> 24) != 0xFF) continue;
        if (const int count = ++counts[pixel]; count > mostCount) {
            mostCount = count;
            most = index;
        }
    }
    if (mostCount == 0) return Color::White();
    const auto width = std::size_t(pixels.Width());
    return pixels.ColorAt(int(most % width), int(most / width));
}

/// The box in `to`'s space round a box of `from`'s space.
Rect Between(const Rect& box, const Object* from, const Object& to) {
    const auto world = [&](Vec2 corner) { return from ? Vec2(from->LocalToWorld(corner)) : corner; };
    const Vec2 a(to.WorldToLocal(Vec3(world(box.min), 0))), b(to.WorldToLocal(Vec3(world(box.max), 0)));
    return {glm::min(a, b), glm::max(a, b)};
}

} // namespace

void Blanket::Describe(Type<Blanket>& type) {
    type.Base<Component>().Optional("bed", &Blanket::bed);
}

void Blanket::OnFirstFrame() {
    picture = Get<VectorSprite>();
    if (!bed && Self()->Parent()) {
        const auto isBed = [](const Ref<ActionAreaAttach>& area) {
            return area && area->GetAnimalPose() == AnimalPose::Sleep;
        };
        if (const auto own = Self()->Parent()->Get<ActionAreaAttach>(); isBed(own)) bed = own;
        for (const auto& area : Self()->Parent()->GetAllInChildren<ActionAreaAttach>())
            if (!bed && isBed(area)) bed = area;
    }
    if (picture && picture->GetPicture()) colour = MainColourOf(picture->GetPicture());
}

void Blanket::OnLateFrame() {
    const Ref<Animal> sleeper = Sleeper();
    if (covered && covered != sleeper)
        if (const auto cover = covered->GetAnimalLimpManager()->Cover()) cover->SetVisible(false);
    covered = sleeper;
    if (!sleeper) return;
    const auto cover = sleeper->GetAnimalLimpManager()->Cover();
    if (!cover) return;
    const auto hump = Hump(*sleeper);
    cover->SetVisible(hump.has_value());
    if (!hump) return;
    const Rect placed = Between(*hump, Self().Get(), *cover->Self()->Parent());
    cover->Self()->SetLocalPosition(placed.Center());
    cover->SetSize(placed.Size());
    cover->SetRadius(std::min(placed.Width(), placed.Height()) / 2);
    cover->SetTint(colour);
}

Ref<Animal> Blanket::Sleeper() const {
    if (!bed || !picture || !picture->IsShown()) return nullptr;
    for (const auto& item : bed->PossessedItems())
        if (const auto animal = item.As<Animal>(); animal && animal->IsAsleep()) return animal;
    return nullptr;
}

std::optional<Rect> Blanket::Hump(const Animal& sleeper) const {
    const auto body = sleeper.GetAnimalLimpManager()->CoveredBounds();
    if (!body) return std::nullopt;
    // In the blanket's own space, which may be mirrored: along the body where the blanket lies over it, and as high
    // over its top edge as the body is thick.
    const Rect blanket = picture->LocalBounds();
    const Rect under = Between(*body, nullptr, *Self());
    const float from = std::max(under.min.x, blanket.min.x + EndInset);
    const float to = std::min(under.max.x, blanket.max.x - EndInset);
    if (to - from < LeastLength) return std::nullopt;
    const float top = blanket.max.y;
    const float rise = std::max(under.max.y + under.Height() * Loft - top, LeastRise);
    // As deep under the top as it rises over it, so that its ends round off down to the top.
    return Rect{{from, top - rise}, {to, top + rise}};
}

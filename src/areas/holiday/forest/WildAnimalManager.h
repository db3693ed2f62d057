#pragma once

#include "common/sound/SoundInfo.h"
#include "core/saving/records/areas/HolidayRecords.h"
#include "engine/drawing/Picture.h"

/// One animation of a creature: its frames and how often it runs (-1 for ever, 0 or 1 once, more that many times).
struct WildAnimalAnimationData {
    static void Describe(Type<WildAnimalAnimationData>& type);

    std::vector<Picture> SVGList;
    int loopTimes = 1;
    SoundInfo sound;
};

/// What a kind of creature looks like and does.
struct WildAnimalData {
    static void Describe(Type<WildAnimalData>& type);

    WildAnimalTypes type{};
    std::vector<WildAnimalAnimationData> idleAnimations;
    std::vector<WildAnimalAnimationData> activeAnimations;
    bool customCollider = false;
    Vec2 colliderOffset{0};
    Vec2 colliderSize{0};
    Vec3 treatPosition{0};
};

/// The catalogue of creatures (the Holiday's kits).
class WildAnimalManager : public Component {
public:
    static void Describe(Type<WildAnimalManager>& type);
    static Ref<WildAnimalManager> Instance();

    /// Null for a kind that the catalogue lacks.
    static const WildAnimalData* GetWildAnimalData(WildAnimalTypes type);

private:
    std::vector<WildAnimalData> listWildAnimalData;
};

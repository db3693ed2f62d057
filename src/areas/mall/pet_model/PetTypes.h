#pragma once

#include "engine/data/Type.h"

// The names of the pet kinds are read by what they sound like, so they are part of the behaviour.
NAMED_ENUM(ItemPetType, Bird01 = 1, Bird02, Bird03, Bird04, Bird05, Bird06, Cat01 = 11, Cat02, Cat03, Cat04, Cat05,
           Cat06, Cat07, Dog01 = 21, Dog02, Dog03, Dog04, Dog10, Dog05, Dog06, Dog07, Dog08, Dog09, Hamster01 = 31,
           Hamster02, Hamster03, Hamster04, Hamster05, Lizard01 = 41, Lizard02, Lizard03, Lizard04, Chicken01 = 51,
           Wibbet = 61, Unicorn = 71, Dragon, Ant = 101, Beetle, Crab, Frog, Manatee, Shrimp, Snake, Spider, Walrus,
           Pig);

NAMED_ENUM(ItemPetFaceType, Normal, Sleeping, Happy);

NAMED_ENUM(ItemPetBodyPart, Head, Body, ExtraHead, ExtraBody, Mud, SleepMud);

NAMED_ENUM(PetColor, Red, Blue, Green, Orange, Pink, Purple, None = -1);

NAMED_ENUM(PetPattern, Dot, Strip, Star, None = -1);

/// The look of a pet that hatched from an egg, and of the egg. `Color1` is the colour of both the body and its
/// pattern; `Color2` is kept in saves for the files that have it.
struct PetVisualSettings {
    static void Describe(Type<PetVisualSettings>& type);

    /// The look alone.
    bool operator==(const PetVisualSettings& other) const {
        return Color1 == other.Color1 && Color2 == other.Color2 && Pattern == other.Pattern;
    }

    PetColor Color1 = PetColor::None;
    PetColor Color2 = PetColor::None;
    PetPattern Pattern = PetPattern::None;
    /// What a newer app wrote that this one does not know, to be written back.
    UnknownMembers unknownMembers;
};

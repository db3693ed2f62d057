/*
 * Numbers the instruments; GetMusicNameByInstrumentType builds the sound's name from the enum
 * name, so renaming an instrument changes which music is looked up.
 */
#pragma once

#include "engine/data/Enum.h"

NAMED_ENUM(InstrumentType, Violin, Piano, Bongo = 100, Cello, Glockenspiel, Guitar, Trumpet, GoldenViolin, HighDrum,
           LowDrum, Ukelele, StemMic, Harp, Lyre, RedDrum, Saxophone = 200, ElectricPiano, OrganNormal, OrganUnderwater,
           None = -1);

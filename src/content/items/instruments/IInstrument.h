#pragma once

#include "content/items/instruments/InstrumentType.h"

/// Something that plays a track of the band's music.
class IInstrument {
public:
    virtual ~IInstrument() = default;
    virtual InstrumentType GetInstrumentType() const = 0;
};

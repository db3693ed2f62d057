#pragma once

#include "engine/base/Math.h"
#include "engine/data/Enum.h"

/// The colours of a bandage patch. The medicine bottles dye them.
NAMED_ENUM(BandagePatchColor, White, Brown, Pink, Blue, DarkBlue, Green);

/// The tint of the puff that dyes a patch in that colour.
Color TintOf(BandagePatchColor color);

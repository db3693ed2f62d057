#pragma once

#include "engine/base/Event.h"

/// What the spell book and the harp tell their listeners: whether they are now open, or playing.
using OnChange = Event<bool>;

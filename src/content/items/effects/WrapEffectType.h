/*
 * Lists the wrapping kinds, whose names also form picture prefixes such as wrappings#TakeAwayBox-.
 */
#pragma once

#include "engine/data/Enum.h"

NAMED_ENUM(WrapEffectType, TakeAwayBox, ShoppingMallGiftBlue, ShoppingMallGiftGreen, ShoppingMallGiftOrange,
           ShoppingMallGiftYellow);

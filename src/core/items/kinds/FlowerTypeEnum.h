/*
 * Lists the flower kinds, whose names also form their picture names.
 */
#pragma once

#include "engine/data/Enum.h"

NAMED_ENUM(FlowerTypeEnum, Flower01, Flower02, Flower03, Flower04);

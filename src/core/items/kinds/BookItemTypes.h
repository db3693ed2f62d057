/*
 * Numbers the printed items from 1; PageSound relies on Magazine01 to Magazine03 staying adjacent.
 */
#pragma once

#include "engine/data/Enum.h"

NAMED_ENUM(BookItemTypes, Books01 = 1, Books02, Books03, Books04, Magazine01, Magazine02, Magazine03, Newspaper01,
           Books05, Books06, Magazine04, Magazine05, Menu);

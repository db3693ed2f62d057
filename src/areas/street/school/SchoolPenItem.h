#pragma once

#include "core/items/ItemDraggable.h"

/// A pen or a pencil: what writes on an exam paper.
class SchoolPenItem : public ItemDraggable {
public:
    static void Describe(Type<SchoolPenItem>& type);
};

/*
 * Registers the dock's scroll record, whose position is an optional field.
 */
#include "content/characters/dock/DockData.h"

void DockData::Describe(Type<DockData>& type) {
    type.Base<SaveData>().StoredAs("QZ.Oddmere.Core.DockData").Optional("Position", &DockData::Position);
}

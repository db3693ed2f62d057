/*
 * Keeps the data of an unreadable record whole and picks out as much of its identity as can be
 * read.
 */
#include "core/saving/records/UnreadableSaveData.h"

UnreadableSaveData::UnreadableSaveData(Data original, std::string problem)
    : original(std::move(original)), problem(std::move(problem)) {
    // The parameter of the same name has been moved from, so the member is read instead.
    const Data& data = this->original;
    UniqueId = data["UniqueId"].IsText() ? data["UniqueId"].AsText() : "";
    LocationId = data["LocationId"].IntOr(LocationId);
    // Falls back on the LocationId set just above, which itself falls back on the current
    // location.
    DefaultLocationId = data["DefaultLocationId"].IntOr(LocationId);
}

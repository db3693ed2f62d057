/*
 * Collects the texts an editor may offer for a field, reading the target's own entries from its
 * written data.
 */
#include "common/inspector/InspectorAttributes.h"

std::vector<std::string> PossibleStringValuesAttribute::GetPossibleValues(const Component& target) const {
    WriteContext context;
    // The cast yields the address of the whole object, whatever class derived from Component it
    // is.
    const Data fields = target.GetType().Write(dynamic_cast<const void*>(&target), context);
    if (fields[FromField].Size() == 0) return values;

    std::vector<std::string> possible;
    for (const std::string& value : values) AddUnique(possible, value);
    for (const Data& value : fields[FromField]) AddUnique(possible, value.TextOr());
    return possible;
}

/*
 * Describes a marker component that adds no data of its own.
 */
#include "core/camera/CameraDragBlocker.h"

void CameraDragBlocker::Describe(Type<CameraDragBlocker>& type) {
    type.Base<Component>();
}

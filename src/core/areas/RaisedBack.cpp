/*
 * Registers the angle and the length of a back as required fields.
 */
#include "core/areas/RaisedBack.h"

void RaisedBack::Describe(Type<RaisedBack>& type) {
    type.Base<Component>().Required("recline", &RaisedBack::recline).Required("length", &RaisedBack::length);
}

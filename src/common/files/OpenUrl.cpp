/*
 * Registers OpenURL as an action and passes the address to the device unchanged.
 */
#include "common/files/OpenUrl.h"

#include "engine/device/Device.h"

void OpenUrl::Describe(Type<OpenUrl>& type) {
    type.Base<Component>().Action("OpenURL", &OpenUrl::OpenURL);
}

void OpenUrl::OpenURL(const std::string& address) {
    Device::OpenAddress(address);
}

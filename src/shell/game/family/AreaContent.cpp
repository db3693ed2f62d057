/*
 * Finds a template in the folder named after the running app's area and instantiates it on the
 * component's object.
 */
#include "shell/game/family/AreaContent.h"

#include "shell/game/family/OddmereGameName.h"

void AreaContent::Describe(Type<AreaContent>& type) {
    type.Base<Component>().Required("content", &AreaContent::content);
}

Template AreaContent::Find(std::string_view content) {
    return Template::Get(fmt::format("{}/{}", EnumName(OddmereGameName::GameName()), content));
}

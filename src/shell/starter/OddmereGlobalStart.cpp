#include "shell/starter/OddmereGlobalStart.h"

#include "core/scenes/LinkerGameGlobalManager.h"

void OddmereGlobalStart::Describe(Type<OddmereGlobalStart>& type) {
    type.Base<Component>();
}

void OddmereGlobalStart::OnCreated() {
    LinkerGameGlobalManager::Instance()->Initialize();
}

#pragma once

#include "engine/objects/Component.h"

/// Grows the hub's new islands out of the sea, the first time that the hub is opened.
class NewIslandInShareMap : public Component {
public:
    static void Describe(Type<NewIslandInShareMap>& type);

    void OnCreated() override;
    void OnFirstFrame() override;

private:
    std::vector<Ref<Object>> islandParts;
};

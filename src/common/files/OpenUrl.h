#pragma once

#include "engine/objects/Component.h"

/// Opens an address outside the game, for a button to call.
class OpenUrl : public Component {
public:
    static void Describe(Type<OpenUrl>& type);

    void OpenURL(const std::string& address);
};

#pragma once

#include "engine/assets/Template.h"
#include "engine/objects/Component.h"

/// Fills its object with what each app of the family has of its own: the template "<Area>/<content>".
class AreaContent : public Component {
public:
    static void Describe(Type<AreaContent>& type);

    /// This app's template of that name. Throws when there is none.
    static Template Find(std::string_view content);

    void OnCreated() override { Find(content).Instantiate(Self()); }

private:
    std::string content;
};

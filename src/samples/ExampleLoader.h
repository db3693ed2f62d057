#pragma once

#include "engine/Prelude.h"

class Loader;

/// Leads from the menu of the demonstration scenes into one of them, and gives that one a way back.
class ExampleLoader : public Component {
public:
    static constexpr std::string_view MenuScene = "allexamples";

    static void Describe(Type<ExampleLoader>& type);

    void LoadScene(const std::string& name);

    void OnFirstFrame() override;
};

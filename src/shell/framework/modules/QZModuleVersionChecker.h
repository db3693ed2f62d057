#pragma once

#include "engine/Prelude.h"

/// Says where a module keeps its changelog. Found through `type.Base<IModuleVersionInformation>()`.
class IModuleVersionInformation {
public:
    virtual ~IModuleVersionInformation() = default;
    /// The module's record in the runtime data.
    virtual const TypeInfo& TargetModuleInformationType() const = 0;
    virtual std::string ChangelogPath() const = 0;
};

class QZBaseModuleVersionInformation : public IModuleVersionInformation {
public:
    static void Describe(Type<QZBaseModuleVersionInformation>& type);

    const TypeInfo& TargetModuleInformationType() const override;
    std::string ChangelogPath() const override { return "Assets/QZBase/changelog.txt"; }
};

/// Reads the modules' versions from their changelogs.
namespace QZModuleVersionChecker {

void GatherModulesVersions();
/// From the first line that starts with "v "; empty without one. "Assets/" stands for the packaged files.
std::string GetVersionFromChangelog(std::string_view path);
std::string GetModuleVersion(const TypeInfo& targetModuleDataType);

} // namespace QZModuleVersionChecker

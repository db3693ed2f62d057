/*
 * Keeps a table from a module's record type to the version text found in its changelog.
 * GatherModulesVersions fills the table and has to run before GetModuleVersion can give anything
 * but empty text.
 */
#include "shell/framework/modules/QZModuleVersionChecker.h"

#include "engine/assets/Assets.h"
#include "engine/services/Files.h"
#include "shell/framework/data/QZBaseRuntimeCoreData.h"

namespace {

constexpr std::string_view ChangelogVersionIndicator = "v ";
constexpr std::string_view PackagedPrefix = "Assets/";

PerRun<std::map<const TypeInfo*, std::string>> versions;

} // namespace

void QZBaseModuleVersionInformation::Describe(Type<QZBaseModuleVersionInformation>& type) {
    type.Base<IModuleVersionInformation>();
}

const TypeInfo& QZBaseModuleVersionInformation::TargetModuleInformationType() const {
    return TypeOf<BaseInformationData>();
}

void QZModuleVersionChecker::GatherModulesVersions() {
    versions->clear();
    for (const auto& module : Implementations<IModuleVersionInformation>())
        (*versions)[&module->TargetModuleInformationType()] = GetVersionFromChangelog(module->ChangelogPath());
}

std::string QZModuleVersionChecker::GetVersionFromChangelog(std::string_view path) {
    // "Assets/QZBase/changelog.txt" is read as the packaged asset "QZBase/changelog.txt"; a path
    // without the prefix goes to the file system as it is.
    const auto text =
        path.starts_with(PackagedPrefix) ? Assets::ReadText(path.substr(PackagedPrefix.size())) : Files::Read(path);
    // A changelog that cannot be read counts as empty text and so yields no version. A line "v
    // 1.2.3" yields "1.2.3".
    for (const std::string& line : Split(text.value_or(""), '\n'))
        if (line.starts_with(ChangelogVersionIndicator))
            return ReplaceAll(std::string(Trim(line)), ChangelogVersionIndicator, "");
    return {};
}

std::string QZModuleVersionChecker::GetModuleVersion(const TypeInfo& targetModuleDataType) {
    // An unknown type gets an empty entry in the table, and that is what is returned.
    return (*versions)[&targetModuleDataType];
}

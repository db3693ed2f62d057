#pragma once

#include "engine/assets/Blueprint.h"

/// The packaged templates and scenes. A file is parsed when something of it is first needed. What belongs to one
/// location is let go of when it is left, and read again when it is needed; shared templates last for the process.
namespace TemplateLibrary {

/// Null when there is none.
std::shared_ptr<const Blueprint> Find(std::string_view name);
/// The full name of the template that a value names, seen from the file that it is written in.
std::string Resolve(const Data& name);
/// With its parameters still open, to inherit from.
const Blueprint& Open(const Data& name);
std::vector<std::string> Names();
/// The file and line of a template, without reading it; none when there is no such template.
std::optional<Origin> Where(std::string_view name);
/// A kit that needs arguments cannot be built by itself.
bool NeedsArguments(std::string_view name);

bool HasScene(std::string_view name);
std::shared_ptr<const Blueprint> FindScene(std::string_view name);
std::vector<std::string> SceneNames();
/// The run's one instance of a template, never created or active, to read fields from.
Ref<Object> Peek(const std::shared_ptr<const Blueprint>& blueprint);
/// Once the scene is left: lets go of what it and the templates and files of its folder were read and peeked into,
/// save what is still in use elsewhere. They are read again when they are next needed.
void LetGoOfScene(std::string_view scene);

/// Reads the next file of the shared kits that nothing has needed yet, so that the first location entered finds it
/// read. False once every one is.
bool ReadAheadShared();

/// Logs an error for each name that two files give.
void ReportDuplicates();

} // namespace TemplateLibrary

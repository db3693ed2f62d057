#pragma once

#include "engine/objects/Object.h"

struct Blueprint;

/// A tree of objects described in data, by the name of its entry (docs/assets.md). May be empty.
/// A data table is a template too: read it through Peek.
class Template {
public:
    Template() = default;

    /// Empty when there is none; throws when it is broken.
    static Template Find(std::string_view name);
    /// Throws when there is none.
    static Template Get(std::string_view name);
    static std::vector<std::string> AllNames();
    /// A name, or a node written in place.
    static Template FromData(const Data& data);
    /// For tests and tools: one node from a text.
    static Template Parse(std::string_view yaml, std::string name = "Object");

    explicit operator bool() const { return blueprint != nullptr; }
    /// With its folder, as Find takes it.
    const std::string& Name() const;

    /// New objects, named after the last part of the name. Their creation hooks run before this returns.
    Ref<Object> Instantiate(Ref<Object> parent = {}) const;
    template <class T> Ref<T> Instantiate(Ref<Object> parent = {}) const {
        return Instantiate(parent)->GetInChildren<T>(Inactive::Include);
    }
    /// One instance for the run that is never created or active, to read fields from.
    Ref<Object> Peek() const;
    template <class T> Ref<T> Peek() const { return Peek()->GetInChildren<T>(Inactive::Include); }

    bool operator==(const Template&) const = default;

private:
    explicit Template(std::shared_ptr<const Blueprint> blueprint) : blueprint(std::move(blueprint)) {}

    std::shared_ptr<const Blueprint> blueprint;
};

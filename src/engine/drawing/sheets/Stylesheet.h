#pragma once

#include <filesystem>
#include <map>
#include <set>
#include <string>

/// The palette, taken apart by class so that a picture is parsed with only the rules it uses.
class Stylesheet {
public:
    /// A missing file gives a palette without classes.
    explicit Stylesheet(const std::filesystem::path& file);

    bool Has(const std::string& name) const { return rules.contains(name); }
    /// The rules of these classes, in the stylesheet's order.
    std::string RulesOf(const std::set<std::string>& names) const;

private:
    struct Rule {
        int position = 0;
        std::string text;
    };

    std::map<std::string, Rule> rules;
};

/*
 * Splits a stylesheet at its braces into rules kept by class name, and joins the rules of chosen
 * classes again in file order, on which the cascade between equal selectors depends.
 */
#include "engine/drawing/sheets/Stylesheet.h"

#include <fmt/format.h>
#include <fstream>
#include <sstream>

namespace {

std::string WithoutComments(std::string text) {
    for (auto start = text.find("/*"); start != std::string::npos; start = text.find("/*", start)) {
        const auto end = text.find("*/", start);
        // An unclosed comment takes the rest of the text with it.
        text.erase(start, end == std::string::npos ? end : end + 2 - start);
    }
    return text;
}

} // namespace

Stylesheet::Stylesheet(const std::filesystem::path& file) {
    std::ostringstream content;
    content << std::ifstream(file).rdbuf();
    std::istringstream text(WithoutComments(content.str()));
    std::string selector;
    std::string declarations;
    for (int position = 0; std::getline(text >> std::ws, selector, '{') && std::getline(text, declarations, '}');
         ++position) {
        if (!selector.starts_with('.')) continue;
        // The index of the last character that is not blank equals the name's length without the
        // dot: `.red ` gives 3, hence `red`.
        const std::string name = selector.substr(1, selector.find_last_not_of(" \t\r\n"));
        Rule& rule = rules[name];
        // A class that comes up again gathers its texts under its last position.
        rule.position = position;
        rule.text += fmt::format(".{}{{{}}}", name, declarations);
    }
}

std::string Stylesheet::RulesOf(const std::set<std::string>& names) const {
    std::map<int, const std::string*> ordered;
    for (const std::string& name : names)
        if (const auto rule = rules.find(name); rule != rules.end())
            ordered[rule->second.position] = &rule->second.text;
    std::string text;
    for (const auto& [position, rule] : ordered) text += *rule;
    return text;
}

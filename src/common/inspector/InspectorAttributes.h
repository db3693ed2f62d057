#pragma once

#include "engine/Prelude.h"

// How an editor should show a component's fields. They change nothing in play.

NAMED_ENUM(QZMessageType, None, Info, Warning, Error);
NAMED_ENUM(AttributeSpacing, None, Before, After, BeforeAndAfter);
NAMED_ENUM(AttributeMode, AlwaysEnabled, EnabledInPlayMode, DisabledInPlayMode);

namespace GroupPriority {
inline constexpr int HIGH = 0, MID = 500, LOW = 1000;
}

struct BeginHorizontalAttribute {};
struct EndHorizontalAttribute {};
struct GroupEndAttribute {};
struct EnumFlagAttribute {};
struct JSONPreviewAttribute {};
struct ReadOnlyAttribute {};

struct GroupAttribute {
    std::string name;
    int Priority = GroupPriority::LOW;
};

struct HidePropertyAttribute {
    bool IsHidden(const std::string& name) const { return names.contains(name); }

    std::set<std::string> names;
};

struct MessageAttribute {
    /// `ask` calls a method of the inspected object by its name.
    bool IsShown(const std::function<bool(const std::string&)>& ask) const {
        return showConditionMethod.empty() || ask(showConditionMethod) == showConditionValue;
    }

    std::string message;
    QZMessageType messageType = QZMessageType::None;
    AttributeSpacing spacing = AttributeSpacing::None;
    std::string showConditionMethod;
    bool showConditionValue = true;
};

/// A text that is chosen from a list.
struct PossibleStringValuesAttribute {
    /// The fixed values, then the texts in the target's described field `FromField`, each once.
    std::vector<std::string> GetPossibleValues(const Component& target) const;

    std::vector<std::string> values;
    std::string FromField;
};

struct ReorderableListAttribute {
    std::string name;
    AttributeSpacing spacing = AttributeSpacing::None;
};

/// Shown only while the condition of that name has the value.
struct VisibilityAttribute {
    std::string name;
    bool value = true;
};

struct ButtonAttribute {
    std::string name;
    AttributeMode mode = AttributeMode::AlwaysEnabled;
    AttributeSpacing spacing = AttributeSpacing::None;
    std::optional<Color> color;
};

#pragma once

/// Something that gets muddy in the mud pool and is washed clean again.
class IMudVisual {
public:
    virtual ~IMudVisual() = default;

    virtual void LetItemMud() = 0;
    virtual void CleanItemMud() = 0;
};

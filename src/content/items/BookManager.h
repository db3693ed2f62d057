#pragma once

#include "core/items/kinds/BookItemTypes.h"
#include "engine/drawing/Picture.h"

struct BookItemData {
    BookItemTypes bookType{};
    Picture svgNormal;
    Picture svgInHand;
};

/// The catalogue of books: each kind is the pictures `books#Kind` and `books#Kind-open`.
namespace BookManager {

/// Without pictures for a kind that has none.
inline BookItemData GetBookItemData(BookItemTypes type) {
    const std::string name = "books#" + EnumName(type);
    return {type, Picture::Find(name), Picture::Find(name + "-open")};
}

} // namespace BookManager

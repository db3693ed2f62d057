#pragma once

#include "engine/base/Failure.h"
#include "engine/data/Json.h"

#include <gtest/gtest.h>
#include <string>

/// A value as the text gives it through its tree, printed, or the tree's failure.
template <class T> std::string ReadThroughTheTree(const std::string& text) {
    try {
        return Json::WriteValue(Decode<T>(Json::Parse(text)));
    } catch (const Failure& failure) {
        return failure.what();
    }
}

/// Reading `text` straight into a `T`, where it reads so, gives what its tree gives. Returns what the tree gives.
template <class T> std::string ExpectTheStraightReadingIsTheTrees(const std::string& text, bool mustBeStraight) {
    std::string fromTree = ReadThroughTheTree<T>(text);
    T straight;
    const bool isStraight = DecodeTextInto(straight, text);
    EXPECT_TRUE(isStraight || !mustBeStraight) << text.substr(0, 200);
    if (isStraight) {
        EXPECT_EQ(Json::WriteValue(straight), fromTree) << text.substr(0, 200);
    }
    return fromTree;
}

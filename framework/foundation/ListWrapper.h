#pragma once

#include <cstdint>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <string>
#include <vector>

namespace Korvo {

/// A holder of one list, so that editor-made data can hold lists of lists.
template <class T>
struct ListWrapper {
    std::vector<T> items;
};

struct IntList : ListWrapper<std::int32_t> {};
struct FloatList : ListWrapper<float> {};
struct StringList : ListWrapper<std::string> {};
struct Vector2List : ListWrapper<glm::vec2> {};
struct Vector3List : ListWrapper<glm::vec3> {};

}  // namespace Korvo

#pragma once

#include <algorithm>
#include <filesystem>
#include <string>
#include <string_view>

#include <unistd.h>

#include <gtest/gtest.h>

namespace Engine::Test {

/// A scratch folder under the system's temporary folder, named after the running test and this
/// process, so that test programs that run at the same time (several builds of one checkout, or
/// the same test in two builds) never share or remove each other's files. A random seed or an
/// address would not do: processes started in one millisecond share a seed, and the sanitizers'
/// heap puts an object at the same address in every process.
inline std::filesystem::path TestFolder(std::string_view stem) {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string name(stem);
    if (info != nullptr)
        name += std::string("-") + info->test_suite_name() + "-" + info->name();
    name += "-" + std::to_string(::getpid());
    std::replace(name.begin(), name.end(), '/', '-');  // parameterised tests
    return std::filesystem::temp_directory_path() / name;
}

}  // namespace Engine::Test

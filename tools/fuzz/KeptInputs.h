#pragma once

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Fuzz {

/// The inputs kept for a harness, as (file name, bytes), sorted by name: its seeds in
/// tools/fuzz/seeds/<harness>/ and the inputs that once found a fault in tests/fuzz/<harness>/.
/// The tests feed each to the harness's entry point, so that a mended fault stays mended.
inline std::vector<std::pair<std::string, std::string>> KeptInputs(std::string_view harness) {
    namespace fs = std::filesystem;
    std::vector<std::pair<std::string, std::string>> inputs;
    for (const char* folder : {"tools/fuzz/seeds", "tests/fuzz"}) {
        fs::path place = fs::path(TALLYPLUNK_SOURCE_DIR) / folder / harness;
        if (!fs::is_directory(place))
            continue;
        for (const auto& entry : fs::directory_iterator(place)) {
            if (!entry.is_regular_file())
                continue;
            std::ifstream in(entry.path(), std::ios::binary);
            inputs.emplace_back(std::string(folder) + "/" + entry.path().filename().string(),
                                std::string(std::istreambuf_iterator<char>(in), {}));
        }
    }
    std::sort(inputs.begin(), inputs.end());
    return inputs;
}

}  // namespace Fuzz

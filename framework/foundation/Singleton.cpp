/*
 * Gives the singleton templates the short type name they use for created entities and for resource
 * lookup, and the error log for duplicate instances.
 */
#include "framework/foundation/Singleton.h"

#include <cxxabi.h>

#include <cstdlib>

#include "platform/device/Log.h"

namespace Korvo::SingletonDetail {

std::string ShortTypeName(const std::type_info& type) {
    int status = 0;
    char* demangled = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
    // When demangling fails, the raw type name is used instead.
    std::string name = status == 0 && demangled != nullptr ? demangled : type.name();
    // The demangler allocates with malloc, so the buffer is freed here, after the copy into name.
    std::free(demangled);
    // Cut after the last "::" that stands outside template arguments.
    int depth = 0;
    // "Korvo::Box<Korvo::Item>" is cut to "Box<Korvo::Item>".
    std::size_t start = 0;
    for (std::size_t i = 0; i < name.size(); ++i) {
        char c = name[i];
        if (c == '<')
            ++depth;
        else if (c == '>')
            --depth;
        else if (c == ':' && depth == 0 && i + 1 < name.size() && name[i + 1] == ':')
            start = i + 2;
    }
    return name.substr(start);
}

void ReportDuplicates(std::string_view tag) {
    Engine::Log::Error(
        std::string(tag) +
        " Something went really wrong  - there should never be more than 1 singleton! Reopening "
        "the scene might fix it.");
}

}  // namespace Korvo::SingletonDetail

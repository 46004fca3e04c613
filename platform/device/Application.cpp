/*
 * Answers identity questions from constants set at build time, and machine questions from Linux
 * system files and calls, with fallbacks where a source gives nothing.
 */
#include "platform/device/Application.h"

#include <sys/utsname.h>
#include <unistd.h>

#include <fstream>

namespace Engine {

std::string Application::Identifier() {
    return "com.brelvoka.tallyplunk";
}

std::string Application::Name() {
    return "Tallyplunk";
}

std::string Application::Version() {
    return TALLYPLUNK_VERSION;
}

bool Application::IsInstalled(const std::string& identifier) {
    return identifier == Identifier();
}

std::string DeviceInfo::Model() {
    std::ifstream in("/sys/devices/virtual/dmi/id/product_name");
    std::string model;
    std::getline(in, model);
    // Strips trailing padding, so a name made only of spaces becomes empty and falls through to
    // the architecture.
    while (!model.empty() && (model.back() == ' ' || model.back() == '\r'))
        model.pop_back();
    if (!model.empty())
        return model;
    utsname names{};
    return ::uname(&names) == 0 ? names.machine : "";
}

std::string DeviceInfo::Name() {
    char name[256] = {};
    // Leaving out the last byte keeps the zeroed buffer terminated even when a long name is cut.
    if (::gethostname(name, sizeof name - 1) != 0)
        return {};
    return name;
}

std::string DeviceInfo::PlatformName() {
    return "Linux";
}

}  // namespace Engine

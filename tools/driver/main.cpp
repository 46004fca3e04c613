// The headless driver: runs the real game on the headless host and answers one command a
// line with one line of JSON. A development tool; the game itself has no command line.
#include <cstdio>
#include <iostream>
#include <string>
#include <vector>

#include "tools/driver/DriverSession.h"
#include "tools/driver/TallyplunkProbe.h"

int main(int argc, char** argv) {
    std::vector<std::string> arguments(argv + 1, argv + argc);
    Tools::DriverOptions options;
    if (auto problem = Tools::DriverOptions::Parse(arguments, options)) {
        std::fprintf(stderr, "tallyplunk-driver: %s\n", problem->c_str());
        return 2;
    }
    Tools::DriverSession session(options, &Tools::TallyplunkProbe::StartGame);
    Tools::TallyplunkProbe::Install();
    if (!session.Started()) {
        std::fprintf(stderr, "tallyplunk-driver: the game could not start\n");
        return 1;
    }
    std::string line;
    while (std::getline(std::cin, line)) {
        if (line.empty())
            continue;
        std::cout << session.Execute(line).dump() << std::endl;
    }
    return 0;
}

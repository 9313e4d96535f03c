// The packager's entry point: designs the item positions once, or builds the package.

#include "CommandLine.hpp"
#include "LevelDocumentsFile.hpp"
#include "PackageBuilder.hpp"
#include "common/Output.hpp"

#include <cstdio>
#include <exception>
#include <stdexcept>

// Exit status 2 means the command line was not understood, 1 that the work failed, and 0 success.
// The arguments are parsed in a try block of their own so that only parsing errors print the usage
// text.
int main(int argc, char** argv) {
    pkg::CommandLine line;
    try {
        line = pkg::parseCommandLine(std::vector<std::string>(argv + 1, argv + argc));
    } catch (const std::exception& e) {
        std::fprintf(stderr, "packager: %s\n%s", e.what(), pkg::usageText().c_str());
        return 2;
    }
    try {
        // Designing positions takes precedence and returns before any package is built; a job
        // count of 0 becomes 8.
        if (line.designPositionsFile) {
            pkg::writeTextFile(
                *line.designPositionsFile,
                pkg::levelDocumentsHeader(pkg::designLevelPositions(line.jobs ? line.jobs : 8)));
            std::printf("packager: wrote %s\n", line.designPositionsFile->c_str());
            return 0;
        }
        return pkg::buildPackage(line) ? 0 : 1;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "packager: %s\n", e.what());
        return 1;
    }
}

/*
 * Turns the packager's arguments into a CommandLine, throwing when they cannot be used. Options
 * are read in pairs of name and value, and the checks for required options and a valid password
 * run only after the whole list is read, so order does not matter. A repeated option overwrites
 * the earlier one.
 */
#include "CommandLine.hpp"

#include "tools/packageformat/PackageConfig.hpp"

#include <fstream>
#include <stdexcept>

namespace pkg {

std::string usageText() {
    return "usage: packager --out DIR --font FILE (--password-file F | --password P)\n"
           "                [--jobs N] [--preview DIR] [--font-licence FILE]\n"
           "       packager --design-positions FILE\n";
}

namespace {

std::string readPasswordFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        throw std::invalid_argument("cannot read the password file " + path.string());
    }
    std::string password;
    // Only the first line counts, without its line feed. An empty file gives an empty password,
    // which the length check in parseCommandLine rejects.
    std::getline(in, password);
    return password;
}

} // namespace

CommandLine parseCommandLine(const std::vector<std::string>& args) {
    CommandLine line;
    bool havePassword = false;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& option = args[i];
        // Every option takes a value, so this test comes before the name is looked at: an unknown
        // option at the very end is reported as missing its value.
        if (i + 1 >= args.size()) {
            throw std::invalid_argument("missing value after " + option);
        }
        const std::string& value = args[++i];
        if (option == "--out") {
            line.outDir = value;
        } else if (option == "--font") {
            line.fontPath = value;
        } else if (option == "--font-licence") {
            line.fontLicencePath = value;
        } else if (option == "--password") {
            line.password = value;
            havePassword = true;
        } else if (option == "--password-file") {
            line.password = readPasswordFile(value);
            havePassword = true;
        } else if (option == "--jobs") {
            size_t used = 0;
            const unsigned long jobs = std::stoul(value, &used);
            // stoul stops at the first character that is no digit, so "8x" leaves used at 1
            // against a size of 2. It also accepts "-1" and wraps it to a huge number, which the
            // upper limit catches.
            if (used != value.size() || jobs == 0 || jobs > 1024) {
                throw std::invalid_argument("--jobs needs a count from 1 to 1024");
            }
            line.jobs = static_cast<unsigned>(jobs);
        } else if (option == "--preview") {
            line.previewDir = std::filesystem::path(value);
        } else if (option == "--design-positions") {
            line.designPositionsFile = std::filesystem::path(value);
        } else {
            throw std::invalid_argument("unknown option " + option);
        }
    }
    // With this option the output folder, font and password are neither required nor validated, so
    // the return must precede those checks.
    if (line.designPositionsFile) {
        return line;
    }
    // havePassword tells a password that was never given from one given as empty text, which fails
    // the next check instead.
    if (line.outDir.empty() || line.fontPath.empty() || !havePassword) {
        throw std::invalid_argument("--out, --font and a password are required");
    }
    if (!pf::isValidArchivePassword(line.password)) {
        throw std::invalid_argument("the archive password must be 32 printable ASCII characters");
    }
    return line;
}

} // namespace pkg

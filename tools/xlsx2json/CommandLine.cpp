/*
 * Reads the arguments from left to right, runs the workbook reader once and turns its outcome into
 * an exit code. Help returns at once, and a wrong argument stops the run before the reader starts.
 */
#include "tools/xlsx2json/CommandLine.h"

#include "tools/xlsx2json/XlsxReader.h"

#include <ostream>

namespace game {

namespace {

constexpr const char* kUsage = "usage: xlsx2json WORKBOOK [--out DIR]\n"
                               "Writes one JSON table per sheet of WORKBOOK (an .xlsx file) into DIR\n"
                               "(default: Outputs/Resources/Jsons).\n";

} // namespace

int CommandLine::Run(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    std::string workbook;
    XlsxReader reader;
    for (size_t i = 0; i < args.size(); ++i) {
        if (args[i] == "--help" || args[i] == "-h") {
            out << kUsage;
            return 0;
        }
        if (args[i] == "--out") {
            if (i + 1 == args.size()) {
                err << "xlsx2json: --out needs a folder\n" << kUsage;
                return 2;
            }
            // Takes the next argument whatever it looks like, so a folder name may start with a
            // dash; a repeated --out overrides the earlier one.
            reader.jsonOutputPath = args[++i];
        } else if (!args[i].empty() && args[i][0] == '-') {
            err << "xlsx2json: unknown option '" << args[i] << "'\n" << kUsage;
            return 2;
        } else if (workbook.empty()) {
            workbook = args[i];
        } else {
            err << "xlsx2json: give one workbook\n" << kUsage;
            return 2;
        }
    }
    if (workbook.empty()) {
        err << kUsage;
        return 2;
    }

    // Set before the run that reports through it; the captured `err` outlives the local reader.
    reader.onMessage = [&err](const ConvertMessage& message) {
        err << "xlsx2json: " << (message.error ? "error: " : "warning: ") << message.text << '\n';
    };
    reader.Excute(workbook);
    // Printed after a failure too, with the number of files the reader lists.
    out << workbook << ": wrote " << reader.WrittenFiles().size() << " table file(s) to "
        << reader.jsonOutputPath << (reader.Failed() ? "; errors above" : "") << '\n';
    return reader.Failed() ? 1 : 0;
}

} // namespace game

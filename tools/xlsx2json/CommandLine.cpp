/*
 * Turns the arguments into one workbook conversion and an exit code. The parser's callbacks fill
 * in the workbook, the output folder and the help flag, which are acted on after parsing succeeds.
 * The reader then runs, passing its messages to `err` through a callback.
 */
#include "tools/xlsx2json/CommandLine.h"

#include "tools/xlsx2json/XlsxReader.h"

#include "engine/cli/ArgumentParser.h"

#include <ostream>

namespace game {

namespace {

// The default folder named here is not set in Run; it must match the initial `jsonOutputPath` of
// XlsxReader.
constexpr const char* kUsage = "usage: xlsx2json WORKBOOK [--out DIR]\n"
                               "Writes one JSON table per sheet of WORKBOOK (an .xlsx file) into DIR\n"
                               "(default: Outputs/Resources/Jsons).\n";

} // namespace

int CommandLine::Run(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    std::string workbook;
    XlsxReader reader;
    bool help = false;
    engine::ArgumentParser p;
    p.unknownOption = [](const std::string& a) { return "unknown option '" + a + "'"; };
    p.Flag({"--help", "-h"}, [&] { help = true; }, true);
    p.Option({"--out"}, [&](const std::string& v) {
        reader.jsonOutputPath = v;
        return std::string();
    }, "--out needs a folder");
    p.Positional([&](const std::string& v) {
        // A non-empty result is the refusal text; an empty one accepts the argument.
        if (!workbook.empty()) return std::string("give one workbook");
        workbook = v;
        return std::string();
    });
    std::string error;
    if (!p.Parse(args, error)) return engine::ArgumentParser::UsageError(err, "xlsx2json", error, kUsage);
    if (help) {
        out << kUsage;
        return 0;
    }
    // Checked after help, so `--help` works without a workbook.
    if (workbook.empty()) return engine::ArgumentParser::UsageError(err, "xlsx2json", {}, kUsage);

    // Must be set before the conversion starts, or its messages would not reach `err`.
    reader.onMessage = [&err](const ConvertMessage& message) {
        err << "xlsx2json: " << (message.error ? "error: " : "warning: ") << message.text << '\n';
    };
    reader.Excute(workbook);
    out << workbook << ": wrote " << reader.WrittenFiles().size() << " table file(s) to "
        << reader.jsonOutputPath << (reader.Failed() ? "; errors above" : "") << '\n';
    return reader.Failed() ? 1 : 0;
}

} // namespace game

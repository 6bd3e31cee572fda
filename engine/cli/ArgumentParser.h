#pragma once

#include <functional>
#include <iosfwd>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// The command line of the game and of its tools: options declared with what each does with
/// its value, read in order, the first mistake reported as one message. A program keeps its
/// own usage text and prints it with the message (UsageError), exiting with status 2.
///
///     ArgumentParser parser;
///     parser.Flag({"--headless"}, [&] { headless = true; });
///     parser.Option({"--frames"}, [&](const std::string& v) {
///         return ReadNumber(v, frames) ? "" : "--frames takes a whole number";
///     });
///     if (!parser.Parse(args, error)) return ArgumentParser::UsageError(std::cerr, "tidewick", error, usage);
class ArgumentParser {
public:
    /// Takes an option's value (or an argument that is no option): the empty text when it is
    /// fine, otherwise the message saying what is wrong with it.
    using Take = std::function<std::string(const std::string& value)>;
    /// Says what is wrong with an argument nothing takes.
    using Refusal = std::function<std::string(const std::string& argument)>;

    /// An option without a value, under any of `names` ("--help", "-h"). When `ends` is true
    /// reading stops after it (what follows is not looked at: --help).
    void Flag(std::vector<std::string> names, std::function<void()> seen, bool ends = false);
    /// An option followed by its value. `missing` is the message when nothing follows it
    /// (default: "NAME needs a value").
    void Option(std::vector<std::string> names, Take take, std::string missing = {});
    /// What takes the arguments that are no options; without it they are refused.
    void Positional(Take take);

    /// The message for an argument that starts with a dash but names no option.
    Refusal unknownOption = [](const std::string& a) { return "unknown option " + a; };
    /// The message for any other argument nothing takes (no Positional).
    Refusal unknownArgument = [](const std::string& a) { return "unknown argument " + a; };

    /// Reads `args` (without the program name) in order. False, with the first mistake in
    /// `error`, when an argument is unknown, a value is missing or a handler refuses it.
    bool Parse(const std::vector<std::string>& args, std::string& error) const;

    /// Writes "PROGRAM: ERROR" (when there is an error) and the usage text to `err`, and
    /// returns 2, the exit status of a command line that cannot be run.
    static int UsageError(std::ostream& err, std::string_view program, const std::string& error,
                          std::string_view usage);

private:
    struct Entry {
        std::vector<std::string> names;
        bool takesValue = false;
        bool ends = false;
        std::function<void()> seen;
        Take take;
        std::string missing;
    };
    const Entry* Find(const std::string& argument) const;

    std::vector<Entry> entries_;
    Take positional_;
};

} // namespace engine

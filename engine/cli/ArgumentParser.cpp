/*
 * Matches arguments against the declared entries and runs their handlers along the way. Flag,
 * Option and Positional fill the table first; Parse then looks each argument up with Find and
 * stops at the first failure, by which time the handlers of earlier arguments have already run.
 */
#include "engine/cli/ArgumentParser.h"

#include <algorithm>
#include <ostream>

namespace engine {

void ArgumentParser::Flag(std::vector<std::string> names, std::function<void()> seen, bool ends) {
    Entry e;
    e.names = std::move(names);
    e.ends = ends;
    e.seen = std::move(seen);
    entries_.push_back(std::move(e));
}

void ArgumentParser::Option(std::vector<std::string> names, Take take, std::string missing) {
    Entry e;
    e.names = std::move(names);
    e.takesValue = true;
    e.take = std::move(take);
    e.missing = std::move(missing);
    entries_.push_back(std::move(e));
}

void ArgumentParser::Positional(Take take) { positional_ = std::move(take); }

const ArgumentParser::Entry* ArgumentParser::Find(const std::string& argument) const {
    // Entries are tried in declaration order, so a name declared twice reaches the first one.
    for (const Entry& e : entries_) {
        if (std::find(e.names.begin(), e.names.end(), argument) != e.names.end()) return &e;
    }
    return nullptr;
}

bool ArgumentParser::Parse(const std::vector<std::string>& args, std::string& error) const {
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        const Entry* e = Find(a);
        if (!e) {
            // Whatever starts with a dash is meant as an option; the empty text is an argument.
            const bool looksLikeOption = !a.empty() && a[0] == '-';
            // A lone dash counts as an option too, so it is not offered to the positional handler.
            if (!looksLikeOption && positional_) {
                error = positional_(a);
                if (!error.empty()) return false;
                continue;
            }
            error = looksLikeOption ? unknownOption(a) : unknownArgument(a);
            return false;
        }
        if (!e->takesValue) {
            if (e->seen) e->seen();
            if (e->ends) return true;
            continue;
        }
        if (i + 1 >= args.size()) {
            error = e->missing.empty() ? a + " needs a value" : e->missing;
            return false;
        }
        // The value is taken whatever it looks like, even with a leading dash, and the index moves
        // past it: with "--frames" at 0 and "10" at 1, the loop resumes at 2.
        error = e->take(args[++i]);
        if (!error.empty()) return false;
    }
    error.clear();
    return true;
}

int ArgumentParser::UsageError(std::ostream& err, std::string_view program, const std::string& error,
                               std::string_view usage) {
    if (!error.empty()) err << program << ": " << error << '\n';
    err << usage;
    return 2;
}

} // namespace engine

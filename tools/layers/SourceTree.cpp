/*
 * Gathers facts about C++ files by matching patterns line by line, without parsing the language.
 * Scan collects the paths and passes each file's text to Add, which records its includes and
 * Instance() calls and, for headers, files the defined type names in a map that DefinitionsOf
 * looks up.
 */
#include "tools/layers/SourceTree.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>

namespace layers {

namespace fs = std::filesystem;

namespace {

bool IsCode(const fs::path& p) { return p.extension() == ".h" || p.extension() == ".cpp"; }

// The path an include names from the repository root: one written relative to the including
// file ("../fish/Fish.h", "./Part.h") is found from that file's folder, as the compiler finds it.
std::string FromRoot(const std::string& file, const std::string& written) {
    if (written.rfind("./", 0) != 0 && written.rfind("../", 0) != 0) return written;
    // From "game/hook/Hook.cpp", "../fish/Fish.h" becomes "game/hook/../fish/Fish.h" and then
    // "game/fish/Fish.h".
    return (fs::path(file).parent_path() / written).lexically_normal().generic_string();
}

bool IsComment(std::string_view line) {
    const auto first = line.find_first_not_of(" \t");
    return first != std::string_view::npos && line.substr(first, 2) == "//";
}

} // namespace

SourceTree SourceTree::Scan(const std::string& root, const std::vector<std::string>& folders) {
    std::vector<std::string> paths;
    for (const std::string& folder : folders) {
        const fs::path top = fs::path(root) / folder;
        if (!fs::is_directory(top)) continue;
        for (const auto& entry : fs::recursive_directory_iterator(top)) {
            if (entry.is_regular_file() && IsCode(entry.path()))
                paths.push_back(fs::relative(entry.path(), root).generic_string());
        }
    }
    // Directory iteration has no fixed order; sorting keeps the results the same from run to run.
    std::sort(paths.begin(), paths.end());
    SourceTree tree;
    for (const std::string& path : paths) {
        std::ifstream in(fs::path(root) / path, std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        tree.Add(path, text.str());
    }
    return tree;
}

void SourceTree::Add(std::string path, std::string_view text) {
    static const std::regex kInclude(R"re(^\s*#\s*include\s*"([^"]+)")re");
    // Captures the name right before the last `::`, so `a::Foo::Instance(` yields "Foo".
    static const std::regex kInstance(R"(\b([A-Za-z_]\w*)\s*::\s*Instance\s*\()");
    // A definition: the name, perhaps "final", perhaps a base list, then the body.
    static const std::regex kDefinition(R"(\b(?:class|struct)\s+([A-Za-z_]\w*)\s*(?:final\s*)?(?::[^;{}()]*)?\{)");

    SourceFile file;
    file.path = std::move(path);
    std::string code;
    std::istringstream lines{std::string(text)};
    std::string line;
    while (std::getline(lines, line)) {
        // Counted before the comment test, so line numbers start at 1 and comment lines add to the
        // file's length.
        ++file.lines;
        if (IsComment(line)) {
            code += '\n';
            continue;
        }
        std::smatch m;
        if (std::regex_search(line, m, kInclude)) file.includes.push_back({file.lines, FromRoot(file.path, m[1].str())});
        for (auto it = std::sregex_iterator(line.begin(), line.end(), kInstance); it != std::sregex_iterator(); ++it)
            file.instanceCalls.push_back({file.lines, (*it)[1].str()});
        // Lines are joined again so that a definition whose base list or brace sits on a later
        // line still matches.
        code += line;
        code += '\n';
    }
    // The path was moved into `file`, so it must be read from there, and before `file` itself is
    // moved away below.
    if (file.path.size() > 2 && file.path.compare(file.path.size() - 2, 2, ".h") == 0) {
        for (auto it = std::sregex_iterator(code.begin(), code.end(), kDefinition); it != std::sregex_iterator(); ++it)
            definitions_[(*it)[1].str()].insert(file.path);
    }
    files_.push_back(std::move(file));
}

const std::set<std::string>& SourceTree::DefinitionsOf(const std::string& type) const {
    // A shared empty set lets an unknown name return a valid reference without adding an entry to
    // the map.
    static const std::set<std::string> kNone;
    auto it = definitions_.find(type);
    return it == definitions_.end() ? kNone : it->second;
}

} // namespace layers

#pragma once

#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace layers {

/// A `#include "..."` line of a source file.
struct IncludeLine {
    int line = 0;
    /// The path from the repository root as written ("game/hook/Hook.h"); one written from the
    /// including file's folder ("../hook/Hook.h") is given from the root too.
    std::string path;
};

/// A call of `Type::Instance(` in a source file.
struct InstanceCall {
    int line = 0;
    std::string type;
};

/// One C++ source or header file of the tree.
struct SourceFile {
    /// The path from the repository root, with '/' ("game/hook/Hook.cpp").
    std::string path;
    int lines = 0;
    std::vector<IncludeLine> includes;
    std::vector<InstanceCall> instanceCalls;
};

/// The C++ files (.h, .cpp) below some folders of a repository, with what the layer check
/// needs of each: its quoted includes, its `Type::Instance(` calls and the classes and structs
/// its header defines. Lines that are only comments are skipped.
class SourceTree {
public:
    /// Reads every file below `root`/`folder` for each folder, in path order.
    static SourceTree Scan(const std::string& root, const std::vector<std::string>& folders);
    /// Adds one file from its text (the scan, and tests).
    void Add(std::string path, std::string_view text);

    const std::vector<SourceFile>& files() const { return files_; }
    /// The headers that define a class or struct of this name.
    const std::set<std::string>& DefinitionsOf(const std::string& type) const;

private:
    std::vector<SourceFile> files_;
    std::map<std::string, std::set<std::string>> definitions_;
};

} // namespace layers

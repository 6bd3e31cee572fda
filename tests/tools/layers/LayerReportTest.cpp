/*
 * Checks the layer tool in two steps: SourceTree takes sources as path and text and picks out
 * includes, Instance() calls and type definitions, then LayerReport::Make judges them against
 * LayerRules. Rules() and SmallGame() give the report tests one shared set of layers and one small
 * program. The expected counts, largest files and order of findings follow from those string
 * literals, so one more line or include there can change several tests at once.
 */
#include "tools/layers/LayerReport.h"

#include <gtest/gtest.h>

namespace layers {
namespace {

LayerRules Rules() {
    std::string error;
    // Layers run from the top line down and names on one line are peers: app may use the other
    // three, while fish and hook may use core but not each other.
    auto rules = LayerRules::Parse("app\nfish hook\ncore\n", error);
    EXPECT_TRUE(rules) << error;
    return *rules;
}

TEST(SourceTreeTest, ReadsIncludesCallsAndDefinitionsButNotComments) {
    SourceTree tree;
    tree.Add("game/fish/Fish.h", "#pragma once\n"
                                 "#include \"game/core/MainControl.h\"\n"
                                 "  #  include \"game/hook/Hook.h\" // sideways\n"
                                 "#include <vector>\n"
                                 "class Hook;\n"
                                 "// class Commented {\n"
                                 "class Fish final : public Catchable,\n"
                                 "                   public Other {\n"
                                 "    struct Options { int n; };\n"
                                 "    void F() { MainControl::Instance().Sum(); }\n"
                                 "    // Boss::Instance() in a comment\n"
                                 "    template <class T> T Get();\n"
                                 "};\n");
    ASSERT_EQ(tree.files().size(), 1u);
    const SourceFile& file = tree.files()[0];
    EXPECT_EQ(file.lines, 13);
    // The angle-bracket include is left out, while the spaces around the # on the third line do
    // not hide that one.
    ASSERT_EQ(file.includes.size(), 2u);
    EXPECT_EQ(file.includes[0].line, 2);
    EXPECT_EQ(file.includes[0].path, "game/core/MainControl.h");
    EXPECT_EQ(file.includes[1].path, "game/hook/Hook.h");
    ASSERT_EQ(file.instanceCalls.size(), 1u);
    EXPECT_EQ(file.instanceCalls[0].line, 10);
    EXPECT_EQ(file.instanceCalls[0].type, "MainControl");
    // The definition is found although final and a base list that runs onto the next line stand
    // between the name and its brace.
    EXPECT_EQ(tree.DefinitionsOf("Fish"), std::set<std::string>{"game/fish/Fish.h"});
    EXPECT_EQ(tree.DefinitionsOf("Options"), std::set<std::string>{"game/fish/Fish.h"});
    // A forward declaration has no body, and the class T of a template only names a parameter, so
    // neither counts as a definition.
    EXPECT_TRUE(tree.DefinitionsOf("Hook").empty());
    EXPECT_TRUE(tree.DefinitionsOf("Commented").empty());
    EXPECT_TRUE(tree.DefinitionsOf("T").empty());
}

// The include folders keep a module from reaching one above it by a path from the root; a path
// from the including file's folder gets past them, so the check reads it from the root too.
TEST(SourceTreeTest, GivesIncludesWrittenFromTheFilesFolderFromTheRoot) {
    SourceTree tree;
    tree.Add("game/core/MainControl.cpp", "#include \"../fish/Fish.h\"\n"
                                          "#include \"./State.h\"\n"
                                          "#include \"../../engine/core/../core/Scene.h\"\n"
                                          "#include \"Local.h\"\n");
    ASSERT_EQ(tree.files()[0].includes.size(), 4u);
    EXPECT_EQ(tree.files()[0].includes[0].path, "game/fish/Fish.h");
    EXPECT_EQ(tree.files()[0].includes[1].path, "game/core/State.h");
    // Two steps up from game/core reach the root, and core/../core folds into core.
    EXPECT_EQ(tree.files()[0].includes[2].path, "engine/core/Scene.h");
    EXPECT_EQ(tree.files()[0].includes[3].path, "Local.h");

    std::string error;
    const auto rules = LayerRules::Parse("fish\ncore\n", error);
    ASSERT_TRUE(rules) << error;
    const LayerReport report = LayerReport::Make(tree, *rules);
    // State.h stays inside core, and engine/core is not mistaken for the game's core despite the
    // folder name, so Fish.h is the one include that points upward.
    ASSERT_EQ(report.upwardIncludes.size(), 1u);
    EXPECT_EQ(report.upwardIncludes[0].to, "fish");
}

// core at the bottom, fish and hook as peers above it, app on top.
SourceTree SmallGame() {
    SourceTree tree;
    tree.Add("game/core/MainControl.h", "class MainControl {\n};\n");
    tree.Add("game/core/MainControl.cpp", "#include \"game/core/MainControl.h\"\n"
                                          "#include \"game/fish/Fish.h\"\n"
                                          "void A() { Fish::Instance(); }\n");
    tree.Add("game/fish/Fish.h", "#include \"game/core/MainControl.h\"\nclass Fish {\n};\n");
    // The blank last line matters: it makes this file 4 lines long, one more than any other under
    // game/, so the largest game file is not a tie.
    tree.Add("game/fish/Fish.cpp", "#include \"game/hook/Hook.h\"\n"
                                   "#include \"engine/core/Scene.h\"\n"
                                   "void B() { MainControl::Instance(); Hook::Instance(); Fish::Instance(); }\n"
                                   "\n");
    tree.Add("game/hook/Hook.h", "struct Hook {\n};\n");
    tree.Add("game/app/App.cpp", "#include \"game/fish/Fish.h\"\n#include \"game/core/MainControl.h\"\n"
                                 "void C() { MainControl::Instance(); Scene::Instance(); }\n");
    tree.Add("game/Loose.cpp", "int x;\n");
    tree.Add("engine/core/Scene.h", "class Scene {\n};\n\n\n\n\n\n\n\n\n\n");
    return tree;
}

TEST(LayerReportTest, FindsUpwardAndSidewaysIncludesAndTheCircleTheyMake) {
    const LayerReport report = LayerReport::Make(SmallGame(), Rules());
    // Keys are the including and the included module, values count the includes. MainControl.cpp
    // including its own header stays within core, and the engine include leaves the game, so
    // neither draws an arrow.
    const std::map<std::pair<std::string, std::string>, int> arrows = {
        {{"app", "core"}, 1}, {{"app", "fish"}, 1}, {{"core", "fish"}, 1}, {{"fish", "core"}, 1}, {{"fish", "hook"}, 1}};
    EXPECT_EQ(report.arrows, arrows);
    // An include between peers breaks the rules as well, so fish to hook is reported beside core
    // to fish.
    ASSERT_EQ(report.upwardIncludes.size(), 2u);
    EXPECT_EQ(report.upwardIncludes[0].file, "game/core/MainControl.cpp");
    EXPECT_EQ(report.upwardIncludes[0].line, 2);
    EXPECT_EQ(report.upwardIncludes[0].to, "fish");
    EXPECT_EQ(report.upwardIncludes[1].what, "game/hook/Hook.h");
    EXPECT_EQ(report.UpwardArrows(), 2);
    // core and fish include each other; hook includes nothing back, so it stays out of the circle.
    EXPECT_EQ(report.circles, (std::vector<std::vector<std::string>>{{"core", "fish"}}));
    EXPECT_EQ(report.outside, std::vector<std::string>{"game/Loose.cpp"});
}

TEST(LayerReportTest, CountsInstanceCallsThatCrossAModuleAndThoseThatRunUpward) {
    const LayerReport report = LayerReport::Make(SmallGame(), Rules());
    // Scene is no game type: counted, but crossing nothing.
    EXPECT_EQ(report.instanceCalls, 6);
    // Of the six calls core makes one, fish three and app two. Fish calling its own type and app
    // calling Scene drop out, which leaves four.
    EXPECT_EQ(report.crossingInstanceCalls, 4);
    ASSERT_EQ(report.upwardInstanceCalls.size(), 2u);
    EXPECT_EQ(report.upwardInstanceCalls[0].file, "game/core/MainControl.cpp");
    EXPECT_EQ(report.upwardInstanceCalls[0].what, "Fish");
    EXPECT_EQ(report.upwardInstanceCalls[1].what, "Hook");
}

TEST(LayerReportTest, NamesTheLargestFileOfTheGameAndOfEverything) {
    const LayerReport report = LayerReport::Make(SmallGame(), Rules());
    EXPECT_EQ(report.largestGameFile, (std::pair<std::string, int>{"game/fish/Fish.cpp", 4}));
    EXPECT_EQ(report.largestFile, (std::pair<std::string, int>{"engine/core/Scene.h", 11}));
}

TEST(LayerReportTest, AKnownUpwardIncludeIsToleratedUntilItIsGone) {
    const LayerReport report = LayerReport::Make(SmallGame(), Rules());
    // An entry is the including file and then the included path; a # starts a comment, on its own
    // line or after an entry.
    const KnownCrossings known = KnownCrossings::Parse("# being turned round\n"
                                                       "game/core/MainControl.cpp game/fish/Fish.h\n"
                                                       "game/hook/Hook.cpp game/fish/Fish.h  # gone\n");
    EXPECT_TRUE(known.Contains(report.upwardIncludes[0]));
    EXPECT_FALSE(known.Contains(report.upwardIncludes[1]));
    // No include in the report matches the Hook.cpp entry, so it is returned as stale, without its
    // trailing comment.
    EXPECT_EQ(known.Stale(report), std::vector<std::string>{"game/hook/Hook.cpp game/fish/Fish.h"});
}

} // namespace
} // namespace layers

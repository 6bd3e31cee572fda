/*
 * Checks how a text list of modules becomes numbered layers, and how those answer two questions:
 * which module a path belongs to, and whether one module may use another. The tests of valid rules
 * share one list holding comments, a blank line, peers, a nested module and a trailing slash.
 */
#include "tools/layers/LayerRules.h"

#include <gtest/gtest.h>

namespace layers {
namespace {

constexpr const char* kLayers = "# top first\n"
                                "app\n"
                                "ui/screens ui/dialogs   # peers\n"
                                "\n"
                                "main/web\n"
                                "main\n"
                                "core/\n";

LayerRules Rules() {
    std::string error;
    auto rules = LayerRules::Parse(kLayers, error);
    EXPECT_TRUE(rules) << error;
    // A failed parse has already been recorded above; empty rules let the test go on to its own
    // checks without reading an empty optional.
    return rules ? *rules : LayerRules{};
}

TEST(LayerRulesTest, ReadsLayersBottomFirstWithoutCommentsOrBlankLines) {
    const LayerRules rules = Rules();
    ASSERT_EQ(rules.layers().size(), 5u);
    // The text runs top first but levels count from the bottom, so the last line is level 0 and
    // app, the first of five, is 4. The slash after core is dropped.
    EXPECT_EQ(rules.layers()[0], std::vector<std::string>{"core"});
    EXPECT_EQ(rules.layers()[3], (std::vector<std::string>{"ui/screens", "ui/dialogs"}));
    EXPECT_EQ(rules.Level("app"), 4);
    EXPECT_EQ(rules.Level("ui/dialogs"), 3);
    EXPECT_EQ(rules.Level("fish"), -1);
}

TEST(LayerRulesTest, RefusesAModuleNamedTwiceOrNoModuleAtAll) {
    std::string error;
    EXPECT_FALSE(LayerRules::Parse("app\ncore\napp\n", error));
    // Lines are counted from 1, and the message points at the second naming, not the first.
    EXPECT_EQ(error, "line 3: the module app is named twice");
    EXPECT_FALSE(LayerRules::Parse("# nothing\n\n", error));
    EXPECT_EQ(error, "no module is named");
}

TEST(LayerRulesTest, AFileBelongsToTheLongestModuleFolderHoldingIt) {
    const LayerRules rules = Rules();
    // The path must start with game/ and the module name must end at a slash, which rules out
    // corefile.h and the bare game/core. The ui folder itself is no module, so a file directly in
    // it has none.
    const std::pair<const char*, const char*> cases[] = {
        {"game/core/MainControl.h", "core"},
        {"game/main/main.cpp", "main"},
        {"game/main/web/WebMain.cpp", "main/web"},
        {"game/ui/dialogs/RateUs.cpp", "ui/dialogs"},
        {"game/ui/Other.cpp", ""},
        {"game/corefile.h", ""},
        {"game/core", ""},
        {"engine/core/Scene.h", ""},
    };
    for (const auto& [path, module] : cases) EXPECT_EQ(rules.ModuleOf(path), module) << path;
}

TEST(LayerRulesTest, AModuleUsesOnlyItselfAndWhatLiesBelow) {
    const LayerRules rules = Rules();
    // Nesting gives no privilege: main sits below main/web and may not use it. Peers are refused
    // both ways, and so is a module the rules do not name, on either side.
    const std::tuple<const char*, const char*, bool> cases[] = {
        {"app", "core", true},          {"app", "ui/dialogs", true},     {"core", "core", true},
        {"core", "app", false},         {"main", "main/web", false},     {"ui/screens", "ui/dialogs", false},
        {"ui/dialogs", "ui/screens", false}, {"app", "fish", false},     {"fish", "core", false},
    };
    for (const auto& [from, to, allowed] : cases) EXPECT_EQ(rules.MayUse(from, to), allowed) << from << " " << to;
}

} // namespace
} // namespace layers

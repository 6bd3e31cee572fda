/*
 * Supplies the small skeleton shared by the skeleton tests, as a JSON string and a helper that
 * parses it. Its offsets, sizes and key times are picked up as plain numbers in those tests, so
 * changing a value here changes their expected results. The atlas it names does not exist, so with
 * sprite lookup on, attachments get placeholder boxes of their own width and height. "boat2"
 * defines only the body, which leaves the glow to the default skin.
 */
#pragma once

#include "engine/anim/SkeletonData.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace anim_fixtures {

// Root "bone" at the origin; "arm" 1 m to its right; "tip" 2 m further along the arm.
// Slots (back to front): "body" on the root, "glow" on the arm (hidden in the setup pose).
inline const char* kTestSkeleton = R"({
  "format": "tidewick-skeleton", "version": 1, "name": "test",
  "bones": [
    {"name": "bone", "parent": null, "x": 0, "y": 0, "rotation": 0, "scaleX": 1, "scaleY": 1, "length": 0},
    {"name": "arm", "parent": "bone", "x": 1, "y": 0, "rotation": 0, "scaleX": 1, "scaleY": 1, "length": 2},
    {"name": "tip", "parent": "arm", "x": 2, "y": 0, "rotation": 0, "scaleX": 1, "scaleY": 1, "length": 0}
  ],
  "slots": [
    {"name": "body", "bone": "bone", "attachment": "body", "color": "ffffffff"},
    {"name": "glow", "bone": "arm", "attachment": null, "color": "ff8000ff"}
  ],
  "skins": {
    "default": {
      "body": {"body": {"atlas": "NoSuchAtlas", "sprite": "body", "x": 0, "y": 0, "rotation": 0,
                        "scaleX": 1, "scaleY": 1, "width": 1, "height": 2}},
      "glow": {"glow": {"atlas": "NoSuchAtlas", "sprite": "glow", "x": 0.5, "y": 0, "rotation": 0,
                        "scaleX": 1, "scaleY": 1, "width": 0.5, "height": 0.5}}
    },
    "boat2": {
      "body": {"body": {"atlas": "NoSuchAtlas", "sprite": "body2", "x": 0, "y": 1, "rotation": 90,
                        "scaleX": 1, "scaleY": 1, "width": 3, "height": 1}}
    }
  },
  "animations": {
    "swing": {"duration": 1,
              "bones": {"arm": {"rotate": [{"time": 0, "angle": 0}, {"time": 1, "angle": 90}]}},
              "slots": {}, "events": [{"time": 0.5, "name": "mid"}]},
    "move": {"duration": 2,
             "bones": {"bone": {"translate": [{"time": 0, "x": 0, "y": 0}, {"time": 2, "x": 4, "y": -2}]},
                       "arm": {"scale": [{"time": 0, "x": 1, "y": 1}, {"time": 2, "x": 3, "y": 1}]}},
             "slots": {}, "events": []},
    "glowOn": {"duration": 0.5,
               "bones": {"arm": {"rotate": [{"time": 0, "angle": 45}]}},
               "slots": {"glow": {"attachment": [{"time": 0, "name": "glow"}],
                                  "color": [{"time": 0, "color": "ffffff00"}, {"time": 0.5, "color": "ffffffff"}]}},
               "events": []},
    "blink": {"duration": 1, "bones": {},
              "slots": {"body": {"attachment": [{"time": 0.25, "name": null}, {"time": 0.75, "name": "body"}]}},
              "events": []}
  }
})";

/// The test skeleton, parsed without looking up its sprites.
inline std::unique_ptr<engine::SkeletonData> MakeTestSkeleton(bool resolveSprites = false) {
    // Filled by Parse when the description is refused, and printed by the check below.
    std::string error;
    // With resolveSprites false no atlas is looked up and the attachments keep just their names
    // and sizes, enough for posing tests. Drawing and bounds tests pass true.
    auto data = engine::SkeletonData::Parse(kTestSkeleton, "test", error, resolveSprites);
    // EXPECT does not stop the caller: after a parse failure the helper still returns the null
    // pointer, and ownership of a good result passes to the caller.
    EXPECT_TRUE(data) << error;
    return data;
}

} // namespace anim_fixtures

/*
 * Draws the world's current draw list and the developer tools on a software surface and saves it
 * as a picture. A capture in mid-run turns drawing on only for itself, while the final screenshot
 * leaves it on.
 */
#include "game/main/SurfacePictures.h"

#include "game/main/DevTools.h"

SurfacePictures::SurfacePictures(int width, int height) : surface_(width, height) { surface_.drawing = false; }

bool SurfacePictures::SaveCapture(const run_loop::Drawing& drawing, const std::string& path, std::string& why) {
    if (!surface_.ok()) {
        why = surface_.error();
        return false;
    }
    surface_.drawing = true;
    surface_.Submit(drawing.world.drawList());
    DevTools::DrawOver(surface_.drawer().sdl(), {0, 0, surface_.width(), surface_.height()});
    // Off again before saving, so a failed write cannot leave the following frames being drawn.
    surface_.drawing = false;
    return surface_.SaveImage(path, why);
}

bool SurfacePictures::SaveScreenshot(const run_loop::Drawing& drawing, const std::string& path, std::string& why) {
    // The run is over: the surface keeps drawing from here on.
    surface_.drawing = true;
    surface_.Submit(drawing.world.drawList());
    if (!surface_.ok()) {
        why = surface_.error();
        return false;
    }
    DevTools::DrawOver(surface_.drawer().sdl(), {0, 0, surface_.width(), surface_.height()});
    return surface_.SavePng(path, why);
}

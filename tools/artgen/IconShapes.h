#pragma once

#include "tools/artgen/Pen.h"

#include <functional>
#include <map>
#include <string>

namespace artgen::icons {

/// The palette every icon shares.
inline const Color kGold = Color::Hex("#ffd23a"), kGoldDark = Color::Hex("#f09a1a");
inline const Color kBlue = Color::Hex("#4aa8ff"), kBlueDark = Color::Hex("#2a6ad8");
inline const Color kGreen = Color::Hex("#7be85a"), kGreenDark = Color::Hex("#2fa836");
inline const Color kRed = Color::Hex("#ff5a6e"), kRedDark = Color::Hex("#d8203a");
inline const Color kWhite{1, 1, 1, 1};

/// Icons are drawn on a 100 x 100 box, y down.
using IconTable = std::map<std::string, std::function<void(Pen&)>>;

/// Fills the current path with a top-to-bottom gradient and outlines it in the interface ink.
void Shape(Pen& pen, const Color& a, const Color& b);
void Arrow(Pen& pen, double angleDeg, const Color& a, const Color& b);
void Fish(Pen& pen, double cx, double cy, double s, const Color& a, const Color& b);
void Gear(Pen& pen);
void Note(Pen& pen, double x, double y, double w, double h);
void Speaker(Pen& pen);
void Slash(Pen& pen);
void Note8th(Pen& pen);
void Phone(Pen& pen, bool waves);
void Hook(Pen& pen, const Color& a, const Color& b);
void Chest(Pen& pen, bool open);
void Lock(Pen& pen);
void Hand(Pen& pen);
void Star(Pen& pen, double cx, double cy, double r, const Color& a, const Color& b);
void Medal(Pen& pen, const Color& a, const Color& b, int rank);

/// Money, energy, the upgrades, the main-screen buttons, dialog controls, toggles, arrows, stars.
void AddMenuIcons(IconTable& icons);
/// Gift cards, leaderboard medals, hooks, fish, the start-bonus options, the about links, the
/// frenzy marks and the odd rewards.
void AddGameIcons(IconTable& icons);

} // namespace artgen::icons

/*
 * Poses a skeleton in its written JSON format at given animation times and paints the result with
 * cairo. MakePose does the shared work: it copies the setup pose, lays the tracks over it in
 * order, then builds a world matrix for each bone. RenderSkeletonPose paints the slots from that
 * pose, and BoneWorldPosition reads a single bone out of it. Nothing is kept between calls, so
 * each call poses the whole skeleton anew. Bones must be listed parents first, which
 * ResolveSkeleton enforces when it builds the data.
 */
#include "tools/artgen/SkeletonPreview.h"

#include "tools/artgen/SkeletonWriter.h"

#include <cmath>
#include <map>
#include <stdexcept>

namespace artgen {

namespace {

using nlohmann::json;

// The first five values are relative to the parent bone, with rotation in degrees. `world` is
// meaningful only after MakePose's last loop.
struct BonePose {
    double x, y, rotation, scaleX, scaleY;
    cairo_matrix_t world;
};

// A null attachment means that the slot shows nothing. Colour channels run from 0 to 1.
struct SlotPose {
    json attachment;
    double rgba[4];
};

// Reads two hex digits per channel in the order r, g, b, a: "ff9a9aff" gives 1, 154/255 (about
// 0.604), 0.604, 1.
void ParseColor(const std::string& hex, double out[4]) {
    for (int i = 0; i < 4; ++i)
        out[i] = std::stoi(hex.substr(static_cast<size_t>(i) * 2, 2), nullptr, 16) / 255.0;
}

// Linear interpolation of a key list at time t; `fields` are the members to read.
std::vector<double> Sample(const json& keys, double t, const std::vector<const char*>& fields) {
    std::vector<double> out(fields.size(), 0);
    if (keys.empty()) return out;
    auto value = [&](const json& k, size_t i) { return k.at(fields[i]).get<double>(); };
    // Before the first key its value holds; nothing is extrapolated.
    if (t <= keys.front().at("time").get<double>()) {
        for (size_t i = 0; i < fields.size(); ++i) out[i] = value(keys.front(), i);
        return out;
    }
    // Keys must be in time order. Angles of -4 at 0.2 s and 0 at 0.4 s give u = 0.5 and an angle
    // of -2 at 0.3 s. Of two keys sharing a time, the first counts at that instant and the second
    // just after it.
    for (size_t k = 0; k + 1 < keys.size(); ++k) {
        double t0 = keys[k].at("time"), t1 = keys[k + 1].at("time");
        if (t >= t0 && t <= t1) {
            double u = t1 > t0 ? (t - t0) / (t1 - t0) : 1;
            for (size_t i = 0; i < fields.size(); ++i)
                out[i] = value(keys[k], i) + (value(keys[k + 1], i) - value(keys[k], i)) * u;
            return out;
        }
    }
    for (size_t i = 0; i < fields.size(); ++i) out[i] = value(keys.back(), i);
    return out;
}

// The maps sort by name, so `boneOrder` keeps the listed order that the matrix pass depends on.
struct Pose {
    std::vector<std::string> boneOrder;
    std::map<std::string, BonePose> bones;
    std::map<std::string, SlotPose> slots;
};

// Track values are worked out from the setup pose, not from the pose so far. A later track
// therefore replaces an earlier one on the same timeline, while timelines it lacks keep the
// earlier result.
Pose MakePose(const json& sk, const std::vector<PoseTrack>& tracks) {
    Pose p;
    std::map<std::string, json> setup;
    for (const json& b : sk.at("bones")) {
        std::string n = b.at("name");
        p.boneOrder.push_back(n);
        setup[n] = b;
        p.bones[n] = {b.at("x"), b.at("y"), b.at("rotation"), b.at("scaleX"), b.at("scaleY"), {}};
    }
    for (const json& s : sk.at("slots")) {
        SlotPose sp{s.at("attachment"), {1, 1, 1, 1}};
        ParseColor(s.at("color"), sp.rgba);
        p.slots[s.at("name")] = sp;
    }
    for (const PoseTrack& tr : tracks) {
        if (tr.animation.empty()) continue;
        const json& anim = sk.at("animations").at(tr.animation);
        for (const auto& [bone, tl] : anim.at("bones").items()) {
            BonePose& bp = p.bones.at(bone);
            const json& b = setup.at(bone);
            if (tl.contains("rotate"))
                bp.rotation = b.at("rotation").get<double>() + Sample(tl.at("rotate"), tr.time, {"angle"})[0];
            if (tl.contains("translate")) {
                auto v = Sample(tl.at("translate"), tr.time, {"x", "y"});
                bp.x = b.at("x").get<double>() + v[0];
                bp.y = b.at("y").get<double>() + v[1];
            }
            // Scale keys multiply the setup scale, whereas rotate and translate keys add to
            // theirs. A key of 1 thus changes nothing, and a setup scale of 2 with a key of 1.08
            // gives 2.16.
            if (tl.contains("scale")) {
                auto v = Sample(tl.at("scale"), tr.time, {"x", "y"});
                bp.scaleX = b.at("scaleX").get<double>() * v[0];
                bp.scaleY = b.at("scaleY").get<double>() * v[1];
            }
        }
        for (const auto& [slot, tl] : anim.at("slots").items()) {
            SlotPose& sp = p.slots.at(slot);
            if (tl.contains("attachment")) {
                // Attachments switch in steps: the last key at or before the track's time wins.
                // Before the first key the slot keeps what it had, and a null name empties it.
                for (const json& k : tl.at("attachment")) {
                    if (k.at("time").get<double>() <= tr.time) sp.attachment = k.at("name");
                }
            }
            // Without the emptiness test, Sample would return zeros and turn the slot fully
            // transparent.
            if (tl.contains("color") && !tl.at("color").empty()) {
                const json& keys = tl.at("color");
                // Interpolate each channel of the hex keys.
                json asNumbers = json::array();
                for (const json& k : keys) {
                    double c[4];
                    ParseColor(k.at("color"), c);
                    asNumbers.push_back(
                        {{"time", k.at("time")}, {"r", c[0]}, {"g", c[1]}, {"b", c[2]}, {"a", c[3]}});
                }
                auto v = Sample(asNumbers, tr.time, {"r", "g", "b", "a"});
                for (int i = 0; i < 4; ++i) sp.rgba[i] = v[static_cast<size_t>(i)];
            }
        }
    }
    // A parent's world matrix must be finished before its children use it, hence the listed order.
    // Cairo puts each new call before the earlier ones, so a point is scaled, then rotated, then
    // moved.
    for (const std::string& n : p.boneOrder) {
        const json& b = setup.at(n);
        BonePose& bp = p.bones.at(n);
        cairo_matrix_t local;
        cairo_matrix_init_translate(&local, bp.x, bp.y);
        cairo_matrix_rotate(&local, bp.rotation * M_PI / 180);
        cairo_matrix_scale(&local, bp.scaleX, bp.scaleY);
        if (b.at("parent").is_null()) {
            bp.world = local;
        } else {
            // cairo multiplies as (first, then second): local then parent.
            cairo_matrix_multiply(&bp.world, &local, &p.bones.at(b.at("parent").get<std::string>()).world);
        }
    }
    return p;
}

const Atlas& FindAtlas(const std::vector<Atlas>& atlases, const std::string& name) {
    for (const Atlas& a : atlases) {
        if (a.name == name) return a;
    }
    throw std::runtime_error("no atlas " + name);
}

} // namespace

Canvas RenderSkeletonPose(const json& sk, const std::vector<Atlas>& atlases, const std::string& skin,
                          const std::vector<PoseTrack>& tracks, double ppu, int w, int h, double cx,
                          double cy) {
    Pose pose = MakePose(sk, tracks);
    Canvas out(w, h);
    cairo_t* cr = out.Cr();
    for (const json& s : sk.at("slots")) {
        const SlotPose& sp = pose.slots.at(s.at("name"));
        if (sp.attachment.is_null()) continue;
        std::string slot = s.at("name"), att = sp.attachment;
        const json* a = nullptr;
        // The chosen skin is tried first and "default" second, so a skin needs to list only the
        // attachments that differ.
        for (const std::string& sn : {skin, std::string("default")}) {
            if (sk.at("skins").contains(sn) && sk.at("skins").at(sn).contains(slot) &&
                sk.at("skins").at(sn).at(slot).contains(att)) {
                a = &sk.at("skins").at(sn).at(slot).at(att);
                break;
            }
        }
        if (!a) continue;
        const Atlas& atlas = FindAtlas(atlases, AtlasOfResource(a->at("atlas")));
        const PlacedSprite* ps = atlas.Find(a->at("sprite"));
        if (!ps) continue;
        cairo_save(cr);
        // Cairo applies these to a point from the last call to the first. At 100 ppu on a 200 x
        // 200 canvas centred on (0, 0), the world point (0.5, 0.5) lands on pixel (150, 50).
        cairo_translate(cr, w / 2.0, h / 2.0);
        cairo_scale(cr, ppu, -ppu);
        cairo_translate(cr, -cx, -cy);
        cairo_transform(cr, &pose.bones.at(s.at("bone").get<std::string>()).world);
        cairo_translate(cr, a->at("x").get<double>(), a->at("y").get<double>());
        cairo_rotate(cr, a->at("rotation").get<double>() * M_PI / 180);
        cairo_scale(cr, a->at("scaleX").get<double>(), a->at("scaleY").get<double>());
        // Sprite pixels are y down; place its pivot at the origin.
        double sw = a->at("width"), sh = a->at("height");
        // Moves to the sprite's top left corner, with pivotY measured from the bottom. A 2 x 1 m
        // sprite with its pivot at (0.5, 0.5) starts at (-1, 0.5).
        cairo_translate(cr, -ps->pivotX * sw, (1 - ps->pivotY) * sh);
        cairo_scale(cr, sw / ps->rect.w, -sh / ps->rect.h);
        // The source surface is the whole atlas page, so the clip keeps neighbouring sprites out.
        cairo_rectangle(cr, 0, 0, ps->rect.w, ps->rect.h);
        cairo_clip(cr);
        cairo_set_source_surface(cr, atlas.image.Surface(), -ps->rect.x, -ps->rect.y);
        cairo_paint_with_alpha(cr, sp.rgba[3]);
        cairo_restore(cr);
    }
    return out;
}

void BoneWorldPosition(const json& sk, const std::vector<PoseTrack>& tracks, const std::string& bone,
                       double& x, double& y) {
    Pose pose = MakePose(sk, tracks);
    // The matrix's translation is where the bone's own origin lands in the world.
    const cairo_matrix_t& m = pose.bones.at(bone).world;
    x = m.x0;
    y = m.y0;
}

} // namespace artgen

/*
 * Turns a list of names into a bundle of portraits: ReadHeadNames gathers the distinct names,
 * WriteHeadBundle paints a PNG for each through ParallelMap, encodes them together and writes the
 * result. The output goes to a neighbouring .part file first and takes the final name only
 * afterwards.
 */
#include "tools/artgen/HeadBundle.h"

#include "tools/artgen/Canvas.h"
#include "tools/artgen/Parallel.h"
#include "tools/artgen/Pen.h"
#include "tools/artgen/PortraitPainter.h"

#include "engine/resources/BundleFormat.h"

#include <filesystem>
#include <fstream>
#include <set>
#include <stdexcept>

namespace artgen {

namespace fs = std::filesystem;

std::vector<std::string> ReadHeadNames(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw std::runtime_error("cannot read the names file " + path);
    std::vector<std::string> names;
    std::set<std::string> seen;
    for (std::string line; std::getline(in, line);) {
        // A file with CRLF line ends would otherwise leave the CR in the name.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.empty()) continue;
        // `insert` reports false for a repeat; the vector keeps the order of first appearance,
        // which the sorted set would lose.
        if (seen.insert(line).second) names.push_back(line);
    }
    return names;
}

void WriteHeadBundle(const std::vector<std::string>& names, const std::string& path) {
    std::vector<engine::bundle_format::Entry> entries = ParallelMap(names.size(), [&](size_t i) {
        // Each job has its own canvas and pen, so no drawing state is shared between jobs.
        Canvas canvas(kPortraitPixels, kPortraitPixels);
        Pen pen(canvas.Cr(), Tone::Normal, 4.0);
        cairo_scale(canvas.Cr(), kPortraitPixels / 100.0, kPortraitPixels / 100.0);
        PaintPortrait(pen, LookFor(names[i]));
        const std::vector<unsigned char> png = canvas.PngBytes();
        constexpr auto side = static_cast<uint16_t>(kPortraitPixels);
        return engine::bundle_format::Entry{names[i], side, side, {png.begin(), png.end()}};
    });
    std::vector<uint8_t> bytes = engine::bundle_format::Encode(entries);
    bytes[0] = engine::bundle_format::Scramble(bytes[0]);
    fs::create_directories(fs::path(path).parent_path());
    const std::string part = path + ".part";
    {
        // The inner scope closes the stream before the rename.
        std::ofstream out(part, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        if (!out) throw std::runtime_error("cannot write " + part);
    }
    fs::rename(part, path);
}

} // namespace artgen

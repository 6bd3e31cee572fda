/*
 * Turns a recorded run into lines of JSON and back. ToText writes a header, the start, one line
 * per frame and a closing line with a checksum of the bytes before it; Write puts that text on
 * disk. Read checks the size and loads the bytes, then Parse settles format, version, completeness
 * and checksum before it decodes the start and the frames. Every ToJson helper has a FromJson
 * partner that must change with it. The readers throw on a value they cannot accept, so the caller
 * gets a whole run or a reason, not a half-filled one.
 */
#include "game/tools/replay/ReplayFile.h"

#include "engine/platform/WholeFile.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <limits>
#include <stdexcept>

namespace game {
namespace {

using nlohmann::json;

// Written into the header and compared when reading, so with another name here the files already
// recorded would be refused as no replay.
constexpr const char* kFormatName = "tidewick-replay";

// A fault found while reading: the message is the reason given to the player.
struct Damage : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Valid UTF-8 as the JSON writer sees it (it refuses anything else).
bool ValidUtf8(const std::string& s) {
    // dump() throws on bytes that are not UTF-8; its text is thrown away, as only the outcome
    // matters.
    try {
        (void)json(s).dump();
        return true;
    } catch (const json::exception&) {
        return false;
    }
}

// Texts are kept byte for byte: valid UTF-8 as a string, anything else as its bytes in hex.
json EncodeText(const std::string& text) {
    if (ValidUtf8(text)) return text;
    static constexpr char kHex[] = "0123456789abcdef";
    std::string hex;
    // As unsigned char, a byte of 0x80 or more stays positive, so both indexes lie in 0 to 15:
    // byte 0xe9 gives 14 and 9, written as "e9".
    for (unsigned char c : text) {
        hex += kHex[c >> 4];
        hex += kHex[c & 15];
    }
    return json{{"hex", hex}};
}

// Undoes EncodeText: a JSON string is the text itself, an object carries it in hex. For other JSON
// types at() throws, and Parse reports that as damage.
std::string DecodeText(const json& j) {
    if (j.is_string()) return j.get<std::string>();
    const std::string hex = j.at("hex").get<std::string>();
    if (hex.size() % 2) throw Damage("a text in hex has an odd number of digits");
    std::string text;
    for (std::size_t i = 0; i < hex.size(); i += 2) {
        // Takes just the lower-case digits that EncodeText writes; "E9" is refused.
        const auto digit = [&](char c) {
            if (c >= '0' && c <= '9') return c - '0';
            if (c >= 'a' && c <= 'f') return c - 'a' + 10;
            throw Damage("a text in hex has a character that is not a hex digit");
        };
        // Two digits make one byte: "4f" is 4 * 16 + 15 = 79, the letter O.
        text += static_cast<char>(digit(hex[i]) * 16 + digit(hex[i + 1]));
    }
    return text;
}

// Both bounds are themselves allowed. `what` opens the reason, as in "a wheel step is out of
// range".
float FiniteFloat(const json& j, double low, double high, const char* what) {
    const double v = j.get<double>();
    if (!std::isfinite(v) || v < low || v > high) throw Damage(std::string(what) + " is out of range");
    return static_cast<float>(v);
}

// The range is checked on the wide value before it is narrowed, so 4294967297 is refused instead
// of turning into 1. A string or null throws from get().
int Int(const json& j, long long low, long long high, const char* what) {
    const long long v = j.get<long long>();
    if (v < low || v > high) throw Damage(std::string(what) + " is out of range");
    return static_cast<int>(v);
}

// An entry is [kind, key, value], such as ["i", "coins", 5]. The letter tells StoreFromJson which
// type to restore, which a bare JSON number would leave open.
json StoreToJson(const std::vector<engine::StoredValue>& store) {
    json out = json::array();
    for (const engine::StoredValue& v : store) {
        if (const auto* i = std::get_if<int32_t>(&v.value)) out.push_back({"i", EncodeText(v.key), *i});
        if (const auto* f = std::get_if<float>(&v.value)) out.push_back({"f", EncodeText(v.key), *f});
        if (const auto* s = std::get_if<std::string>(&v.value))
            out.push_back({"s", EncodeText(v.key), EncodeText(*s)});
    }
    return out;
}

std::vector<engine::StoredValue> StoreFromJson(const json& j) {
    std::vector<engine::StoredValue> store;
    for (const json& e : j) {
        const std::string kind = e.at(0).get<std::string>();
        engine::StoredValue v;
        v.key = DecodeText(e.at(1));
        if (kind == "i") {
            v.value = Int(e.at(2), std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max(),
                          "a stored int");
        } else if (kind == "f") {
            const double d = e.at(2).get<double>();
            v.value = static_cast<float>(d);
        } else if (kind == "s") {
            v.value = DecodeText(e.at(2));
        } else {
            // Skipping the entry instead would start the replay from a store that differs from the
            // recorded one.
            throw Damage("a stored value has the unknown kind \"" + kind + "\"");
        }
        store.push_back(std::move(v));
    }
    return store;
}

// The hash lets DigestFromJson check the values; the values let a mismatch be described by name.
json DigestToJson(const StateDigest& d) {
    json values = json::array();
    for (const auto& [name, value] : d.values) values.push_back({name, value});
    return {{"h", d.Hash()}, {"v", values}};
}

// The digest's JSON does not hold its frame number, so the caller passes the one of the frame's
// line.
StateDigest DigestFromJson(const json& j, int frame) {
    StateDigest d;
    d.frame = frame;
    for (const json& e : j.at("v"))
        d.values.emplace_back(e.at(0).get<std::string>(), e.at(1).get<std::string>());
    // Hashed anew from the values in their stored order, so an altered, moved or dropped pair is
    // noticed.
    if (j.at("h").get<std::string>() != d.Hash()) throw Damage("a state digest does not match its own hash");
    return d;
}

// Optional parts are written when they hold something, so a frame without input, messages, a new
// screen size or a digest has just "f" and "dt".
json FrameToJson(const ReplayFrame& f) {
    json j = {{"f", f.frame}, {"dt", f.dt}};
    if (!f.pointer.empty()) {
        // Event kinds are stored as the enumerators' numbers, so reordering those enums would
        // change the meaning of existing files.
        json p = json::array();
        for (const engine::Input::Event& e : f.pointer)
            p.push_back({static_cast<int>(e.kind), e.position.x, e.position.y});
        j["p"] = p;
    }
    if (!f.text.empty()) j["t"] = EncodeText(f.text);
    if (!f.devInput.empty()) {
        json k = json::array();
        for (const engine::DevInput::Event& e : f.devInput)
            k.push_back({static_cast<int>(e.kind), e.key, e.down, EncodeText(e.text), e.wheel});
        j["k"] = k;
    }
    if (!f.messages.empty()) {
        json m = json::array();
        for (const engine::HostMessage& e : f.messages)
            m.push_back({EncodeText(e.receiver), EncodeText(e.method), EncodeText(e.text)});
        j["m"] = m;
    }
    if (f.screen) j["s"] = {f.screen->first, f.screen->second};
    if (f.digest) j["d"] = DigestToJson(*f.digest);
    return j;
}

// Reads what FrameToJson wrote; an absent optional key leaves that field at its empty default.
ReplayFrame FrameFromJson(const json& j) {
    ReplayFrame f;
    f.frame = Int(j.at("f"), 1, std::numeric_limits<int>::max(), "a frame number");
    f.dt = FiniteFloat(j.at("dt"), 0, 1, "a frame's length");
    if (j.contains("p")) {
        for (const json& e : j.at("p")) {
            // The range guards the cast to the enum, so a new kind of event needs a higher bound
            // here.
            const int kind = Int(e.at(0), 0, 2, "a pointer event's kind");
            const float x = FiniteFloat(e.at(1), -1e6, 1e6, "a pointer position");
            const float y = FiniteFloat(e.at(2), -1e6, 1e6, "a pointer position");
            f.pointer.push_back({static_cast<engine::Input::EventKind>(kind), {x, y}});
        }
    }
    if (j.contains("t")) f.text = DecodeText(j.at("t"));
    if (j.contains("k")) {
        for (const json& e : j.at("k")) {
            engine::DevInput::Event in;
            in.kind =
                static_cast<engine::DevInput::Event::Kind>(Int(e.at(0), 0, 2, "a console input's kind"));
            in.key = Int(e.at(1), 0, 511, "a key");
            in.down = e.at(2).get<bool>();
            in.text = DecodeText(e.at(3));
            in.wheel = FiniteFloat(e.at(4), -1e4, 1e4, "a wheel step");
            f.devInput.push_back(std::move(in));
        }
    }
    if (j.contains("m")) {
        for (const json& e : j.at("m"))
            f.messages.push_back({DecodeText(e.at(0)), DecodeText(e.at(1)), DecodeText(e.at(2))});
    }
    // The lower bound of 1 matters to ReplayPlayer, which divides by these sizes to scale the
    // pointer.
    if (j.contains("s"))
        f.screen = {{Int(j.at("s").at(0), 1, 16384, "a screen width"),
                     Int(j.at("s").at(1), 1, 16384, "a screen height")}};
    if (j.contains("d")) f.digest = DigestFromJson(j.at("d"), f.frame);
    return f;
}

} // namespace

// Reads two lines and stops, so it does not judge version, checksum or frames. The header is read
// just to get past it.
std::optional<std::pair<int, int>> ReplayFile::RecordedScreen(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::string head;
    std::string start;
    if (!std::getline(in, head) || !std::getline(in, start)) return std::nullopt;
    // With exceptions turned off, text that is not JSON comes back as a discarded value.
    const json s = json::parse(start, nullptr, false);
    if (s.is_discarded() || !s.is_object() || !s.contains("screen")) return std::nullopt;
    // at() and Int throw when "screen" is not a pair of numbers in range; here that simply means
    // no size.
    try {
        return std::pair<int, int>{Int(s.at("screen").at(0), 1, 16384, "the screen width"),
                                   Int(s.at("screen").at(1), 1, 16384, "the screen height")};
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

std::string ReplayFile::Checksum(std::string_view text) {
    uint64_t h = 1469598103934665603ull;
    // The product wraps at 64 bits, and each step builds on the one before, so the order of the
    // bytes counts as well as their values.
    for (unsigned char c : text) h = (h ^ c) * 1099511628211ull;
    char buffer[20];
    // Leading zeros are kept, so the text has 16 digits for any hash; with its closing null it
    // takes 17 of the 20 chars.
    std::snprintf(buffer, sizeof buffer, "%016llx", static_cast<unsigned long long>(h));
    return buffer;
}

std::string ReplayFile::ToText() const {
    std::string text;
    // dump() escapes line breaks inside strings and adds none of its own without an indent, so one
    // value is one line and Parse can split at '\n'.
    const auto line = [&](const json& j) {
        text += j.dump();
        text += '\n';
    };
    line({{"format", kFormatName}, {"formatVersion", kFormatVersion}, {"game", gameVersion}});
    // As decimal text the seed keeps its 64 bits even in JSON tools that hold numbers as doubles.
    // An unset delay becomes null, which Parse leaves unset.
    json s = {{"seed", std::to_string(start.seed)},
              {"clock", start.clock.Format("yyyy-MM-dd HH:mm:ss fff")},
              {"screen", {start.screenWidth, start.screenHeight}},
              {"attribution", start.attribution},
              {"attributionDelay", start.attributionDelay ? json(*start.attributionDelay) : json(nullptr)},
              {"digestEvery", start.digestEvery},
              {"store", StoreToJson(start.store)}};
    line(s);
    for (const ReplayFrame& f : frames) line(FrameToJson(f));
    // Taken before the closing line is added: it covers the bytes up to and including the newline
    // of the line before, the same ones Parse hashes again.
    const std::string checksum = Checksum(text);
    line({{"end", {{"frames", frames.size()}, {"checksum", checksum}}}});
    return text;
}

bool ReplayFile::Write(const std::string& path, std::string& error) const {
    std::error_code ec;
    const std::filesystem::path parent = std::filesystem::path(path).parent_path();
    // A bare file name has no parent, so no folder is made. A failure left in `ec` is not
    // reported; the result comes from Replace alone.
    if (!parent.empty()) std::filesystem::create_directories(parent, ec);
    return engine::WholeFile::Replace(path, ToText(), error);
}

std::optional<ReplayFile> ReplayFile::Read(const std::string& path, std::string_view version,
                                           std::string& error) {
    std::error_code ec;
    const auto size = std::filesystem::file_size(path, ec);
    if (ec) {
        error = "cannot read the replay file " + path + ": " + ec.message();
        return std::nullopt;
    }
    // Asked of the file system before loading, because the whole file is then held in memory.
    if (size > kMostBytes) {
        error = "the replay file " + path + " is too big to be a replay (" + std::to_string(size / 1000000) +
                " MB)";
        return std::nullopt;
    }
    // Binary mode hands over the bytes as they were written; the checksum would notice any
    // translated line ending.
    std::ifstream in(path, std::ios::binary);
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (!in.good() && !in.eof()) {
        error = "cannot read the replay file " + path;
        return std::nullopt;
    }
    auto file = Parse(text, version, error);
    // Parse gives reasons such as "is empty", so the path in front completes the sentence.
    if (!file) error = "the replay file " + path + " " + error;
    return file;
}

std::optional<ReplayFile> ReplayFile::Parse(std::string_view text, std::string_view version,
                                            std::string& error) {
    // The lines are views into `text`, which lets the checksum step below find the offset of the
    // last one. A final newline adds no empty line: "a\nb\n" gives two.
    std::vector<std::string_view> lines;
    for (std::size_t at = 0; at < text.size();) {
        const std::size_t end = text.find('\n', at);
        if (end == std::string_view::npos) {
            lines.push_back(text.substr(at));
            break;
        }
        lines.push_back(text.substr(at, end - at));
        at = end + 1;
    }
    // Stays 0 while the header and the checksum are judged, and an error from there names no line.
    std::size_t lineNumber = 0;
    try {
        if (lines.empty()) throw Damage("is empty");
        const json head = json::parse(lines[0], nullptr, false);
        if (head.is_discarded() || !head.is_object() || head.value("format", "") != kFormatName)
            throw Damage("is not a Tidewick replay");
        // Format and version are judged before the checksum, so a file from another version is
        // reported as that and not as damaged.
        if (head.at("formatVersion").get<int>() != kFormatVersion)
            throw Damage("is in replay format " + std::to_string(head.at("formatVersion").get<int>()) +
                         "; this game reads format " + std::to_string(kFormatVersion));
        const std::string recorded = head.at("game").get<std::string>();
        if (recorded != version)
            throw Damage("was recorded by Tidewick " + recorded + "; this is Tidewick " +
                         std::string(version) + ", and a replay plays only on the version that recorded it");

        // The closing line vouches for everything before it.
        const json last = lines.size() > 1 ? json::parse(lines.back(), nullptr, false) : json();
        // The final newline counts too: a file that lost just its last byte is cut short.
        const bool closed = text.ends_with('\n') && last.is_object() && last.contains("end");
        if (!closed)
            throw Damage("is cut short: it ends without its closing line (was it copied or written whole?)");
        // With 100 bytes before the closing line this is 100, and substr(0, 100) is exactly what
        // ToText hashed.
        const std::size_t bodyEnd = static_cast<std::size_t>(lines.back().data() - text.data());
        if (last.at("end").at("checksum").get<std::string>() != Checksum(text.substr(0, bodyEnd)))
            throw Damage("was changed after it was written: its checksum does not match");

        ReplayFile file;
        file.gameVersion = recorded;
        lineNumber = 2;
        // Header, start and closing line make three. With two lines, lines[1] would be the closing
        // line, read as the start.
        if (lines.size() < 3) throw Damage("has no start line");
        const json s = json::parse(lines[1]);
        file.start.seed = std::stoull(s.at("seed").get<std::string>());
        const auto clock = engine::DateTime::Parse(s.at("clock").get<std::string>());
        if (!clock) throw Damage("has a start time that is not a date");
        file.start.clock = *clock;
        file.start.screenWidth = Int(s.at("screen").at(0), 1, 16384, "the screen width");
        file.start.screenHeight = Int(s.at("screen").at(1), 1, 16384, "the screen height");
        file.start.attribution = s.at("attribution").get<std::string>();
        if (file.start.attribution != "organic" && file.start.attribution != "non-organic" &&
            file.start.attribution != "unknown")
            throw Damage("has the unknown attribution \"" + file.start.attribution + "\"");
        if (!s.at("attributionDelay").is_null())
            file.start.attributionDelay =
                FiniteFloat(s.at("attributionDelay"), 0, 3600, "the attribution delay");
        file.start.digestEvery = Int(s.at("digestEvery"), 1, 100000, "the digest interval");
        file.start.store = StoreFromJson(s.at("store"));

        for (std::size_t i = 2; i + 1 < lines.size(); ++i) {
            lineNumber = i + 1;
            ReplayFrame frame = FrameFromJson(json::parse(lines[i]));
            // Frames must be numbered from 1 without gaps or repeats, so a frame's number is its
            // index plus one.
            if (frame.frame != static_cast<int>(file.frames.size()) + 1)
                throw Damage("has frame " + std::to_string(frame.frame) + " where frame " +
                             std::to_string(file.frames.size() + 1) + " belongs");
            file.frames.push_back(std::move(frame));
        }
        // From here on an error belongs to the closing line, whose count must equal the frames
        // read.
        lineNumber = lines.size();
        if (last.at("end").at("frames").get<std::size_t>() != file.frames.size())
            throw Damage("says it holds " + last.at("end").at("frames").dump() + " frames but holds " +
                         std::to_string(file.frames.size()));
        return file;
    } catch (const Damage& d) {
        // Damage is a std::exception too, so this handler has to stand first; its message goes out
        // without a line number.
        error = d.what();
    } catch (const std::exception& e) {
        // Anything else is a line that does not read as it should (wrong types, bad numbers).
        error = lineNumber ? "is damaged at line " + std::to_string(lineNumber) + ": " + e.what()
                           : std::string("is damaged: ") + e.what();
    }
    return std::nullopt;
}

} // namespace game

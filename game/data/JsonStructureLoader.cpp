#include "game/data/JsonStructureLoader.h"

#include "game/data/DataError.h"
#include "game/foundation/Dbg.h"

#include "engine/resources/Resources.h"

#include <algorithm>
#include <functional>
#include <vector>

namespace game {

std::string JsonStructureLoader::ResourceName(std::string_view fileName) {
    return "Jsons/" + std::string(fileName);
}

namespace {

// Follows the parser through the file so that a fault is reported at its row and member, and
// refuses a member given twice in one object (a plain parse would keep the last in silence).
class ParseTracker {
public:
    explicit ParseTracker(const std::string& file) : file_(file) {}

    bool operator()(int depth, nlohmann::json::parse_event_t event, nlohmann::json& parsed) {
        using Event = nlohmann::json::parse_event_t;
        switch (event) {
        case Event::object_start:
            // Depth 2 is a row object inside the top object's "data" array.
            if (depth == 2 && inData_) current_ = ++rows_;
            keys_.emplace_back();
            break;
        case Event::object_end:
            if (!keys_.empty()) keys_.pop_back();
            if (depth == 2 && inData_) {
                current_ = -1;
                member_.clear();
            }
            break;
        case Event::key: {
            const std::string& key = parsed.get_ref<const std::string&>();
            if (depth == 1) inData_ = key == "data";
            if (depth == 3) member_ = key;
            if (!keys_.empty()) {
                std::vector<std::string>& seen = keys_.back();
                if (std::find(seen.begin(), seen.end(), key) != seen.end()) {
                    throw DataError(file_, depth == 3 ? current_ : -1, key,
                                    "the member \"" + key + "\" is given twice");
                }
                seen.push_back(key);
            }
            break;
        }
        default:
            break;
        }
        return true;
    }

    /// Where the parser is: the row it is in (or -1) and the member it reads (or empty).
    int row() const { return current_; }
    const std::string& member() const { return member_; }

private:
    const std::string& file_;
    std::vector<std::vector<std::string>> keys_;
    bool inData_ = false;
    int rows_ = -1;
    int current_ = -1;
    std::string member_;
};

} // namespace

nlohmann::json JsonStructureLoader::Parse(std::string_view text, const std::string& file) {
    constexpr std::string_view kBom = "\xEF\xBB\xBF";
    if (text.substr(0, kBom.size()) == kBom) text.remove_prefix(kBom.size());
    ParseTracker tracker(file);
    try {
        return nlohmann::json::parse(text, std::ref(tracker));
    } catch (const nlohmann::json::exception& e) {
        // Every fault of the parser (bad syntax, a number too large for any type) names the
        // place it was found.
        throw DataError(file, tracker.row(), tracker.member(),
                        std::string("not valid JSON (") + e.what() + ")");
    }
}

std::optional<nlohmann::json> JsonStructureLoader::LoadTop(std::string_view fileName) {
    std::string file = ResourceName(fileName);
    std::optional<std::string> text = engine::Resources::LoadText(file);
    if (!text) {
        Dbg::LogError("Json Read Name Is Null By " + std::string(fileName));
        return std::nullopt;
    }
    return Parse(*text, file);
}

const nlohmann::json& JsonStructureLoader::DataArray(const nlohmann::json& top, const std::string& file) {
    if (!top.is_object())
        throw DataError(file, -1, "", "the file must hold one object with a \"data\" array");
    auto it = top.find("data");
    if (it == top.end() || !it->is_array()) {
        throw DataError(file, -1, "data", "the file must hold one object with a \"data\" array");
    }
    return *it;
}

const nlohmann::json& JsonStructureLoader::RowObject(const nlohmann::json& rows, std::size_t index,
                                                     const std::string& file) {
    const nlohmann::json& row = rows[index];
    if (!row.is_object()) {
        throw DataError(file, static_cast<int>(index), "",
                        std::string("a row must be an object, found ") + row.type_name());
    }
    return row;
}

} // namespace game

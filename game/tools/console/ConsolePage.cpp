/*
 * Draws the captured log in immediate mode: a row of filters, a scrolling list and a detail box
 * for the chosen entry. All lasting state, such as the entries, counts, filter flags and chosen
 * index, lives in the DebugerManager, and the page reads and changes it directly while drawing.
 * CaptureLog there writes the type names that the colours and filters here compare against, so
 * both must use the same words.
 */
#include "game/tools/console/ConsolePage.h"

#include "game/tools/console/DebugerManager.h"

#include "engine/log/Log.h"

#include <algorithm>
#include <cstdio>
#include <exception>

namespace game {
namespace {

// Info and Fatal aside, each type has its own tint; Info falls to the white at the end, and Fatal
// shares the red of Error.
ImVec4 EntryColour(const std::string& type) {
    if (type == "Warning") return {1, 0.92f, 0.016f, 1};
    if (type == "Error" || type == "Fatal") return {1, 0.32f, 0.32f, 1};
    return {1, 1, 1, 1};
}

// The last return takes whatever is not one of the three named types, which covers "Fatal".
bool Listed(const DebugerManager& m, const LogData& e) {
    if (e.type == "Info") return m._showInfoLog;
    if (e.type == "Warning") return m._showWarningLog;
    if (e.type == "Error") return m._showErrorLog;
    return m._showFatalLog;
}

// The list shows an entry on one line; the detail view below has all of it.
std::string ListLine(const LogData& e) {
    std::string line = "[" + e.time + "] [" + e.type + "] ";
    // Without a line break this is npos, and append then takes the whole message. For "a\nb" only
    // "a" is taken and " ..." marks the cut.
    const std::size_t end = e.message.find_first_of("\r\n");
    line.append(e.message, 0, end);
    if (end != std::string::npos) line += " ...";
    return line;
}

// Lays the next item on this row when it fits, else on the next.
void SameLineIfFits(float width) {
    // The right edge the next item would have: the last item's edge plus one spacing plus its own
    // width. Both sides of the comparison are in screen coordinates.
    const float right = ImGui::GetItemRectMax().x + ImGui::GetStyle().ItemSpacing.x + width;
    if (right <= ImGui::GetWindowPos().x + ImGui::GetWindowContentRegionMax().x) ImGui::SameLine();
}

void Filter(DebugerManager& m, const char* name, int count, bool& shown) {
    char label[64];
    // Only the part after ### forms the widget's identity, so the checkbox stays the same one
    // while its count changes.
    std::snprintf(label, sizeof label, "%s [%d]###%s", name, count, name);
    // A checkbox is a square of frame height, a gap and its text; the true argument leaves the ###
    // part out of the measurement.
    const float width = ImGui::GetFrameHeight() + ImGui::GetStyle().ItemInnerSpacing.x +
                        ImGui::CalcTextSize(label, nullptr, true).x;
    SameLineIfFits(width);
    ImGui::Checkbox(label, &shown);
    m.devUi()->NoteItem(name);
}

} // namespace

void ConsolePage::Draw(DebugerManager& m) {
    if (ImGui::Button("Clear")) m.ClearLogs();
    m.devUi()->NoteItem("Clear");
    Filter(m, "Info", m._infoLogCount, m._showInfoLog);
    Filter(m, "Warning", m._warningLogCount, m._showWarningLog);
    Filter(m, "Error", m._errorLogCount, m._showErrorLog);
    Filter(m, "Fatal", m._fatalLogCount, m._showFatalLog);

    bool failed = false;
    // A quiet highlight for the chosen entry, so its coloured text still reads.
    ImGui::PushStyleColor(ImGuiCol_Header, ImVec4(0.32f, 0.32f, 0.36f, 1));
    ImGui::PushStyleColor(ImGuiCol_HeaderHovered, ImVec4(0.24f, 0.24f, 0.28f, 1));
    ImGui::PushStyleColor(ImGuiCol_HeaderActive, ImVec4(0.4f, 0.4f, 0.45f, 1));
    ImGui::BeginChild("LogList", {0, m.U(165)}, true, ImGuiWindowFlags_HorizontalScrollbar);
    const float lineHeight = ImGui::GetTextLineHeightWithSpacing();
    // The index counts all entries, hidden ones too, so the chosen index keeps its meaning when a
    // filter is switched.
    for (int i = 0; i < static_cast<int>(m._logInformations.size()); ++i) {
        const LogData& entry = m._logInformations[static_cast<std::size_t>(i)];
        if (!Listed(m, entry)) continue;
        // Lines far outside the view are only counted, so a long log stays cheap to show.
        if (!ImGui::IsRectVisible({1, lineHeight})) {
            // ImGui adds the item spacing after the dummy, so it is taken off here to make the row
            // advance by exactly one lineHeight.
            ImGui::Dummy({1, lineHeight - ImGui::GetStyle().ItemSpacing.y});
            continue;
        }
        std::string line;
        try {
            line = ListLine(entry);
        } catch (const std::exception&) {
            // The log is only marked here, because clearing it now would empty the vector that
            // entry refers to, and the child window and colours must still be closed. The break
            // comes before PushID, so no PopID is owed.
            failed = true;
            break;
        }
        // The entry's text is painted on its selection strip rather than given as its label,
        // so a message's own "##" cannot change the widget's identity.
        ImGui::PushID(i);
        const bool chosen = m._currentLogIndex == i;
        // At least as wide as the view, and wider for a long line, so that the horizontal
        // scrollbar can reach its end.
        const ImVec2 size{std::max(ImGui::GetContentRegionAvail().x, ImGui::CalcTextSize(line.c_str()).x), 0};
        // Clicking the chosen entry again clears the choice; -1 means none.
        if (ImGui::Selectable("##entry", chosen, 0, size)) m._currentLogIndex = chosen ? -1 : i;
        ImGui::GetWindowDrawList()->AddText(ImGui::GetItemRectMin(),
                                            ImGui::GetColorU32(EntryColour(entry.type)), line.c_str(),
                                            line.c_str() + line.size());
        ImGui::PopID();
        m.devUi()->NoteItem("log " + std::to_string(i));
    }
    // The scroll values belong to the current window, so they must be read before EndChild.
    m._scrollLogView = {ImGui::GetScrollX(), ImGui::GetScrollY()};
    ImGui::EndChild();
    ImGui::PopStyleColor(3);
    if (failed) {
        // Clearing comes first, so the error reported next is not wiped with the old entries.
        m.ClearLogs();
        engine::Log::Error("ShowMessageError");
    }

    ImGui::BeginChild("LogDetail", {0, m.U(100)}, true);
    if (m._currentLogIndex >= 0 && m._currentLogIndex < static_cast<int>(m._logInformations.size())) {
        LogData& entry = m._logInformations[static_cast<std::size_t>(m._currentLogIndex)];
        // The trace is turned into text when its entry is first shown and then kept, so entries
        // never opened do not pay for it.
        if (entry.stackTrace.empty() && !entry.trace.empty()) entry.stackTrace = entry.trace.ToString();
        const std::string detail = entry.message + "\r\n\r\n" + entry.stackTrace;
        ImGui::PushTextWrapPos(0);
        ImGui::TextUnformatted(detail.c_str(), detail.c_str() + detail.size());
        ImGui::PopTextWrapPos();
        m.devUi()->NoteItem("detail");
    }
    m._scrollCurrentLogView = {ImGui::GetScrollX(), ImGui::GetScrollY()};
    ImGui::EndChild();
}

} // namespace game

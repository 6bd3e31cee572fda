/*
 * Carries calls between the engine and the page's tw_page_ functions, turning plain numbers and C
 * strings into engine types. Pointer events and typed text are pulled from the page and fed to
 * Input and TextInput, while log lines, vibration patterns and the frame status are pushed out to
 * it. Strings the page returns are owned by the caller here and are released with std::free once
 * read.
 */
#include "engine/backend/web/WebPage.h"

#include "engine/core/Input.h"
#include "engine/core/Screen.h"
#include "engine/log/Log.h"
#include "engine/ui/TextInput.h"

#include <cstdlib>
#include <string_view>

extern "C" {
int tw_page_fit(int* out);
int tw_page_take_pointer(float* out, int max);
int tw_page_take_lifecycle();
int tw_page_hidden();
char* tw_page_query(const char* name);
void tw_page_log(int level, const char* text, int length);
int tw_page_vibrate(const int* pattern, int count);
void tw_page_want_text(int on);
char* tw_page_take_text();
int tw_page_open_url(const char* url);
void tw_page_status(int frame, int state, double coins, int sound, float hookX, float hookY, double frameMs,
                    double intervalMs);
}

namespace engine {

bool WebPage::FitCanvas() {
    int size[2] = {0, 0};
    const bool changed = tw_page_fit(size) != 0;
    // A canvas without area leaves Screen at its last size, so neither dimension is set to zero
    // here.
    if (size[0] > 0 && size[1] > 0) {
        Screen::width = size[0];
        Screen::height = size[1];
    }
    return changed;
}

void WebPage::FeedPointer() {
    constexpr int kBatch = 32;
    // Each event is three floats, kind then x and y, so the event at index 2 starts at events[6].
    float events[kBatch * 3];
    for (;;) {
        const int n = tw_page_take_pointer(events, kBatch);
        for (int i = 0; i < n; ++i) {
            const int kind = static_cast<int>(events[i * 3]);
            const Input::EventKind k = kind == 0   ? Input::EventKind::Down
                                       : kind == 2 ? Input::EventKind::Up
                                                   : Input::EventKind::Move;
            Input::Feed(k, {events[i * 3 + 1], events[i * 3 + 2]});
        }
        // A full batch may have left more behind, so only a short one ends the loop: 40 waiting
        // events take two calls, 32 and then 8.
        if (n < kBatch) return;
    }
}

void WebPage::FeedText() {
    tw_page_want_text(TextInput::active() ? 1 : 0);
    char* typed = tw_page_take_text();
    if (!typed) return;
    std::string_view rest(typed);
    while (!rest.empty()) {
        // Typed text mixes characters with control marks, which must be handled in order: a, b,
        // backspace, c feeds "ab", removes one, then feeds "c".
        const std::size_t mark = rest.find_first_of("\b\n");
        TextInput::Feed(rest.substr(0, mark));
        if (mark == std::string_view::npos) break;
        if (rest[mark] == '\b') {
            TextInput::FeedBackspace();
        } else {
            TextInput::FeedSubmit();
        }
        rest.remove_prefix(mark + 1);
    }
    std::free(typed);
}

std::optional<bool> WebPage::TakeVisibilityChange() {
    const int change = tw_page_take_lifecycle();
    // A negative number means no change is waiting.
    if (change < 0) return std::nullopt;
    return change == 1;
}

bool WebPage::hidden() { return tw_page_hidden() != 0; }

std::optional<std::string> WebPage::Query(const char* name) {
    char* value = tw_page_query(name);
    if (!value) return std::nullopt;
    std::string text(value);
    // The text has been copied by now, so the page's buffer can go.
    std::free(value);
    return text;
}

void WebPage::LogToConsole() {
    Log::SetEcho(false);
    Log::Subscribe([](const LogRecord& r) {
        const int level = r.level == LogLevel::Info ? 0 : r.level == LogLevel::Warning ? 1 : 2;
        tw_page_log(level, r.text.data(), static_cast<int>(r.text.size()));
    });
}

bool WebPage::Vibrate(const std::vector<int>& spans) {
    // An empty pattern returns false without reaching the page.
    return !spans.empty() && tw_page_vibrate(spans.data(), static_cast<int>(spans.size())) != 0;
}

bool WebPage::OpenUrl(const std::string& url) { return tw_page_open_url(url.c_str()) != 0; }

void WebPage::Report(const Status& s) {
    tw_page_status(s.frame, s.gameState, s.coins, s.sound ? 1 : 0, s.hookX, s.hookY, s.frameMs, s.intervalMs);
}

} // namespace engine

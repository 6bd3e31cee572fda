/*
 * Follows a picture from the address the host sends to the sprite on the offer's icon. The
 * callback makes the game ask a fake fetcher, which holds the request; the test finishes it with
 * an answer of its own, and the next frame hands that answer to the game. Status, format and size
 * must all pass before the sprite is replaced, and otherwise the old one stays and the reason is
 * logged. The address check and the reading of picture headers are also tested on their own,
 * without a scene.
 */
#include "BridgeFixture.h"

#include "game/bridge/PostAndGetIcon.h"

#include "engine/platform/HttpFetcher.h"
#include "engine/render/Textures.h"
#include "engine/testing/TestPictures.h"
#include "engine/ui/Image.h"

#include <cstdint>
#include <deque>
#include <filesystem>
#include <string_view>

namespace bridgetest {
namespace {

/// Holds requests until the test finishes them; results are handed over at the next
/// DeliverFinished, as a real fetcher's would be.
class FakeFetcher final : public engine::HttpFetcher {
public:
    // Finishing a request moves its callback out, so each can be finished once; the address and
    // the limits stay readable.
    struct Request {
        std::string url;
        engine::HttpLimits limits;
        Done done;
    };
    // Finished requests stay in the list, so the newest is at size() - 1 and an empty list proves
    // that nothing was asked for.
    std::vector<Request> requests;

    // Only records the request. The callback does not run from in here, so the game cannot count
    // on an answer before Get returns.
    void Get(const std::string& url, const engine::HttpLimits& limits, Done done) override {
        requests.push_back({url, limits, std::move(done)});
    }
    void DeliverFinished() override {
        while (!finished_.empty()) {
            // The entry leaves the queue before its callback runs, so a callback may cause further
            // results to be queued; the loop delivers those in the same call.
            auto [done, result] = std::move(finished_.front());
            finished_.pop_front();
            done(std::move(result));
        }
    }
    // Queues the result without calling anyone. An index without a request throws from at().
    void Finish(std::size_t i, engine::HttpResult result) {
        finished_.emplace_back(std::move(requests.at(i).done), std::move(result));
    }

private:
    // Kept in the order the test finished them, which may differ from the order of the requests.
    std::deque<std::pair<Done, engine::HttpResult>> finished_;
};

std::vector<std::uint8_t> PngHeader(int width, int height) {
    return engine::test_pictures::PngHeaderOnly(static_cast<std::uint32_t>(width),
                                                static_cast<std::uint32_t>(height));
}

// A JPEG's start, an APP0 segment, then the frame header with the size.
std::vector<std::uint8_t> JpegHeader(int width, int height) {
    // The segment length of 16 counts its own two bytes and the 14 after them, so these 20 bytes
    // end exactly where the frame header starts. A reader that skips by the length lands on the
    // next marker.
    std::vector<std::uint8_t> bytes{0xFF, 0xD8, 0xFF, 0xE0, 0, 16, 'J', 'F', 'I', 'F',
                                    0,    1,    1,    0,    0, 1,  0,   1,   0,   0};
    // Height comes before width, each as two bytes with the high one first: 513 wide and 100 high
    // is written as 0, 100, 2, 1. Sizes above 65535 would lose their upper bits.
    const std::vector<std::uint8_t> frame{0xFF,
                                          0xC0,
                                          0,
                                          17,
                                          8,
                                          static_cast<std::uint8_t>(height >> 8),
                                          static_cast<std::uint8_t>(height),
                                          static_cast<std::uint8_t>(width >> 8),
                                          static_cast<std::uint8_t>(width),
                                          3};
    bytes.insert(bytes.end(), frame.begin(), frame.end());
    // Room for the three components of three bytes each. With them the frame header has the 17
    // bytes it declares: 2 for the length, 1 for the precision, 4 for the size, 1 for the count
    // and these 9.
    bytes.resize(bytes.size() + 9);
    return bytes;
}

// ok depends on the error text alone, not on the status. A 404 with a body therefore arrives as
// ok, and the game has to look at the status itself.
engine::HttpResult Answer(long status, std::vector<std::uint8_t> body, std::string error = {}) {
    engine::HttpResult r;
    r.ok = error.empty();
    r.status = status;
    r.body = std::move(body);
    r.error = std::move(error);
    return r;
}

std::vector<std::uint8_t> Bytes(std::string_view text) { return {text.begin(), text.end()}; }

class IconTest : public BridgeTest {
protected:
    // The offer exists only once the scene is booted. A failed assertion here keeps the test body
    // from running with a null pointer.
    void SetUp() override {
        BridgeTest::SetUp();
        Boot();
        offer = game::PostAndGetIcon::Instance();
        ASSERT_NE(offer, nullptr);
        ASSERT_NE(offer->icon, nullptr);
    }

    FakeFetcher fetcher;
    // Declared after the fetcher, so it is destroyed first and the slot does not keep a pointer to
    // a fetcher that is gone.
    engine::Services downloads{{.fetcher = &fetcher}};
    // Belongs to the scene; after a restart the instance has to be fetched again.
    game::PostAndGetIcon* offer = nullptr;
};

TEST(WebAddressTest, OnlyHttpAndHttpsAddressesWithAHost) {
    struct Case {
        const char* url;
        bool ok;
    };
    const Case cases[] = {
        {"https://cdn.example.com/icon.png", true},
        {"http://example.com", true},
        {"http://example.com:8080/a?b=c", true},
        {"file:///etc/passwd", false},
        {"ftp://example.com/icon.png", false},
        {"HTTPS://example.com/icon.png", false},
        {"https://", false},
        {"https:///icon.png", false},
        {"https://user:pw@example.com/icon.png", false},
        {"https://exa mple.com/icon.png", false},
        {"https://example.com/icon.png\n", false},
        {"javascript:alert(1)", false},
        {"", false},
    };
    for (const Case& c : cases) EXPECT_EQ(engine::HttpFetcher::IsWebAddress(c.url), c.ok) << c.url;
}

TEST_F(IconTest, TheHostsAddressIsFetchedOnTheFrameLoopAndShown) {
    Callback("GetUrlForIconCallBack", "https://cdn.example.com/phone.png");
    ASSERT_EQ(fetcher.requests.size(), 1u);
    EXPECT_EQ(fetcher.requests[0].url, "https://cdn.example.com/phone.png");
    EXPECT_GT(fetcher.requests[0].limits.timeoutSeconds, 0);
    EXPECT_GT(fetcher.requests[0].limits.maxBytes, 0u);
    // The game must set a size limit, and a moderate one: at most 16777216 bytes.
    EXPECT_LE(fetcher.requests[0].limits.maxBytes, 16u * 1024 * 1024);
    const engine::Sprite* before = offer->icon->sprite;

    fetcher.Finish(0, Answer(200, PngHeader(64, 48)));
    // Nothing changes until the frame takes the result in.
    EXPECT_EQ(offer->icon->sprite, before);
    // Running frames is what makes the fetcher deliver; until then the result waits in its queue.
    h.StepSeconds(0.1f);

    const engine::Sprite* shown = offer->icon->sprite;
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown, offer->downloaded());
    EXPECT_TRUE(shown->hasTexture());
    EXPECT_EQ(shown->rect.width, 64);
    EXPECT_EQ(shown->rect.height, 48);
    EXPECT_EQ(shown->pivot.x, 0.5f);
    EXPECT_EQ(shown->pivot.y, 0.5f);
}

TEST_F(IconTest, FailuresKeepTheOldIconAndAreLogged) {
    // A good picture comes first, so that each failure below has a sprite it could wrongly
    // replace.
    Callback("GetUrlForIconCallBack", "https://cdn.example.com/first.png");
    fetcher.Finish(0, Answer(200, PngHeader(10, 10)));
    h.StepSeconds(0.1f);
    const engine::Sprite* good = offer->icon->sprite;
    ASSERT_NE(good, nullptr);

    struct Case {
        const char* what;
        engine::HttpResult result;
        const char* logged;
    };
    // The rows fail at different stages: the transfer, the status, the format and the size. The
    // JPEG of 513x100 has far fewer pixels than 512x512 but is one too wide, so each side is held
    // to the limit, not the area.
    const Case cases[] = {
        {"network", Answer(0, {}, "Could not resolve host"),
         "请求Icon网络出现问题 === Could not resolve host"},
        {"http status", Answer(404, {'n', 'o'}), "请求Icon网络出现问题 === HTTP status 404"},
        {"too large", Answer(200, {}, "the answer is larger than 2097152 bytes"), "larger than"},
        {"not a picture", Answer(200, {'<', 'h', 't', 'm', 'l', '>'}),
         "请求Icon网络出现问题 === not a PNG or JPEG"},
        {"a picture far too large", Answer(200, PngHeader(30000, 30000)),
         "请求Icon网络出现问题 === the picture is 30000x30000, larger than 512x512"},
        {"a JPEG too large", Answer(200, JpegHeader(513, 100)), "larger than 512x512"},
        {"an SVG",
         Answer(200, Bytes("<svg xmlns='http://www.w3.org/2000/svg' width='30000' height='30000'/>")),
         "not a PNG or JPEG"},
    };
    for (const Case& c : cases) {
        h.ClearLog();
        Callback("GetUrlForIconCallBack", "https://cdn.example.com/next.png");
        fetcher.Finish(fetcher.requests.size() - 1, c.result);
        h.StepSeconds(0.1f);
        // Compares pointers: the same sprite must stay, not an equal one.
        EXPECT_EQ(offer->icon->sprite, good) << c.what;
        EXPECT_TRUE(h.LogContains(c.logged)) << c.what;
    }
}

TEST_F(IconTest, AddressesOutsideTheWebAreRefusedWithoutARequest) {
    for (const char* url : {"file:///etc/passwd", "ftp://x/y.png", "not an address"}) {
        h.ClearLog();
        Callback("GetUrlForIconCallBack", url);
        EXPECT_TRUE(h.LogContains("请求Icon网络出现问题 === not an http or https address")) << url;
    }
    // Checked once for all three addresses: they were refused before the fetcher was asked.
    EXPECT_TRUE(fetcher.requests.empty());
}

TEST_F(IconTest, AResultArrivingAfterTheSceneIsGoneIsDropped) {
    Callback("GetUrlForIconCallBack", "https://cdn.example.com/late.png");
    ASSERT_EQ(fetcher.requests.size(), 1u);
    // The request is still open while its scene is replaced, so the callback finished below was
    // made for an offer that no longer exists.
    h.Restart();
    h.Step(1);
    fetcher.Finish(0, Answer(200, PngHeader(8, 8)));
    h.StepSeconds(0.1f);
    game::PostAndGetIcon* fresh = game::PostAndGetIcon::Instance();
    ASSERT_NE(fresh, nullptr);
    // The late picture must not land on the new scene's offer either.
    EXPECT_EQ(fresh->downloaded(), nullptr);
}

TEST(ImageSignatureTest, AcceptsPngAndJpegOnly) {
    engine::SignatureImageDecoder decoder;
    std::string error;
    auto png = decoder.Decode(PngHeader(271, 236), {}, error);
    ASSERT_TRUE(png);
    EXPECT_EQ(png->width, 271);
    EXPECT_EQ(png->height, 236);
    auto jpeg = decoder.Decode(JpegHeader(120, 90), {}, error);
    ASSERT_TRUE(jpeg) << error;
    EXPECT_EQ(jpeg->width, 120);
    EXPECT_EQ(jpeg->height, 90);
    // Nothing at all, a PNG signature cut off after three of its eight bytes, and the complete
    // signature of another format.
    for (std::vector<std::uint8_t> bad :
         {std::vector<std::uint8_t>{}, std::vector<std::uint8_t>{0x89, 'P', 'N'},
          std::vector<std::uint8_t>{'G', 'I', 'F', '8', '9', 'a'}}) {
        // Emptied each time, so every refusal has to give its own reason.
        error.clear();
        EXPECT_FALSE(decoder.Decode(bad, {}, error));
        EXPECT_FALSE(error.empty());
    }
}

// The picture is shown from memory: no file of it is left in the shared temporary folder
// (or anywhere), where a guessable name could be planted or read by others.
TEST_F(IconTest, ThePictureIsKeptInMemoryAndNoFileIsWritten) {
    // Counts the names that start with the prefix; rfind with position 0 matches only at the
    // beginning.
    auto iconFiles = [] {
        int n = 0;
        for (const auto& e : std::filesystem::directory_iterator(std::filesystem::temp_directory_path()))
            n += e.path().filename().string().rfind("tidewick-icon-", 0) == 0;
        return n;
    };
    // The folder is shared and may already hold such files, so only a change in their number
    // counts.
    const int before = iconFiles();
    // Two pictures, 32 and 33 wide: the width of 33 checked below shows that the second replaced
    // the first.
    for (int i = 0; i < 2; ++i) {
        Callback("GetUrlForIconCallBack", "https://cdn.example.com/phone.png");
        fetcher.Finish(fetcher.requests.size() - 1, Answer(200, PngHeader(32 + i, 32)));
        h.StepSeconds(0.1f);
    }
    EXPECT_EQ(iconFiles(), before);
    const engine::Sprite* shown = offer->icon->sprite;
    ASSERT_NE(shown, nullptr);
    const engine::TextureInfo* texture = engine::Textures::Get(shown->texture);
    ASSERT_NE(texture, nullptr);
    // The texture's path is only a label; the last check makes sure no file goes by it.
    EXPECT_EQ(texture->path, "download:icon");
    EXPECT_EQ(texture->width, 33);
    EXPECT_FALSE(std::filesystem::exists(texture->path));
}

} // namespace
} // namespace bridgetest

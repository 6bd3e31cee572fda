/*
 * Runs web downloads on one background thread and hands each result to its callback on the thread
 * that calls DeliverFinished. Get puts a job in one queue, the worker takes jobs in order and
 * fetches them without holding the lock, and results wait in a second queue until they are
 * drained. Both queues and stopping_ are guarded by mutex_, while cancel_ is atomic because a
 * running transfer polls it without that lock. The default fetcher refuses requests but keeps the
 * same deferred delivery.
 */
#include "engine/platform/CurlHttpFetcher.h"

#include <curl/curl.h>

namespace engine {
namespace {

struct Download {
    std::vector<std::uint8_t>* body;
    std::size_t maxBytes;
    bool tooLarge = false;
};

// Curl treats a return value other than the byte count it passed as a failed write. A chunk that
// would cross the limit is refused whole: with a limit of 100 and 90 bytes held, 10 more fit
// exactly, but 20 more end the transfer.
std::size_t Append(char* data, std::size_t size, std::size_t count, void* user) {
    auto* d = static_cast<Download*>(user);
    const std::size_t n = size * count;
    if (d->body->size() + n > d->maxBytes) {
        d->tooLarge = true;
        return 0; // aborts the transfer
    }
    d->body->insert(d->body->end(), data, data + n);
    return n;
}

} // namespace

// Curl asks this often during a transfer (also while it connects); non-zero aborts it.
int Progress(void* cancel, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
    return static_cast<std::atomic<bool>*>(cancel)->load() ? 1 : 0;
}

// Until the app installs its own fetcher, a download is refused: no thread, nothing to stop
// when the program ends.
class NoFetcher final : public HttpFetcher {
public:
    void Get(const std::string&, const HttpLimits&, Done done) override {
        HttpResult refused;
        refused.error = "no downloads in this run";
        // Queued rather than called here, so a callback does not run inside the Get that requested
        // it.
        finished_.emplace_back(std::move(done), std::move(refused));
    }
    void DeliverFinished() override {
        while (!finished_.empty()) {
            auto next = std::move(finished_.front());
            // Removed before the callback runs, because the callback may call Get and append to
            // this same queue.
            finished_.pop_front();
            if (next.first) next.first(std::move(next.second));
        }
    }

private:
    std::deque<std::pair<Done, HttpResult>> finished_;
};

HttpFetcher& PlatformHttpFetcher() {
    static NoFetcher none;
    return none;
}

CurlHttpFetcher::CurlHttpFetcher() { curl_global_init(CURL_GLOBAL_DEFAULT); }

CurlHttpFetcher::~CurlHttpFetcher() {
    {
        std::lock_guard lock(mutex_);
        // Set under the mutex so the worker cannot miss it between testing its wait condition and
        // going to sleep.
        stopping_ = true;
        jobs_.clear();
    }
    cancel_.store(true);
    wake_.notify_all();
    // The thread exists only once a request has been accepted, so there may be nothing to join.
    if (worker_.joinable()) worker_.join();
    // After the worker: no transfer can still use what libcurl sets up.
    curl_global_cleanup();
}

void CurlHttpFetcher::Get(const std::string& url, const HttpLimits& limits, Done done) {
    if (!IsWebAddress(url)) {
        HttpResult refused;
        refused.error = "not an http or https address";
        std::lock_guard lock(mutex_);
        finished_.emplace_back(std::move(done), std::move(refused));
        return;
    }
    std::lock_guard lock(mutex_);
    jobs_.push_back({url, limits, std::move(done)});
    // The first accepted request starts the thread. If the worker reaches its wait after the
    // notification, it still sees the job through the wait condition.
    if (!worker_.joinable()) worker_ = std::thread([this] { Work(); });
    wake_.notify_one();
}

void CurlHttpFetcher::DeliverFinished() {
    // Called every frame: nothing is allocated unless a request has finished.
    for (;;) {
        std::pair<Done, HttpResult> next;
        {
            // Held only while one result is taken out. The callback runs unlocked, since it may
            // call Get, which locks this same non-recursive mutex.
            std::lock_guard lock(mutex_);
            if (finished_.empty()) return;
            next = std::move(finished_.front());
            finished_.pop_front();
        }
        if (next.first) next.first(std::move(next.second));
    }
}

void CurlHttpFetcher::Work() {
    for (;;) {
        Job job;
        {
            std::unique_lock lock(mutex_);
            wake_.wait(lock, [this] { return stopping_ || !jobs_.empty(); });
            if (stopping_) break;
            job = std::move(jobs_.front());
            jobs_.pop_front();
        }
        HttpResult result = Fetch(job.url, job.limits);
        std::lock_guard lock(mutex_);
        // A result that arrives during shutdown is dropped, and its callback is not called.
        if (stopping_) break;
        finished_.emplace_back(std::move(job.done), std::move(result));
    }
}

HttpResult CurlHttpFetcher::Fetch(const std::string& url, const HttpLimits& limits) {
    HttpResult result;
    CURL* curl = curl_easy_init();
    if (!curl) {
        result.error = "cannot start a transfer";
        return result;
    }
    Download download{&result.body, limits.maxBytes};
    char errorText[CURL_ERROR_SIZE] = {};
    curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
    // Redirects may not leave the web either.
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(curl, CURLOPT_MAXREDIRS, 5L);
    curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, static_cast<long>(limits.timeoutSeconds * 1000));
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(limits.timeoutSeconds * 1000));
    // Curl applies this limit to the size the server announces; the count in Append covers answers
    // whose size is not known beforehand.
    curl_easy_setopt(curl, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(limits.maxBytes));
    // Keeps curl from using signals for timeouts, which is unsuitable off the main thread.
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, Append);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &download);
    curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, errorText);
    curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, Progress);
    curl_easy_setopt(curl, CURLOPT_XFERINFODATA, &cancel_);
    // Curl calls the progress function only with this switched off, so cancelling depends on it.
    curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
    const CURLcode code = curl_easy_perform(curl);
    curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &result.status);
    curl_easy_cleanup(curl);
    // An abort from Append reaches here as a general write error, so the flag is what identifies
    // an oversized answer. The partial body is discarded.
    if (download.tooLarge || code == CURLE_FILESIZE_EXCEEDED) {
        result.body.clear();
        result.error = "the answer is larger than " + std::to_string(limits.maxBytes) + " bytes";
        return result;
    }
    if (code != CURLE_OK) {
        result.body.clear();
        result.error = errorText[0] ? errorText : curl_easy_strerror(code);
        return result;
    }
    // Here ok means that a complete answer arrived. A 404 keeps its body and ok stays true, with
    // the error text "HTTP status 404".
    result.ok = true;
    if (result.status < 200 || result.status >= 300)
        result.error = "HTTP status " + std::to_string(result.status);
    return result;
}

} // namespace engine

/*
 * Runs downloads on libcurl's multi interface, where one handle carries all requests and each
 * `Request` owns a transfer within it. Data moves only while `poll` runs: libcurl calls back into
 * the requests with headers and body, and `poll` then calls `finish` on those that ended. The
 * owner asks `takeReply` for the outcome, which also gives up a server that has gone silent. Once
 * a request has been made, its failures arrive as a reply with an error text and not as
 * exceptions.
 */
#include "platform/http_client.hpp"

#include <array>
#include <stdexcept>
#include <utility>

#include <arpa/inet.h>
#include <curl/curl.h>
#include <fmt/core.h>

#include "platform/charset.hpp"

namespace bingo::platform {
namespace {

using Clock = std::chrono::steady_clock;

// Holds for the first address and for redirects alike, so a server cannot send the client on to
// another scheme such as file.
constexpr const char* protocols = "http,https";
constexpr long mostRedirects = 10;
constexpr long firstErrorStatus = 400;

}  // namespace

// Running as long as `easy_` is set. Success, failure and destruction all end in `hangUp`, which
// takes the transfer out of the shared handle.
class HttpClient::Request : public HttpRequest {
public:
    Request(CURLM* multi, const std::string& url, Content content, const HttpLimits& limits)
        : multi_(multi),
          isText_(content == Content::text),
          mostBytes_(content == Content::video ? limits.videoBytes : limits.replyBytes),
          longestSilence_(limits.silence) {
        if (!easy_) throw std::bad_alloc();
        set(CURLOPT_URL, url.c_str());
        if (namesLoopback(url)) set(CURLOPT_PROXY, "");
        set(CURLOPT_PROTOCOLS_STR, protocols);
        set(CURLOPT_REDIR_PROTOCOLS_STR, protocols);
        set(CURLOPT_FOLLOWLOCATION, 1L);
        set(CURLOPT_MAXREDIRS, mostRedirects);
        set(CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(limits.connecting.count()));
        // Without it, giving up a request waits for its name lookup, which takes many seconds on a dead network. With
        // it, the thread of the lookup is left to end by itself.
        set(CURLOPT_QUICK_EXIT, 1L);
        // A router that forgets an idle connection would make the next request wait out the whole silence.
        set(CURLOPT_FORBID_REUSE, 1L);
        set(CURLOPT_NOSIGNAL, 1L);
        set(CURLOPT_ERRORBUFFER, detail_.data());
        set(CURLOPT_PRIVATE, this);
        set(CURLOPT_HEADERFUNCTION, &onHeader);
        set(CURLOPT_HEADERDATA, this);
        set(CURLOPT_WRITEFUNCTION, &onBody);
        set(CURLOPT_WRITEDATA, this);
        // Comes last, so that when an option throws, the transfer is not yet part of the shared
        // handle and `easy_` alone cleans up.
        if (curl_multi_add_handle(multi_, easy_.get()) != CURLM_OK) fail("cannot start the request");
    }

    // libcurl holds pointers to this object and to its error buffer, so it has to stay where it
    // is.
    Request(const Request&) = delete;
    Request& operator=(const Request&) = delete;
    ~Request() override { hangUp(); }

    std::optional<HttpReply> takeReply() override {
        // Checked here because a silent server causes no callback. The time counts from the
        // construction on, so it covers connecting too, and every piece of header or body starts
        // it afresh.
        if (easy_ && Clock::now() - lastByte_ > longestSilence_) fail("the server has fallen silent");
        // Hands the reply out once; later calls give nothing.
        return std::exchange(reply_, std::nullopt);
    }

    void finish(CURLcode result) {
        // The status goes first: an error page that is also too large is reported by its status.
        if (const auto status = info<long>(CURLINFO_RESPONSE_CODE); status >= firstErrorStatus) {
            return fail(fmt::format("status {}", status));
        }
        // A refusal makes libcurl end with a general write error, so the real reason must be
        // looked at before `result`.
        if (refusal_) return fail(refusal_);
        if (result != CURLE_OK) return fail(detail_[0] != '\0' ? detail_.data() : curl_easy_strerror(result));
        // libcurl takes this for an empty success.
        if (!headersWhole_) return fail("the reply was cut off");
        // The text belongs to the transfer and goes with it, so it is used before `hangUp`. It is
        // null when the server names no type.
        const char* type = info<const char*>(CURLINFO_CONTENT_TYPE);
        reply_ = {"", isText_ ? toUtf8(std::move(body_), type ? type : "") : std::move(body_)};
        hangUp();
    }

private:
    template <class Value>
    void set(CURLoption option, Value value) {
        if (const CURLcode result = curl_easy_setopt(easy_.get(), option, value); result != CURLE_OK) {
            throw std::runtime_error(curl_easy_strerror(result));
        }
    }

    template <class Value>
    Value info(CURLINFO what) const {
        // Starts as zero or null, which is what remains if libcurl has no answer.
        Value value{};
        curl_easy_getinfo(easy_.get(), what, &value);
        return value;
    }

    static std::size_t onHeader(char* bytes, std::size_t /*one*/, std::size_t count, void* self) {
        // Any number other than `count` tells libcurl to abort the transfer.
        return static_cast<Request*>(self)->readHeader({bytes, count}) ? count : 0;
    }

    static std::size_t onBody(char* bytes, std::size_t /*one*/, std::size_t count, void* self) {
        return static_cast<Request*>(self)->append({bytes, count}) ? count : 0;
    }

    bool readHeader(std::string_view line) {
        lastByte_ = Clock::now();
        // Redirects and interim replies bring headers of their own, so each status line starts
        // anew, and the flag tells of the latest reply only.
        if (line.starts_with("HTTP/")) headersWhole_ = false;
        if (line == "\r\n" || line == "\n") headersWhole_ = true;
        // A server can send these without end too.
        headerBytes_ += line.size();
        return fits(headerBytes_);
    }

    // No exception may pass through libcurl's C code, so running out of memory becomes a refusal.
    bool append(std::string_view bytes) noexcept try {
        lastByte_ = Clock::now();
        // libcurl gives -1 for an unknown length, which counts as 0 here.
        const auto announced = std::max<curl_off_t>(0, info<curl_off_t>(CURLINFO_CONTENT_LENGTH_DOWNLOAD_T));
        // An announced length that is too large is refused before any of it is stored. What really
        // arrives is counted as well, since the length may be unknown.
        if (!fits(announced) || !fits(body_.size() + bytes.size())) return false;
        if (body_.empty()) body_.reserve(announced);
        body_ += bytes;
        return true;
    } catch (const std::bad_alloc&) {
        refusal_ = "no memory for the reply";
        return false;
    }

    bool fits(std::uint64_t size) {
        if (size > mostBytes_) refusal_ = "the reply is too large";
        // Stays false after the first refusal, whatever the later sizes are.
        return refusal_ == nullptr;
    }

    void fail(std::string error) {
        reply_ = {std::move(error), ""};
        hangUp();
    }

    void hangUp() {
        // The transfer must leave the shared handle before it is freed. A second call does
        // nothing.
        if (easy_) curl_multi_remove_handle(multi_, easy_.get());
        easy_.reset();
    }

    CURLM* multi_;
    bool isText_;
    std::size_t mostBytes_;
    std::chrono::milliseconds longestSilence_;
    Clock::time_point lastByte_ = Clock::now();
    std::size_t headerBytes_ = 0;
    bool headersWhole_ = false;
    std::string body_;
    // Points to literals only, so that noting a lack of memory needs none.
    const char* refusal_ = nullptr;
    std::array<char, CURL_ERROR_SIZE> detail_{};
    std::optional<HttpReply> reply_;
    // Null once the request has ended.
    std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> easy_{curl_easy_init(), &curl_easy_cleanup};
};

HttpClient::HttpClient(HttpLimits limits) : limits_(limits) {
    // Never cleaned up: an abandoned name lookup may still be running when the program ends.
    static const CURLcode started = curl_global_init(CURL_GLOBAL_DEFAULT);
    if (started != CURLE_OK) throw std::runtime_error(curl_easy_strerror(started));
    multi_ = curl_multi_init();
    if (!multi_) throw std::bad_alloc();
}

HttpClient::~HttpClient() {
    curl_multi_cleanup(multi_);
}

std::unique_ptr<HttpRequest> HttpClient::get(const std::string& url, Content content) {
    return std::make_unique<Request>(multi_, url, content, limits_);
}

void HttpClient::poll() {
    int count = 0;
    // `count` is needed by the calls but not read: the loop ends when no message is left.
    curl_multi_perform(multi_, &count);
    while (const CURLMsg* done = curl_multi_info_read(multi_, &count)) {
        void* request = nullptr;
        curl_easy_getinfo(done->easy_handle, CURLINFO_PRIVATE, &request);
        // The result is passed by value because `finish` removes the transfer, and the message
        // does not outlive that.
        static_cast<Request*>(request)->finish(done->data.result);
    }
}

bool namesLoopback(const std::string& url) {
    const std::unique_ptr<CURLU, decltype(&curl_url_cleanup)> parts(curl_url(), &curl_url_cleanup);
    char* found = nullptr;
    // An address that cannot be parsed counts as remote.
    if (curl_url_set(parts.get(), CURLUPART_URL, url.c_str(), 0) != CURLUE_OK) return false;
    if (curl_url_get(parts.get(), CURLUPART_HOST, &found, 0) != CURLUE_OK) return false;
    const std::string host = found;
    curl_free(found);

    in_addr address{};
    if (inet_pton(AF_INET, host.c_str(), &address) == 1) return ntohl(address.s_addr) >> 24 == IN_LOOPBACKNET;
    // libcurl leaves the brackets around an IPv6 host.
    return host == "[::1]" || host == "localhost" || host.ends_with(".localhost");
}

}  // namespace bingo::platform

/*
 * Runs GET requests side by side on one curl multi handle, driven wholly by the caller's thread.
 * Get checks a request and adds it to the list, Poll lets curl work and hands out at most one
 * answer, and CollectEnded marks what curl has finished. A refused request is marked as ended at
 * once and waits in the same list, so its callback also runs from Poll and not from inside Get.
 * Without calls to Poll nothing is sent or answered.
 */
#include "desktop/services/CurlHttpClient.h"

#include <arpa/inet.h>
#include <curl/curl.h>

#include <algorithm>

namespace velmora::desktop {
namespace {

constexpr std::size_t kMaxBodyBytes = 8 << 20;

// Gives an empty string when the address lacks the part. Curl allocates the text, so it must go
// back through curl_free.
std::string UrlPart(CURLU* url, CURLUPart part) {
    char* text = nullptr;
    if (curl_url_get(url, part, &text, 0) != CURLUE_OK) return {};
    const std::unique_ptr<char, decltype(&curl_free)> owned(text, curl_free);
    return text;
}

bool IsLoopback(const std::string& host) {
    in_addr address{};
    if (inet_pton(AF_INET, host.c_str(), &address) == 1)
        return ntohl(address.s_addr) >> IN_CLASSA_NSHIFT == IN_LOOPBACKNET;
    // Curl keeps the square brackets around an IPv6 host, so the comparison needs them.
    return host == "localhost" || host == "[::1]";
}

std::size_t AppendToBody(char* bytes, std::size_t, std::size_t count, void* body) {
    auto& text = *static_cast<std::string*>(body);
    // Returning fewer bytes than were offered makes curl end the transfer with a write error, so
    // an oversized body is reported as a connection error.
    if (text.size() + count > kMaxBodyBytes) return 0;
    text.append(bytes, count);
    return count;
}

}  // namespace

struct CurlHttpClient::Transfer {
    /// Answers why the request must not be sent, if it must not.
    std::optional<std::string> Prepare(const HttpRequest& request) {
        if (!easy || curl_url_set(url.get(), CURLUPART_URL, request.url.c_str(), 0) != CURLUE_OK) return "bad address";
        const std::string scheme = UrlPart(url.get(), CURLUPART_SCHEME);
        const bool loopback = IsLoopback(UrlPart(url.get(), CURLUPART_HOST));
        if (scheme != "https" && !(scheme == "http" && loopback)) return "only HTTPS may leave this machine";
        // A line break would end the header early and turn the rest of the token into another
        // header.
        if (request.bearerToken.find_first_of("\r\n") != std::string::npos) return "the token is not one line";

        // Curl does not copy the header list, so the transfer keeps it until the handle is gone.
        headers.reset(curl_slist_append(nullptr, ("Authorization: Bearer " + request.bearerToken).c_str()));
        // The request uses the very address that was parsed and checked above, so both agree on
        // the host.
        curl_easy_setopt(easy.get(), CURLOPT_CURLU, url.get());
        curl_easy_setopt(easy.get(), CURLOPT_HTTPHEADER, headers.get());
        // The limit covers the whole transfer; zero would mean no limit to curl.
        curl_easy_setopt(easy.get(), CURLOPT_TIMEOUT_MS, static_cast<long>(request.timeoutSeconds * 1000));
        curl_easy_setopt(easy.get(), CURLOPT_WRITEFUNCTION, AppendToBody);
        // Curl holds this pointer while the transfer runs, so the Transfer must not move until
        // then; the list keeps its elements in place.
        curl_easy_setopt(easy.get(), CURLOPT_WRITEDATA, &response.body);
        curl_easy_setopt(easy.get(), CURLOPT_NOSIGNAL, 1L);
        // The token is for this host alone, and only over a verified connection.
        curl_easy_setopt(easy.get(), CURLOPT_FOLLOWLOCATION, 0L);
        curl_easy_setopt(easy.get(), CURLOPT_SSL_VERIFYPEER, 1L);
        curl_easy_setopt(easy.get(), CURLOPT_SSL_VERIFYHOST, 2L);
        // A timed-out name look-up is abandoned; waiting for its thread would stall the frame.
        curl_easy_setopt(easy.get(), CURLOPT_QUICK_EXIT, 1L);
        // A proxy from the environment would carry a plain request, token and all, off this machine.
        if (loopback) curl_easy_setopt(easy.get(), CURLOPT_PROXY, "");
        return std::nullopt;
    }

    std::unique_ptr<CURLU, decltype(&curl_url_cleanup)> url{curl_url(), curl_url_cleanup};
    std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)> headers{nullptr, curl_slist_free_all};
    // Declared after the address and the headers so that it is destroyed before them, as it refers
    // to both.
    std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> easy{curl_easy_init(), curl_easy_cleanup};
    std::function<void(const HttpResponse&)> done;
    HttpResponse response;
    bool ended = false;
};

CurlHttpClient::CurlHttpClient() : multi_(curl_multi_init(), [](void* multi) { curl_multi_cleanup(multi); }) {}

CurlHttpClient::~CurlHttpClient() {
    // An easy handle must leave the multi handle before it is cleaned up, and the list is
    // destroyed before multi_. Callbacks of unfinished requests are not run.
    for (Transfer& transfer : transfers_) curl_multi_remove_handle(multi_.get(), transfer.easy.get());
}

void CurlHttpClient::Get(const HttpRequest& request, std::function<void(const HttpResponse&)> done) {
    Transfer& transfer = transfers_.emplace_back();
    transfer.done = std::move(done);
    auto& error = transfer.response.connectionError;
    error = transfer.Prepare(request);
    if (!error) {
        const CURLMcode result = curl_multi_add_handle(multi_.get(), transfer.easy.get());
        if (result != CURLM_OK) error = curl_multi_strerror(result);
    }
    transfer.ended = error.has_value();
}

void CurlHttpClient::Poll() {
    if (transfers_.empty()) return;
    CollectEnded();
    // The search follows the order of the Get calls, not the order of finishing. If two have
    // ended, the second waits for the next Poll.
    const auto ended = std::ranges::find(transfers_, true, &Transfer::ended);
    if (ended == transfers_.end()) return;
    // The transfer leaves the list before its callback runs, because the callback may call Get and
    // change the list.
    const Transfer transfer = std::move(*ended);
    transfers_.erase(ended);
    transfer.done(transfer.response);
}

void CurlHttpClient::CollectEnded() {
    int count = 0;
    // This call does not block. The count is only an output that curl demands, and nothing reads
    // it.
    curl_multi_perform(multi_.get(), &count);
    while (const CURLMsg* message = curl_multi_info_read(multi_.get(), &count)) {
        Transfer& transfer =
            *std::ranges::find(transfers_, message->easy_handle, [](const Transfer& t) { return t.easy.get(); });
        // This covers failures of the transfer itself. An HTTP error such as 404 leaves
        // connectionError empty and shows in the status.
        if (message->data.result != CURLE_OK)
            transfer.response.connectionError = curl_easy_strerror(message->data.result);
        long status = 0;
        curl_easy_getinfo(transfer.easy.get(), CURLINFO_RESPONSE_CODE, &status);
        transfer.response.status = static_cast<int>(status);
        transfer.ended = true;
        // This comes last because curl's message does not survive the removal of its handle.
        curl_multi_remove_handle(multi_.get(), transfer.easy.get());
    }
}

}  // namespace velmora::desktop

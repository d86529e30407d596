/*
 * Queues answers with the frame they were posted in, runs them in a later frame, and then polls
 * the HTTP client if one was made.
 */
#include "desktop/services/ServicePump.h"

#include "desktop/services/CurlHttpClient.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace velmora::desktop {

void ServicePump::Step() {
    // Answers lie in frame order, so the first one from this frame ends the loop. One posted by a
    // running answer therefore waits too.
    while (!posted_.empty() && posted_.front().frame < Time::frame()) {
        // Taken out of the queue before it runs, because the answer may itself call Post and
        // change the deque.
        const auto answer = std::move(posted_.front().answer);
        posted_.pop_front();
        Guarded(answer);
    }
    if (http_) http_->Poll();
}

void ServicePump::Post(std::function<void()> answer) {
    posted_.push_back({Time::frame(), std::move(answer)});
}

std::shared_ptr<CurlHttpClient> ServicePump::http() {
    if (!http_) http_ = std::make_shared<CurlHttpClient>();
    return http_;
}

}  // namespace velmora::desktop

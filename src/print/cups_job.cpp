#include "print/cups_job.h"

#include <atomic>
#include <cstdio>
#include <functional>
#include <memory>
#include <optional>
#include <thread>

#include <cups/cups.h>

#include "print/await.h"

namespace kobrix::print {

namespace {

using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

// One question to the printing system, shared by the thread that asks it and
// the window that waits for it (print/await.h).
struct Errand {
    // The asking thread gives up then too, so that it ends soon after.
    const Clock::time_point deadline = Clock::now() + kPatience;
    // Set when the window stopped waiting: a job not yet sent stays unsent.
    std::atomic<bool> abandoned = false;

    Answer answer = Answer::Silent;
    Destination found;
};

// A connection to the printing system whose every wait ends at the errand's
// deadline. Opened with the server the user's settings name (CUPS_SERVER,
// client.conf, the local socket).
class Connection {
public:
    explicit Connection(Errand& errand) : deadline_(errand.deadline) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline_ - Clock::now());
        http_ = httpConnect2(cupsServer(), ippPort(), nullptr, AF_UNSPEC, cupsEncryption(), 1,
                             static_cast<int>(std::max(left.count(), std::chrono::milliseconds::rep{1})), nullptr);
        if (http_ != nullptr) httpSetTimeout(http_, 0.25, &Connection::keepWaiting, this);
    }
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;
    ~Connection() {
        if (http_ != nullptr) httpClose(http_);
    }

    http_t* http() const { return http_; }
    // Whether something failed because the server did not answer in time
    // (rather than answering no).
    bool outOfTime() const { return gaveUp_ || Clock::now() >= deadline_; }

private:
    static int keepWaiting(http_t*, void* self) {
        auto* connection = static_cast<Connection*>(self);
        if (Clock::now() < connection->deadline_) return 1;
        connection->gaveUp_ = true;
        return 0;
    }

    Clock::time_point deadline_;
    http_t* http_ = nullptr;
    bool gaveUp_ = false;
};

// Asks on a thread of its own and waits for the answer with the event loop
// running: the window paints and answers meanwhile.
Answer await(std::function<Answer(Errand&)> ask, Destination* found = nullptr) {
    auto errand = std::make_shared<Errand>();
    const Waited waited = awaitOnThread([errand, ask = std::move(ask)] { errand->answer = ask(*errand); }, kPatience);
    errand->abandoned = true;
    switch (waited) {
        case Waited::Done:
            if (found != nullptr) *found = errand->found;
            return errand->answer;
        case Waited::Ending:
            return Answer::Ending;
        case Waited::Unstarted:
            std::fputs("kobrix: cannot start a thread to ask the printing system\n", stderr);
            return Answer::Silent;
        case Waited::OutOfPatience:
            break;
    }
    return Answer::Silent;
}

// --- on the asking thread ---

Answer lookUpDefault(Errand& errand) {
    const Connection connection(errand);
    // No server to connect to is a machine without a printing system.
    if (connection.http() == nullptr) return connection.outOfTime() ? Answer::Silent : Answer::NoPrinter;
    cups_dest_t* dest = cupsGetNamedDest(connection.http(), nullptr, nullptr);
    if (dest == nullptr) return connection.outOfTime() ? Answer::Silent : Answer::NoPrinter;
    Destination found{.name = dest->name};
    if (cups_dinfo_t* info = cupsCopyDestInfo(connection.http(), dest)) {
        cups_size_t paper{};
        if (cupsGetDestMediaDefault(connection.http(), dest, info, 0, &paper)) {
            found.width = paper.width;
            found.length = paper.length;
        }
        cupsFreeDestInfo(info);
    }
    cupsFreeDests(1, dest);
    if (connection.outOfTime()) return Answer::Silent;
    errand.found = std::move(found);
    return Answer::Taken;
}

// The job's state as the server sees it, or nothing when it did not say.
std::optional<ipp_jstate_t> jobState(http_t* http, int job) {
    ipp_t* request = ippNewRequest(IPP_OP_GET_JOB_ATTRIBUTES);
    char uri[HTTP_MAX_URI];
    std::snprintf(uri, sizeof uri, "ipp://localhost/jobs/%d", job);
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_URI, "job-uri", nullptr, uri);
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_NAME, "requesting-user-name", nullptr, cupsUser());
    const char* const wanted[] = {"job-state"};
    ippAddStrings(request, IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "requested-attributes", 1, nullptr, wanted);
    ipp_t* response = cupsDoRequest(http, request, "/");
    std::optional<ipp_jstate_t> state;
    if (ipp_attribute_t* found = ippFindAttribute(response, "job-state", IPP_TAG_ENUM))
        state = static_cast<ipp_jstate_t>(ippGetInteger(found, 0));
    ippDelete(response);
    return state;
}

// How long a taken job is watched for an early failure: the time a queue
// needs to try a job and drop it, and short enough that PRINT is free again
// soon after the printer has the job.
constexpr auto kWatch = 3s;

Answer submit(Errand& errand, const Destination& printer, const std::string& file, const std::string& title) {
    const Connection connection(errand);
    if (connection.http() == nullptr) return Answer::Silent;
    if (errand.abandoned) return Answer::Ending;
    const int job = cupsPrintFile2(connection.http(), printer.name.c_str(), file.c_str(), title.c_str(), 0, nullptr);
    if (job == 0) return connection.outOfTime() ? Answer::Silent : Answer::Refused;
    // The queue has the job; what it does with it in the first moments is
    // the last thing this program can tell the user. A server too slow to
    // say leaves the job in its hands.
    const auto until = std::min(Clock::now() + kWatch, errand.deadline - 500ms);
    while (Clock::now() < until && !errand.abandoned) {
        const auto state = jobState(connection.http(), job);
        if (!state || *state == IPP_JSTATE_COMPLETED) return Answer::Taken;
        if (*state == IPP_JSTATE_ABORTED || *state == IPP_JSTATE_CANCELED) return Answer::Refused;
        std::this_thread::sleep_for(100ms);
    }
    return Answer::Taken;
}

}  // namespace

Answer findDefaultPrinter(Destination& found) { return await(lookUpDefault, &found); }

Answer handOver(const Destination& printer, const std::string& file, const std::string& title) {
    return await([printer, file, title](Errand& errand) { return submit(errand, printer, file, title); });
}

}  // namespace kobrix::print

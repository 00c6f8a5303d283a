#include "output/PrintQueue.h"

#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QLibrary>
#include <QTimer>
#include <atomic>
#include <cups/cups.h>
#include <memory>
#include <mutex>
#include <thread>

namespace printqueue {
namespace {

// The print system's library is opened at the first exchange with it, not
// when the program starts: loading it and what it brings (encryption,
// Kerberos, service discovery) took a tenth of the time to the first window.
#define KELVEXA_CUPS_FUNCTIONS(X)                                                                                      \
    X(cupsAddOption) X(cupsCancelJob2) X(cupsCopyDestInfo) X(cupsCreateJob) X(cupsDoRequest) X(cupsEncryption)          \
    X(cupsFindDestDefault) X(cupsFinishDocument) X(cupsFreeDestInfo) X(cupsFreeDests) X(cupsFreeOptions)                \
    X(cupsGetDestMediaByName) X(cupsGetDests2) X(cupsGetNamedDest) X(cupsLastError) X(cupsServer)                      \
    X(cupsStartDocument) X(cupsUser) X(cupsWriteRequestData) X(httpClose) X(httpConnect2) X(httpSetTimeout)            \
    X(ippAddString) X(ippDelete) X(ippGetResolution) X(ippNewRequest) X(ippPort)

struct CupsLibrary {
#define KELVEXA_CUPS_POINTER(name) decltype(&::name) name = nullptr;
    KELVEXA_CUPS_FUNCTIONS(KELVEXA_CUPS_POINTER)
#undef KELVEXA_CUPS_POINTER
    bool loaded = false;
};

// Opened once, by whichever worker asks first; without the library (or a
// function of it) every exchange fails as an unanswered one does.
const CupsLibrary &cups()
{
    static const CupsLibrary library = [] {
        CupsLibrary c;
        QLibrary lib(QStringLiteral("cups"), 2);
        if (!lib.load())
            return c;
        bool all = true;
#define KELVEXA_CUPS_RESOLVE(name)                                                                                     \
    c.name = reinterpret_cast<decltype(&::name)>(lib.resolve(#name));                                                \
    all = all && c.name;
        KELVEXA_CUPS_FUNCTIONS(KELVEXA_CUPS_RESOLVE)
#undef KELVEXA_CUPS_RESOLVE
        c.loaded = all;
        return c;
    }();
    return library;
}

// Asked again every quarter second whether to go on waiting for the
// scheduler: until the deadline, and not a moment after.
constexpr double kPollSeconds = 0.25;

int stillWaiting(http_t *, void *deadline)
{
    return static_cast<QDeadlineTimer *>(deadline)->hasExpired() ? 0 : 1;
}

struct HttpClose {
    void operator()(http_t *http) const { cups().httpClose(http); }
};

// One connection to the scheduler whose every wait, for connecting,
// reading or writing, ends by the deadline.
class Connection {
public:
    explicit Connection(int timeoutMs)
        : deadline_(timeoutMs)
    {
        // Every other call of the library follows a connection made.
        const CupsLibrary &c = cups();
        if (!c.loaded)
            return;
        http_.reset(c.httpConnect2(c.cupsServer(), c.ippPort(), nullptr, AF_UNSPEC, c.cupsEncryption(), 1,
                                   int(std::max<qint64>(1, deadline_.remainingTime())), nullptr));
        if (http_)
            cups().httpSetTimeout(http_.get(), kPollSeconds, stillWaiting, &deadline_);
    }
    http_t *get() const { return http_.get(); }
    explicit operator bool() const { return bool(http_); }
    bool expired() const { return deadline_.hasExpired(); }
    // A little more time, for taking back what was begun.
    void extend(int ms) { deadline_ = QDeadlineTimer(ms); }

private:
    QDeadlineTimer deadline_;
    std::unique_ptr<http_t, HttpClose> http_;
};

struct DestsFree {
    int count;
    void operator()(cups_dest_t *d) const { cups().cupsFreeDests(count, d); }
};

// Whether the one who waits still wants the job: it is let go to print only
// while they do, and once given up it is never let go.
class JobGate {
public:
    bool letGo() { return settle(LetGo); }
    bool giveUp() { return settle(GivenUp); }

private:
    enum { Open, LetGo, GivenUp };
    bool settle(int to)
    {
        int expected = Open;
        return state_.compare_exchange_strong(expected, to) || expected == to;
    }
    std::atomic<int> state_{Open};
};

// The print system's library waits on its own terms in places (a retry on a
// fresh connection waits a minute), so the time limit is kept here too: the
// work runs on a thread that may outlive the wait, holding only what it
// shares with it.
template <class Result, class Work>
Result awaitWork(Work work, int timeoutMs, const std::shared_ptr<JobGate> &gate = {})
{
    struct Shared {
        std::mutex lock;
        std::optional<Result> result;
        std::atomic<bool> done{false};
    };
    const auto shared = std::make_shared<Shared>();
    std::thread([shared, work = std::move(work)]() mutable {
        Result r = work();
        const std::lock_guard<std::mutex> hold(shared->lock);
        shared->result = std::move(r);
        shared->done = true;
    }).detach();
    QElapsedTimer clock;
    clock.start();
    // A little past the work's own deadline, for its answer to arrive.
    qint64 limit = timeoutMs + 500;
    QEventLoop loop;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
        if (shared->done || clock.elapsed() > limit)
            loop.quit();
    });
    poll.start(20);
    loop.exec(QEventLoop::ExcludeUserInputEvents);
    // A job already let go to print is waited for a little longer: it is
    // printing, and must not be told as failed without need.
    if (!shared->done && gate && !gate->giveUp()) {
        limit = clock.elapsed() + 3000;
        loop.exec(QEventLoop::ExcludeUserInputEvents);
    }
    const std::lock_guard<std::mutex> hold(shared->lock);
    return shared->result.value_or(Result{});
}

std::optional<Queues> listNow(int timeoutMs)
{
    Connection http(timeoutMs);
    if (!http)
        return std::nullopt;
    cups_dest_t *dests = nullptr;
    const int count = cups().cupsGetDests2(http.get(), &dests);
    const std::unique_ptr<cups_dest_t, DestsFree> owned(dests, DestsFree{count});
    // No queue at all is an answer (the scheduler says "not found"); a
    // silence or a refusal is not.
    const ipp_status_t status = cups().cupsLastError();
    if (http.expired()
        || (count == 0 && status > IPP_STATUS_OK_EVENTS_COMPLETE && status != IPP_STATUS_ERROR_NOT_FOUND))
        return std::nullopt;
    Queues queues;
    for (int i = 0; i < count; ++i) {
        QString name = QString::fromUtf8(dests[i].name);
        if (dests[i].instance)
            name += QLatin1Char('/') + QString::fromUtf8(dests[i].instance);
        queues.names << name;
        if (dests[i].is_default)
            queues.defaultName = name;
    }
    return queues;
}

std::optional<PrinterPaper> describeNow(const QString &printer, int timeoutMs)
{
    const QByteArray queue = printer.section(QLatin1Char('/'), 0, 0).toUtf8();
    if (queue.isEmpty())
        return std::nullopt;
    Connection http(timeoutMs);
    if (!http)
        return std::nullopt;
    cups_dest_t *dest = cups().cupsGetNamedDest(http.get(), queue.constData(), nullptr);
    if (!dest)
        return std::nullopt;
    const std::unique_ptr<cups_dest_t, DestsFree> ownedDest(dest, DestsFree{1});
    cups_dinfo_t *info = cups().cupsCopyDestInfo(http.get(), dest);
    if (!info || http.expired()) {
        cups().cupsFreeDestInfo(info);
        return std::nullopt;
    }
    PrinterPaper paper;
    if (ipp_attribute_t *res = cups().cupsFindDestDefault(http.get(), dest, info, "printer-resolution")) {
        int yres = 0;
        ipp_res_t units = IPP_RES_PER_INCH;
        int xres = cups().ippGetResolution(res, 0, &yres, &units);
        if (units == IPP_RES_PER_CM)
            xres = int(xres * 2.54 + 0.5);
        if (xres >= 72 && xres <= 9600)
            paper.resolution = xres;
    }
    // Margins come in hundredths of a millimetre.
    cups_size_t a4{};
    if (cups().cupsGetDestMediaByName(http.get(), dest, info, "iso_a4_210x297mm", CUPS_MEDIA_FLAGS_DEFAULT, &a4)) {
        const double pt = 72.0 / 2540.0;
        paper.margins = QMarginsF(a4.left * pt, a4.top * pt, a4.right * pt, a4.bottom * pt);
    }
    cups().cupsFreeDestInfo(info);
    if (http.expired())
        return std::nullopt;
    return paper;
}

bool sendNow(const QString &printer, const QByteArray &pdf, const QString &title, const QStringList &options,
             int timeoutMs, JobGate &gate)
{
    // "queue/instance" names an instance of a queue; the job goes to the queue.
    const QByteArray queue = printer.section(QLatin1Char('/'), 0, 0).toUtf8();
    const QByteArray name = title.toUtf8();
    if (queue.isEmpty() || pdf.isEmpty())
        return false;
    Connection http(timeoutMs);
    if (!http)
        return false;
    cups_option_t *jobOptions = nullptr;
    int count = 0;
    for (qsizetype i = 0; i + 1 < options.size(); i += 2)
        count = cups().cupsAddOption(options[i].toUtf8().constData(), options[i + 1].toUtf8().constData(), count,
                                     &jobOptions);
    // The pages are A4 whatever the printer was last set to.
    count = cups().cupsAddOption("media", "iso_a4_210x297mm", count, &jobOptions);
    // The job waits, held, until the whole of it has arrived and been
    // acknowledged: a scheduler that falls silent half-way and wakes up later
    // then keeps an unfinished job held instead of printing one the user was
    // told did not print.
    count = cups().cupsAddOption("job-hold-until", "indefinite", count, &jobOptions);
    const int job = cups().cupsCreateJob(http.get(), queue.constData(), name.constData(), count, jobOptions);
    cups().cupsFreeOptions(count, jobOptions);
    if (job <= 0)
        return false;
    bool ok = cups().cupsStartDocument(http.get(), queue.constData(), job, name.constData(), CUPS_FORMAT_PDF, 1)
              == HTTP_STATUS_CONTINUE;
    ok = ok && cups().cupsWriteRequestData(http.get(), pdf.constData(), size_t(pdf.size())) == HTTP_STATUS_CONTINUE;
    // Finishing is needed even after a failed write, to read the answer.
    // Every status below 0x0100 is a success, among them a job accepted with
    // an option the printer ignored or replaced.
    const bool finished = cups().cupsFinishDocument(http.get(), queue.constData()) <= IPP_STATUS_OK_EVENTS_COMPLETE;
    ok = ok && finished && !http.expired() && gate.letGo();
    if (ok) {
        ipp_t *release = cups().ippNewRequest(IPP_OP_RELEASE_JOB);
        const QByteArray uri = "ipp://localhost/jobs/" + QByteArray::number(job);
        cups().ippAddString(release, IPP_TAG_OPERATION, IPP_TAG_URI, "job-uri", nullptr, uri.constData());
        cups().ippAddString(release, IPP_TAG_OPERATION, IPP_TAG_NAME, "requesting-user-name", nullptr,
                            cups().cupsUser());
        cups().ippDelete(cups().cupsDoRequest(http.get(), release, "/jobs/"));
        ok = cups().cupsLastError() <= IPP_STATUS_OK_EVENTS_COMPLETE && !http.expired();
    }
    if (!ok) {
        http.extend(1000);
        cups().cupsCancelJob2(http.get(), queue.constData(), job, 0);
    }
    return ok;
}

} // namespace

std::optional<Queues> list(int timeoutMs)
{
    return awaitWork<std::optional<Queues>>([timeoutMs] { return listNow(timeoutMs); }, timeoutMs);
}

std::optional<PrinterPaper> describe(const QString &printer, int timeoutMs)
{
    return awaitWork<std::optional<PrinterPaper>>([printer, timeoutMs] { return describeNow(printer, timeoutMs); },
                                                  timeoutMs);
}

bool sendPdf(const QString &printer, const QByteArray &pdf, const QString &title, const QStringList &options,
             int timeoutMs)
{
    const auto gate = std::make_shared<JobGate>();
    return awaitWork<bool>([=] { return sendNow(printer, pdf, title, options, timeoutMs, *gate); }, timeoutMs, gate);
}

bool printMap(const QString &printer, const QImage &map, int copies, bool landscape, const QStringList &options)
{
    const std::optional<PrinterPaper> paper = describe(printer);
    if (!paper)
        return false;
    const QByteArray pdf = printJobPdf(map, copies, printerPageLayout(*paper, landscape), paper->resolution);
    return !pdf.isEmpty() && sendPdf(printer, pdf, QStringLiteral("kelvexa"), options);
}

} // namespace printqueue

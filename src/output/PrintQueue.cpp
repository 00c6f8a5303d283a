#include "output/PrintQueue.h"

#include <cups/cups.h>

bool sendPdfToQueue(const QString &printer, const QByteArray &pdf, const QString &title,
                    const QStringList &options)
{
    // "queue/instance" names an instance of a queue; the job goes to the queue.
    const QByteArray queue = printer.section(QLatin1Char('/'), 0, 0).toUtf8();
    const QByteArray name = title.toUtf8();
    if (queue.isEmpty() || pdf.isEmpty())
        return false;
    cups_option_t *jobOptions = nullptr;
    int count = 0;
    for (qsizetype i = 0; i + 1 < options.size(); i += 2)
        count = cupsAddOption(options[i].toUtf8().constData(), options[i + 1].toUtf8().constData(), count, &jobOptions);
    // The pages are A4 whatever the printer was last set to.
    count = cupsAddOption("media", "iso_a4_210x297mm", count, &jobOptions);
    const int job = cupsCreateJob(CUPS_HTTP_DEFAULT, queue.constData(), name.constData(), count, jobOptions);
    cupsFreeOptions(count, jobOptions);
    if (job <= 0)
        return false;
    bool ok = cupsStartDocument(CUPS_HTTP_DEFAULT, queue.constData(), job, name.constData(), CUPS_FORMAT_PDF, 1)
              == HTTP_STATUS_CONTINUE;
    ok = ok && cupsWriteRequestData(CUPS_HTTP_DEFAULT, pdf.constData(), size_t(pdf.size())) == HTTP_STATUS_CONTINUE;
    // Finishing is needed even after a failed write, to read the answer.
    // Every status below 0x0100 is a success, among them a job accepted with
    // an option the printer ignored or replaced.
    const bool finished = cupsFinishDocument(CUPS_HTTP_DEFAULT, queue.constData()) <= IPP_STATUS_OK_EVENTS_COMPLETE;
    ok = ok && finished;
    if (!ok)
        cupsCancelJob2(CUPS_HTTP_DEFAULT, queue.constData(), job, 0);
    return ok;
}

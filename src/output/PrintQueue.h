#pragma once

#include "output/Printing.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <optional>

// Every exchange with the print system ends by its time limit: a scheduler
// that stops answering gives an empty answer, never a wait without end. The
// exchange runs on a thread of its own while the caller's events go on (it
// repaints, it answers key text; the user's own clicks and keys wait), and
// the call returns by its limit whether or not the print system ever answers.
namespace printqueue {

// Listing takes a few seconds at most; a job, being larger, longer.
constexpr int kListTimeoutMs = 5000;
constexpr int kJobTimeoutMs = 15000;

struct Queues {
    QStringList names;
    QString defaultName; // empty when there is none
};
// The queues in the print system's order; nothing when it did not answer.
std::optional<Queues> list(int timeoutMs = kListTimeoutMs);

// The queue's resolution and the margins of its A4 sheet, where it names
// them (the rest as PrinterPaper has them); nothing when the print system
// did not answer or does not know the queue.
std::optional<PrinterPaper> describe(const QString &printer, int timeoutMs = kListTimeoutMs);

// Hands a finished PDF to the print system as one job on the named queue.
// False, with nothing left to print, when any step is refused or not
// answered in time: a queue that is gone or not accepting, a scheduler that
// cannot be reached or stops answering, a transfer cut short.
// `options` are the print system's job options as name, value, name, value.
bool sendPdf(const QString &printer, const QByteArray &pdf, const QString &title, const QStringList &options = {},
             int timeoutMs = kJobTimeoutMs);

// The map as one job of `copies` pages on the printer's own page: its
// resolution and printable area, asked of it for this job.
bool printMap(const QString &printer, const QImage &map, int copies, bool landscape,
              const QStringList &options = {});

} // namespace printqueue

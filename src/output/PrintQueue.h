#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

// Hands a finished PDF to the print system as one job on the named queue.
// False, with nothing left queued, when any step is refused: a queue that is
// gone or not accepting, a scheduler that cannot be reached, a transfer cut
// short.
// `options` are the print system's job options as name, value, name, value.
bool sendPdfToQueue(const QString &printer, const QByteArray &pdf, const QString &title,
                    const QStringList &options = {});

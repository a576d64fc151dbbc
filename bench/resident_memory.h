// SPDX-License-Identifier: MIT
#pragma once

#include <QByteArrayList>
#include <QFile>

#include <algorithm>

// The process's resident memory, in KiB, as the kernel counts it.
inline double residentKiB()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0.0;
    const QList<QByteArray> lines = status.readAll().split('\n');
    const auto resident = std::find_if(lines.cbegin(), lines.cend(), [](const QByteArray &line) {
        return line.startsWith("VmRSS:");
    });
    return resident == lines.cend() ? 0.0
                                    : resident->mid(6).trimmed().split(' ').first().toDouble();
}

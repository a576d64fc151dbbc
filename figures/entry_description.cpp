// SPDX-License-Identifier: MIT
// This writes the sentence that says how far the reading of an entry went.
#include "figures/figures.h"

#include <QStringList>

namespace {

// Text typed by the user is isolated (FSI ... PDI), so that no override or
// right-to-left text in it reorders the sentence round it. A typed PDI
// without its own isolate before it would end ours early, so it is left
// out. A typed isolate left open would take our PDI, so it is closed.
QString quoted(QStringView typed)
{
    QString inside;
    int open = 0;
    for (const QChar c : typed) {
        if (c == u'\u2069') {
            if (open == 0)
                continue;
            --open;
        } else if (c >= u'\u2066' && c <= u'\u2068') {
            ++open;
        }
        inside += c;
    }
    inside += QString(open, u'\u2069');
    return u'\u201c' + (u'\u2068' + inside + u'\u2069') + u'\u201d';
}

} // namespace

QString DescribeEntryReading(QStringView text, const EntryReading &reading,
                             const RegionalSettings &regional)
{
    const bool whole = reading.readEnd >= text.size();
    const bool doubtful = reading.beginsWithNumber && reading.doubtfulMark >= 0
            && reading.doubtfulMark < text.size();
    if (whole && !doubtful)
        return {};
    const QString value = FormatGeneralNumber(reading.value, regional);
    if (!reading.beginsWithNumber)
        return QStringLiteral("Read as %1: the text does not begin with a number").arg(value);
    QStringList said;
    if (!whole) {
        // A long rest is cut, and not inside a character that takes two units.
        constexpr qsizetype Shown = 24;
        const QStringView rest = text.sliced(reading.readEnd);
        QString left = rest.toString();
        if (rest.size() > Shown) {
            const qsizetype cut = rest[Shown - 2].isHighSurrogate() ? Shown - 2 : Shown - 1;
            left = rest.left(cut).toString() + u'\u2026';
        }
        said << QStringLiteral("%1 was not read").arg(quoted(left));
    }
    if (doubtful) {
        const QString mark = quoted(text.sliced(reading.doubtfulMark, 1));
        said << (reading.doubtfulMarkGroups
                         ? QStringLiteral("%1 may also be the decimal mark").arg(mark)
                         : QStringLiteral("%1 may also separate thousands").arg(mark));
    }
    return QStringLiteral("Read as %1: %2").arg(value, said.join(QStringLiteral(", and ")));
}

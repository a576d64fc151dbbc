// SPDX-License-Identifier: MIT
#pragma once

#include "figures/locale_name.h"

#include <QProcess>
#include <QStringList>

// Every locale the C library has, once each, in UTF-8: "de_DE.UTF-8",
// "sr_RS.UTF-8@latin", "de_DE@euro".
inline QStringList installedLocales()
{
    QProcess list;
    list.start(QStringLiteral("locale"), { QStringLiteral("-a") });
    list.waitForFinished();
    QStringList names;
    for (const QString &line : QString::fromLocal8Bit(list.readAllStandardOutput()).split(u'\n')) {
        const LocaleName name = splitLocaleName(line);
        if (name.language.isEmpty())
            continue;
        // de_DE@euro lives in Latin-9 only; the others have a UTF-8 form.
        names << (name.modifier == u"euro"
                          ? name.language + u'_' + name.territory + QStringLiteral("@euro")
                          : name.inUtf8());
    }
    names.removeDuplicates();
    return names;
}

// What is missing where the C library has too few locales for the suites,
// which compare the regions of every one: empty where they are there.
// Called once, at a suite's start.
inline QString missingLocales()
{
    const qsizetype count = installedLocales().size();
    if (count >= 300)
        return {};
    return QStringLiteral("only %1 locales installed: install locales-all (the test group of "
                          "scripts/packages)")
            .arg(count);
}

// SPDX-License-Identifier: MIT
#include "figures/figures.h"

#include <initializer_list>

namespace {

// The first of the variables that is set and not empty, as the C library
// chooses a category's locale.
QString firstSetVariable(const QProcessEnvironment &environment,
                         std::initializer_list<const char *> names)
{
    for (const char *name : names) {
        QString value = environment.value(QString::fromLatin1(name));
        if (!value.isEmpty())
            return value;
    }
    return QStringLiteral("C");
}

} // namespace

RegionalSettings::RegionalSettings(const QLocale &numbers, const QLocale &currency)
    : m_numbers(numbers), m_currency(currency), m_decimalSeparator(numbers.decimalPoint())
{
}

RegionalSettings::RegionalSettings(const QLocale &both) : RegionalSettings(both, both) { }

RegionalSettings regionalSettingsFromEnvironment(const QProcessEnvironment &environment)
{
    // QLocale reads names such as "de_DE.UTF-8" or "de_DE@euro"; "C" and
    // "POSIX" give the C locale.
    return RegionalSettings(
            QLocale(firstSetVariable(environment, { "LC_ALL", "LC_NUMERIC", "LANG" })),
            QLocale(firstSetVariable(environment, { "LC_ALL", "LC_MONETARY", "LANG" })));
}

RegionalSettings userRegionalSettings()
{
#if defined(Q_OS_UNIX) && !defined(Q_OS_DARWIN)
    // QLocale::system() mixes the categories here (a German LC_MONETARY gets
    // the numeric locale's currency pattern), so each category is read apart.
    return regionalSettingsFromEnvironment(QProcessEnvironment::systemEnvironment());
#else
    return RegionalSettings(QLocale::system());
#endif
}

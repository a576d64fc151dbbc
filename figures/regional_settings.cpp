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

// What users type for the locale's group separator, the separator first.
QStringList groupSeparatorForms(const QString &separator)
{
    const QString noBreakSpace(QChar(0x00a0));
    const QString narrowNoBreakSpace(QChar(0x202f));
    if (separator == noBreakSpace || separator == narrowNoBreakSpace)
        return { separator, QStringLiteral(" "),
                 separator == noBreakSpace ? narrowNoBreakSpace : noBreakSpace };
    if (separator == QString(QChar(0x2019)))
        return { separator, QStringLiteral("'") };
    return { separator };
}

// A one-character ASCII mark as that character, else 0.
char16_t asciiMark(const QString &mark)
{
    return mark.size() == 1 && mark[0].unicode() < 0x80 ? mark[0].unicode() : char16_t(0);
}

} // namespace

RegionalSettings::RegionalSettings(const QLocale &numbers, const QLocale &currency)
    : m_numbers(numbers),
      m_currency(currency),
      m_decimalSeparator(numbers.decimalPoint()),
      m_negativeSign(numbers.negativeSign()),
      m_positiveSign(numbers.positiveSign()),
      m_writesNativeDigits(numbers.zeroDigit() != QStringLiteral("0"))
{
    m_entryMarks.decimalSeparator = asciiMark(m_decimalSeparator);
    m_entryMarks.plainSigns = asciiMark(m_negativeSign) == u'-'
            && asciiMark(m_positiveSign) == u'+';

    // The group sizes as the locale writes a long integer: "1,234,567,890",
    // or "1,23,45,67,890" in the lakh form. A locale that writes no groups
    // (the C locale) accepts none.
    const QString separator = numbers.groupSeparator();
    const QString written = numbers.toString(qlonglong(1'234'567'890));
    if (separator.isEmpty() || !written.contains(separator))
        return;
    const QStringList groups = written.split(separator);
    m_primaryGroupSize = int(groups.last().size());
    m_secondaryGroupSize = groups.size() > 2 ? int(groups[groups.size() - 2].size())
                                             : m_primaryGroupSize;
    m_groupSeparators = groupSeparatorForms(separator);
    m_entryMarks.groupSeparator = asciiMark(separator);
    m_entryMarks.otherGroupSeparators = m_groupSeparators.size() > 1
            || m_entryMarks.groupSeparator == 0;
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

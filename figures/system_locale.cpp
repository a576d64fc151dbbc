// SPDX-License-Identifier: MIT
#include "figures/system_locale.h"

#include <climits>

#if defined(Q_OS_UNIX) && !defined(Q_OS_DARWIN)
#include <langinfo.h>
#include <locale.h>
#define MILEAGECOST_HAS_SYSTEM_LOCALES 1
#endif

#ifdef MILEAGECOST_HAS_SYSTEM_LOCALES
namespace {

// The names to try, UTF-8 first: "de_DE@euro" exists only in Latin-9, its
// UTF-8 sibling "de_DE.UTF-8" holds the same data.
QStringList candidateNames(const QString &name)
{
    const qsizetype at = name.indexOf(u'@');
    const QString modifier = at < 0 ? QString() : name.mid(at);
    QString base = at < 0 ? name : name.left(at);
    if (const qsizetype dot = base.indexOf(u'.'); dot >= 0)
        base.truncate(dot);
    QStringList names{ base + QStringLiteral(".UTF-8") + modifier };
    if (!modifier.isEmpty())
        names << base + QStringLiteral(".UTF-8");
    return names;
}

std::vector<int> groupSizes(const char *grouping)
{
    std::vector<int> sizes;
    for (const char *g = grouping; *g != 0 && *g != CHAR_MAX && *g > 0; ++g)
        sizes.push_back(*g);
    return sizes;
}

int flag(const char *value)
{
    return *value == CHAR_MAX ? -1 : int(*value);
}

// Locale data is outside input (LOCPATH, a user's own compiled locales): a
// mark or symbol keeps no character that breaks a line or turns the text
// after it around, and one longer than any real locale's (four characters)
// by far counts as not given, so that the defaults stand in.
QString sanitised(const QString &text, qsizetype longest)
{
    QString kept;
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        const bool breaks = c.category() == QChar::Other_Control
                || c.category() == QChar::Separator_Line
                || c.category() == QChar::Separator_Paragraph || (u >= 0x202a && u <= 0x202e)
                || (u >= 0x2066 && u <= 0x2069);
        if (!breaks)
            kept += c;
    }
    return kept.size() > longest ? QString() : kept;
}

// Marks and signs are a character or two; symbols a few.
constexpr qsizetype LongestMark = 4;
constexpr qsizetype LongestSymbol = 12;

} // namespace

std::optional<SystemLocale> systemLocale(const QString &name)
{
    if (name.isEmpty() || name == u"C" || name == u"POSIX")
        return std::nullopt;
    for (const QString &candidate : candidateNames(name)) {
        const locale_t locale = newlocale(LC_NUMERIC_MASK | LC_MONETARY_MASK | LC_CTYPE_MASK,
                                          candidate.toLatin1().constData(), locale_t(nullptr));
        if (locale == locale_t(nullptr))
            continue;
        const auto text = [locale](nl_item item, qsizetype longest = LongestMark) {
            return sanitised(QString::fromUtf8(nl_langinfo_l(item, locale)), longest);
        };
        const auto number = [locale](nl_item item) { return flag(nl_langinfo_l(item, locale)); };
        if (QString::fromUtf8(nl_langinfo_l(CODESET, locale)) != u"UTF-8") {
            freelocale(locale);
            continue;
        }
        SystemLocale data;
        data.decimalPoint = text(RADIXCHAR);
        data.thousandsSeparator = text(THOUSEP);
        data.grouping = groupSizes(nl_langinfo_l(GROUPING, locale));
        data.monetaryDecimalPoint = text(MON_DECIMAL_POINT);
        data.monetaryThousandsSeparator = text(MON_THOUSANDS_SEP);
        data.monetaryGrouping = groupSizes(nl_langinfo_l(MON_GROUPING, locale));
        data.internationalSymbol = text(INT_CURR_SYMBOL, LongestSymbol).trimmed();
        data.currencySymbol = text(CURRENCY_SYMBOL, LongestSymbol);
        // A symbol given but too long to show stands as the code.
        if (data.currencySymbol.isEmpty() && *nl_langinfo_l(CURRENCY_SYMBOL, locale) != 0)
            data.currencySymbol = data.internationalSymbol;
        data.negativeSign = text(NEGATIVE_SIGN);
        data.fractionDigits = number(FRAC_DIGITS);
        data.positiveSymbolFirst = number(P_CS_PRECEDES);
        data.positiveSeparation = number(P_SEP_BY_SPACE);
        data.negativeSymbolFirst = number(N_CS_PRECEDES);
        data.negativeSeparation = number(N_SEP_BY_SPACE);
        data.negativeSignPosition = number(N_SIGN_POSN);
        freelocale(locale);
        return data;
    }
    return std::nullopt;
}
#else
std::optional<SystemLocale> systemLocale(const QString &)
{
    return std::nullopt;
}
#endif

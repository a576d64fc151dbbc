// SPDX-License-Identifier: MIT
#include "figures/figures.h"
#include "figures/locale_name.h"
#include "figures/money_writer.h"
#include "figures/regional_data.h"
#include "figures/system_locale.h"

#include <QProcessEnvironment>

#include <algorithm>
#include <initializer_list>

namespace {

// The first of these variables that is set and not empty names the
// category's locale, as it does in the C library.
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

QString withoutFormatMarks(QString text)
{
    text.removeIf([](QChar c) { return isFormatMark(c.unicode()); });
    return text.trimmed();
}

// This holds Qt's locale for a name as the C library writes it, and says
// whether it is that very locale. Qt falls back to C for regions it lacks.
// For some it falls back to another region or script ("ar_IN" gives
// Egypt's, "sr_RS@latin" Cyrillic). For a few (oc_FR, wa_BE) it has only
// the root data, with no name of its own.
struct QtLocaleOfName
{
    QLocale locale = QLocale::c();
    bool exact = true;
};

QtLocaleOfName qtLocaleOfName(const LocaleName &name)
{
    if (name.language.isEmpty())
        return {};
    const QString script = name.script();
    QStringList qtName{ name.language };
    if (!script.isEmpty())
        qtName << script;
    if (!name.territory.isEmpty())
        qtName << name.territory;
    QtLocaleOfName result{ QLocale(qtName.join(u'_')), true };
    const QLocale &locale = result.locale;
    result.exact = locale.language() == QLocale::codeToLanguage(name.language)
            && locale.language() != QLocale::C && !locale.nativeLanguageName().isEmpty()
            && (name.territory.isEmpty()
                || locale.territory() == QLocale::codeToTerritory(name.territory))
            && (script.isEmpty() || locale.script() == QLocale::codeToScript(script));
    return result;
}

struct GroupPattern
{
    QString separator;
    int primary = 0;
    int secondary = 0;
};

// The groups are read off a long integer as the locale writes it:
// "1,234,567,890", or "1,23,45,67,890" in the lakh form. A locale that
// writes no groups (C) gets none.
GroupPattern qtGroupPattern(const QLocale &locale)
{
    const QString separator = locale.groupSeparator();
    const QString written = locale.toString(qlonglong(1'234'567'890));
    if (separator.isEmpty() || !written.contains(separator))
        return {};
    const QStringList groups = written.split(separator);
    const int primary = int(groups.last().size());
    const int secondary = groups.size() > 2 ? int(groups[groups.size() - 2].size()) : primary;
    return { separator, primary, secondary };
}

GroupPattern systemGroupPattern(const QString &separator, const std::vector<int> &sizes)
{
    if (separator.isEmpty() || sizes.empty())
        return {};
    const auto [primary, secondary] = groupSizesOf(sizes);
    return { separator, primary, secondary };
}

// This notes whether the data sources name the point or the comma as a
// decimal or a group mark. The reader takes these flags as settled.
void settleMarks(EntryMarks &marks)
{
    marks.pointIsDecimal = std::any_of(marks.decimalSeparators.cbegin(),
                                       marks.decimalSeparators.cend(), isPointMark);
    marks.commaIsDecimal = std::any_of(marks.decimalSeparators.cbegin(),
                                       marks.decimalSeparators.cend(), isCommaMark);
    marks.pointGroups = std::any_of(marks.groupSeparators.cbegin(), marks.groupSeparators.cend(),
                                    isPointMark);
    marks.commaGroups = std::any_of(marks.groupSeparators.cbegin(), marks.groupSeparators.cend(),
                                    isCommaMark);
}

EntryMarks marksOf(const QString &decimal, const GroupPattern &groups, const QLocale &locale)
{
    EntryMarks marks;
    marks.decimalSeparator = decimal;
    marks.groupSeparator = groups.separator;
    marks.primaryGroupSize = groups.primary;
    marks.secondaryGroupSize = groups.secondary;
    const QString exponential = withoutFormatMarks(locale.exponential());
    if (exponential.compare(u"e", Qt::CaseInsensitive) != 0)
        marks.exponential = exponential;
    marks.persianDigits = locale.zeroDigit() == QString(QChar(0x06f0));
    return marks;
}

// Each mark is kept once, as its data source writes it, without the
// invisible marks around it.
QStringList distinctMarks(QStringList marks)
{
    for (QString &mark : marks)
        mark = withoutFormatMarks(mark);
    marks.removeAll(QString());
    marks.removeDuplicates();
    return marks;
}

// Currency symbols are kept once each and sorted longest first. Where one
// begins another ("kr." and "kr"), the longer is then tried first.
QStringList distinctSymbols(const QStringList &symbols)
{
    QStringList distinct = distinctMarks(symbols);
    std::stable_sort(distinct.begin(), distinct.end(),
                     [](const QString &a, const QString &b) { return a.size() > b.size(); });
    return distinct;
}

// Reading needs more than the written form's marks. It takes the decimal
// and group marks of every data source for the region, and whether the
// currency has three decimals. It also takes whether a negative amount's
// sign follows its digits, as the program writes it (so that it reads
// back) or as the C library does. All of it comes from the data itself;
// none of it is read off written money.
void addReadingMarks(RegionalData &data, const std::optional<SystemLocale> &numeric,
                     const std::optional<SystemLocale> &monetary)
{
    EntryMarks &numbers = data.numberMarks;
    numbers.decimalSeparators = distinctMarks(
            { numbers.decimalSeparator, numeric ? numeric->decimalPoint : QString() });
    numbers.groupSeparators = distinctMarks(
            { numbers.groupSeparator, numeric ? numeric->thousandsSeparator : QString() });

    EntryMarks &amounts = data.amountMarks;
    const MoneyMarks &money = data.moneyWriter->marks();
    const bool qtCurrency = data.currency != QLocale::c();
    amounts.decimalSeparators = distinctMarks(
            { amounts.decimalSeparator, qtCurrency ? data.currency.decimalPoint() : QString(),
              monetary ? monetary->monetaryDecimalPoint : QString() });
    amounts.groupSeparators = distinctMarks(
            { amounts.groupSeparator, monetary ? monetary->monetaryThousandsSeparator : QString() });
    // Where the program writes money without decimals, the mark it groups
    // with is not a decimal mark ("₭1.235" in lo_LA, whose C library data
    // has "." for decimals). That way its amounts read back. With decimals,
    // the last mark of its amounts tells the two apart.
    if (money.decimals == 0)
        amounts.decimalSeparators.removeAll(amounts.groupSeparator);
    amounts.threeDecimals = money.decimals == 3;
    const int signPosition = monetary ? monetary->negativeSignPosition : -1;
    const bool systemMinusAfter = signPosition == 2
            || ((signPosition == 3 || signPosition == 4) && monetary
                && monetary->negativeSymbolFirst == 0);
    amounts.minusAfter = systemMinusAfter || money.minusAfter;
    settleMarks(numbers);
    settleMarks(amounts);
}

void setNumbers(RegionalData &data, const QtLocaleOfName &qt,
                const std::optional<SystemLocale> &system)
{
    if (qt.exact || !system) {
        data.numbers = qt.locale;
        data.decimalSeparator = qt.locale.decimalPoint();
        data.negativeSign = qt.locale.negativeSign();
        data.writesNativeDigits = qt.locale.zeroDigit() != u"0";
        data.numberMarks = marksOf(data.decimalSeparator, qtGroupPattern(qt.locale), qt.locale);
        return;
    }
    data.numbers = QLocale::c();
    data.decimalSeparator = system->decimalPoint.isEmpty() ? QStringLiteral(".")
                                                           : system->decimalPoint;
    data.negativeSign = QStringLiteral("-");
    data.numberMarks = marksOf(data.decimalSeparator,
                               systemGroupPattern(system->thousandsSeparator, system->grouping),
                               QLocale::c());
}

// Money is written by ICU or the C library (money_writer.h); the marks
// that the cost box reads come from the same writer.
void setCurrency(RegionalData &data, const LocaleName &name, const QtLocaleOfName &qt,
                 const std::optional<SystemLocale> &monetary)
{
    data.currency = qt.exact ? qt.locale : QLocale::c();
    data.moneyWriter = moneyWriterFor(
            name, data.writesNativeDigits ? data.numbers.zeroDigit() : QStringLiteral("0"));
    const MoneyMarks &money = data.moneyWriter->marks();
    data.amountMarks = marksOf(
            money.decimalSeparator,
            { money.groupSeparator, money.primaryGroupSize, money.secondaryGroupSize },
            data.currency);
    // A user may type the symbol as the amounts show it, or the ISO code,
    // before an amount.
    data.amountMarks.currencySymbols = distinctSymbols({ money.symbol, money.isoCode });
    data.amountMarks.triangleMinus = name.territory == u"JP";
    data.icuMonetaryLocale = name.icuId().toStdString();
    data.currencyCode = money.isoCode;
    data.ownCurrencySymbols = { money.symbol, money.isoCode };
    if (monetary)
        data.ownCurrencySymbols << monetary->currencySymbol << monetary->internationalSymbol;
}

} // namespace

RegionalSettings::RegionalSettings(std::shared_ptr<const RegionalData> data)
    : m_data(std::move(data))
{ }

RegionalSettings RegionalSettings::fromLocaleNames(const QString &numeric, const QString &monetary)
{
    auto settings = std::make_shared<RegionalData>();
    const std::optional<SystemLocale> numericSystem = systemLocale(numeric);
    // Most users set LANG alone. Then the C library's locale is opened once
    // for both categories; each opening costs some 80 us.
    const std::optional<SystemLocale> monetarySystem = monetary == numeric ? numericSystem
                                                                           : systemLocale(monetary);
    const LocaleName numericName = splitLocaleName(numeric);
    setNumbers(*settings, qtLocaleOfName(numericName), numericSystem);
    settings->icuNumbersLocale = numericName.icuId().toStdString();
    const LocaleName monetaryName = splitLocaleName(monetary);
    setCurrency(*settings, monetaryName, qtLocaleOfName(monetaryName), monetarySystem);
    addReadingMarks(*settings, numericSystem, monetarySystem);
    return RegionalSettings(settings);
}

RegionalSettings::RegionalSettings(const QLocale &numbers, const QLocale &currency)
{
    auto settings = std::make_shared<RegionalData>();
    const std::optional<SystemLocale> monetarySystem = systemLocale(currency.name());
    setNumbers(*settings, { numbers, true }, std::nullopt);
    settings->icuNumbersLocale = splitLocaleName(numbers.name()).icuId().toStdString();
    setCurrency(*settings, splitLocaleName(currency.name()), { currency, true }, monetarySystem);
    addReadingMarks(*settings, std::nullopt, monetarySystem);
    m_data = settings;
}

RegionalSettings::RegionalSettings(const QLocale &both) : RegionalSettings(both, both) { }

const QLocale &RegionalSettings::numbers() const
{
    return m_data->numbers;
}

const QLocale &RegionalSettings::currency() const
{
    return m_data->currency;
}

RegionalSettings regionalSettingsFromEnvironment(const QProcessEnvironment &environment)
{
    return RegionalSettings::fromLocaleNames(
            firstSetVariable(environment, { "LC_ALL", "LC_NUMERIC", "LANG" }),
            firstSetVariable(environment, { "LC_ALL", "LC_MONETARY", "LANG" }));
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

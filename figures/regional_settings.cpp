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

QString withoutFormatMarks(QString text)
{
    text.removeIf([](QChar c) { return isFormatMark(c.unicode()); });
    return text.trimmed();
}

// Qt's locale for a name as the C library writes it, and whether it is
// that locale: Qt falls back to C for regions it lacks, to another region
// or script for some ("ar_IN" gives Egypt's, "sr_RS@latin" Cyrillic), and
// has only the root data, with no name of its own, for a few (oc_FR, wa_BE).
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

// The groups as the locale writes a long integer: "1,234,567,890", or
// "1,23,45,67,890" in the lakh form; none where it writes none (C).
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
    return { separator, sizes[0], sizes.size() > 1 ? sizes[1] : sizes[0] };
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

// The marks as each data source writes them, once each, without the
// invisible marks around them.
QStringList distinctMarks(QStringList marks)
{
    for (QString &mark : marks)
        mark = withoutFormatMarks(mark);
    marks.removeAll(QString());
    marks.removeDuplicates();
    return marks;
}

// Currency symbols, once each and longest first, so that where one begins
// another ("kr." and "kr") the longer is tried first.
QStringList distinctSymbols(const QStringList &symbols)
{
    QStringList distinct = distinctMarks(symbols);
    std::stable_sort(distinct.begin(), distinct.end(),
                     [](const QString &a, const QString &b) { return a.size() > b.size(); });
    return distinct;
}

// Whether a negative amount, as written, has its sign after the digits.
bool minusAfterDigits(const QString &written)
{
    const auto lastDigit = std::find_if(written.crbegin(), written.crend(),
                                        [](QChar c) { return c.isDigit(); });
    return std::any_of(written.crbegin(), lastDigit, [](QChar c) { return isMinus(c.unicode()); });
}

// The decimals of an amount as written: the digits after its decimal mark.
int writtenDecimals(const QString &written, const EntryMarks &marks)
{
    const auto firstDigit = std::find_if(written.cbegin(), written.cend(),
                                         [](QChar c) { return c.isDigit(); });
    const qsizetype point = written.indexOf(marks.decimalSeparator, firstDigit - written.cbegin());
    if (marks.decimalSeparator.isEmpty() || point < 0)
        return 0;
    const auto decimals = written.cbegin() + point + marks.decimalSeparator.size();
    return int(std::find_if_not(decimals, written.cend(), [](QChar c) { return c.isDigit(); })
               - decimals);
}

// What reading needs beyond the written form's marks: the decimal mark of
// every data source for the region, whether the currency has three
// decimals, and whether a negative amount's sign follows its digits, as the
// program writes it (so that it reads back) or the C library does.
void addReadingMarks(RegionalData &data, const RegionalSettings &regional,
                     const std::optional<SystemLocale> &numeric,
                     const std::optional<SystemLocale> &monetary)
{
    EntryMarks &numbers = data.numberMarks;
    numbers.decimalSeparators = distinctMarks(
            { numbers.decimalSeparator, numeric ? numeric->decimalPoint : QString() });

    EntryMarks &amounts = data.amountMarks;
    const bool qtCurrency = data.currency != QLocale::c();
    amounts.decimalSeparators = distinctMarks(
            { amounts.decimalSeparator, qtCurrency ? data.currency.decimalPoint() : QString(),
              monetary ? monetary->monetaryDecimalPoint : QString() });
    const int decimals = writtenDecimals(FormatCurrencyValue(1.0, regional), amounts);
    // Where the program writes money without decimals, not the mark it
    // groups with ("₭1.235" in lo_LA, whose C library data has "." for
    // decimals), so that it reads back. With decimals, the last mark of
    // its amounts tells the two apart.
    if (decimals == 0)
        amounts.decimalSeparators.removeAll(amounts.groupSeparator);
    amounts.threeDecimals = decimals == 3;
    const int signPosition = monetary ? monetary->negativeSignPosition : -1;
    const bool systemMinusAfter = signPosition == 2
            || ((signPosition == 3 || signPosition == 4) && monetary
                && monetary->negativeSymbolFirst == 0);
    amounts.minusAfter = systemMinusAfter || minusAfterDigits(FormatCurrencyValue(-1.0, regional));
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
void setCurrency(RegionalData &data, const LocaleName &name, const QtLocaleOfName &qt)
{
    data.currency = qt.exact ? qt.locale : QLocale::c();
    data.moneyWriter = moneyWriterFor(
            name, data.writesNativeDigits ? data.numbers.zeroDigit() : QStringLiteral("0"));
    const MoneyMarks &money = data.moneyWriter->marks();
    data.amountMarks = marksOf(
            money.decimalSeparator,
            { money.groupSeparator, money.primaryGroupSize, money.secondaryGroupSize },
            data.currency);
    // What a user may type before an amount: the symbol as the amounts show
    // it, and the ISO code.
    data.amountMarks.currencySymbols = distinctSymbols({ money.symbol, money.isoCode });
}

} // namespace

RegionalSettings::RegionalSettings(std::shared_ptr<const RegionalData> data)
    : m_data(std::move(data))
{ }

RegionalSettings RegionalSettings::fromLocaleNames(const QString &numeric, const QString &monetary)
{
    auto settings = std::make_shared<RegionalData>();
    const std::optional<SystemLocale> numericSystem = systemLocale(numeric);
    // Most users set LANG alone: the C library's locale is opened once for
    // both (some 80 us each time).
    const std::optional<SystemLocale> monetarySystem = monetary == numeric ? numericSystem
                                                                           : systemLocale(monetary);
    setNumbers(*settings, qtLocaleOfName(splitLocaleName(numeric)), numericSystem);
    const LocaleName monetaryName = splitLocaleName(monetary);
    setCurrency(*settings, monetaryName, qtLocaleOfName(monetaryName));
    RegionalSettings regional(settings);
    addReadingMarks(*settings, regional, numericSystem, monetarySystem);
    return regional;
}

RegionalSettings::RegionalSettings(const QLocale &numbers, const QLocale &currency)
{
    auto settings = std::make_shared<RegionalData>();
    const std::optional<SystemLocale> monetarySystem = systemLocale(currency.name());
    setNumbers(*settings, { numbers, true }, std::nullopt);
    setCurrency(*settings, splitLocaleName(currency.name()), { currency, true });
    m_data = settings;
    addReadingMarks(*settings, *this, std::nullopt, monetarySystem);
}

RegionalSettings::RegionalSettings(const QLocale &both) : RegionalSettings(both, both) { }

// Built once, at the first cost read, from Qt's data for every region. The
// C library's data for every region is left out: opening each of its
// locales takes some 65 ms, most of it on names it lacks, and adds only one
// symbol beyond the currency words by their shape ("MANAT"); the user's
// own locale's C library symbols are read with its marks.
const CurrencySymbolTable &everyRegionsCurrencySymbols()
{
    static const CurrencySymbolTable table = [] {
        QStringList symbols;
        const QList<QLocale> locales = QLocale::matchingLocales(
                QLocale::AnyLanguage, QLocale::AnyScript, QLocale::AnyTerritory);
        for (const QLocale &locale : locales) {
            symbols << locale.currencySymbol(QLocale::CurrencySymbol)
                    << locale.currencySymbol(QLocale::CurrencyIsoCode);
        }
        CurrencySymbolTable built;
        built.symbols = distinctSymbols(symbols);
        for (const QString &symbol : std::as_const(built.symbols))
            built.byFirst[QChar::toCaseFolded(char32_t(symbol[0].unicode()))] << symbol;
        return built;
    }();
    return table;
}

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

// SPDX-License-Identifier: MIT
#include "figures/figures.h"
#include "figures/regional_data.h"
#include "figures/system_locale.h"

#include <QProcessEnvironment>

#include <algorithm>
#include <array>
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

QtLocaleOfName qtLocaleOfName(const QString &name)
{
    if (name.isEmpty() || name == u"C" || name == u"POSIX" || name.startsWith(u"C."))
        return {};
    const qsizetype at = name.indexOf(u'@');
    const QString modifier = at < 0 ? QString() : name.mid(at + 1);
    QString base = at < 0 ? name : name.left(at);
    if (const qsizetype dot = base.indexOf(u'.'); dot >= 0)
        base.truncate(dot);
    const QStringList parts = base.split(u'_');
    const QString &language = parts[0];
    const QString territory = parts.value(1);

    static constexpr std::array<std::pair<const char16_t *, const char16_t *>, 3> scripts{
        { { u"latin", u"Latn" }, { u"cyrillic", u"Cyrl" }, { u"devanagari", u"Deva" } }
    };
    QString script;
    for (const auto &[modifierName, scriptCode] : scripts) {
        if (modifier == modifierName)
            script = QString::fromUtf16(scriptCode);
    }
    QStringList qtName{ language };
    if (!script.isEmpty())
        qtName << script;
    if (!territory.isEmpty())
        qtName << territory;
    QtLocaleOfName result{ QLocale(qtName.join(u'_')), true };
    const QLocale &locale = result.locale;
    result.exact = locale.language() == QLocale::codeToLanguage(language)
            && locale.language() != QLocale::C && !locale.nativeLanguageName().isEmpty()
            && (territory.isEmpty() || locale.territory() == QLocale::codeToTerritory(territory))
            && (script.isEmpty() || locale.script() == QLocale::codeToScript(script));
    return result;
}

// Currencies that Qt's data still names after they were withdrawn.
bool isWithdrawnCurrency(const QString &isoCode)
{
    static const QStringList withdrawn{
        QStringLiteral("HRK"), QStringLiteral("LTL"), QStringLiteral("LVL"),
        QStringLiteral("EEK"), QStringLiteral("SKK"), QStringLiteral("SIT"),
        QStringLiteral("CYP"), QStringLiteral("MTL"), QStringLiteral("SLL"),
    };
    return withdrawn.contains(isoCode);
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

// The currency format as Qt writes one amount: "0,00 €" gives the symbol
// after the amount, a no-break space between, two decimals.
CurrencyFormat qtCurrencyFormat(const QLocale &locale)
{
    CurrencyFormat format;
    format.digits = locale;
    format.digits.setNumberOptions(QLocale::OmitGroupSeparator);
    format.decimalSeparator = locale.decimalPoint();
    const GroupPattern groups = qtGroupPattern(locale);
    format.groupSeparator = groups.separator;
    format.primaryGroupSize = groups.primary;
    format.secondaryGroupSize = groups.secondary;
    format.minimumGroupingDigits = groups.primary > 0
                    && !locale.toString(qlonglong(1234)).contains(groups.separator)
            ? 2
            : 1;
    format.negativeSign = locale.negativeSign();

    const QString zero = locale.toCurrencyString(0.0);
    const QString zeroDigit = locale.zeroDigit();
    const QString point = locale.decimalPoint();
    const qsizetype start = zero.indexOf(zeroDigit);
    qsizetype end = start;
    format.decimals = 0;
    bool afterPoint = false;
    while (end >= 0 && end < zero.size()) {
        if (QStringView(zero).sliced(end).startsWith(zeroDigit)) {
            end += zeroDigit.size();
            format.decimals += afterPoint ? 1 : 0;
        } else if (!afterPoint && QStringView(zero).sliced(end).startsWith(point)) {
            end += point.size();
            afterPoint = true;
        } else {
            break;
        }
    }
    if (start < 0)
        return format;
    const QString prefix = zero.left(start);
    const QString suffix = zero.mid(end);
    format.symbolFirst = !withoutFormatMarks(prefix).isEmpty();
    const QString &symbolPart = format.symbolFirst ? prefix : suffix;
    qsizetype symbolStart = 0;
    qsizetype symbolEnd = symbolPart.size();
    if (format.symbolFirst) {
        while (symbolEnd > 0 && symbolPart[symbolEnd - 1].isSpace())
            --symbolEnd;
        format.separator = symbolPart.mid(symbolEnd);
    } else {
        while (symbolStart < symbolPart.size() && symbolPart[symbolStart].isSpace())
            ++symbolStart;
        format.separator = symbolPart.left(symbolStart);
    }
    format.symbol = symbolPart.mid(symbolStart, symbolEnd - symbolStart);
    return format;
}

// The currency format wholly from the C library's data.
CurrencyFormat systemCurrencyFormat(const SystemLocale &system)
{
    CurrencyFormat format;
    format.digits.setNumberOptions(QLocale::OmitGroupSeparator);
    format.decimalSeparator = !system.monetaryDecimalPoint.isEmpty() ? system.monetaryDecimalPoint
            : !system.decimalPoint.isEmpty()                         ? system.decimalPoint
                                                                     : QStringLiteral(".");
    const GroupPattern groups = systemGroupPattern(system.monetaryThousandsSeparator,
                                                   system.monetaryGrouping);
    format.groupSeparator = groups.separator;
    format.primaryGroupSize = groups.primary;
    format.secondaryGroupSize = groups.secondary;
    format.decimals = system.fractionDigits >= 0 && system.fractionDigits <= 9
            ? system.fractionDigits
            : 2;
    format.symbol = system.currencySymbol;
    format.symbolFirst = system.positiveSymbolFirst == 1;
    if (system.positiveSeparation > 0 && !format.symbol.isEmpty())
        format.separator = QString(QChar(0x00a0));
    if (!system.negativeSign.isEmpty())
        format.negativeSign = system.negativeSign;
    return format;
}

// Where the sign of a negative amount goes, from the C library's data, in
// the positive form's own arrangement where that data arranges the symbol
// of negative amounts as of positive ones. Where Qt puts the symbol on the
// other side than the C library, the sign keeps its side of the amount.
void placeNegativeSign(CurrencyFormat &format, const std::optional<SystemLocale> &system)
{
    format.negativeSymbolFirst = format.symbolFirst;
    format.negativeSeparation = format.separator.isEmpty() ? 0 : 1;
    if (!system || system->negativeSignPosition < 0 || system->negativeSignPosition > 4)
        return;
    format.signPosition = system->negativeSignPosition;
    if ((system->positiveSymbolFirst == 1) != format.symbolFirst) {
        if (format.signPosition >= 3)
            format.signPosition = system->negativeSymbolFirst == 1 ? 1 : 2;
        return;
    }
    if (system->negativeSymbolFirst == system->positiveSymbolFirst
        && system->negativeSeparation == system->positiveSeparation)
        return;
    if (system->negativeSymbolFirst >= 0)
        format.negativeSymbolFirst = system->negativeSymbolFirst == 1;
    if (system->negativeSeparation >= 0 && system->negativeSeparation <= 2)
        format.negativeSeparation = system->negativeSeparation;
    if (format.separator.isEmpty() && format.negativeSeparation > 0)
        format.separator = QString(QChar(0x00a0));
}

// What a user may type before an amount: the symbol as the locale writes
// it and as Qt and the C library name it, and the ISO code.
QStringList currencySymbols(const CurrencyFormat &format, const QLocale &locale, bool fromQt,
                            const std::optional<SystemLocale> &system)
{
    QStringList symbols{ withoutFormatMarks(format.symbol) };
    if (fromQt) {
        symbols << withoutFormatMarks(locale.currencySymbol(QLocale::CurrencySymbol))
                << locale.currencySymbol(QLocale::CurrencyIsoCode);
    }
    if (system)
        symbols << withoutFormatMarks(system->currencySymbol) << system->internationalSymbol;
    symbols.removeAll(QString());
    symbols.removeDuplicates();
    std::sort(symbols.begin(), symbols.end(),
              [](const QString &a, const QString &b) { return a.size() > b.size(); });
    return symbols;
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

// Whether a negative amount, as written, has its sign after the digits.
bool minusAfterDigits(const QString &written)
{
    const auto lastDigit = std::find_if(written.crbegin(), written.crend(),
                                        [](QChar c) { return c.isDigit(); });
    return std::any_of(written.crbegin(), lastDigit, [](QChar c) {
        return c == u'-' || c == u'\u2212' || c == u'\u2013' || c == u'\u2012' || c == u'\ufe63'
                || c == u'\uff0d' || c == u'\u2010' || c == u'\u2011';
    });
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
            { amounts.decimalSeparator, data.currencyFormat.decimalSeparator,
              qtCurrency ? data.currency.decimalPoint() : QString(),
              monetary ? monetary->monetaryDecimalPoint : QString() });
    // Where the program writes money without decimals, not the mark it
    // groups with ("₭1.235" in lo_LA, whose C library data has "." for
    // decimals), so that it reads back. With decimals, the last mark of
    // its amounts tells the two apart.
    if (data.currencyFormat.decimals == 0)
        amounts.decimalSeparators.removeAll(data.currencyFormat.groupSeparator);
    amounts.threeDecimals = data.currencyFormat.decimals == 3;
    const int signPosition = monetary ? monetary->negativeSignPosition : -1;
    const bool systemMinusAfter = signPosition == 2
            || ((signPosition == 3 || signPosition == 4) && monetary->negativeSymbolFirst == 0);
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

void setCurrency(RegionalData &data, const QtLocaleOfName &qt,
                 const std::optional<SystemLocale> &system)
{
    const bool withdrawn = system
            && isWithdrawnCurrency(qt.locale.currencySymbol(QLocale::CurrencyIsoCode))
            && system->internationalSymbol != qt.locale.currencySymbol(QLocale::CurrencyIsoCode);
    const bool fromQt = (qt.exact && !withdrawn) || !system;
    data.currency = fromQt ? qt.locale : QLocale::c();
    CurrencyFormat &format = data.currencyFormat;
    format = fromQt ? qtCurrencyFormat(qt.locale) : systemCurrencyFormat(*system);
    placeNegativeSign(format, system);

    data.amountMarks = marksOf(
            format.decimalSeparator,
            { format.groupSeparator, format.primaryGroupSize, format.secondaryGroupSize },
            fromQt ? qt.locale : QLocale::c());
    data.amountMarks.currencySymbols = currencySymbols(format, qt.locale, fromQt, system);
}

} // namespace

RegionalSettings::RegionalSettings(std::shared_ptr<const RegionalData> data)
    : m_data(std::move(data))
{ }

RegionalSettings RegionalSettings::fromLocaleNames(const QString &numeric, const QString &monetary)
{
    auto settings = std::make_shared<RegionalData>();
    const std::optional<SystemLocale> numericSystem = systemLocale(numeric);
    const std::optional<SystemLocale> monetarySystem = systemLocale(monetary);
    setNumbers(*settings, qtLocaleOfName(numeric), numericSystem);
    setCurrency(*settings, qtLocaleOfName(monetary), monetarySystem);
    RegionalSettings regional(settings);
    addReadingMarks(*settings, regional, numericSystem, monetarySystem);
    return regional;
}

RegionalSettings::RegionalSettings(const QLocale &numbers, const QLocale &currency)
{
    auto settings = std::make_shared<RegionalData>();
    const std::optional<SystemLocale> monetarySystem = systemLocale(currency.name());
    setNumbers(*settings, { numbers, true }, std::nullopt);
    setCurrency(*settings, { currency, true }, monetarySystem);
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
        built.symbols = distinctMarks(symbols);
        std::stable_sort(built.symbols.begin(), built.symbols.end(),
                         [](const QString &a, const QString &b) { return a.size() > b.size(); });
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

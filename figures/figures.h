// SPDX-License-Identifier: MIT
#pragma once

#include <QLocale>
#include <QObject>
#include <QString>
#include <QStringView>

#include <memory>
#include <variant>

class QProcessEnvironment;

// The three entries of one trip, exactly as typed: nothing trimmed or checked.
struct TripEntries
{
    QString kilometresText;
    QString litresText;
    QString costText;
};

// The five figures of a trip, each rounded to a double when computed.
struct FuelFigures
{
    double miles = 0.0;
    double gallons = 0.0;
    double milesPerGallon = 0.0;
    double costPerMile = 0.0; // in the units of the cost entry
    double litresPer100Km = 0.0;
};

// A calculation that stopped because one step's result was not a finite number.
struct FigureFailure
{
    Q_GADGET // names the steps and kinds in test output

public:
    enum class Step { Miles, Gallons, MilesPerGallon, CostPerMile, LitresPer100Km };
    Q_ENUM(Step)
    enum class Kind { DivisionByZero, Invalid, Overflow };
    Q_ENUM(Kind)

    Step step = Step::Miles;
    Kind kind = Kind::Invalid;

    friend bool operator==(const FigureFailure &, const FigureFailure &) = default;
};

using FiguresOutcome = std::variant<FuelFigures, FigureFailure>;

struct RegionalData;

// The user's regional settings: one locale for plain numbers (the marks,
// signs and digits the parser accepts and the general form writes), one for
// money (the cost entry's marks and symbol, and the whole currency format).
// Where Qt lacks a region or maps it to another one, the C library's data
// for numbers stands in; money is written by ICU where it has the region,
// by the C library elsewhere. Built once per user: copies share it.
class RegionalSettings
{
public:
    RegionalSettings(const QLocale &numbers, const QLocale &currency);
    explicit RegionalSettings(const QLocale &both);
    // The locales named as the C library names them: "de_DE.UTF-8",
    // "sr_RS@latin", "C".
    static RegionalSettings fromLocaleNames(const QString &numeric, const QString &monetary);

    // Qt's locale for each, or C where Qt has none for that name.
    const QLocale &numbers() const;
    const QLocale &currency() const;
    const RegionalData &data() const { return *m_data; }

private:
    explicit RegionalSettings(std::shared_ptr<const RegionalData> data);

    std::shared_ptr<const RegionalData> m_data;
};

// The regional settings that a process with this environment lives under:
// numbers from LC_ALL, else LC_NUMERIC, else LANG; currency from LC_ALL,
// else LC_MONETARY, else LANG. Unset or empty variables are skipped.
RegionalSettings regionalSettingsFromEnvironment(const QProcessEnvironment &environment);

// The regional settings of the user running this program. Reads the
// environment and builds two locales, so callers read it once.
RegionalSettings userRegionalSettings();

// The value of the number that the text begins with, or 0 where it begins with
// none ("100km" is 100, "abc" is 0), read with the numeric locale's marks.
// Leading blanks and direction marks are skipped; a sign in any of its forms,
// digits of any script in the regional groups or the common ones (1,234 or
// 1 234 or 1'234, and 1,00,000; one mark repeated between whole groups is
// always a group), one decimal mark (the regional one or that of any data
// source for the region, or the other habit's where no whole group follows
// it) and an exponent may follow. Out of range values become infinity or 0. Never throws; linear time.
double ConvertNumberText(QStringView text, const RegionalSettings &regional);

// As ConvertNumberText, with the monetary locale's marks, and a currency
// marker before or after the sign or the amount: a symbol or ISO code of any
// region, or a short word of up to four letters ("$62.10", "kr 62,10",
// "-€5", "Rs. 500", "US$62.10"). An amount in brackets is negative
// ("($8.50)"); a dash in place of the decimals means whole units ("62,-");
// a dash after the digits is a minus only where the region writes it there.
// The currency's own sign may stand for the decimal mark ("62€10"), and a
// three-decimal currency reads a lone mark before three digits as decimal.
double ConvertAmountText(QStringView text, const RegionalSettings &regional);

// The box an entry comes from: each knows its own unit words, the cost its
// currency.
enum class EntryBox { Kilometres, Litres, Cost };

// One reading of an entry: its value, where the number ends, and where the
// text that was not read begins.
struct EntryReading
{
    double value = 0.0;
    bool beginsWithNumber = false; // false: the value is 0 for want of a number
    qsizetype numberEnd = 0; // just past the number, its sign and its symbol
    // Just past what else the box accepts after the number: blanks, a
    // currency marker (cost), the box's unit ("km", "L") and a price closer
    // ("/-", ":-"); the text's length where it was read whole.
    qsizetype readEnd = 0;
    // A mark that the region's data lets be a group or the decimal mark
    // (a lone "," before three digits where money has three decimals and
    // its writers group with ","): where it is, or -1. It was read as its
    // writers use it, and the reading is not whole.
    qsizetype doubtfulMark = -1;
    bool doubtfulMarkGroups = false; // read as a group, not as the decimal mark
};

// The text read as ConvertNumberText (distance, fuel) or ConvertAmountText
// (cost) reads it, and how far the reading went.
EntryReading ReadEntryText(QStringView text, EntryBox box, const RegionalSettings &regional);

// Empty where the reading took the text whole; otherwise what it was read
// as and what was left out, in the regional number form: "Read as 100:
// “ 25” was not read", "Read as 0: the text does not begin with a number".
QString DescribeEntryReading(QStringView text, const EntryReading &reading,
                             const RegionalSettings &regional);

// The five figures of a trip, or the step at which the arithmetic failed.
FiguresOutcome ComputeFuelFigures(const TripEntries &entries, const RegionalSettings &regional);

// A number with at most six significant digits and no grouping, in exponent
// form only for very large or small magnitudes, with the numeric locale's
// decimal separator, signs and digits.
QString FormatGeneralNumber(double value, const RegionalSettings &regional);

// An amount of the monetary region's currency in CLDR's standard currency
// form, as ICU writes it, or where ICU has no data for the region as the C
// library's strfmon writes it; in the digits of the general numbers, and
// with no sign where it rounds to nothing.
QString FormatCurrencyValue(double value, const RegionalSettings &regional);

// The five report lines joined by CR LF, with no line break after the last.
QString FormatFiguresReport(const FuelFigures &figures, const RegionalSettings &regional);

// The widest report written within reason, which the window's report box is
// made to show whole: six significant digits in exponent form with a minus,
// and a cost per mile just short of a million in the user's currency.
QString FormatWidestFiguresReport(const RegionalSettings &regional);

// The report as a screen reader speaks it: a sentence for each line, its
// label in words ("Litres per 100 kilometres"), its figure as in the report
// and a full stop, the sentences joined by a blank.
QString FormatSpokenFiguresReport(const FuelFigures &figures, const RegionalSettings &regional);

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

// These are the user's regional settings. One locale serves plain numbers
// (the marks, signs and digits the parser accepts and the general form
// writes). Another serves money (the cost entry's marks and symbol, and the
// whole currency format). Where Qt lacks a region or maps it to another
// one, the C library's data for numbers stands in. ICU writes money where
// it has the region, and the C library elsewhere. The settings are built
// once per user, and copies share them.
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

// This gives the regional settings that a process with this environment
// lives under. Numbers come from LC_ALL, else LC_NUMERIC, else LANG. The
// currency comes from LC_ALL, else LC_MONETARY, else LANG. Unset or empty
// variables are skipped.
RegionalSettings regionalSettingsFromEnvironment(const QProcessEnvironment &environment);

// The regional settings of the user running this program. Reads the
// environment and builds two locales, so callers read it once.
RegionalSettings userRegionalSettings();

// This reads the value of the number that the text begins with, with the
// numeric locale's marks. It gives 0 where the text begins with none
// ("100km" is 100, "abc" is 0). Leading blanks and direction marks are
// skipped. A sign in any of its forms may follow. Then come digits of any
// script, in the regional groups or the common ones (1,234 or 1 234 or
// 1'234, and 1,00,000); one mark repeated between whole groups is always a
// group. One decimal mark may follow: the regional one or that of any data
// source for the region, or the other habit's where no whole group follows
// it. An exponent may come last. Out of range values become infinity or 0.
// It never throws, and it takes linear time.
double ConvertNumberText(QStringView text, const RegionalSettings &regional);

// This reads as ConvertNumberText does, with the monetary locale's marks.
// A currency marker may stand before or after the sign or the amount: a
// symbol or ISO code of any region, or a short word of up to four letters
// ("$62.10", "kr 62,10", "-€5", "Rs. 500", "US$62.10"). An amount in
// brackets is negative ("($8.50)"). A dash in place of the decimals means
// whole units ("62,-"). A dash after the digits is a minus only where the
// region writes it there. The currency's own sign may stand for the decimal
// mark ("62€10"). A three-decimal currency reads a lone mark before three
// digits as decimal.
double ConvertAmountText(QStringView text, const RegionalSettings &regional);

// This names the box an entry comes from. Each box knows its own unit
// words, and the cost box its currency.
enum class EntryBox { Kilometres, Litres, Cost };

// One reading of an entry holds its value, where the number ends, and where
// the text that was not read begins.
struct EntryReading
{
    double value = 0.0;
    bool beginsWithNumber = false; // false: the value is 0 for want of a number
    qsizetype numberEnd = 0; // just past the number, its sign and its symbol
    // This lies just past what else the box accepts after the number:
    // blanks, a currency marker (cost), the box's unit ("km", "L") and a
    // price closer ("/-", ":-"). It is the text's length where the text was
    // read whole.
    qsizetype readEnd = 0;
    // The region's data may let a mark be a group or the decimal mark (a
    // lone "," before three digits where money has three decimals and its
    // writers group with ","). This says where that mark is, or holds -1.
    // The mark was read as its writers use it, and the reading is not whole.
    qsizetype doubtfulMark = -1;
    bool doubtfulMarkGroups = false; // read as a group, not as the decimal mark
};

// This reads the text as ConvertNumberText (distance, fuel) or
// ConvertAmountText (cost) reads it, and says how far the reading went.
EntryReading ReadEntryText(QStringView text, EntryBox box, const RegionalSettings &regional);

// This is empty where the reading took the text whole. Otherwise it says
// what the text was read as and what was left out, in the regional number
// form: "Read as 100: “ 25” was not read", "Read as 0: the text does not
// begin with a number".
QString DescribeEntryReading(QStringView text, const EntryReading &reading,
                             const RegionalSettings &regional);

// The five figures of a trip, or the step at which the arithmetic failed.
FiguresOutcome ComputeFuelFigures(const TripEntries &entries, const RegionalSettings &regional);

// This writes a number with at most six significant digits and no
// grouping. It uses exponent form only for very large or small magnitudes,
// and the numeric locale's decimal separator, signs and digits.
QString FormatGeneralNumber(double value, const RegionalSettings &regional);

// This writes an amount of the monetary region's currency. ICU writes it in
// CLDR's standard currency form. Where ICU has no data for the region, the
// C library's strfmon writes it. It uses the digits of the general numbers,
// and no sign where the amount rounds to nothing.
QString FormatCurrencyValue(double value, const RegionalSettings &regional);

// The five report lines joined by CR LF, with no line break after the last.
QString FormatFiguresReport(const FuelFigures &figures, const RegionalSettings &regional);

// This writes the widest report within reason, and the window's report box
// is made to show it whole. It has six significant digits in exponent form
// with a minus, and a cost per mile just short of a million in the user's
// currency.
QString FormatWidestFiguresReport(const RegionalSettings &regional);

// This writes the report as a screen reader speaks it. Each line becomes a
// sentence: its label in words ("Litres per 100 kilometres"), its figure as
// in the report, and a full stop. A blank joins the sentences.
QString FormatSpokenFiguresReport(const FuelFigures &figures, const RegionalSettings &regional);

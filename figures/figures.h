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
// 1 234 or 1'234, and 1,00,000), one decimal mark (the regional one, or
// the other habit's where no whole group follows it) and an exponent may
// follow. Out of range values become infinity or 0. Never throws; linear time.
double ConvertNumberText(QStringView text, const RegionalSettings &regional);

// As ConvertNumberText, with the monetary locale's marks, and a currency
// symbol or ISO code before or after the sign ("$62.10", "kr 62,10",
// "-€5"); an amount in brackets is negative ("($8.50)").
double ConvertAmountText(QStringView text, const RegionalSettings &regional);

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

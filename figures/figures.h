// SPDX-License-Identifier: MIT
#pragma once

#include <QLocale>
#include <QProcessEnvironment>
#include <QString>
#include <QStringView>

#include <variant>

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
    enum class Step { Miles = 1, Gallons, MilesPerGallon, CostPerMile, LitresPer100Km };
    enum class Kind { DivisionByZero, Invalid, Overflow };

    Step step = Step::Miles;
    Kind kind = Kind::Invalid;

    friend bool operator==(const FigureFailure &, const FigureFailure &) = default;
};

using FiguresOutcome = std::variant<FuelFigures, FigureFailure>;

// The user's regional settings as two locales: one for plain numbers (and the
// decimal separator the parser accepts), one for the whole currency format.
class RegionalSettings
{
public:
    RegionalSettings(const QLocale &numbers, const QLocale &currency);
    explicit RegionalSettings(const QLocale &both);

    const QLocale &numbers() const { return m_numbers; }
    const QLocale &currency() const { return m_currency; }
    // Looked up once here: the parser needs it for every entry.
    const QString &decimalSeparator() const { return m_decimalSeparator; }

private:
    QLocale m_numbers;
    QLocale m_currency;
    QString m_decimalSeparator;
};

// The regional settings that a process with this environment lives under:
// numbers from LC_ALL, else LC_NUMERIC, else LANG; currency from LC_ALL,
// else LC_MONETARY, else LANG. Unset or empty variables are skipped.
RegionalSettings regionalSettingsFromEnvironment(const QProcessEnvironment &environment);

// The regional settings of the user running this program.
RegionalSettings userRegionalSettings();

// The value of the number that the text begins with, or 0 where it begins with
// none ("100km" is 100, "abc" is 0). Leading blanks are skipped; a sign, digits
// with one decimal separator (the regional one or '.') and an exponent may
// follow. Out of range values become infinity or 0. Never throws; linear time.
double ConvertNumberText(QStringView text,
                         const RegionalSettings &regional = userRegionalSettings());

// The five figures of a trip, or the step at which the arithmetic failed.
FiguresOutcome ComputeFuelFigures(const TripEntries &entries,
                                  const RegionalSettings &regional = userRegionalSettings());

// A number with at most six significant digits, no grouping and the regional
// decimal separator, in exponent form only for very large or small magnitudes.
QString FormatGeneralNumber(double value,
                            const RegionalSettings &regional = userRegionalSettings());

// An amount in the regional currency format: symbol, its place, decimals,
// grouping and negative form all come from the currency locale.
QString FormatCurrencyValue(double value,
                            const RegionalSettings &regional = userRegionalSettings());

// The five report lines joined by CR LF, with no line break after the last.
QString FormatFiguresReport(const FuelFigures &figures,
                            const RegionalSettings &regional = userRegionalSettings());

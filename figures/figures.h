// SPDX-License-Identifier: MIT
#pragma once

#include <QLocale>
#include <QObject>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>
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
    Q_GADGET // names the steps and kinds in test output and messages to developers

            public : enum class Step {
                Miles,
                Gallons,
                MilesPerGallon,
                CostPerMile,
                LitresPer100Km
            };
    Q_ENUM(Step)
    enum class Kind { DivisionByZero, Invalid, Overflow };
    Q_ENUM(Kind)

    Step step = Step::Miles;
    Kind kind = Kind::Invalid;

    friend bool operator==(const FigureFailure &, const FigureFailure &) = default;
};

using FiguresOutcome = std::variant<FuelFigures, FigureFailure>;

// The parser's summary of the numeric locale's marks: most are one ASCII
// character, compared as such without a string comparison.
struct EntryMarks
{
    char16_t decimalSeparator = 0; // where it is one ASCII character, else 0
    char16_t groupSeparator = 0; // likewise; 0 too where there are no groups
    bool otherGroupSeparators = false; // forms to compare as strings
    bool plainSigns = true; // the signs are ASCII '-' and '+'
};

// The user's regional settings as two locales: one for plain numbers (the
// separators, signs and digits the parser accepts and the general form
// writes), one for the whole currency format.
class RegionalSettings
{
public:
    RegionalSettings(const QLocale &numbers, const QLocale &currency);
    explicit RegionalSettings(const QLocale &both);

    const QLocale &numbers() const { return m_numbers; }
    const QLocale &currency() const { return m_currency; }

    // Looked up once here: the parser needs them for every entry.
    const QString &decimalSeparator() const { return m_decimalSeparator; }
    // The group separator and what users type for it (a plain space for a
    // no-break one, ' for a typographic apostrophe); empty where the numeric
    // locale writes no groups.
    const QStringList &groupSeparators() const { return m_groupSeparators; }
    // Digits in the group next to the decimal separator, and in every group
    // before it: 3 and 3 mostly, 3 and 2 in the lakh form.
    int primaryGroupSize() const { return m_primaryGroupSize; }
    int secondaryGroupSize() const { return m_secondaryGroupSize; }
    const QString &negativeSign() const { return m_negativeSign; }
    const QString &positiveSign() const { return m_positiveSign; }
    // Whether the numeric locale writes digits other than ASCII ones.
    bool writesNativeDigits() const { return m_writesNativeDigits; }
    // Looked up once here, as the rest: the parser reads them for every entry.
    const EntryMarks &entryMarks() const { return m_entryMarks; }

private:
    QLocale m_numbers;
    QLocale m_currency;
    QString m_decimalSeparator;
    QStringList m_groupSeparators;
    int m_primaryGroupSize = 0;
    int m_secondaryGroupSize = 0;
    QString m_negativeSign;
    QString m_positiveSign;
    bool m_writesNativeDigits = false;
    EntryMarks m_entryMarks;
};

// The regional settings that a process with this environment lives under:
// numbers from LC_ALL, else LC_NUMERIC, else LANG; currency from LC_ALL,
// else LC_MONETARY, else LANG. Unset or empty variables are skipped.
RegionalSettings regionalSettingsFromEnvironment(const QProcessEnvironment &environment);

// The regional settings of the user running this program. Reads the
// environment and builds two locales, so callers read it once.
RegionalSettings userRegionalSettings();

// The value of the number that the text begins with, or 0 where it begins with
// none ("100km" is 100, "abc" is 0). Leading blanks are skipped; a sign,
// digits with one decimal separator (the regional one or '.') and an exponent
// may follow. Digits of any script and full-width forms count as their ASCII
// originals; the integer part may be grouped in the regional way ("1.500,00"
// in German), and where the groups do not fit the number ends before them.
// Out of range values become infinity or 0. Never throws; linear time.
double ConvertNumberText(QStringView text, const RegionalSettings &regional);

// The five figures of a trip, or the step at which the arithmetic failed.
FiguresOutcome ComputeFuelFigures(const TripEntries &entries, const RegionalSettings &regional);

// A number with at most six significant digits and no grouping, in exponent
// form only for very large or small magnitudes, with the numeric locale's
// decimal separator, signs and digits.
QString FormatGeneralNumber(double value, const RegionalSettings &regional);

// An amount in the regional currency format: symbol, its place, decimals,
// grouping and negative form all come from the currency locale.
QString FormatCurrencyValue(double value, const RegionalSettings &regional);

// The five report lines joined by CR LF, with no line break after the last.
QString FormatFiguresReport(const FuelFigures &figures, const RegionalSettings &regional);

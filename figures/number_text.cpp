// SPDX-License-Identifier: MIT
// Entries are read in two passes. First the text is scanned into a sign,
// the runs of digits with the marks between them, and an exponent. Then the
// marks are told apart as groups or the decimal mark, and the chosen digits
// go to from_chars as one plain ASCII number.
//
// One rule decides every word and mark beside or inside the number. It
// counts only for what the region's data says it is (reading_words.h,
// EntryMarks). Where the data leaves it two readings, it is read as the
// region's own writers use it. The reading is then not whole, so the box is
// marked. This happens to a unit that is also a currency or a multiplier,
// to a sign word, and to a lone mark that may group or be the decimal mark.
#include "figures/figures.h"
#include "figures/reading_words.h"
#include "figures/regional_data.h"
#include "figures/visible_entry.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

namespace {

// The halfway points between two doubles that have the most significant
// digits, 768, are odd multiples of 2^-1075 just above 1e-308 (subnormals and
// the smallest normals). So a double is decided by its first 768 significant
// digits and whether any digit after them is non-zero: longer mantissas are
// cut a little beyond that, and a non-zero tail is kept as one sticky digit.
// That bounds the work given to from_chars, whatever the length of the text.
constexpr std::size_t KeptSignificantDigits = 780;

// Beyond these decimal exponents the value is infinite or zero for certain.
constexpr std::int64_t ExponentLimit = 400;

// These say what a mark between digits may be. Points and commas are either
// groups or the decimal mark. Spaces, apostrophes and the Arabic thousands
// mark are only groups. The Arabic decimal mark, the ideographic full stops
// and the Persian slash are only decimal marks. So is the currency's own
// sign between whole units and two digits ("62€10").
enum class Mark {
    None,
    Point,
    Comma,
    Space,
    Apostrophe,
    ArabicGroup,
    LocaleGroup,
    DecimalOnly,
    CurrencySign
};

bool mayGroup(Mark m)
{
    return m != Mark::None && m != Mark::DecimalOnly && m != Mark::CurrencySign;
}

bool mayBeDecimal(Mark m)
{
    return m == Mark::Point || m == Mark::Comma || m == Mark::DecimalOnly
            || m == Mark::CurrencySign;
}

// The forms of minus and the em dash may stand in place of the decimals
// ("62,-", "62.–") or close a price.
bool isPriceDash(char16_t c)
{
    return isMinus(c) || c == u'\u2014';
}

bool isPlus(char16_t c)
{
    return c == u'+' || c == u'\ufe62' || c == u'\uff0b';
}

bool isArabicIndicDigit(char16_t c)
{
    return (c >= 0x0660 && c <= 0x0669) || (c >= 0x06f0 && c <= 0x06f9);
}

// A digit of any script: its value and length in UTF-16 units, or -1.
struct Digit
{
    int value = -1;
    qsizetype length = 0;
};

class EntryScanner
{
public:
    EntryScanner(QStringView text, const EntryMarks &marks, const RegionalData::Words &words,
                 bool amount)
        : m_text(text),
          m_marks(marks),
          m_amount(amount),
          m_currencyWords(words.currency),
          m_multipliers(amount ? words.amountMultipliers : words.numberMultipliers)
    {
        // In a three-decimal currency either mark may be the decimal one:
        // it groups only where the number shows it does.
        const bool either = m_amount && marks.threeDecimals;
        m_pointDecimal = marks.pointIsDecimal || either;
        m_commaDecimal = marks.commaIsDecimal || either;
    }

    EntryReading read(EntryBox box)
    {
        EntryReading reading;
        if (!readNumber(reading.value))
            return reading;
        reading.beginsWithNumber = true;
        reading.numberEnd = m_end;
        reading.readEnd = acceptedAfter(m_end, box);
        reading.doubtfulMark = m_doubtfulMark;
        reading.doubtfulMarkGroups = m_doubtfulMarkGroups;
        return reading;
    }

private:
    // The number and its sign; false where the text begins with none.
    bool readNumber(double &value)
    {
        skipBlanksAndFormatMarks();
        // An amount in accounting brackets may have its symbol inside or
        // before them: "($8.50)", "$ (8.50)".
        bool symbolBefore = skipSymbol();
        bool bracketed = false;
        if (m_amount && at(m_pos) == u'(') {
            bracketed = true;
            ++m_pos;
            skipBlanksAndFormatMarks();
            symbolBefore = symbolBefore || skipSymbol();
        }
        bool negative = false;
        if (const qsizetype sign = signLength(m_pos, negative, true)) {
            m_pos += sign;
            // An amount may have blanks after its sign: "€ -8,50", "¥- 8.50"
            // and "- 8,50 €".
            if (m_amount)
                skipBlanksAndFormatMarks();
            else
                skipFormatMarks();
            if (!symbolBefore)
                skipSymbol();
        }
        if (!scanRun())
            return false;
        chooseMarks();
        const bool wholeUnits = skipDashForDecimals();
        if (!wholeUnits && !scanExponent())
            scanMultiplier();
        if (m_amount && !negative && !wholeUnits && m_marks.minusAfter && signFollows())
            negative = true;
        if (bracketed) {
            if (!closesBracket())
                return false;
            negative = true;
        }
        const double magnitude = toMagnitude();
        value = negative ? -magnitude : magnitude;
        return true;
    }

    // After the number and past the blanks, this accepts the currency marker
    // (cost), the unit (distance and fuel) and the price closer (cost). Each
    // may come once, in any order. It returns where the accepted text ends:
    // the text's end where nothing else follows.
    qsizetype acceptedAfter(qsizetype from, EntryBox box)
    {
        qsizetype end = from;
        bool marker = false;
        bool unit = false;
        bool closer = false;
        for (;;) {
            m_pos = end;
            skipBlanksAndFormatMarks();
            if (m_pos >= m_text.size())
                return m_text.size();
            // Take the first of those not seen yet that starts here.
            qsizetype length = 0;
            if (box == EntryBox::Cost) {
                if (!closer) {
                    length = closerLength(m_pos);
                    closer = length > 0;
                }
                if (length <= 0 && !marker) {
                    length = markerLength(m_pos);
                    marker = length > 0;
                }
            } else if (!unit) {
                length = unitLength(m_pos, box);
                unit = length > 0;
            }
            if (length <= 0)
                return end;
            end = m_pos + length;
        }
    }

    // A price may close with "/-" or ":-" ("Rs.500/-", "62:-"), or with a
    // dash where it is no minus ("¥1,500-").
    qsizetype closerLength(qsizetype pos) const
    {
        if ((at(pos) == u'/' || at(pos) == u':') && isPriceDash(at(pos + 1)))
            return isPriceDash(at(pos + 2)) ? 3 : 2;
        if (isPriceDash(at(pos)))
            return isPriceDash(at(pos + 1)) ? 2 : 1;
        return 0;
    }

    qsizetype unitLength(qsizetype pos, EntryBox box) const
    {
        return wordLength(pos, box == EntryBox::Kilometres ? kilometreWords() : litreWords());
    }

    qsizetype wordLength(qsizetype pos, const WordTable &table,
                         const QString **matched = nullptr) const
    {
        return wordLengthAt(m_text, pos, table, matched);
    }

    char16_t at(qsizetype pos) const { return pos < m_text.size() ? m_text[pos].unicode() : 0; }

    // The character that starts here, and its length in UTF-16: 2 for a
    // surrogate pair. pos is inside the text.
    std::pair<char32_t, qsizetype> codePointAt(qsizetype pos) const
    {
        const char16_t c = m_text[pos].unicode();
        if (QChar::isHighSurrogate(c) && pos + 1 < m_text.size()
            && QChar::isLowSurrogate(m_text[pos + 1].unicode()))
            return { QChar::surrogateToUcs4(c, m_text[pos + 1].unicode()), 2 };
        return { c, 1 };
    }

    Digit digitAt(qsizetype pos) const
    {
        if (pos >= m_text.size())
            return {};
        const char16_t c = m_text[pos].unicode();
        if (c >= u'0' && c <= u'9')
            return { c - u'0', 1 };
        if (c < 0x80)
            return {};
        const auto [codePoint, length] = codePointAt(pos);
        // Only decimal digits count: superscripts and the like have a value
        // too.
        if (QChar::category(codePoint) == QChar::Number_DecimalDigit)
            return { QChar::digitValue(codePoint), length };
        return {};
    }

    bool startsWithAt(qsizetype pos, QStringView mark) const
    {
        return !mark.isEmpty() && m_text.sliced(pos).startsWith(mark);
    }

    void skipFormatMarks()
    {
        while (isFormatMark(at(m_pos)))
            ++m_pos;
    }

    void skipBlanksAndFormatMarks()
    {
        while (m_pos < m_text.size() && (m_text[m_pos].isSpace() || isFormatMark(at(m_pos))))
            ++m_pos;
    }

    // A sign here; before the number (leading), the region's own minus
    // forms too.
    qsizetype signLength(qsizetype pos, bool &negative, bool leading = false) const
    {
        const char16_t c = at(pos);
        if (isMinus(c) || isPlus(c)) {
            negative = isMinus(c);
            return 1;
        }
        if (leading && m_amount && m_marks.triangleMinus && (c == u'\u25b2' || c == u'\u25b3')) {
            negative = true;
            return 1;
        }
        return 0;
    }

    // A currency marker here, and the blanks after it (amounts only).
    bool skipSymbol()
    {
        if (!m_amount)
            return false;
        const qsizetype length = markerLength(m_pos);
        if (length == 0)
            return false;
        m_pos += length;
        skipBlanksAndFormatMarks();
        return true;
    }

    // The longest currency marker here: a currency sign, or a word that
    // names a currency for anyone or in this region (reading_words.h).
    qsizetype markerLength(qsizetype pos) const
    {
        if (pos >= m_text.size())
            return 0;
        const qsizetype sign = isCurrencySign(pos) ? 1 : 0;
        return std::max({ sign, wordLength(pos, everyRegionsCurrencySymbols()),
                          wordLength(pos, m_currencyWords) });
    }

    bool isCurrencySign(qsizetype pos) const
    {
        return pos < m_text.size() && m_text[pos].category() == QChar::Symbol_Currency;
    }

    // The currency's own sign here, written for the decimal mark ("62€10").
    qsizetype ownSignLength(qsizetype pos) const
    {
        for (const QString &symbol : m_marks.currencySymbols) {
            const bool isSign = std::any_of(symbol.cbegin(), symbol.cend(), [](QChar c) {
                return c.category() == QChar::Symbol_Currency;
            });
            if (isSign && startsWithAt(pos, symbol))
                return symbol.size();
        }
        return 0;
    }

    // A decimal mark with a dash in place of the decimals: whole units
    // ("62,-", "62.–", "62,--"). Amounts only.
    bool skipDashForDecimals()
    {
        if (!m_amount || m_decimalGroup > 0 || m_end == m_integerEnd || !isPriceDash(at(m_end)))
            return false;
        m_end += isPriceDash(at(m_end + 1)) ? 2 : 1;
        return true;
    }

    // A sign after an amount, or after its symbol, where the region writes a
    // negative amount so: "8,50-", "8,50 € -". Not where digits follow it.
    bool signFollows()
    {
        const qsizetype end = m_end;
        m_pos = m_end;
        skipFormatMarks();
        if (!signAfterHere()) {
            skipBlanksAndFormatMarks();
            if (!skipSymbol() || !signAfterHere()) {
                m_pos = end;
                return false;
            }
        }
        m_end = m_pos;
        return true;
    }

    bool signAfterHere()
    {
        bool negative = false;
        const qsizetype sign = signLength(m_pos, negative);
        if (!negative)
            return false;
        qsizetype next = m_pos + sign;
        while (isFormatMark(at(next)))
            ++next;
        if (digitAt(next).value >= 0)
            return false;
        m_pos = next;
        return true;
    }

    // After a bracketed amount: blanks, perhaps its symbol, then ')'.
    bool closesBracket()
    {
        m_pos = m_end;
        skipBlanksAndFormatMarks();
        skipSymbol();
        if (at(m_pos) != u')')
            return false;
        m_end = m_pos + 1;
        return true;
    }

    // A lone mark before a whole group may be the decimal mark. Where the
    // region's data also groups with it, it has two readings, unless it is
    // the decimal mark of the program's own figures. It is then read as the
    // data that names it reads it (a source's decimal mark comes before the
    // three-decimal habit), and noted as doubtful. This returns true where
    // the mark is read as a group.
    bool loneRegionalMark(Mark kind)
    {
        // The writer of the program's own figures settles it: its report
        // reads back as it wrote it.
        if (kind == markOf(m_marks.decimalSeparator))
            return false;
        const bool groups = (kind == Mark::Point && m_marks.pointGroups)
                || (kind == Mark::Comma && m_marks.commaGroups);
        if (!groups)
            return false;
        const bool namedDecimal = (kind == Mark::Point && m_marks.pointIsDecimal)
                || (kind == Mark::Comma && m_marks.commaIsDecimal);
        m_doubtfulMark = m_groups[1].markPos;
        m_doubtfulMarkGroups = !namedDecimal;
        return !namedDecimal;
    }

    bool isRegionalDecimal(Mark m) const
    {
        return (m == Mark::Point && m_pointDecimal) || (m == Mark::Comma && m_commaDecimal);
    }

    static Mark markOf(QStringView mark)
    {
        if (mark.size() != 1)
            return mark.isEmpty() ? Mark::None : Mark::DecimalOnly;
        if (isPointMark(mark))
            return Mark::Point;
        if (isCommaMark(mark))
            return Mark::Comma;
        switch (mark[0].unicode()) {
        case u' ':
        case u'\u00a0':
        case u'\u202f':
        case u'\u2009': // thin space
        case u'\u2007': // figure space
            return Mark::Space;
        case u'\'':
        case u'\u2019':
        case u'\u02bc':
            return Mark::Apostrophe;
        case u'\u066c':
            return Mark::ArabicGroup;
        case u'\u066b':
        case u'\u3002': // the ideographic full stop an input method types
        case u'\uff61':
            return Mark::DecimalOnly;
        default:
            return Mark::None;
        }
    }

    // The mark at pos between two digits, and its length.
    std::pair<Mark, qsizetype> markAt(qsizetype pos) const
    {
        const char16_t c = at(pos);
        const Mark common = markOf(m_text.sliced(pos, pos < m_text.size() ? 1 : 0));
        if (common != Mark::None)
            return { common, 1 };
        const bool betweenArabicDigits = pos > 0 && isArabicIndicDigit(at(pos - 1))
                && isArabicIndicDigit(at(pos + 1));
        if (c == u'\u060c' && betweenArabicDigits)
            return { Mark::Comma, 1 };
        if (c == u'/' && m_marks.persianDigits && betweenArabicDigits)
            return { Mark::DecimalOnly, 1 };
        const QStringList &decimals = m_marks.decimalSeparators;
        const auto decimal = std::find_if(
                decimals.cbegin(), decimals.cend(),
                [this, pos](const QString &d) { return startsWithAt(pos, d); });
        if (decimal != decimals.cend())
            return { Mark::DecimalOnly, decimal->size() };
        if (m_amount) {
            const qsizetype sign = ownSignLength(pos);
            if (sign > 0 && groupAt(pos + sign, Mark::None, pos).digits == 2)
                return { Mark::CurrencySign, sign };
        }
        if (startsWithAt(pos, m_marks.groupSeparator))
            return { Mark::LocaleGroup, m_marks.groupSeparator.size() };
        return { Mark::None, 0 };
    }

    // One run of digits, and the mark before it (None for the first).
    struct Group
    {
        Mark markBefore = Mark::None;
        qsizetype markPos = 0;
        qsizetype start = 0;
        qsizetype end = 0;
        qsizetype digits = 0;
        bool leadingZero = false;
    };

    Group groupAt(qsizetype start, Mark markBefore, qsizetype markPos) const
    {
        Group group{ markBefore, markPos, start, start, 0, false };
        for (Digit d = digitAt(group.end); d.value >= 0; d = digitAt(group.end)) {
            group.leadingZero = group.leadingZero || (group.digits == 0 && d.value == 0);
            group.end += d.length;
            ++group.digits;
        }
        return group;
    }

    // Digits and the marks between them: [digits] (mark digits)*. A leading
    // decimal-capable mark is allowed (".5"). False where there is no digit.
    bool scanRun()
    {
        m_groups.push_back(groupAt(m_pos, Mark::None, m_pos));
        qsizetype pos = m_groups.back().end;
        if (m_groups.back().digits == 0) {
            const auto [mark, length] = markAt(pos);
            if (!mayBeDecimal(mark) || mark == Mark::CurrencySign || digitAt(pos + length).value < 0)
                return false;
        }
        for (;;) {
            const auto [mark, length] = markAt(pos);
            if (mark == Mark::None || digitAt(pos + length).value < 0)
                break;
            m_groups.push_back(groupAt(pos + length, mark, pos));
            pos = m_groups.back().end;
        }
        return true;
    }

    // This counts the most groups after the first that make whole groups of
    // one pattern and one kind of mark. The first group has 1 to secondary
    // digits and no leading zero. Groups of secondary digits follow, and the
    // last one has primary digits.
    std::size_t fittingGroups(int primary, int secondary) const
    {
        const Group &first = m_groups[0];
        if (primary <= 0 || first.digits == 0 || first.digits > secondary || first.leadingZero)
            return 0;
        const Mark kind = m_groups.size() > 1 ? m_groups[1].markBefore : Mark::None;
        std::size_t fitting = 0;
        for (std::size_t i = 1; i < m_groups.size() && m_groups[i].markBefore == kind; ++i) {
            if (m_groups[i].digits == primary)
                fitting = i;
            if (m_groups[i].digits != secondary)
                break;
        }
        return fitting;
    }

    // This decides which marks are groups and which is the decimal mark.
    // That sets where the mantissa ends.
    void chooseMarks()
    {
        std::size_t groups = 0;
        if (m_groups.size() > 1 && mayGroup(m_groups[1].markBefore)) {
            groups = std::max(fittingGroups(3, 3), fittingGroups(3, 2));
            groups = std::max(groups,
                              fittingGroups(m_marks.primaryGroupSize, m_marks.secondaryGroupSize));
            // A regional decimal mark groups only where another kind of
            // decimal mark follows ("1.234,56" in an English setting) or
            // where it is repeated between whole groups ("1.234.567").
            const Mark kind = m_groups[1].markBefore;
            if (groups > 0 && isRegionalDecimal(kind)) {
                const bool otherDecimalFollows = groups + 1 < m_groups.size()
                        && mayBeDecimal(m_groups[groups + 1].markBefore)
                        && m_groups[groups + 1].markBefore != kind;
                const bool repeated = groups > 1;
                if (!otherDecimalFollows && !repeated)
                    groups = loneRegionalMark(kind) ? groups : 0;
            }
        }
        m_integerEnd = m_groups[groups].end;
        m_end = m_integerEnd;
        m_decimalGroup = 0;
        if (groups + 1 < m_groups.size() && mayBeDecimal(m_groups[groups + 1].markBefore)) {
            m_decimalGroup = groups + 1;
            m_end = m_groups[m_decimalGroup].end;
        } else if (const auto [mark, length] = markAt(m_integerEnd); mayBeDecimal(mark)) {
            m_end += length; // a decimal mark with no digits after it: "5."
        }
        m_integerGroups = groups;
    }

    // A word of the region may scale the number, after blanks: "75k",
    // "3 lakh", "2万". Its power joins the exponent, so that the value is the
    // decimal number meant, rounded once.
    void scanMultiplier()
    {
        m_pos = m_end;
        skipBlanksAndFormatMarks();
        const QString *word = nullptr;
        const qsizetype length = wordLength(m_pos, m_multipliers.words, &word);
        if (length == 0)
            return;
        m_exponent += m_multipliers.powers.value(*word);
        m_end = m_pos + length;
    }

    // An exponent is e or E, or the locale's own exponent mark, then a sign
    // and digits. Otherwise the mark is not part of the number. This returns
    // true where it is.
    bool scanExponent()
    {
        qsizetype pos = m_end;
        const char16_t e = at(pos);
        if (e == u'e' || e == u'E' || e == u'\uff45' || e == u'\uff25')
            ++pos;
        else if (startsWithAt(pos, m_marks.exponential))
            pos += m_marks.exponential.size();
        else
            return false;
        while (isFormatMark(at(pos)))
            ++pos;
        bool negative = false;
        pos += signLength(pos, negative);
        while (isFormatMark(at(pos)))
            ++pos;
        if (digitAt(pos).value < 0)
            return false;
        std::int64_t exponent = 0;
        for (Digit d = digitAt(pos); d.value >= 0; d = digitAt(pos)) {
            // The exponent saturates: any exponent this large already means
            // infinity or 0.
            if (exponent < 1'000'000'000)
                exponent = exponent * 10 + d.value;
            pos += d.length;
        }
        m_exponent = negative ? -exponent : exponent;
        m_end = pos;
        return true;
    }

    // The digits chosen, as "0.<significant digits>e<exponent>" for from_chars.
    double toMagnitude() const
    {
        std::string normal = "0.";
        std::int64_t pointExponent = 0;
        bool nonZeroTail = false;
        const auto take = [&](const Group &group, bool fraction) {
            for (qsizetype pos = group.start; pos < group.end;) {
                const Digit d = digitAt(pos);
                pos += d.length;
                if (normal.size() == 2 && d.value == 0) {
                    pointExponent -= fraction ? 1 : 0; // a leading zero
                    continue;
                }
                pointExponent += fraction ? 0 : 1;
                if (normal.size() - 2 < KeptSignificantDigits)
                    normal += char('0' + d.value);
                else
                    nonZeroTail = nonZeroTail || d.value != 0;
            }
        };
        for (std::size_t i = 0; i <= m_integerGroups; ++i)
            take(m_groups[i], false);
        if (m_decimalGroup > 0)
            take(m_groups[m_decimalGroup], true);
        if (normal.size() == 2)
            return 0.0;
        const std::int64_t exponent = pointExponent + m_exponent;
        if (exponent > ExponentLimit)
            return std::numeric_limits<double>::infinity();
        if (exponent < -ExponentLimit)
            return 0.0;
        if (nonZeroTail)
            normal += '1';
        normal += 'e';
        normal += std::to_string(exponent);

        double value = 0.0;
        const auto [end, error] = std::from_chars(normal.data(), normal.data() + normal.size(),
                                                  value);
        if (error == std::errc::result_out_of_range)
            return exponent > 0 ? std::numeric_limits<double>::infinity() : 0.0;
        return value;
    }

    QStringView m_text;
    const EntryMarks &m_marks;
    bool m_amount = false;
    const WordTable &m_currencyWords; // read in amounts only
    const MultiplierTable &m_multipliers;
    bool m_pointDecimal = false;
    bool m_commaDecimal = false;
    qsizetype m_doubtfulMark = -1;
    bool m_doubtfulMarkGroups = false;

    qsizetype m_pos = 0;
    std::vector<Group> m_groups;
    std::size_t m_integerGroups = 0;
    std::size_t m_decimalGroup = 0; // 0: no fraction
    qsizetype m_integerEnd = 0;
    qsizetype m_end = 0;
    std::int64_t m_exponent = 0;
};

} // namespace

EntryReading ReadEntryText(QStringView text, EntryBox box, const RegionalSettings &regional)
{
    const bool amount = box == EntryBox::Cost;
    const RegionalData &data = regional.data();
    const VisibleEntry visible(text);
    EntryReading reading = EntryScanner(visible.text(),
                                        amount ? data.amountMarks : data.numberMarks, data.words(),
                                        amount)
                                   .read(box);
    if (reading.beginsWithNumber) {
        reading.numberEnd = visible.typedPosition(reading.numberEnd);
        reading.readEnd = visible.typedReadEnd(reading.readEnd);
        if (reading.doubtfulMark >= 0)
            reading.doubtfulMark = visible.typedPosition(reading.doubtfulMark);
    }
    return reading;
}

double ConvertNumberText(QStringView text, const RegionalSettings &regional)
{
    return ReadEntryText(text, EntryBox::Kilometres, regional).value;
}

double ConvertAmountText(QStringView text, const RegionalSettings &regional)
{
    return ReadEntryText(text, EntryBox::Cost, regional).value;
}

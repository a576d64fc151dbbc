// SPDX-License-Identifier: MIT
// Differential fuzzing of the entry parser. The first byte picks the locale
// (see fuzz_locales.h) and, with its fourth bit, whether the entry is read
// as an amount; the rest,
// as UTF-8, is the entry. A plain reference folds the entry to one token per
// mark (digits of every script, the kinds of mark, signs, direction marks,
// currency signs), picks out the number by walking the rules over the
// tokens (currency markers it finds in the text itself, at the places the
// rules allow them), and the parser's value must equal the C library's
// strtod of that ASCII number in the C locale, bit for bit; 0 where there is
// none.
#include "figures/figures.h"
#include "figures/regional_data.h"
#include "tests/fuzz/fuzz_locales.h"

#include <algorithm>
#include <array>
#include <clocale>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <locale.h>
#include <string>
#include <vector>

namespace {

// The tokens: '0'-'9' digits; '.' ',' '_' (a space that may group) '\''
// 'G' (the Arabic thousands mark) 'D' (a mark that is only decimal); '-' '+';
// 'M' the em dash; 'F' a direction mark; ' ' another blank; 'e' and 'x' (the
// locale's own) exponent marks; 'S' a currency sign; '(' ')'; '?' anything
// else. Each token also keeps where it starts in the text.
using Tokens = std::u32string;

struct Folded
{
    Tokens t;
    std::vector<qsizetype> from; // one per token, and the text's length last
};

bool arabicDigit(QStringView text, qsizetype i)
{
    if (i < 0 || i >= text.size())
        return false;
    const char16_t c = text[i].unicode();
    return (c >= 0x0660 && c <= 0x0669) || (c >= 0x06f0 && c <= 0x06f9);
}

Folded fold(QStringView text, const EntryMarks &marks, bool amount)
{
    Folded folded;
    Tokens &tokens = folded.t;
    qsizetype i = 0;
    while (i < text.size()) {
        const QStringView rest = text.sliced(i);
        folded.from.push_back(i);
        if (!marks.exponential.isEmpty() && rest.startsWith(marks.exponential)) {
            tokens += U'x';
            i += marks.exponential.size();
            continue;
        }
        char32_t c = text[i].unicode();
        qsizetype length = 1;
        if (QChar::isHighSurrogate(c) && i + 1 < text.size()
            && QChar::isLowSurrogate(text[i + 1].unicode())) {
            c = QChar::surrogateToUcs4(char16_t(c), text[i + 1].unicode());
            length = 2;
        }
        char32_t token = U'?';
        if (c < 0x80 && c >= U'0' && c <= U'9')
            token = c;
        else if (c >= 0x80 && QChar::category(c) == QChar::Number_DecimalDigit)
            token = U'0' + char32_t(QChar::digitValue(c));
        else if (std::u32string_view(U".\uff0e").find(c) != std::u32string_view::npos)
            token = U'.';
        else if (c == U',' || c == 0xff0c || (c == 0x060c && arabicDigit(text, i - 1) && arabicDigit(text, i + 1)))
            token = U',';
        else if (std::u32string_view(U" \u00a0\u202f\u2009\u2007").find(c) != std::u32string_view::npos)
            token = U'_';
        else if (std::u32string_view(U"'\u2019\u02bc").find(c) != std::u32string_view::npos)
            token = U'\'';
        else if (c == 0x066c)
            token = U'G';
        else if (c == 0x066b || c == 0x3002 || c == 0xff61
                 || (c == U'/' && marks.persianDigits && arabicDigit(text, i - 1) && arabicDigit(text, i + 1)))
            token = U'D';
        else if (std::u32string_view(U"-\u2010\u2011\u2012\u2013\u2212\ufe63\uff0d").find(c) != std::u32string_view::npos)
            token = U'-';
        else if (c == 0x2014)
            token = U'M';
        else if (c == U'+' || c == 0xfe62 || c == 0xff0b)
            token = U'+';
        else if (amount && marks.triangleMinus && (c == 0x25b2 || c == 0x25b3))
            token = U'T'; // a minus before the number only
        else if (c == 0x200b || c == 0x200e || c == 0x200f || c == 0x061c || c == 0x2060 || c == 0xfeff
                 || (c >= 0x202a && c <= 0x202e) || (c >= 0x2066 && c <= 0x2069))
            token = U'F';
        else if (c == U'e' || c == U'E' || c == 0xff45 || c == 0xff25)
            token = U'e';
        else if (amount && (c == U'(' || c == U')'))
            token = c;
        else if (amount && c < 0x10000 && QChar::category(c) == QChar::Symbol_Currency)
            token = U'S';
        else if (QChar::isSpace(c))
            token = U' ';
        tokens += token;
        i += length;
    }
    folded.from.push_back(text.size());
    return folded;
}

bool letterAt(QStringView text, qsizetype i, qsizetype *length = nullptr)
{
    if (i >= text.size())
        return false;
    char32_t c = text[i].unicode();
    qsizetype n = 1;
    if (QChar::isHighSurrogate(c) && i + 1 < text.size() && QChar::isLowSurrogate(text[i + 1].unicode())) {
        c = QChar::surrogateToUcs4(char16_t(c), text[i + 1].unicode());
        n = 2;
    }
    if (length)
        *length = n;
    return QChar::isLetter(c);
}

bool priceDash(QChar c)
{
    return std::u16string_view(u"-\u2010\u2011\u2012\u2013\u2212\ufe63\uff0d\u2014").find(c.unicode())
            != std::u16string_view::npos;
}

char16_t foldedChar(QChar c)
{
    char16_t u = c.unicode();
    if (u >= 0xff01 && u <= 0xff5e)
        u = char16_t(u - 0xfee0);
    return QChar(u).toCaseFolded().unicode();
}

// The length of the longest word of the list at i: in any case and width,
// with any blank for its blanks, a point after it where it ends in a letter,
// and not running on into a letter.
qsizetype longestWord(QStringView text, qsizetype i, const QStringList &words,
                      const QString **matched = nullptr)
{
    // Scripts written without blanks between words need no end of a word.
    static const std::array<QChar::Script, 8> unspaced{
        QChar::Script_Han,  QChar::Script_Hiragana, QChar::Script_Katakana, QChar::Script_Hangul,
        QChar::Script_Thai, QChar::Script_Lao,      QChar::Script_Khmer,    QChar::Script_Myanmar
    };
    qsizetype longest = 0;
    for (const QString &word : words) {
        if (word.size() > text.size() - i)
            continue;
        bool same = true;
        for (qsizetype k = 0; k < word.size() && same; ++k) {
            const QChar typed = text[i + k];
            same = (typed.isSpace() && word[k].isSpace()) || foldedChar(typed) == foldedChar(word[k]);
        }
        if (!same)
            continue;
        qsizetype end = i + word.size();
        if (word.back().isLetter() || word.back().isMark()) {
            if (end < text.size() && text[end] == u'.')
                ++end;
            const bool spaced = std::find(unspaced.begin(), unspaced.end(), word.back().script())
                    == unspaced.end();
            if (spaced && letterAt(text, end))
                continue;
        }
        if (end - i > longest && matched != nullptr)
            *matched = &word;
        longest = std::max(longest, end - i);
    }
    return longest;
}

// The longest currency marker at i: a currency sign, or a word that names
// a currency for anyone or in the region.
qsizetype markerLength(QStringView text, qsizetype i, const RegionalData &data)
{
    if (i >= text.size())
        return 0;
    const qsizetype sign = text[i].category() == QChar::Symbol_Currency ? 1 : 0;
    return std::max({ sign, longestWord(text, i, everyRegionsCurrencySymbols().words),
                      longestWord(text, i, data.words().currency.words) });
}

struct Walk
{
    const Tokens &t;
    std::size_t i = 0;

    char32_t at(std::size_t k) const { return k < t.size() ? t[k] : U'\0'; }
    bool digit(std::size_t k) const { return at(k) >= U'0' && at(k) <= U'9'; }
    void skip(std::u32string_view set)
    {
        while (i < t.size() && set.find(t[i]) != std::u32string_view::npos)
            ++i;
    }
};

bool mayGroup(char32_t c)
{
    return std::u32string_view(U".,_'G").find(c) != std::u32string_view::npos;
}

bool mayBeDecimal(char32_t c)
{
    return c == U'.' || c == U',' || c == U'D';
}

// The end of the longest integer part from start in groups of this pattern
// joined by mark, or start where none fits.
std::size_t groupedEnd(const Walk &w, std::size_t start, std::size_t firstEnd, char32_t mark,
                       int primary, int secondary)
{
    const std::size_t first = firstEnd - start;
    if (primary <= 0 || first == 0 || first > std::size_t(secondary) || w.at(start) == U'0')
        return start;
    const auto groupOf = [&w](std::size_t k, std::size_t size) {
        for (std::size_t d = 1; d <= size; ++d) {
            if (!w.digit(k + d))
                return false;
        }
        return !w.digit(k + size + 1);
    };
    std::size_t end = start;
    std::size_t k = firstEnd;
    while (w.at(k) == mark) {
        if (groupOf(k, std::size_t(primary)))
            end = k + 1 + std::size_t(primary);
        if (!groupOf(k, std::size_t(secondary)))
            break;
        k += 1 + std::size_t(secondary);
    }
    return end;
}

// The entry without the invisible marks pasting leaves anywhere in it, and
// inside the quotes round the whole of it or after one leading apostrophe;
// with where each of its characters lies in the typed text.
struct Unwrapped
{
    QString text;
    std::vector<qsizetype> origin;
    qsizetype typedEnd = 0; // where the typed text is read whole

    qsizetype typedPosition(qsizetype i) const
    {
        return i >= text.size() ? typedEnd : origin[std::size_t(i)];
    }
};

Unwrapped unwrapped(QStringView typed)
{
    Unwrapped result;
    result.typedEnd = typed.size();
    QString &text = result.text;
    for (qsizetype i = 0; i < typed.size(); ++i) {
        const char16_t u = typed[i].unicode();
        if (!(u == 0x200b || u == 0x200e || u == 0x200f || u == 0x061c || u == 0x2060 || u == 0xfeff
              || (u >= 0x202a && u <= 0x202e) || (u >= 0x2066 && u <= 0x2069))) {
            text += typed[i];
            result.origin.push_back(i);
        }
    }
    qsizetype first = 0;
    while (first < text.size() && text[first].isSpace())
        ++first;
    qsizetype last = text.size();
    while (last > first && text[last - 1].isSpace())
        --last;
    const auto keep = [&result](qsizetype from, qsizetype to) {
        result.text = result.text.sliced(from, to - from);
        result.origin = std::vector<qsizetype>(result.origin.begin() + std::ptrdiff_t(from),
                                               result.origin.begin() + std::ptrdiff_t(to));
    };
    // Each pair as opening then closing quote.
    static const std::u16string_view pairs = u"\"\"''\u2018\u2019\u2019\u2019\u201c\u201d\u201d\u201d"
                                             u"\u201e\u201c\u201e\u201d\u201a\u2018\u201a\u2019\u00ab\u00bb"
                                             u"\u00bb\u00ab\u00bb\u00bb\u2039\u203a\u203a\u2039\u300c\u300d"
                                             u"\u300e\u300f\uff02\uff02\uff07\uff07\u301d\u301e\u301d\u301f"
                                             u"\u2018\u2018";
    if (last - first >= 2) {
        for (std::size_t k = 0; k + 1 < pairs.size(); k += 2) {
            if (text[first] == pairs[k] && text[last - 1] == pairs[k + 1]) {
                keep(first + 1, last - 1);
                return result;
            }
        }
    }
    if (first < text.size() && text[first] == u'\'')
        keep(first + 1, last);
    return result;
}

// Where the reading of a box ends after its number: past blanks and, each
// once in any order, a price closer and a currency marker (cost) or the
// box's unit; the text's end where only blanks follow.
qsizetype referenceReadEnd(const QString &text, qsizetype from, EntryBox box, const RegionalData &data)
{
    const auto closer = [&text](qsizetype k) -> qsizetype {
        const auto dash = [&text](qsizetype at) { return at < text.size() && priceDash(text[at]); };
        if (k < text.size() && (text[k] == u'/' || text[k] == u':') && dash(k + 1))
            return dash(k + 2) ? 3 : 2;
        if (dash(k))
            return dash(k + 1) ? 2 : 1;
        return 0;
    };
    const QStringList &units = box == EntryBox::Kilometres ? kilometreWords().words : litreWords().words;
    bool marker = false;
    bool unit = false;
    bool closed = false;
    qsizetype end = from;
    for (;;) {
        qsizetype k = end;
        while (k < text.size() && text[k].isSpace())
            ++k;
        if (k >= text.size())
            return text.size();
        qsizetype length = 0;
        if (box == EntryBox::Cost && !closed && (length = closer(k)) > 0)
            closed = true;
        else if (box == EntryBox::Cost && !marker && (length = markerLength(text, k, data)) > 0)
            marker = true;
        else if (box != EntryBox::Cost && !unit && (length = longestWord(text, k, units)) > 0)
            unit = true;
        else
            return end;
        end = k + length;
    }
}

// The number as plain ASCII for strtod, and the token just past it.
std::string referenceSpan(const QString &text, const RegionalData &data, bool amount,
                          std::size_t &endToken, qsizetype &doubtfulAt)
{
    const EntryMarks &marks = amount ? data.amountMarks : data.numberMarks;
    const Folded folded = fold(text, marks, amount);
    const Tokens &t = folded.t;
    Walk w{ t };
    // A currency marker at w.i and the blanks after it; amounts only.
    const auto marker = [&](Walk &at) {
        if (!amount || at.i >= t.size())
            return false;
        const qsizetype length = markerLength(text, folded.from[at.i], data);
        if (length == 0)
            return false;
        const qsizetype end = folded.from[at.i] + length;
        while (at.i < t.size() && folded.from[at.i] < end)
            ++at.i;
        at.skip(U" _F");
        return true;
    };
    // The currency's own sign between whole units and exactly two digits:
    // the number of tokens it spans, or 0.
    const auto ownSign = [&](std::size_t k) -> std::size_t {
        if (!amount || k >= t.size())
            return 0;
        for (const QString &symbol : marks.currencySymbols) {
            const bool isSign = std::any_of(symbol.cbegin(), symbol.cend(), [](QChar c) {
                return c.category() == QChar::Symbol_Currency;
            });
            if (!isSign || !text.sliced(folded.from[k]).startsWith(symbol))
                continue;
            std::size_t after = k;
            while (after < t.size() && folded.from[after] < folded.from[k] + symbol.size())
                ++after;
            if (w.digit(after) && w.digit(after + 1) && !w.digit(after + 2))
                return after - k;
            return 0;
        }
        return 0;
    };
    // A mark that may be the decimal one at k: its tokens, or 0.
    const auto decimalAt = [&](std::size_t k) -> std::size_t {
        const char32_t c = w.at(k);
        if (c == U'.' || c == U',' || c == U'D')
            return 1;
        return ownSign(k);
    };

    w.skip(U" _F");
    bool symbol = marker(w);
    bool bracketed = false;
    if (amount && w.at(w.i) == U'(') {
        bracketed = true;
        ++w.i;
        w.skip(U" _F");
        symbol = symbol || marker(w);
    }
    bool negative = false;
    if (w.at(w.i) == U'-' || w.at(w.i) == U'+' || w.at(w.i) == U'T') {
        negative = w.at(w.i) != U'+';
        ++w.i;
        w.skip(amount ? U" _F" : U"F");
        if (!symbol)
            marker(w);
    }

    const std::size_t start = w.i;
    std::size_t firstEnd = start;
    while (w.digit(firstEnd))
        ++firstEnd;
    std::size_t integerEnd = firstEnd;
    const char32_t mark = w.at(firstEnd);
    // Every data source's decimal mark, and both in a three-decimal currency.
    bool pointDecimal = amount && marks.threeDecimals;
    bool commaDecimal = pointDecimal;
    for (const QString &decimal : marks.decimalSeparators) {
        pointDecimal = pointDecimal || decimal == u"." || decimal == u"\uff0e";
        commaDecimal = commaDecimal || decimal == u"," || decimal == u"\uff0c";
    }
    const bool regional = (mark == U'.' && pointDecimal) || (mark == U',' && commaDecimal);
    // A lone mark that only the three-decimal habit makes a decimal, where
    // a data source groups with it, is read as a group.
    bool named = false;
    for (const QString &decimal : marks.decimalSeparators)
        named = named || (mark == U'.' && (decimal == u"." || decimal == u"\uff0e"))
                || (mark == U',' && (decimal == u"," || decimal == u"\uff0c"));
    bool writersGroup = false;
    for (const QString &group : marks.groupSeparators)
        writersGroup = writersGroup || (mark == U'.' && (group == u"." || group == u"\uff0e"))
                || (mark == U',' && (group == u"," || group == u"\uff0c"));
    if (mayGroup(mark) && w.digit(firstEnd + 1)) {
        for (const auto &[primary, secondary] : { std::pair{ 3, 3 }, std::pair{ 3, 2 },
                                                  std::pair{ marks.primaryGroupSize,
                                                             marks.secondaryGroupSize } })
            integerEnd = std::max(integerEnd,
                                  groupedEnd(w, start, firstEnd, mark, primary, secondary));
        if (integerEnd == start)
            integerEnd = firstEnd;
        const char32_t next = w.at(integerEnd);
        const bool otherDecimalFollows = decimalAt(integerEnd) > 0 && next != mark
                && w.digit(integerEnd + decimalAt(integerEnd));
        const auto marksBetween = std::count(t.begin() + std::ptrdiff_t(firstEnd),
                                             t.begin() + std::ptrdiff_t(integerEnd), mark);
        const bool lone = integerEnd > firstEnd && regional && !otherDecimalFollows
                && marksBetween < 2;
        // The program's own decimal mark settles it; elsewhere a mark that
        // groups for one source and is a decimal for another has two readings.
        const QString &own = marks.decimalSeparator;
        const bool ownDecimal = (mark == U'.' && (own == u"." || own == u"\uff0e"))
                || (mark == U',' && (own == u"," || own == u"\uff0c"));
        if (lone && writersGroup && !ownDecimal)
            doubtfulAt = folded.from[firstEnd];
        if (lone && (named || !writersGroup))
            integerEnd = firstEnd;
    }
    std::string span;
    for (std::size_t k = start; k < integerEnd; ++k) {
        if (w.digit(k))
            span += char(t[k]);
    }
    bool digits = !span.empty();
    w.i = integerEnd;
    bool fraction = false;
    bool pointOnly = false;
    if (const std::size_t length = decimalAt(w.i); length > 0) {
        // The currency's sign is a decimal mark only after whole units.
        const bool sign = w.at(w.i) != U'.' && w.at(w.i) != U',' && w.at(w.i) != U'D';
        if (sign ? digits : (w.digit(w.i + length) || digits)) {
            span += '.';
            w.i += length;
            pointOnly = !w.digit(w.i);
            while (w.digit(w.i)) {
                span += char(t[w.i++]);
                digits = true;
                fraction = true;
            }
        }
    }
    if (!digits)
        return {};
    // A dash in place of the decimals: whole units, nothing more of the number.
    bool wholeUnits = false;
    if (amount && pointOnly && !fraction && (w.at(w.i) == U'-' || w.at(w.i) == U'M')) {
        ++w.i;
        if (w.at(w.i) == U'-' || w.at(w.i) == U'M')
            ++w.i;
        wholeUnits = true;
    }
    bool exponentRead = false;
    if (!wholeUnits && (w.at(w.i) == U'e' || w.at(w.i) == U'x')) {
        Walk e{ t, w.i + 1 };
        e.skip(U"F");
        std::string exponent = "e";
        if (e.at(e.i) == U'-' || e.at(e.i) == U'+')
            exponent += char(t[e.i++]);
        e.skip(U"F");
        if (e.digit(e.i)) {
            while (e.digit(e.i))
                exponent += char(t[e.i++]);
            span += exponent;
            w.i = e.i;
            exponentRead = true;
        }
    }
    // A multiplier of the region after the number and blanks: its power.
    if (!wholeUnits && !exponentRead) {
        Walk m{ t, w.i };
        m.skip(U" _F");
        const MultiplierTable &multipliers = amount ? data.words().amountMultipliers
                                                    : data.words().numberMultipliers;
        const QString *word = nullptr;
        if (m.i < t.size()) {
            const qsizetype length = longestWord(text, folded.from[m.i], multipliers.words.words, &word);
            if (length > 0) {
                span += "e" + std::to_string(multipliers.powers.value(*word));
                const qsizetype end = folded.from[m.i] + length;
                while (m.i < t.size() && folded.from[m.i] < end)
                    ++m.i;
                w.i = m.i;
            }
        }
    }
    if (amount && !negative && !wholeUnits && marks.minusAfter) {
        // A sign after the amount or its marker, with no digit after it.
        Walk s{ t, w.i };
        s.skip(U"F");
        const auto signHere = [&t](Walk &at) {
            if (at.at(at.i) != U'-')
                return false;
            Walk after{ t, at.i + 1 };
            after.skip(U"F");
            if (after.digit(after.i))
                return false;
            at.i = after.i;
            return true;
        };
        if (signHere(s)) {
            negative = true;
            w.i = s.i;
        } else {
            s.skip(U" _F");
            if (marker(s)) {
                s.skip(U"F");
                if (signHere(s)) {
                    negative = true;
                    w.i = s.i;
                }
            }
        }
    }
    if (bracketed) {
        w.skip(U" _F");
        marker(w);
        if (w.at(w.i) != U')')
            return {};
        ++w.i;
        negative = true;
    }
    endToken = w.i;
    return (negative ? "-" : "") + span;
}

double referenceValue(const std::string &span)
{
    if (span.empty())
        return 0.0;
    static const locale_t c = newlocale(LC_ALL_MASK, "C", locale_t(nullptr));
    return strtod_l(span.c_str(), nullptr, c);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    if (size == 0)
        return 0;
    const RegionalSettings &regional = fuzzSettings(data[0]);
    const bool amount = (data[0] & 8) != 0;
    // Bit 4 reads a number as the fuel box does, with its own units.
    const EntryBox box = amount ? EntryBox::Cost
                                : ((data[0] & 0x10) != 0 ? EntryBox::Litres : EntryBox::Kilometres);
    const QString text =
            QString::fromUtf8(reinterpret_cast<const char *>(data + 1), qsizetype(size - 1));

    const EntryReading reading = ReadEntryText(text, box, regional);
    const double actual = amount ? ConvertAmountText(text, regional) : ConvertNumberText(text, regional);
    const Unwrapped entry = unwrapped(text);
    std::size_t endToken = 0;
    qsizetype doubtfulAt = -1;
    const std::string span = referenceSpan(entry.text, regional.data(), amount, endToken, doubtfulAt);
    const double expected = referenceValue(span);
    if (std::memcmp(&actual, &expected, sizeof actual) != 0
        || std::memcmp(&reading.value, &expected, sizeof expected) != 0) {
        std::fprintf(stderr, "span \"%.200s\": parser %.17g, strtod %.17g\n", span.c_str(),
                     actual, expected);
        std::abort();
    }
    qsizetype expectedEnd = 0;
    if (!span.empty()) {
        const Folded folded = fold(entry.text, amount ? regional.data().amountMarks
                                                      : regional.data().numberMarks, amount);
        const qsizetype numberEnd = folded.from[std::min(endToken, folded.t.size())];
        const qsizetype end = referenceReadEnd(entry.text, numberEnd, box, regional.data());
        expectedEnd = end >= entry.text.size() ? text.size() : entry.typedPosition(end);
    }
    const qsizetype expectedDoubt = span.empty() || doubtfulAt < 0 ? -1 : entry.typedPosition(doubtfulAt);
    if (reading.doubtfulMark != expectedDoubt) {
        std::fprintf(stderr, "span \"%.200s\": the parser doubts the mark at %lld, the reference at %lld\n",
                     span.c_str(), static_cast<long long>(reading.doubtfulMark),
                     static_cast<long long>(expectedDoubt));
        std::abort();
    }
    if (reading.readEnd != expectedEnd) {
        std::fprintf(stderr, "span \"%.200s\": the parser read to %lld, the reference to %lld\n",
                     span.c_str(), static_cast<long long>(reading.readEnd),
                     static_cast<long long>(expectedEnd));
        std::abort();
    }
    return 0;
}

// SPDX-License-Identifier: MIT
// Fuzzing of the sentence that marks a box not read whole. The first byte
// picks the locale (see fuzz_locales.h), the second the box (kilometres,
// litres or cost); the rest, as UTF-8, is the box's text. The reading
// stays within the text, its number ends before what it read; the sentence
// is empty exactly where the text was read whole with no mark of two
// readings, and otherwise names the value as the report writes it and
// quotes, isolated, the start of what was left out: whole characters only,
// cut with an ellipsis where it is long.
#include "figures/figures.h"
#include "tests/fuzz/fuzz_locales.h"

#include <array>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {

[[noreturn]] void fail(const char *what, const QString &text, const QString &sentence = {})
{
    std::fprintf(stderr, "%s \"%s\": %s\n", what, qPrintable(text.left(300)),
                 qPrintable(sentence.left(300)));
    std::abort();
}

// The most of what was left out that the sentence quotes, in UTF-16 units.
constexpr qsizetype QuotedAtMost = 24;

// LRI, RLI, FSI and PDI: the marks that open and close an isolate.
bool isIsolate(QChar c)
{
    return c >= u'\u2066' && c <= u'\u2069';
}

QString withoutIsolates(QStringView text)
{
    QString kept = text.toString();
    kept.removeIf(isIsolate);
    return kept;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    if (size < 2)
        return 0;
    const RegionalSettings &regional = fuzzSettings(data[0]);
    static constexpr std::array<EntryBox, 3> boxes{ EntryBox::Kilometres, EntryBox::Litres,
                                                    EntryBox::Cost };
    const EntryBox box = boxes[data[1] % 3];
    const QString text =
            QString::fromUtf8(reinterpret_cast<const char *>(data + 2), qsizetype(size - 2));

    const EntryReading reading = ReadEntryText(text, box, regional);
    if (reading.readEnd < 0 || reading.readEnd > text.size() || reading.numberEnd < 0
        || reading.numberEnd > reading.readEnd)
        fail("a reading beyond the text, or a number beyond the reading:", text);
    if (!reading.beginsWithNumber && reading.value != 0.0)
        fail("a value read without a number:", text);

    const QString sentence = DescribeEntryReading(text, reading, regional);
    const bool whole = reading.readEnd == text.size();
    // A mark with two readings is named even where the text was read whole.
    const bool doubtful = reading.beginsWithNumber && reading.doubtfulMark >= 0
            && reading.doubtfulMark < text.size();
    if (sentence.isEmpty() != (whole && !doubtful))
        fail("a sentence where the text was read whole, or none where it was not:", text,
             sentence);
    if (sentence.isEmpty())
        return 0;
    const QString readAs = QStringLiteral("Read as ") + FormatGeneralNumber(reading.value, regional)
            + QStringLiteral(": ");
    if (!sentence.startsWith(readAs))
        fail("the sentence does not name the value as the report writes it:", text, sentence);
    if (!reading.beginsWithNumber) {
        if (sentence != readAs + QStringLiteral("the text does not begin with a number"))
            fail("the sentence for a text without a number:", text, sentence);
        return 0;
    }
    if (whole)
        return 0;
    // What was left out is quoted first, isolated (FSI ... PDI) from the
    // sentence round it: the quote ends at the first PDI that closes no
    // isolate opened inside it, and the sentence goes on there.
    const QString opening = readAs + QStringLiteral("\u201c\u2068");
    const QString closing = QStringLiteral("\u2069\u201d was not read");
    if (!sentence.startsWith(opening))
        fail("the sentence does not say what was not read:", text, sentence);
    const QStringView tail = QStringView(sentence).sliced(opening.size());
    qsizetype end = -1;
    for (qsizetype i = 0, depth = 0; i < tail.size() && end < 0; ++i) {
        if (tail[i] == u'\u2069' && depth == 0)
            end = i;
        else if (tail[i] == u'\u2069')
            --depth;
        else if (isIsolate(tail[i]))
            ++depth;
    }
    if (end < 0 || !tail.sliced(end).startsWith(closing))
        fail("something typed ends the quote's isolation, or leaves it open:", text, sentence);
    const QStringView quote = tail.left(end);
    const QStringView rest = QStringView(text).sliced(reading.readEnd);
    // The isolates typed may be balanced; the rest of the text stands.
    const QString left = withoutIsolates(rest);
    if (rest.size() <= QuotedAtMost) {
        if (withoutIsolates(quote) != left)
            fail("the quote is not what was left out:", text, sentence);
        if (!doubtful && tail.size() != end + closing.size())
            fail("the sentence goes on after what was not read:", text, sentence);
        return 0;
    }
    const qsizetype ellipsis = quote.lastIndexOf(u'\u2026');
    if (ellipsis < 0 || ellipsis >= QuotedAtMost
        || withoutIsolates(quote.sliced(ellipsis + 1)) != QString()
        || !left.startsWith(withoutIsolates(quote.left(ellipsis))))
        fail("a long rest quoted whole, or not its start:", text, sentence);
    if (ellipsis > 0 && quote[ellipsis - 1].isHighSurrogate())
        fail("the quote ends inside a character:", text, sentence);
    return 0;
}

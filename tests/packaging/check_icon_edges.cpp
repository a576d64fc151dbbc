// SPDX-License-Identifier: MIT
// check_icon_edges SVG... -- PNG...: each icon image has its straight edges
// on whole pixels. An edge that falls between pixels paints a row or column
// of pixels blended from the colours on either side; a run of identical
// pixels of a colour that no drawing uses (or not fully opaque) is such a
// row. Rounded corners and curves blend too, but never into a run of one
// colour as long as a few units of the drawing.
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QRegularExpression>
#include <QSet>

#include <algorithm>
#include <cstdio>

namespace {

// The opaque colours the drawings name, as #rrggbb.
QSet<QRgb> paletteOf(const QStringList &svgs)
{
    QSet<QRgb> palette;
    static const QRegularExpression colour(QStringLiteral("#([0-9a-fA-F]{6})\\b"));
    for (const QString &svg : svgs) {
        QFile file(svg);
        if (!file.open(QIODevice::ReadOnly))
            continue;
        const QString text = QString::fromUtf8(file.readAll());
        for (const QRegularExpressionMatch &match : colour.globalMatch(text))
            palette.insert(0xff000000U | match.captured(1).toUInt(nullptr, 16));
    }
    return palette;
}

// Counts the runs, along rows (across == false) or columns, of at least
// LONGEST identical pixels in a colour outside PALETTE; prints the first.
int blurredRuns(const QImage &image, const QSet<QRgb> &palette, bool columns, int longest,
                const QString &name)
{
    const int lines = columns ? image.width() : image.height();
    const int length = columns ? image.height() : image.width();
    int found = 0;
    for (int line = 0; line < lines; ++line) {
        int start = 0;
        for (int at = 1; at <= length; ++at) {
            const auto pixel = [&](int i) {
                return columns ? image.pixel(line, i) : image.pixel(i, line);
            };
            if (at < length && pixel(at) == pixel(start))
                continue;
            const QRgb colour = pixel(start);
            const bool clear = qAlpha(colour) == 0;
            if (at - start >= longest && !clear && !palette.contains(colour)) {
                if (found == 0)
                    std::printf("%s: %s %d, pixels %d to %d blended (#%08x)\n", qPrintable(name),
                                columns ? "column" : "row", line, start, at - 1, colour);
                ++found;
            }
            start = at;
        }
    }
    return found;
}

} // namespace

int main(int argc, char *argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QStringList args = QGuiApplication::arguments();
    args.removeFirst();
    const qsizetype split = args.indexOf(QStringLiteral("--"));
    if (split <= 0 || split == args.size() - 1) {
        std::fprintf(stderr, "usage: check_icon_edges SVG... -- PNG...\n");
        return 2;
    }
    const QSet<QRgb> palette = paletteOf(args.mid(0, split));
    int failures = 0;
    for (const QString &png : args.mid(split + 1)) {
        QImage image(png);
        if (image.isNull()) {
            std::printf("%s: cannot read\n", qPrintable(png));
            ++failures;
            continue;
        }
        image = image.convertToFormat(QImage::Format_ARGB32);
        // Three units of a 16-unit drawing: shorter runs are corners.
        const int longest = std::max(3, image.width() * 3 / 16);
        const int runs = blurredRuns(image, palette, false, longest, png)
                + blurredRuns(image, palette, true, longest, png);
        if (runs > 0)
            ++failures;
        std::printf("%s: %dx%d, %s\n", qPrintable(png), image.width(), image.height(),
                    runs > 0 ? "edges between pixels" : "every edge on whole pixels");
    }
    return failures == 0 ? 0 : 1;
}

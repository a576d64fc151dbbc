// SPDX-License-Identifier: MIT
// ICU's data is outside input: ICU_DATA may name a user's own bundle, and
// ICU reads a locale from it before its own. Here it names one built with
// genrb at the start, in which de_CH's currency pattern holds CR LF and the
// franc's symbol is 30,000 characters long. The report keeps five lines,
// each short enough to show whole, and the window keeps its size.
#include "figures/figures.h"
#include "figures/system_locale.h"
#include "window/main_window.h"

#include <QApplication>
#include <QDir>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <unicode/ucurr.h>
#include <unicode/utypes.h>

#include <algorithm>
#include <cstdio>

class TestHostileIcuData : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void reportLinesStaySingleAndShort();
    void windowKeepsItsSize();
};

namespace {

// The most characters a line of the widest report may have: the window's box
// shows the widest report whole, and a real locale's longest is about 30.
constexpr qsizetype WidestLine = 48;

const QString HostileSwiss = QStringLiteral("de_CH.UTF-8");

// Writes a bundle's source and compiles it into folder with genrb.
bool compileBundle(const QString &folder, const QString &source)
{
    QDir().mkpath(folder);
    QFile file(folder + QStringLiteral("/de_CH.txt"));
    if (!file.open(QIODevice::WriteOnly))
        return false;
    file.write(source.toUtf8());
    file.close();
    QProcess genrb;
    genrb.start(QStringLiteral("genrb"), { QStringLiteral("-q"), QStringLiteral("-d"), folder,
                                           file.fileName() });
    if (!genrb.waitForFinished() || genrb.exitStatus() != QProcess::NormalExit
        || genrb.exitCode() != 0) {
        std::fprintf(stderr, "genrb (ICU's icu-devtools) could not compile the bundle: %s\n",
                     qPrintable(genrb.errorString() + genrb.readAllStandardError()));
        return false;
    }
    return true;
}

// The hostile bundle, in ICU's own layout below ICU_DATA: the locale's
// patterns in the package's folder, its currency names in curr.
bool buildHostileBundle(const QString &root)
{
    const QString package = root + u'/' + QLatin1StringView(U_ICUDATA_NAME);
    const QString pattern = QStringLiteral(
            "de_CH{ NumberElements{ latn{ patterns{ currencyFormat{\"\\u00A4\\u000D\\u000A"
            "#,##0.00\"} } } } }\n");
    const QString symbol = QStringLiteral("de_CH{ Currencies{ CHF{ \"%1\", \"Franken\" } } }\n")
                                   .arg(QString(30000, u'F'));
    return compileBundle(package, pattern) && compileBundle(package + QStringLiteral("/curr"), symbol);
}

} // namespace

void TestHostileIcuData::initTestCase()
{
    // ICU reads the bundle, not its own data: else nothing here is tried.
    UErrorCode status = U_ZERO_ERROR;
    UBool isChoiceFormat = false;
    int32_t length = 0;
    static const UChar franc[] = { u'C', u'H', u'F', 0 };
    ucurr_getName(franc, "de_CH", UCURR_SYMBOL_NAME, &isChoiceFormat, &length, &status);
    QCOMPARE(length, 30000);
}

void TestHostileIcuData::reportLinesStaySingleAndShort()
{
    const RegionalSettings regional = RegionalSettings::fromLocaleNames(HostileSwiss, HostileSwiss);
    const QStringList lines = frmMainForm::widestReport(regional).split(QStringLiteral("\r\n"));
    QCOMPARE(lines.size(), 5);
    for (const QString &line : lines) {
        QVERIFY2(line.size() <= WidestLine, qPrintable(line.left(100)));
        QVERIFY2(std::none_of(line.begin(), line.end(), breaksTheLine), qPrintable(line.left(100)));
    }
    // The money as C writes it, as for the C library's data that had to be
    // cleaned.
    QCOMPARE(FormatCurrencyValue(-0.5, regional), QStringLiteral("-0.50"));
}

void TestHostileIcuData::windowKeepsItsSize()
{
    // The same report as with C's money, so the same window.
    frmMainForm hostile(RegionalSettings::fromLocaleNames(HostileSwiss, HostileSwiss));
    frmMainForm plain(RegionalSettings::fromLocaleNames(HostileSwiss, QStringLiteral("C.UTF-8")));
    hostile.show();
    plain.show();
    QVERIFY(QTest::qWaitForWindowExposed(&hostile));
    QVERIFY(QTest::qWaitForWindowExposed(&plain));
    QCOMPARE(hostile.size(), plain.size());
}

int main(int argc, char *argv[])
{
    // Before ICU reads any data.
    QTemporaryDir folder;
    if (!folder.isValid() || !buildHostileBundle(folder.path()))
        return 1;
    qputenv("ICU_DATA", QFile::encodeName(folder.path()));
    QApplication app(argc, argv);
    TestHostileIcuData test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_hostile_icu_data.moc"

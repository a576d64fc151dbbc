// SPDX-License-Identifier: MIT
// The window shows all of its text in the fonts of real desktops, at every
// common size, and never outgrows the screen. Run once per screen: 1x, 1.5x
// and 2x on a large screen, 1x and 1.5x on a 1366x768 laptop screen, 2x on
// 1920x1080. Where the screen cannot hold every report line, none is cut
// through its middle and the whole report opens from the keyboard.
#include "tests/window_fixture.h"
#include "window/report_box.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetrics>
#include <QLabel>
#include <QDialog>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QScreen>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionFrame>
#include <QWindow>

namespace {

QString describe(const QRect &rect)
{
    return QStringLiteral("%1,%2 %3x%4").arg(rect.x()).arg(rect.y()).arg(rect.width()).arg(
            rect.height());
}

// Where a label's text is drawn and what it needs, as its style lays it out.
QRect laidOutText(const QLabel *label, const QString &text)
{
    // An access key's '&' is drawn as the underline of the letter after it.
    return label->fontMetrics().boundingRect(ReportBox::plainTextRect(label),
                                             int(label->alignment()) | Qt::TextShowMnemonic, text);
}

} // namespace

class TestWindowFit : public QObject, private WindowFixture
{
    Q_OBJECT

private:
    QFont m_defaultFont;
    static bool largeScreen()
    {
        return QGuiApplication::primaryScreen()->availableGeometry().height() >= 1000;
    }
    void useFont(const QString &family, int pointSize);
    bool keepsToTheScreen() const;
    void verifyControlsWhole();
    void verifyReportWhole();
    void verifyAllTextWhole()
    {
        verifyControlsWhole();
        verifyReportWhole();
    }
    void verifyReportFillsTheScreen();
    void verifyCutReportIsMarked();
    void verifyNoLineCutThrough();
    void verifyWholeReportReadable();

private slots:
    void initTestCase();
    void cleanup()
    {
        closeWindow();
        QApplication::setFont(m_defaultFont);
    }

    void showsAllItsText_data();
    void showsAllItsText();
    void showsEveryLineOnALaptop_data();
    void showsEveryLineOnALaptop();
    void refitsWhenTheFontChanges();
    void refitsOnAnotherScreen();
    void settlesAcrossScreensOfTwoSizes();
    void neverOutgrowsTheScreen_data();
    void neverOutgrowsTheScreen();
    void measuresTheReportAsTheLabelDoes_data();
    void measuresTheReportAsTheLabelDoes();
    void showsSixFiguresOfMoneyWhole_data();
    void showsSixFiguresOfMoneyWhole();
};

// The desktop fonts the fit is measured in, each with the package that
// brings it: named once, here, where one is missing.
void TestWindowFit::initTestCase()
{
    m_defaultFont = QApplication::font();
    const std::pair<const char *, const char *> fonts[] = {
        { "Noto Sans", "fonts-noto-core" },
        { "Cantarell", "fonts-cantarell" },
        { "Liberation Sans", "fonts-liberation2" },
        { "DejaVu Sans Condensed", "fonts-dejavu-extra" },
        { "DejaVu Sans", "fonts-dejavu-core" },
    };
    QStringList missing;
    for (const auto &[family, package] : fonts) {
        if (QFontInfo(QFont(QString::fromLatin1(family))).family() != QLatin1String(family))
            missing << QStringLiteral("%1 (%2)").arg(QLatin1String(family), QLatin1String(package));
    }
    QVERIFY2(missing.isEmpty(),
             qPrintable(QStringLiteral("fonts missing: %1; the test group of scripts/packages "
                                       "installs them")
                                .arg(missing.join(QStringLiteral(", ")))));
}

void TestWindowFit::useFont(const QString &family, int pointSize)
{
    const QFont font(family, pointSize);
    if (QFontInfo(font).family() != family)
        QFAIL(qPrintable(QStringLiteral("the font %1 is not installed").arg(family)));
    QApplication::setFont(font);
}

// Every caption, box and button shows its text whole.
void TestWindowFit::verifyControlsWhole()
{
    // Every caption whole inside its label.
    for (const char *name : { "Label1", "Label2", "Label3" }) {
        const QLabel *caption = control<QLabel>(name);
        const QRect text = laidOutText(caption, caption->text());
        QVERIFY2(caption->contentsRect().contains(text),
                 qPrintable(QStringLiteral("%1: text %2 in %3").arg(caption->text(),
                         describe(text), describe(caption->contentsRect()))));
    }

    // A line of text whole inside each box.
    for (const char *name : { "txtKilometres", "txtLitres", "txtCost" }) {
        QLineEdit *edit = box(name);
        QStyleOptionFrame option;
        option.initFrom(edit);
        option.rect = edit->rect();
        option.lineWidth = edit->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, edit);
        const QRect inside = edit->style()->subElementRect(QStyle::SE_LineEditContents, &option, edit);
        QVERIFY2(edit->fontMetrics().height() <= inside.height(),
                 qPrintable(QStringLiteral("%1: %2 px of text in %3").arg(QString::fromLatin1(name))
                                    .arg(edit->fontMetrics().height()).arg(describe(inside))));
    }

    // Each button's caption whole inside the button's contents.
    for (const char *name : { "cmdGo", "cmdExit" }) {
        QPushButton *button = control<QPushButton>(name);
        QStyleOptionButton option;
        option.initFrom(button);
        option.rect = button->rect();
        const QRect inside =
                button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button);
        const QRect text = button->fontMetrics().boundingRect(
                inside, Qt::AlignCenter | Qt::TextShowMnemonic, button->text());
        QVERIFY2(inside.contains(text), qPrintable(QStringLiteral("%1: text %2 in %3")
                                                           .arg(button->text(), describe(text),
                                                                describe(inside))));
    }

}

// All five lines of the widest report whole inside the output box.
void TestWindowFit::verifyReportWhole()
{
    // The widest report, and a trip's own whose cost per mile has six
    // figures: the money it stands for.
    const RegionalSettings regional = americanEnglish();
    const QString costly = FormatFiguresReport({ 1.0, 1.0, 1.0, -888888.88, 1.0 }, regional);
    for (const QString &report : { frmMainForm::widestReport(regional), costly }) {
        auto *output = control<QLabel>("lblOutput");
        output->setText(report);
        const QString shown = report.split(QStringLiteral("\r\n")).join(u'\n');
        const QRect text = laidOutText(output, shown);
        QVERIFY2(output->contentsRect().contains(text),
                 qPrintable(QStringLiteral("report %1 in %2").arg(describe(text),
                                                                   describe(output->contentsRect()))));
    }
}

// Whether the window has grown as far as the screen lets it.
bool TestWindowFit::keepsToTheScreen() const
{
    const QSize limit = QGuiApplication::primaryScreen()->availableGeometry().size();
    const QSize largest = limit - frmMainForm::FrameAllowance;
    return !largeScreen() && (window()->width() >= largest.width() || window()->height() >= largest.height());
}

// Each line of the widest report is shown whole, or ends in an ellipsis, or
// is not shown; the tooltip holds the lines cut or not shown.
void TestWindowFit::verifyCutReportIsMarked()
{
    auto *output = control<ReportBox>("lblOutput");
    output->showReport(frmMainForm::widestReport(americanEnglish()));
    const QStringList whole = output->report().split(QStringLiteral("\r\n"));
    const QStringList shown = output->visibleLines();
    QVERIFY(!shown.isEmpty() && shown.size() <= whole.size());
    QStringList missing;
    for (qsizetype i = 0; i < whole.size(); ++i) {
        if (i < shown.size() && shown[i] == whole[i])
            continue;
        if (i < shown.size()) {
            QVERIFY2(shown[i].endsWith(u'\u2026'), qPrintable(shown[i]));
            if (whole[i].startsWith(shown[i].chopped(1)) && shown[i].size() == whole[i].size() + 1
                && i == shown.size() - 1)
                continue; // whole, marked as followed by lines not shown
        }
        missing << whole[i];
    }
    QCOMPARE(output->toolTip().remove(u'\n'), missing.join(QString()));
}

void TestWindowFit::showsAllItsText_data()
{
    QTest::addColumn<QString>("family");
    QTest::addColumn<int>("pointSize");

    // KDE's, GNOME's and two other common desktop fonts, and the bare one.
    for (const char *family :
         { "Noto Sans", "Cantarell", "Liberation Sans", "DejaVu Sans Condensed", "DejaVu Sans" }) {
        for (int size = 8; size <= 18; ++size) {
            QTest::addRow("%s %d", family, size) << QString::fromLatin1(family) << size;
        }
        // Large print.
        for (const int size : { 24, 32, 36 })
            QTest::addRow("%s %d", family, size) << QString::fromLatin1(family) << size;
    }
}

void TestWindowFit::showsAllItsText()
{
    QFETCH(QString, family);
    QFETCH(int, pointSize);

    useFont(family, pointSize);
    QVERIFY(WindowFixture::openWindow());
    // Where the form at one scale would not fit the screen, it gives up its
    // proportions before any caption, box or button text; only a screen too
    // low for a box's line cuts them.
    const QLineEdit *kilometres = box("txtKilometres");
    if (!keepsToTheScreen() || kilometres->height() >= kilometres->sizeHint().height())
        verifyControlsWhole();
    if (!keepsToTheScreen()) {
        verifyReportWhole();
        return;
    }
    // The report then has the lines the screen has room for, whole across,
    // and no line goes unmarked, none cut through, and the keyboard opens
    // the whole report.
    verifyCutReportIsMarked();
    verifyReportFillsTheScreen();
    verifyNoLineCutThrough();
    // The view is the same at every size: opened in large print alone.
    if (pointSize >= 24)
        verifyWholeReportReadable();
}

// From the pixels: what the box shows, drawn by a label as the box's but
// taller, has no ink below the box's bottom but the last line's descenders.
// A line cut through its middle would show its lower half there.
void TestWindowFit::verifyNoLineCutThrough()
{
    auto *output = control<ReportBox>("lblOutput");
    output->showReport(frmMainForm::widestReport(americanEnglish()));
    QLabel taller;
    taller.setFrameStyle(output->frameStyle());
    taller.setLineWidth(output->lineWidth());
    taller.setTextFormat(Qt::PlainText);
    taller.setAlignment(output->alignment());
    taller.setTextInteractionFlags(output->textInteractionFlags());
    taller.setFont(output->font());
    taller.setAutoFillBackground(true);
    taller.setBackgroundRole(QPalette::Base);
    const int lineSpacing = output->fontMetrics().lineSpacing();
    taller.resize(output->width(), output->height() + 3 * lineSpacing);
    taller.setText(output->text());
    const QPixmap grabbed = taller.grab();
    const QImage image = grabbed.toImage().convertToFormat(QImage::Format_RGB32);
    const qreal ratio = grabbed.devicePixelRatio();
    const QRgb base = taller.palette().color(QPalette::Base).rgb();
    const int bottom = output->contentsRect().bottom() + output->fontMetrics().descent() + 1;
    // Across where the text is laid out, clear of the frame, down a line.
    const QRect text = ReportBox::plainTextRect(output);
    const int left = int(std::ceil(text.left() * ratio));
    const int right = int(text.right() * ratio);
    for (int y = int(std::ceil(bottom * ratio)); y < int((output->height() + lineSpacing) * ratio);
         ++y) {
        const auto *row = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        const auto ink = std::find_if(row + left, row + right,
                                      [base](QRgb pixel) { return (pixel | 0xff000000) != (base | 0xff000000); });
        QVERIFY2(ink == row + right,
                 qPrintable(QStringLiteral("ink at %1,%2 below the box's bottom at %3")
                                    .arg(ink - row).arg(y).arg(output->contentsRect().bottom() * ratio)));
    }
}

// Ctrl+Shift+R opens the whole report, focused, on the screen: every line
// there to read from the keyboard, scrolled where the screen is too small.
void TestWindowFit::verifyWholeReportReadable()
{
    box("txtKilometres")->setFocus(Qt::TabFocusReason);
    QTest::keyClick(box("txtKilometres"), Qt::Key_R, Qt::ControlModifier | Qt::ShiftModifier);
    auto *view = window()->findChild<QDialog *>();
    QVERIFY(view);
    QVERIFY(QTest::qWaitForWindowExposed(view));
    auto *text = view->findChild<QPlainTextEdit *>();
    QVERIFY(text);
    QCOMPARE(text->toPlainText(), control<ReportBox>("lblOutput")->report().replace(
                                          QStringLiteral("\r\n"), QStringLiteral("\n")));
    QVERIFY(text->isReadOnly() && text->focusPolicy() != Qt::NoFocus);
    QTRY_COMPARE(QApplication::focusWidget(), text);
    const QSize largest = QGuiApplication::primaryScreen()->availableGeometry().size()
            - frmMainForm::FrameAllowance;
    QVERIFY2(view->width() <= largest.width() && view->height() <= largest.height(),
             qPrintable(describe(view->geometry())));
    QTest::keyClick(text, Qt::Key_Escape);
    QTRY_VERIFY(!window()->findChild<QDialog *>());
}

// Five lines of the report wherever the screen is tall enough for them, each
// whole where it is wide enough: fewer only in a window as tall as the screen
// allows, and a line cut across only in one as wide.
void TestWindowFit::verifyReportFillsTheScreen()
{
    auto *output = control<ReportBox>("lblOutput");
    output->showReport(frmMainForm::widestReport(americanEnglish()));
    const QStringList whole = output->report().split(QStringLiteral("\r\n"));
    const QStringList shown = output->visibleLines();
    const QSize largest = QGuiApplication::primaryScreen()->availableGeometry().size()
            - frmMainForm::FrameAllowance;
    QVERIFY2(shown.size() == whole.size() || window()->height() >= largest.height() - 1,
             qPrintable(QStringLiteral("%1 lines in a window %2 px high of %3")
                                .arg(shown.size()).arg(window()->height()).arg(largest.height())));
    for (qsizetype i = 0; i + 1 < shown.size(); ++i)
        QVERIFY2(shown[i] == whole[i] || window()->width() >= largest.width() - 1,
                 qPrintable(shown[i]));
}

// On a laptop's 1366x768 at 1x, 36 pt in the desktops' fonts leaves the
// form out of proportion, and the rows stacked as tightly as the boxes and
// buttons allow leave the report box room for every line of the widest
// report, each whole.
void TestWindowFit::showsEveryLineOnALaptop_data()
{
    QTest::addColumn<QString>("family");
    for (const char *family : { "Noto Sans", "Cantarell", "DejaVu Sans" })
        QTest::addRow("%s 36", family) << QString::fromLatin1(family);
}

void TestWindowFit::showsEveryLineOnALaptop()
{
    QFETCH(QString, family);
    const QScreen *screen = QGuiApplication::primaryScreen();
    if (screen->geometry().size() != QSize(1366, 768) || screen->devicePixelRatio() != 1.0
        || screen->logicalDotsPerInchY() != 96)
        QSKIP("needs a 1366x768 screen at 96 DPI (test_window_fit_laptop_1x)");
    useFont(family, 36);
    QVERIFY(WindowFixture::openWindow());
    auto *output = control<ReportBox>("lblOutput");
    output->showReport(frmMainForm::widestReport(americanEnglish()));
    QCOMPARE(output->visibleLines(), output->report().split(QStringLiteral("\r\n")));
    verifyControlsWhole();
}

// As a platform theme applies the font the user picks while the program
// runs: the window fits the new font at once, and back again, the report
// kept.
void TestWindowFit::refitsWhenTheFontChanges()
{
    useFont(QStringLiteral("DejaVu Sans"), 9);
    QVERIFY(WindowFixture::openWindow());
    fill("100", "45.4", "62.1");
    control<QPushButton>("cmdGo")->click();
    const QString report = control<QLabel>("lblOutput")->text();
    const QSize small = window()->size();
    const QRect goPlace = control<QPushButton>("cmdGo")->geometry();

    // Qt tells the widgets of a new application font through posted events.
    useFont(QStringLiteral("DejaVu Sans"), 16);
    QTRY_VERIFY2(window()->width() > small.width() && window()->height() > small.height(),
                 qPrintable(QStringLiteral("%1x%2 after %3x%4").arg(window()->width())
                                    .arg(window()->height()).arg(small.width()).arg(small.height())));
    QVERIFY(control<QPushButton>("cmdGo")->geometry().bottom() < window()->height());
    QCOMPARE(control<QLabel>("lblOutput")->text(), report);
    if (!keepsToTheScreen()) {
        verifyAllTextWhole();
        if (QTest::currentTestFailed())
            return;
    }
    control<ReportBox>("lblOutput")->showReport(report);

    useFont(QStringLiteral("DejaVu Sans"), 9);
    QTRY_COMPARE(window()->size(), small);
    QCOMPARE(control<QPushButton>("cmdGo")->geometry(), goPlace);
    QCOMPARE(control<QLabel>("lblOutput")->text(), report);
}

// Moved to a screen of twice the resolution, the window is fitted to that
// screen's resolution, and back again.
void TestWindowFit::refitsOnAnotherScreen()
{
    const QList<QScreen *> screens = QGuiApplication::screens();
    if (screens.size() < 2)
        QSKIP("needs a second screen");
    useFont(QStringLiteral("DejaVu Sans"), 9);
    QVERIFY(WindowFixture::openWindow());
    const QSize first = window()->size();
    const QRect goPlace = control<QPushButton>("cmdGo")->geometry();

    QScreen *const home = window()->screen();
    QScreen *const other = screens[0] == home ? screens[1] : screens[0];
    QCOMPARE(other->logicalDotsPerInchX(), 2 * home->logicalDotsPerInchX());
    window()->windowHandle()->setScreen(other);
    QTRY_VERIFY2(window()->width() > first.width() * 3 / 2,
                 qPrintable(QStringLiteral("%1x%2 after %3x%4").arg(window()->width())
                                    .arg(window()->height()).arg(first.width()).arg(first.height())));
    QVERIFY(control<QPushButton>("cmdGo")->geometry().bottom() < window()->height());

    window()->windowHandle()->setScreen(home);
    QTRY_COMPARE(window()->size(), first);
    QCOMPARE(control<QPushButton>("cmdGo")->geometry(), goPlace);
}

// Counts the times the window takes a new size, and gives the window the
// screen under its centre at each new size or place, as the X11 and
// Wayland platforms do (the offscreen one follows a move only).
class ScreenUnderCentre : public QObject
{
public:
    explicit ScreenUnderCentre(QWidget *window) : QObject(window), m_window(window)
    {
        window->installEventFilter(this);
    }
    int fits = 0;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Resize)
            ++fits;
        if (event->type() == QEvent::Resize || event->type() == QEvent::Move) {
            QScreen *under = QGuiApplication::screenAt(m_window->geometry().center());
            if (under && under != m_window->windowHandle()->screen())
                m_window->windowHandle()->setScreen(under);
        }
        return QObject::eventFilter(watched, event);
    }

private:
    QWidget *m_window;
};

// Where a smaller screen stands below a large one and the font is large,
// the fit for the smaller screen shrinks the window towards its top-left
// corner, so that its centre, which picks its screen, falls back on the
// larger one, and the fit for that grows it onto the smaller one again. It
// stays fitted to the screen it was moved to until it is moved again: one
// fit for each move.
void TestWindowFit::settlesAcrossScreensOfTwoSizes()
{
    const QList<QScreen *> screens = QGuiApplication::screens();
    if (screens.size() < 2 || screens[1]->geometry().height() >= screens[0]->geometry().height()
        || screens[1]->geometry().top() != screens[0]->geometry().bottom() + 1
        || screens[1]->logicalDotsPerInchY() != screens[0]->logicalDotsPerInchY())
        QSKIP("needs a smaller second screen of the same resolution below the first");
    const QRect large = screens[0]->geometry();
    const QRect small = screens[1]->geometry();
    useFont(QStringLiteral("DejaVu Sans"), 24);
    QVERIFY(WindowFixture::openWindow());
    QCOMPARE(window()->screen(), screens[0]);
    const QSize onLarge = window()->size();
    const int border = small.top();
    QVERIFY(onLarge.height() > small.height() - frmMainForm::FrameAllowance.height());

    // Its centre just on the smaller screen, as the user moves it.
    auto *fits = new ScreenUnderCentre(window());
    window()->move(0, border - onLarge.height() / 2 + 1);
    QTRY_COMPARE(window()->screen(), screens[1]);
    QTRY_VERIFY(fits->fits >= 1);
    QTest::qWait(300);
    QCOMPARE(fits->fits, 1);
    const QSize onSmall = window()->size();
    QVERIFY(onSmall.height() <= small.height() - frmMainForm::FrameAllowance.height());
    // Its centre is on the larger screen now, and it stays as it is.
    QVERIFY(window()->geometry().center().y() < border);

    // Moved onto the larger screen: fitted for that once.
    fits->fits = 0;
    window()->move(0, large.top() + 10);
    QTRY_COMPARE(window()->size(), onLarge);
    QTest::qWait(300);
    QCOMPARE(fits->fits, 1);

    // And wholly onto the smaller one.
    fits->fits = 0;
    window()->move(0, small.top() + 10);
    QTRY_COMPARE(window()->size(), onSmall);
    QTest::qWait(300);
    QCOMPARE(fits->fits, 1);
}

void TestWindowFit::neverOutgrowsTheScreen_data()
{
    QTest::addColumn<int>("pointSize");
    for (const int size : { 9, 14, 20, 28 })
        QTest::addRow("Noto Sans %d", size) << size;
}

void TestWindowFit::neverOutgrowsTheScreen()
{
    QFETCH(int, pointSize);

    useFont(QStringLiteral("Noto Sans"), pointSize);
    QVERIFY(WindowFixture::openWindow());
    const QRect available = QGuiApplication::primaryScreen()->availableGeometry();
    // With room for the frame and title bar around the client area.
    const QSize largest = available.size() - frmMainForm::FrameAllowance;
    QVERIFY2(window()->width() <= largest.width() && window()->height() <= largest.height(),
             qPrintable(QStringLiteral("window %1x%2 on %3").arg(window()->width())
                                .arg(window()->height()).arg(describe(available))));
    QVERIFY(control<QPushButton>("cmdExit")->geometry().bottom() < window()->height());
}

void TestWindowFit::measuresTheReportAsTheLabelDoes_data()
{
    QTest::addColumn<QString>("family");
    QTest::addColumn<int>("pointSize");
    QTest::addColumn<QString>("locale");

    // Latin digits, and scripts whose fallback fonts make a line taller.
    for (const char *family : { "Noto Sans", "Cantarell", "Liberation Sans", "DejaVu Sans Condensed" })
        for (const int size : { 8, 10, 11, 15, 24, 36 })
            for (const char *locale : { "en_US", "de_CH", "ar_EG", "hi_IN", "ja_JP" })
                QTest::addRow("%s %d %s", family, size, locale)
                        << QString::fromLatin1(family) << size << QString::fromLatin1(locale);
}

// The fit measures the widest report on a document of the box's own rather
// than setting it on the box; the box must ask for what it would ask with
// that text, or a line could be cut.
void TestWindowFit::measuresTheReportAsTheLabelDoes()
{
    QFETCH(QString, family);
    QFETCH(int, pointSize);
    QFETCH(QString, locale);

    const QString name = locale + QStringLiteral(".UTF-8");
    const QString widest =
            frmMainForm::widestReport(RegionalSettings::fromLocaleNames(name, name));
    ReportBox box;
    box.setFrameStyle(QFrame::Box | QFrame::Plain);
    box.setFont(QFont(family, pointSize));
    const QSize measured = box.sizeHintFor(widest);
    box.setText(widest);
    QCOMPARE(measured, box.sizeHint());
}

// A cost per mile of six figures shows whole: in the regions whose money has
// three decimals and a symbol of its own it is within a pixel of the widest
// line, -8.88888e-308 (DejaVu Sans 18 pt).
void TestWindowFit::showsSixFiguresOfMoneyWhole_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<int>("pointSize");

    QTest::newRow("en_US 10") << "en_US" << 10;
    QTest::newRow("ar_TN 18") << "ar_TN" << 18;
    QTest::newRow("ar_LY 18") << "ar_LY" << 18;
}

void TestWindowFit::showsSixFiguresOfMoneyWhole()
{
    QFETCH(QString, locale);

    QFETCH(int, pointSize);

    // Large enough for the report, not the form, to decide the box's width.
    useFont(QStringLiteral("DejaVu Sans"), pointSize);
    const QString name = locale + QStringLiteral(".UTF-8");
    const RegionalSettings regional = RegionalSettings::fromLocaleNames(name, name);
    QVERIFY(WindowFixture::openWindow(regional));
    if (keepsToTheScreen())
        QSKIP("the screen is too small for the whole report at this size");
    const QString report = FormatFiguresReport({ 1.0, 1.0, 1.0, -888888.88, 1.0 }, regional);
    auto *output = control<QLabel>("lblOutput");
    output->setText(report);
    const QRect text = laidOutText(output, report.split(QStringLiteral("\r\n")).join(u'\n'));
    QVERIFY2(output->contentsRect().contains(text),
             qPrintable(QStringLiteral("report %1 in %2").arg(describe(text),
                                                               describe(output->contentsRect()))));
}

QTEST_MAIN(TestWindowFit)
#include "test_window_fit.moc"

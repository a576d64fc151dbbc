// SPDX-License-Identifier: MIT
// The report can be selected with the mouse and copied, whole or in part,
// while the keyboard focus stays in the boxes; from the keyboard, every
// control's menu and a window-wide shortcut copy it.
#include "tests/window_fixture.h"
#include "window/report_box.h"

#include <QClipboard>
#include <QContextMenuEvent>
#include <QDialog>
#include <QMenu>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

class TestReportCopy : public QObject, private WindowFixture
{
    Q_OBJECT

private:
    void openWindowWithAReport();
    ReportBox *report() const { return control<ReportBox>("lblOutput"); }
    // The middle of a line of the report, at the given x.
    QPoint onLine(int line, int x) const;
    void drag(QPoint from, QPoint to) const;
    // The report's context menu's actions by text, and whether each is enabled,
    // triggering the one named.
    QMap<QString, bool> useContextMenu(const QString &choice = QString());

private slots:
    void cleanup();

    void dragSelectsWhatIsShown_data();
    void dragSelectsWhatIsShown();
    void contextMenuCopies_data();
    void contextMenuCopies();
    void selectingLeavesTheFocus();
    void newReportClearsTheSelection();
    void emptyBoxOffersNothing();
    void dragSetsThePrimarySelection();
    void keyboardOpensTheFocusedControlsMenu_data();
    void keyboardOpensTheFocusedControlsMenu();
    void shortcutCopiesTheWholeReport_data();
    void shortcutCopiesTheWholeReport();
    void wholeReportOpensInAView_data();
    void wholeReportOpensInAView();
};

void TestReportCopy::cleanup()
{
    closeWindow();
    QGuiApplication::clipboard()->clear();
}

void TestReportCopy::openWindowWithAReport()
{
    QVERIFY(WindowFixture::openWindow());
    fill("100", "45.4", "62.1");
    control<QPushButton>("cmdGo")->click();
}

QPoint TestReportCopy::onLine(int line, int x) const
{
    const QFontMetrics metrics(report()->font());
    return { x, report()->contentsRect().top() + line * metrics.lineSpacing() + metrics.height() / 2 };
}

void TestReportCopy::drag(QPoint from, QPoint to) const
{
    QTest::mousePress(report(), Qt::LeftButton, Qt::NoModifier, from);
    QMouseEvent move(QEvent::MouseMove, to, report()->mapToGlobal(to), Qt::NoButton,
                     Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(report(), &move);
    QTest::mouseRelease(report(), Qt::LeftButton, Qt::NoModifier, to);
}

QMap<QString, bool> TestReportCopy::useContextMenu(const QString &choice)
{
    QMap<QString, bool> offered;
    QTimer::singleShot(0, this, [&offered, choice] {
        auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
        if (!menu)
            return;
        QAction *chosen = nullptr;
        for (QAction *action : menu->actions()) {
            offered.insert(action->text(), action->isEnabled());
            if (action->text() == choice)
                chosen = action;
        }
        menu->close();
        if (chosen)
            chosen->trigger();
    });
    const QPoint inside = report()->rect().center();
    QContextMenuEvent event(QContextMenuEvent::Mouse, inside, report()->mapToGlobal(inside));
    QApplication::sendEvent(report(), &event);
    return offered;
}

// From the left edge of a line to past the end of another: the lines in
// between whole, each ending in '\n' as text on this platform does.
void TestReportCopy::dragSelectsWhatIsShown_data()
{
    QTest::addColumn<int>("fromLine");
    QTest::addColumn<int>("toLine");
    QTest::addColumn<QString>("selected");

    QTest::newRow("the first line") << 0 << 0 << "Miles: 62.1";
    QTest::newRow("two lines") << 0 << 1 << "Miles: 62.1\nGallons: 10";
    QTest::newRow("upwards") << 4 << 3 << "Cents/Mile: $1.00\nLitres/100 Km: 45.4";
    QTest::newRow("all") << 0 << 4
                         << "Miles: 62.1\nGallons: 10\nMiles/Gallon: 6.21\nCents/Mile: $1.00\n"
                            "Litres/100 Km: 45.4";
}

void TestReportCopy::dragSelectsWhatIsShown()
{
    QFETCH(int, fromLine);
    QFETCH(int, toLine);
    QFETCH(QString, selected);

    openWindowWithAReport();
    const int left = 1;
    const int right = report()->width() - 2;
    if (fromLine <= toLine)
        drag(onLine(fromLine, left), onLine(toLine, right));
    else
        drag(onLine(fromLine, right), onLine(toLine, left));
    QCOMPARE(report()->selectedText(), selected);
}

void TestReportCopy::contextMenuCopies_data()
{
    QTest::addColumn<bool>("selectFirst");
    QTest::addColumn<QString>("choice");
    QTest::addColumn<QString>("copied");

    const QString whole = "Miles: 62.1\nGallons: 10\nMiles/Gallon: 6.21\nCents/Mile: $1.00\n"
                          "Litres/100 Km: 45.4";
    QTest::newRow("the selection") << true << "&Copy" << "Miles: 62.1";
    QTest::newRow("the whole report, with a selection") << true << "Copy R&eport" << whole;
    QTest::newRow("the whole report") << false << "Copy R&eport" << whole;
}

void TestReportCopy::contextMenuCopies()
{
    QFETCH(bool, selectFirst);
    QFETCH(QString, choice);
    QFETCH(QString, copied);

    openWindowWithAReport();
    if (selectFirst)
        drag(onLine(0, 1), onLine(0, report()->width() - 2));
    const QMap<QString, bool> offered = useContextMenu(choice);
    QCOMPARE(offered.keys(), QStringList({ "&Copy", "Copy R&eport", "Show &Whole Report" }));
    QCOMPARE(offered.value("&Copy"), selectFirst);
    QVERIFY(offered.value("Copy R&eport"));
    QCOMPARE(QGuiApplication::clipboard()->text(), copied);
    QVERIFY(!QGuiApplication::clipboard()->text().contains(u'\r'));
}

void TestReportCopy::selectingLeavesTheFocus()
{
    openWindowWithAReport();
    const QLineEdit *kilometres = box("txtKilometres");
    QCOMPARE(focused(), kilometres);
    drag(onLine(0, 1), onLine(2, report()->width() - 2));
    QCOMPARE(focused(), kilometres);
    useContextMenu(QStringLiteral("&Copy"));
    QCOMPARE(window()->focusWidget(), kilometres);
    QCOMPARE(report()->focusPolicy(), Qt::NoFocus);
    // Still out of the tab order: Tab from Cost goes to Exit.
    window()->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window()));
    box("txtCost")->setFocus(Qt::TabFocusReason);
    QTest::keyClick(focused(), Qt::Key_Tab);
    QCOMPARE(focused(), control<QPushButton>("cmdExit"));
}

void TestReportCopy::newReportClearsTheSelection()
{
    openWindowWithAReport();
    drag(onLine(0, 1), onLine(1, report()->width() - 2));
    QVERIFY(!report()->selectedText().isEmpty());
    control<QPushButton>("cmdGo")->click();
    QCOMPARE(report()->selectedText(), QString());
    QCOMPARE(useContextMenu().value("&Copy", true), false);
}

void TestReportCopy::emptyBoxOffersNothing()
{
    QVERIFY(WindowFixture::openWindow());
    QGuiApplication::clipboard()->setText(QStringLiteral("kept"));
    drag(onLine(0, 1), onLine(1, report()->width() - 2));
    QCOMPARE(report()->selectedText(), QString());
    const QMap<QString, bool> offered = useContextMenu(QStringLiteral("Copy R&eport"));
    QCOMPARE(offered.value("&Copy", true), false);
    QCOMPARE(offered.value("Copy R&eport", true), false);
    QCOMPARE(offered.value("Show &Whole Report", true), false);
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("kept"));
}

// Qt's own selection sets the primary selection, which the middle button
// pastes on X11. The offscreen platform has none: this runs under Xvfb in the
// checks.
void TestReportCopy::dragSetsThePrimarySelection()
{
    if (!QGuiApplication::clipboard()->supportsSelection())
        QSKIP("this platform has no primary selection");
    openWindowWithAReport();
    drag(onLine(0, 1), onLine(1, report()->width() - 2));
    QTRY_COMPARE(QGuiApplication::clipboard()->text(QClipboard::Selection),
                 QStringLiteral("Miles: 62.1\nGallons: 10"));
    QCOMPARE(focused(), box("txtKilometres"));
}

namespace {

const char *const Controls[] = { "txtKilometres", "txtLitres", "txtCost", "cmdGo", "cmdExit" };
const QString WholeReport = QStringLiteral(
        "Miles: 62.1\nGallons: 10\nMiles/Gallon: 6.21\nCents/Mile: $1.00\nLitres/100 Km: 45.4");

} // namespace

// Shift+F10 and the Menu key open the focused control's menu, which ends
// with Copy Report and its shortcut; Escape then closes the menu, and the
// program goes on.
void TestReportCopy::keyboardOpensTheFocusedControlsMenu_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("menuKey");

    for (const char *name : Controls) {
        QTest::addRow("Shift+F10 in %s", name) << QString::fromLatin1(name) << false;
        QTest::addRow("Menu key in %s", name) << QString::fromLatin1(name) << true;
    }
}

void TestReportCopy::keyboardOpensTheFocusedControlsMenu()
{
    QFETCH(QString, name);
    QFETCH(bool, menuKey);

    openWindowWithAReport();
    QWidget *control = this->control<QWidget>(name.toLatin1().constData());
    control->setFocus(Qt::TabFocusReason);
    if (menuKey) {
        // Qt turns the Menu key into this event for the focused widget, at
        // its cursor; the platform, not the key event, starts it.
        const QPoint at = control->inputMethodQuery(Qt::ImCursorRectangle).toRect().center();
        QContextMenuEvent event(QContextMenuEvent::Keyboard, at, control->mapToGlobal(at));
        QApplication::sendEvent(control, &event);
    } else {
        QTest::keyClick(control, Qt::Key_F10, Qt::ShiftModifier);
    }

    auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
    QVERIFY(menu);
    const QList<QAction *> actions = menu->actions();
    QCOMPARE(actions.size() >= 2, true);
    const std::pair<QString, QString> lastTwo[] = { { "Copy R&eport", "Ctrl+Shift+C" },
                                                    { "Show &Whole Report", "Ctrl+Shift+R" } };
    for (qsizetype i = 0; i < 2; ++i) {
        QAction *action = actions[actions.size() - 2 + i];
        QCOMPARE(action->text(), lastTwo[i].first);
        QVERIFY(action->isEnabled());
        QCOMPARE(action->shortcut(), QKeySequence(lastTwo[i].second));
        QVERIFY(action->isShortcutVisibleInContextMenu());
    }
    // A button's menu opens on Copy Report.
    if (!qobject_cast<QLineEdit *>(control))
        QCOMPARE(menu->activeAction(), actions[actions.size() - 2]);
    // A box keeps its own edit menu above; opened from the keyboard, the
    // first item is current, for a screen reader to speak.
    if (qobject_cast<QLineEdit *>(control))
        QVERIFY(menu->actions().size() > 3);
    QVERIFY(menu->activeAction());

    QTest::keyClick(menu, Qt::Key_Escape);
    QTRY_VERIFY(!QApplication::activePopupWidget());
    QVERIFY(window()->isVisible());
    QCOMPARE(focused(), control);

    // The same menu again copies the report, with an action of its own: a
    // screen reader speaks an action shown in an earlier menu no more.
    QTest::keyClick(control, Qt::Key_F10, Qt::ShiftModifier);
    menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
    QVERIFY(menu);
    QAction *copy = menu->actions()[menu->actions().size() - 2];
    QCOMPARE(copy->parent(), menu);
    copy->trigger();
    menu->close();
    QCOMPARE(QGuiApplication::clipboard()->text(), WholeReport);
}

// Ctrl+Shift+C copies the whole report, lines ending in '\n', wherever the
// focus is, and the copy is told.
void TestReportCopy::shortcutCopiesTheWholeReport_data()
{
    QTest::addColumn<QString>("name");

    for (const char *name : Controls)
        QTest::addRow("%s", name) << QString::fromLatin1(name);
}

void TestReportCopy::shortcutCopiesTheWholeReport()
{
    QFETCH(QString, name);

    openWindowWithAReport();
    QSignalSpy copied(report(), &ReportBox::reportCopied);
    QWidget *control = this->control<QWidget>(name.toLatin1().constData());
    control->setFocus(Qt::TabFocusReason);
    QTest::keyClick(control, Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(QGuiApplication::clipboard()->text(), WholeReport);
    QCOMPARE(copied.count(), 1);
    QCOMPARE(focused(), control);
    if (auto *box = qobject_cast<QLineEdit *>(control))
        QVERIFY(!box->text().contains(u'C', Qt::CaseInsensitive));
}

// Ctrl+Shift+R opens the whole report in a view of its own, read-only and
// focused, from wherever the focus is; Escape closes it and the focus comes
// back. With no report yet, nothing opens.
void TestReportCopy::wholeReportOpensInAView_data()
{
    QTest::addColumn<QString>("name");

    for (const char *name : Controls)
        QTest::addRow("%s", name) << QString::fromLatin1(name);
}

void TestReportCopy::wholeReportOpensInAView()
{
    QFETCH(QString, name);

    QVERIFY(WindowFixture::openWindow());
    QWidget *control = this->control<QWidget>(name.toLatin1().constData());
    control->setFocus(Qt::TabFocusReason);
    QTest::keyClick(control, Qt::Key_R, Qt::ControlModifier | Qt::ShiftModifier);
    QVERIFY(!window()->findChild<QDialog *>());

    fill("100", "45.4", "62.1");
    this->control<QPushButton>("cmdGo")->click();
    control->setFocus(Qt::TabFocusReason);
    QTest::keyClick(control, Qt::Key_R, Qt::ControlModifier | Qt::ShiftModifier);
    auto *view = window()->findChild<QDialog *>();
    QVERIFY(view);
    QVERIFY(QTest::qWaitForWindowExposed(view));
    auto *text = view->findChild<QPlainTextEdit *>();
    QVERIFY(text);
    QCOMPARE(text->toPlainText(), WholeReport);
    QVERIFY(text->isReadOnly());
    QTRY_COMPARE(QApplication::focusWidget(), text);
    // Every line whole across, where the screen is wide enough.
    if (view->width() < view->screen()->availableGeometry().width() - 16)
        QCOMPARE(text->horizontalScrollBar()->isVisible(), false);

    QTest::keyClick(text, Qt::Key_Escape);
    QTRY_VERIFY(!window()->findChild<QDialog *>());
    QVERIFY(window()->isVisible());
    QTRY_COMPARE(focused(), control);
}

QTEST_MAIN(TestReportCopy)
#include "test_report_copy.moc"

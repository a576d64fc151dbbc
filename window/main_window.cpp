// SPDX-License-Identifier: MIT
#include "window/main_window.h"

#include "window/accessibility.h"
#include "window/edges.h"
#include "window/entry_mark.h"
#include "window/failure_message.h"
#include "window/form_layout.h"
#include "window/qt_workarounds/accessible_range_guard.h"
#include "window/report_box.h"
#include "window/window_size.h"

#include "window/window_icon_images.h"

#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QFocusEvent>
#include <QIcon>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPixmap>
#include <QPushButton>
#include <QScreen>
#include <QShortcut>
#include <QTimer>
#include <QWindow>

#include <algorithm>

namespace {

QIcon applicationIcon()
{
    // The images are pixels compiled in: reading image files instead would
    // have the image reader load every image format plugin at start-up.
    QIcon icon;
    for (const WindowIconImage &image : WindowIconImages) {
        const QImage pixels(reinterpret_cast<const uchar *>(image.pixels), image.size, image.size,
                            QImage::Format_ARGB32_Premultiplied);
        icon.addPixmap(QPixmap::fromImage(pixels));
    }
    return icon;
}

QLineEdit *createTextBox(const QString &name, QWidget *parent)
{
    auto *box = new QLineEdit(parent);
    box->setObjectName(name);
    box->setMaxLength(frmMainForm::EntryLengthLimit);
    return box;
}

QPushButton *createButton(const QString &caption, const QString &name, QWidget *parent)
{
    auto *button = new QPushButton(caption, parent);
    button->setObjectName(name);
    // Enter presses the focused button, as in a dialog.
    button->setAutoDefault(true);
    return button;
}

// The caption's access key moves to its box.
QLabel *createCaption(const QString &caption, const QString &name, QLineEdit *box, QWidget *parent)
{
    auto *label = new QLabel(caption, parent);
    label->setObjectName(name);
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    label->setBuddy(box);
    // A screen reader announces the box by its caption, without the colon it
    // would read aloud.
    QString spoken = caption;
    spoken.remove(u'&');
    if (spoken.endsWith(u':'))
        spoken.chop(1);
    label->setAccessibleName(spoken);
    box->setAccessibleName(spoken);
    return label;
}

void selectWholeText(QLineEdit *box)
{
    box->setSelection(0, int(box->text().size()));
}

// Focus that the user or the program moved there selects the text. A return
// to the window or from a popup does not, nor does a click, which places the
// cursor itself.
bool selectsOnFocusIn(Qt::FocusReason reason)
{
    return reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason
            || reason == Qt::ShortcutFocusReason || reason == Qt::OtherFocusReason;
}

} // namespace

frmMainForm::frmMainForm(const RegionalSettings &regional, QWidget *parent)
    : QWidget(parent), m_regional(regional)
{
    // A window of fixed size asks for no Maximize button. A window manager
    // honours that; Qt's own title bar on Wayland draws one all the same,
    // and WaylandStates undoes the state there.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                   | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint
                   | Qt::WindowCloseButtonHint);
    installAccessibleInterfaces();
    guardAccessibleCalls(this);
    setObjectName(QStringLiteral("frmMainForm"));
    setWindowTitle(QStringLiteral("Mileage/Cost"));
    setWindowIcon(applicationIcon());

    createControls();
    placeControls();
    connectControls();
    connectMenus();
    keepEdgesVisible(this);
    m_cmdGo->setFocus();
}

void frmMainForm::createControls()
{
    m_cmdExit = createButton(QStringLiteral("E&xit"), QStringLiteral("cmdExit"), this);
    m_txtCost = createTextBox(QStringLiteral("txtCost"), this);
    m_txtLitres = createTextBox(QStringLiteral("txtLitres"), this);
    m_txtKilometres = createTextBox(QStringLiteral("txtKilometres"), this);
    m_cmdGo = createButton(QStringLiteral("&Go Figure"), QStringLiteral("cmdGo"), this);
    m_cmdGo->setDefault(true);

    m_lblOutput = new ReportBox(this);
    m_lblOutput->setObjectName(QStringLiteral("lblOutput"));
    m_lblOutput->setFrameStyle(QFrame::Box | QFrame::Plain);
    m_lblOutput->setLineWidth(1);
    m_lblOutput->setAutoFillBackground(true);
    m_lblOutput->setBackgroundRole(QPalette::Base);
    m_lblOutput->setForegroundRole(QPalette::Text);
    m_lblOutput->setAccessibleDescription(QStringLiteral("The figures of the trip"));

    m_label3 = createCaption(QStringLiteral("&Cost:"), QStringLiteral("Label3"), m_txtCost, this);
    m_label2 = createCaption(QStringLiteral("&Litres:"), QStringLiteral("Label2"), m_txtLitres,
                             this);
    m_label1 = createCaption(QStringLiteral("&Kilometres:"), QStringLiteral("Label1"),
                             m_txtKilometres, this);
}

// The box is made at the first failure, not at start-up. Building a message
// box loads its icon, and that costs the start a visible part of its time
// and memory.
QMessageBox *frmMainForm::warningBox()
{
    if (!m_warning) {
        m_warning = new QMessageBox(QMessageBox::Warning, windowTitle(), QString(), QMessageBox::Ok,
                                    this);
        m_warning->setWindowFlags((m_warning->windowFlags() | Qt::CustomizeWindowHint)
                                  & ~Qt::WindowMaximizeButtonHint);
        keepWindowSize(m_warning);
    }
    return m_warning;
}

QString frmMainForm::widestReport(const RegionalSettings &regional)
{
    return FormatWidestFiguresReport(regional);
}

void frmMainForm::placeControls()
{
    // Each control asks, through its widget, for what it needs to show its
    // text whole. A text box needs its least width and a line's height.
    const auto oneLine = [](const QWidget *widget) {
        return QSize(widget->minimumSizeHint().width(), widget->sizeHint().height());
    };
    const QSize reportNeed = m_lblOutput->sizeHintFor(widestReport(m_regional));
    const QList<ControlNeed> needs{
        { FormLayout::CmdExit, m_cmdExit->sizeHint() },
        { FormLayout::TxtCost, oneLine(m_txtCost) },
        { FormLayout::TxtLitres, oneLine(m_txtLitres) },
        { FormLayout::TxtKilometres, oneLine(m_txtKilometres) },
        { FormLayout::CmdGo, m_cmdGo->sizeHint() },
        { FormLayout::LblOutput, reportNeed, FormLayout::LblOutputTall },
        { FormLayout::Label3, m_label3->sizeHint(), FormLayout::Label3Row },
        { FormLayout::Label2, m_label2->sizeHint(), FormLayout::Label2Row },
        { FormLayout::Label1, m_label1->sizeHint(), FormLayout::Label1Row },
    };

    QScreen *display = screen();
    m_fittedTo = display;
    const QSize available = display->availableGeometry().size() - FrameAllowance;
    const TwipsScale scale = TwipsScale(display->logicalDotsPerInchX(),
                                        display->logicalDotsPerInchY())
                                     .fittedTo(needs, available);

    // Out of proportion, a caption takes its box's whole row, and is still
    // centred in it. The report box takes the room around it.
    const bool uniform = scale.uniform();
    m_cmdExit->setGeometry(scale.rect(FormLayout::CmdExit));
    m_txtCost->setGeometry(scale.rect(FormLayout::TxtCost));
    m_txtLitres->setGeometry(scale.rect(FormLayout::TxtLitres));
    m_txtKilometres->setGeometry(scale.rect(FormLayout::TxtKilometres));
    m_cmdGo->setGeometry(scale.rect(FormLayout::CmdGo));
    m_lblOutput->setGeometry(
            scale.rect(uniform ? FormLayout::LblOutput : FormLayout::LblOutputTall));
    m_label3->setGeometry(scale.rect(uniform ? FormLayout::Label3 : FormLayout::Label3Row));
    m_label2->setGeometry(scale.rect(uniform ? FormLayout::Label2 : FormLayout::Label2Row));
    m_label1->setGeometry(scale.rect(uniform ? FormLayout::Label1 : FormLayout::Label1Row));
    if (!uniform && m_lblOutput->height() < reportNeed.height()) {
        // The report box is still too low for the report. So the rows stack
        // as tightly as the boxes and buttons allow, where that leaves it
        // more of its lines.
        const int gap = TwipsScale(display->logicalDotsPerInchX(), display->logicalDotsPerInchY())
                                .y(FormLayout::RowGap);
        const QList<int> rowNeeds{ oneLine(m_txtKilometres).height(), oneLine(m_txtLitres).height(),
                                   oneLine(m_txtCost).height(), 0,
                                   std::max(m_cmdGo->sizeHint().height(),
                                            m_cmdExit->sizeHint().height()) };
        const QList<RowSpan> rows = stackedRows(
                rowNeeds, 3, scale.size(FormLayout::ClientWidth, FormLayout::ClientHeight).height(),
                gap);
        if (rows[3].height > m_lblOutput->height()) {
            // Each control keeps its place across the row, and a caption
            // goes in its box's row.
            const std::pair<QWidget *, int> controlRows[] = {
                { m_txtKilometres, 0 }, { m_label1, 0 },  { m_txtLitres, 1 },
                { m_label2, 1 },        { m_txtCost, 2 }, { m_label3, 2 },
                { m_lblOutput, 3 },     { m_cmdGo, 4 },   { m_cmdExit, 4 },
            };
            for (const auto &[control, row] : controlRows)
                control->setGeometry(control->x(), rows[row].top, control->width(),
                                     rows[row].height);
        }
    }
    // Nothing lays the controls out again, so the window keeps its size.
    keepWindowSize(this, scale.size(FormLayout::ClientWidth, FormLayout::ClientHeight));
}

void frmMainForm::connectControls()
{
    connect(m_cmdGo, &QPushButton::clicked, this, &frmMainForm::cmdGo_Click);
    connect(m_cmdExit, &QPushButton::clicked, this, &frmMainForm::cmdExit_Click);

    for (QLineEdit *box : { m_txtKilometres, m_txtLitres, m_txtCost }) {
        box->installEventFilter(this);
        // Enter in a text box presses the default button.
        connect(box, &QLineEdit::returnPressed, m_cmdGo, &QPushButton::click);
    }
    // Escape presses Exit.
    auto *escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(escape, &QShortcut::activated, m_cmdExit, &QPushButton::click);

    setTabOrder(m_cmdGo, m_txtKilometres);
    setTabOrder(m_txtKilometres, m_txtLitres);
    setTabOrder(m_txtLitres, m_txtCost);
    setTabOrder(m_txtCost, m_cmdExit);
}

// Every control's context menu, from the mouse, the Menu key or Shift+F10,
// ends with the report's "Copy Report" and "Show Whole Report". The report
// never takes the focus, so it is copied and shown from where the focus is.
// The window's own event filter opens the menus; no key goes to a handler of
// ours.
void frmMainForm::connectMenus()
{
    for (QWidget *control : std::initializer_list<QWidget *>{ m_cmdGo, m_cmdExit })
        control->installEventFilter(this);
    // Shift+F10 opens the focused control's menu, as the Menu key does.
    auto *menuKey = new QShortcut(QKeySequence(Qt::SHIFT | Qt::Key_F10), this);
    connect(menuKey, &QShortcut::activated, this, &frmMainForm::openFocusedMenu);
}

void frmMainForm::openFocusedMenu()
{
    QWidget *control = focusWidget();
    if (!control)
        return;
    // The menu opens where the Menu key opens it: at a box's cursor, or amid
    // a button.
    const auto *box = qobject_cast<const QLineEdit *>(control);
    const QPoint at = box ? box->inputMethodQuery(Qt::ImCursorRectangle).toRect().center()
                          : control->rect().center();
    QContextMenuEvent request(QContextMenuEvent::Keyboard, at, control->mapToGlobal(at));
    QCoreApplication::sendEvent(control, &request);
}

void frmMainForm::openMenu(QWidget *control, const QContextMenuEvent &request)
{
    auto *box = qobject_cast<QLineEdit *>(control);
    QMenu *menu = box ? box->createStandardContextMenu() : new QMenu(control);
    if (!menu->isEmpty())
        menu->addSeparator();
    m_lblOutput->addReportActionsTo(menu);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(request.globalPos());
    // A menu opened from the keyboard makes its first item current, as on
    // the desktop, and a screen reader speaks it.
    if (request.reason() == QContextMenuEvent::Keyboard) {
        const QList<QAction *> actions = menu->actions();
        const auto first = std::find_if(actions.begin(), actions.end(), [](const QAction *action) {
            return action->isEnabled() && !action->isSeparator();
        });
        if (first != actions.end())
            menu->setActiveAction(*first);
    }
}

// The fit follows the desktop: a new application font (a platform theme sets
// one when the user picks another), another screen, or the screen's new
// resolution or free space.
void frmMainForm::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    // The constructor sets the window's flags before the controls exist, and
    // nothing is fitted then.
    if (event->type() == QEvent::FontChange && m_cmdGo)
        fitAgain();
}

// The fit waits until the controls have their new fonts too: the window
// hears of a new font or screen before its controls do. Changes that come
// together fit once.
void frmMainForm::fitAgain()
{
    if (!m_fitAgain) {
        m_fitAgain = new QTimer(this);
        m_fitAgain->setSingleShot(true);
        m_fitAgain->setInterval(0);
        connect(m_fitAgain, &QTimer::timeout, this, [this] {
            m_sizeBeforeFit = size();
            placeControls();
        });
    }
    m_fitAgain->start();
}

void frmMainForm::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    if (!m_screenChange && windowHandle()) {
        m_screenChange = connect(windowHandle(), &QWindow::screenChanged, this,
                                 &frmMainForm::followScreen);
        followScreen(windowHandle()->screen());
    }
}

void frmMainForm::followScreen(QScreen *display)
{
    // The fit's resize moved the window's centre, which picks its screen,
    // onto another screen: fitting for that would move it back, for ever.
    // It stays fitted to the screen it was put on, and follows that one.
    if (display != m_fittedTo && movedByOwnFit())
        return;
    disconnect(m_screenResolution);
    disconnect(m_screenSpace);
    if (!display)
        return;
    m_screenResolution = connect(display, &QScreen::logicalDotsPerInchChanged, this,
                                 &frmMainForm::fitAgain);
    m_screenSpace = connect(display, &QScreen::availableGeometryChanged, this,
                            &frmMainForm::fitAgain);
    // At the first show, this is mostly the screen the controls were placed
    // for.
    if (display != m_fittedTo)
        fitAgain();
}

// This tells whether the window, at its size before the last fit, would
// still stand on the screen it was fitted for. Then nothing but the fit
// moved it off. On Wayland the client is not told where it stands. There Qt
// gives a window a new screen only once it has left the old one wholly, and
// a resize in place does not do that.
bool frmMainForm::movedByOwnFit() const
{
    if (!m_fittedTo || !m_sizeBeforeFit.isValid() || onWayland())
        return false;
    return m_fittedTo->geometry().contains(QRect(geometry().topLeft(), m_sizeBeforeFit).center());
}

// The user moved a window that stays fitted to the screen it was put on
// (see followScreen), or the screen changed while it moved. The window is
// then fitted for where it stands now. The fit itself keeps the window's
// top-left corner.
void frmMainForm::moveEvent(QMoveEvent *event)
{
    QWidget::moveEvent(event);
    if (isVisible() && m_fittedTo && screen() != m_fittedTo && !onWayland())
        fitAgain();
}

bool frmMainForm::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::ContextMenu) {
        openMenu(static_cast<QWidget *>(watched), *static_cast<QContextMenuEvent *>(event));
        return true;
    }
    const bool box = watched == m_txtKilometres || watched == m_txtLitres || watched == m_txtCost;
    if (event->type() == QEvent::FocusIn && box
        && selectsOnFocusIn(static_cast<QFocusEvent *>(event)->reason())) {
        // A screen reader hears of the focus change after this event. Were
        // the value selected before, it would speak it twice, so it is
        // selected once the change is told. For a key's focus (Tab, an
        // access key), Qt's box would select it itself at once. So the box
        // is told of the focus as of one the program moved.
        if (static_cast<QFocusEvent *>(event)->reason() != Qt::OtherFocusReason) {
            QFocusEvent moved(QEvent::FocusIn, Qt::OtherFocusReason);
            QCoreApplication::sendEvent(watched, &moved);
            return true;
        }
        m_gotFocusPending = static_cast<QLineEdit *>(watched);
        m_gotFocusCursor = m_gotFocusPending->cursorPosition();
        QMetaObject::invokeMethod(this, &frmMainForm::runPendingGotFocus, Qt::QueuedConnection);
    } else if (box && watched == m_gotFocusPending) {
        // What is typed, pasted or dropped at once after Tab replaces the
        // whole text, as it would had the text been selected at once: keys
        // can come in before the queued call does.
        switch (event->type()) {
        case QEvent::ShortcutOverride:
        case QEvent::KeyPress:
        case QEvent::InputMethod:
        case QEvent::MouseButtonPress:
        case QEvent::DragEnter:
            runPendingGotFocus();
            break;
        case QEvent::FocusOut:
            m_gotFocusPending = nullptr;
            break;
        default:
            break;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void frmMainForm::runPendingGotFocus()
{
    QLineEdit *const box = m_gotFocusPending;
    m_gotFocusPending = nullptr;
    // The cursor placed or a selection made meanwhile stays as it is.
    if (!box || box->cursorPosition() != m_gotFocusCursor || box->hasSelectedText())
        return;
    if (box == m_txtKilometres)
        txtKilometres_GotFocus();
    else if (box == m_txtLitres)
        txtLitres_GotFocus();
    else if (box == m_txtCost)
        txtCost_GotFocus();
}

void frmMainForm::cmdGo_Click()
{
    CalculateFigures();
}

void frmMainForm::cmdExit_Click()
{
    close();
}

void frmMainForm::txtKilometres_GotFocus()
{
    selectWholeText(m_txtKilometres);
}

void frmMainForm::txtLitres_GotFocus()
{
    selectWholeText(m_txtLitres);
}

void frmMainForm::txtCost_GotFocus()
{
    selectWholeText(m_txtCost);
}

void frmMainForm::CalculateFigures()
{
    const bool entryMissing = m_txtKilometres->text().isEmpty() || m_txtLitres->text().isEmpty()
            || m_txtCost->text().isEmpty();
    if (!entryMissing) {
        markEntriesNotReadWhole({ { m_txtKilometres, EntryBox::Kilometres },
                                  { m_txtLitres, EntryBox::Litres },
                                  { m_txtCost, EntryBox::Cost } },
                                m_regional);
        const TripEntries entries{ m_txtKilometres->text(), m_txtLitres->text(), m_txtCost->text() };
        const FiguresOutcome outcome = ComputeFuelFigures(entries, m_regional);
        if (const auto *failure = std::get_if<FigureFailure>(&outcome)) {
            QMessageBox *box = warningBox();
            box->setText(failureMessage(*failure));
            execUntilClosed(box);
            // The report stays, and the focus returns where it was, also
            // where no window manager hands the activation back.
            activateWindow();
            return;
        }
        const FuelFigures &figures = std::get<FuelFigures>(outcome);
        // A screen reader is told this of the new report: each marked box's
        // sentence first, then the figures as sentences.
        const QString spoken = spokenMarks({ m_txtKilometres, m_txtLitres, m_txtCost })
                + FormatSpokenFiguresReport(figures, m_regional);
        m_lblOutput->showReport(FormatFiguresReport(figures, m_regional), spoken);
    }

    // The distance box takes the focus, ready for the next trip. Its text is
    // selected also when Enter was pressed in this very box, where the focus
    // does not move and so no focus-in would select.
    if (m_txtKilometres->hasFocus())
        txtKilometres_GotFocus();
    else
        m_txtKilometres->setFocus(Qt::OtherFocusReason);
}

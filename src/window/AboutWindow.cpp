#include "AboutWindow.h"

#include "Pictures.h"
#include "ProgramIdentity.h"
#include "ShadowLabel.h"
#ifndef Q_OS_WIN
#include "WindowManagerHints.h"
#endif
#include "WindowMetrics.h"

#include <QFrame>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QScreen>

#include <algorithm>

namespace {

// How long a tooltip stays once it has appeared.
constexpr int ToolTipDuration = 2500;

Qt::WindowFlags aboutWindowFlags()
{
    Qt::WindowFlags flags = Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint
                            | Qt::WindowTitleHint | Qt::WindowCloseButtonHint;
#ifdef Q_OS_WIN
    // Without a system menu, a dialog's title bar shows no icon of its own on Windows (wine shows
    // its default one); with it, the window's icon is there, as on the main window.
    flags |= Qt::WindowSystemMenuHint;
#endif
    return flags;
}

} // namespace

AboutWindow::AboutWindow(QWidget *parent)
    : QDialog(parent, aboutWindowFlags())
{
    setWindowTitle(AboutWindowName);
    setWindowIcon(QIcon(QPixmap::fromImage(aboutIconImage())));
    setFont(windowFont());
    // Closing the main window ends the program, whether this window is open or not.
    setAttribute(Qt::WA_QuitOnClose, false);
    const double scale = geometryScale(font());
    const auto place = [scale](QWidget *widget, int left, int top, int width, int height) {
        widget->setGeometry(scaled(left, top, width, height, scale));
    };
    const auto placeSizedToText = [scale](QLabel *label, int left, int top) {
        label->move(scaled(left, scale), scaled(top, scale));
        label->adjustSize();
    };
    setFixedSize(scaled(298, scale), scaled(225, scale));

    auto *okButton = new QPushButton(QStringLiteral("OK"), this);
    okButton->setObjectName(QStringLiteral("okButton"));
    place(okButton, 111, 196, 75, 25);
    okButton->setDefault(true);
    connect(okButton, &QPushButton::clicked, this, &AboutWindow::confirm);

    auto *panel = new QFrame(this);
    panel->setObjectName(QStringLiteral("panel"));
    place(panel, 8, 8, 281, 185);
    panel->setFrameStyle(QFrame::Box | QFrame::Sunken);   // lowered outside, raised inside
    panel->setLineWidth(1);
    panel->setAccessibleName(QStringLiteral("Сведения о программе"));

    auto *programName = new ShadowLabel(QStringLiteral("ORSA-Крепелин"), panel);
    programName->setObjectName(QStringLiteral("programName"));
    place(programName, 56, 10, 185, 15);
    QFont bold = font();
    bold.setBold(true);
    programName->setFont(bold);
    programName->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    programName->setWordWrap(true);
    programName->setToolTip(QStringLiteral("RX Library Web Site"));
    programName->setToolTipDuration(ToolTipDuration);

    auto *programIcon = new QLabel(panel);
    programIcon->setObjectName(QStringLiteral("programIcon"));
    programIcon->setPixmap(QPixmap::fromImage(programIconImage()));
    programIcon->move(scaled(12, scale), scaled(8, scale));
    programIcon->adjustSize();
    programIcon->setToolTip(QStringLiteral("Click twice here!"));
    programIcon->setAccessibleName(QStringLiteral("Значок программы"));
    programIcon->setToolTipDuration(ToolTipDuration);

    auto *version = new QLabel(QStringLiteral(" Version %1 ").arg(QString::fromLatin1(ProgramVersion)), panel);
    placeSizedToText(version, 13, 76);

    auto *copyright = new QLabel(QStringLiteral("Copyright © 2024-2026 Tallyscope authors"), panel);
    placeSizedToText(copyright, 13, 95);

    auto *separator = new QFrame(panel);
    separator->setObjectName(QStringLiteral("separator"));
    place(separator, 5, 120, 271, 2);
    separator->setFrameStyle(QFrame::HLine | QFrame::Sunken);

    auto *contacts = new QLabel(QStringLiteral("Contact points are: "), panel);
    place(contacts, 16, 128, 250, 13);
    contacts->setAlignment(Qt::AlignHCenter | Qt::AlignTop);

    auto *webAddress = new QLabel(QStringLiteral("WWW: www.example.org/tallyscope"), panel);
    place(webAddress, 16, 147, 250, 13);
    webAddress->setAlignment(Qt::AlignHCenter | Qt::AlignTop);

    auto *mailAddress = new QLabel(QStringLiteral("E-Mail: tallyscope@example.com"), panel);
    place(mailAddress, 8, 164, 250, 13);
    mailAddress->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    mailAddress->setWordWrap(true);

    auto *method = new QLabel(QStringLiteral("Методика диагностики процессов\nвнимания и памяти\nпо Крепелину"), panel);
    method->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    placeSizedToText(method, 61, 28);
}

void AboutWindow::setVisible(bool visible)
{
    if (visible && !placed_) {
        // The frame around the window is known only once the window system has the window.
        create();
#ifndef Q_OS_WIN   // Windows draws the frame the window's flags ask for
        askForCloseOnlyFrame(*this);
#endif
        const QRect screen = QGuiApplication::primaryScreen()->geometry();
        const QSize outer = frameGeometry().size();
        move(screen.left() + std::max(0, (screen.width() - outer.width()) / 2),
             screen.top() + std::max(0, (screen.height() - outer.height()) / 2));
        placed_ = true;
    }
    const bool appearing = visible && isHidden();
    QDialog::setVisible(visible);
    // The keyboard goes with the window that appears, so that Enter presses OK; a window manager
    // gives it none of its own to a window of the type above.
    if (appearing)
        activateWindow();
}

void AboutWindow::confirm()
{
    hide();
    emit confirmed();
}

void AboutWindow::keyPressEvent(QKeyEvent *event)
{
    // Escape leaves the window as it is; only OK and the close box put it away.
    if (event->key() == Qt::Key_Escape) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

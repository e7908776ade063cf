/*
 * Passes each event on inside a catch, since Qt's event loop does not support exceptions thrown
 * through it. The failure goes to `dialogs_`, held by reference, which must outlive the
 * application.
 */
#include "TallyscopeApplication.h"

#include <exception>

TallyscopeApplication::TallyscopeApplication(int &argc, char **argv, UserDialogs &dialogs)
    : QApplication(argc, argv)
    , dialogs_(dialogs)
{
}

bool TallyscopeApplication::notify(QObject *receiver, QEvent *event)
{
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception &failure) {
        reportFailure(QString::fromLocal8Bit(failure.what()));
    } catch (...) {
        reportFailure(QStringLiteral("причина неизвестна"));
    }
    // The interrupted event counts as not handled.
    return false;
}

void TallyscopeApplication::reportFailure(const QString &what)
{
    // Without an active window the parent is null.
    dialogs_.showFailure(activeWindow(), applicationName(),
                         QStringLiteral("Команда прервана непредвиденной ошибкой: %1.\n"
                                        "Результат, показанный в окне, может быть неполным.")
                             .arg(what));
}

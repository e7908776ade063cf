// The application object. Its event loop is the last place a failure can be caught: a failure
// that escapes a command is told to the user there instead of ending the program or being lost.
#pragma once

#include "UserDialogs.h"

#include <QApplication>

class TallyscopeApplication : public QApplication {
    Q_OBJECT
public:
    TallyscopeApplication(int &argc, char **argv, UserDialogs &dialogs);

    bool notify(QObject *receiver, QEvent *event) override;

private:
    void reportFailure(const QString &what);

    UserDialogs &dialogs_;
};

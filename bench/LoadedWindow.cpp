/*
 * Shows the window, loads the file through its open command, and reports a failed load or a
 * missing paint as one text.
 */
#include "LoadedWindow.h"

#include <QTest>

LoadedWindow::LoadedWindow(const QString &resultFile)
    : dialogs_(resultFile)
    , form_(dialogs_)
{
    form_.showMaximized();
    // painted_ stays false here, which failure() reports.
    if (!QTest::qWaitForWindowExposed(&form_))
        return;
    form_.mmOpenClick();
    painted_ = QTest::qWaitFor([this] { return !form_.Chart5sec->PlotRect().isEmpty(); });
}

QString LoadedWindow::failure() const
{
    if (!dialogs_.failure().isEmpty())
        return dialogs_.failure();
    if (!painted_)
        return QStringLiteral("the chart was never painted");
    return {};
}

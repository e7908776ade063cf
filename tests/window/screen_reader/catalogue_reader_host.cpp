// The catalogue window as a screen reader meets it, for a test that reads it through the system's
// accessibility bus: the main window shown, "Catalogue" opened on the build's samples, every
// sample read, the table focused on its first row. It says "ready" when it is so, then presses a
// key in the catalogue window for each key name that arrives on its input, answering "pressed"
// after each; it ends with its input.
#include "KeysFromInput.h"
#include "WindowFixture.h"

#include <QApplication>
#include <QDirIterator>
#include <QTableView>

#include <cstdio>

int main(int argc, char **argv)
{
    QApplication application(argc, argv);
    WindowFixture windows;
    windows.mainWindow.show();
    windows.confirmAbout();
    windows.mainWindow.action(MainCommand::Catalogue)->trigger();
    CatalogueWindow *catalogue = windows.mainWindow.catalogueWindow();
    if (!catalogue || !QTest::qWaitForWindowExposed(catalogue)) {
        std::fprintf(stderr, "the catalogue window was never shown\n");
        return 1;
    }
    catalogue->openFolder(QStringLiteral(TALLYSCOPE_DATA));
    int samples = 0;
    for (QDirIterator it(QStringLiteral(TALLYSCOPE_DATA), {QStringLiteral("*.krp")}, QDir::Files, QDirIterator::Subdirectories);
         it.hasNext(); it.next())
        ++samples;
    if (!QTest::qWaitFor([&] { return catalogue->model().rowCount() == samples; })) {
        std::fprintf(stderr, "the samples were not all read\n");
        return 1;
    }
    auto *table = partOf<QTableView>(*catalogue, "table");
    catalogue->activateWindow();
    table->setFocus(Qt::TabFocusReason);
    table->setCurrentIndex(table->model()->index(0, 0));
    if (!QTest::qWaitFor([&] { return table->hasFocus(); })) {
        std::fprintf(stderr, "the catalogue's table never got the focus\n");
        return 1;
    }
    return pressKeysFromInput(application, catalogue->windowHandle());
}

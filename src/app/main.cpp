// Program start: the application, the main window shown maximised and the About window hidden,
// then the event loop until the main window closes. `tallyscope FILE` shows the About window at
// once, and FILE at its OK. Without a graphical session it says so and ends with status 2.
#include "GraphicalSession.h"
#include "Startup.h"
#include "SystemDialogs.h"
#include "TallyscopeApplication.h"
#include "TerminalText.h"
#include "ToolkitMessages.h"

#include <QHashSeed>

#include <cstdio>

int main(int argc, char **argv)
{
    keepToolkitDiagnosticsFromUser("tallyscope");
    // As in tallyscope-export: the same report bytes for the same result in every run.
    QHashSeed::setDeterministicGlobalSeed();
#ifdef Q_OS_WIN
    // The fonts drawn by FreeType, as on Linux, so that the chart has the same pixels there.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "windows:fontengine=freetype");
#endif
    if (const std::optional<QString> missing = missingGraphicalSession(argc, argv)) {
        std::fprintf(stderr, "tallyscope: %s\n", missing->toLocal8Bit().constData());
        return 2;
    }
    SystemDialogs dialogs;
    TallyscopeApplication application(argc, argv, dialogs);
    prepareApplication(application);
    const StartArguments arguments = startArguments(programArguments(argc, argv));
    if (!arguments.error.isEmpty()) {
        std::fprintf(stderr, "tallyscope: %s\nЗапуск: tallyscope [ФАЙЛ]\n", terminalText(arguments.error).toLocal8Bit().constData());
        return 2;
    }
    ViewerWindows windows(dialogs);
    windows.showAtStart(arguments.file);
    return TallyscopeApplication::exec();
}

#include "Startup.h"

#ifdef Q_OS_WIN
#include "BundledFonts.h"

#include <QFont>
#endif
#include "ChartAccessibleFactory.h"
#include "CommandLineRefusal.h"
#include "LocalFileNames.h"
#include "Pictures.h"
#include "ProgramIdentity.h"
#include "ResultFileReading.h"
#include "SaveMessages.h"
#include "TallyscopeStyle.h"

#include <QApplication>
#include <QGuiApplication>
#include <QCommandLineParser>
#include <QDir>
#include <QIcon>
#include <QPixmap>
#include <QStandardPaths>
#include <QWindow>

#include <filesystem>
#include <memory>
#include <system_error>

void prepareApplication(QApplication &application)
{
    // The name the desktop shows for the program; the main window's caption is its own.
    QApplication::setApplicationName(QString::fromLatin1(ProgramName));
    // The installed desktop entry's id, by which the desktop matches the windows to its entry.
    QApplication::setDesktopFileName(QString::fromLatin1(ProgramDesktopId));
    QApplication::setWindowIcon(QIcon(QPixmap::fromImage(programIconImage())));
    QApplication::setStyle(new TallyscopeStyle);
    installChartAccessibleFactory();
    installToolkitTranslation(application);
#ifdef Q_OS_WIN
    addBundledFonts();
    // The dialogs' and message boxes' face, as the Linux desktop gives it; the system's own
    // ("MS Shell Dlg 2") is only a name that the FreeType font engine does not resolve.
    QFont font = QApplication::font();
    font.setFamily(QStringLiteral("DejaVu Sans"));
    QApplication::setFont(font);
#endif
}

ViewerFolders runFolders()
{
    return viewerFolders(QCoreApplication::applicationDirPath(),
                         QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation));
}

ViewerWindows::ViewerWindows(UserDialogs &dialogs, ViewerFolders folders)
    : mainWindow(dialogs, std::move(folders))
{
    QObject::connect(&mainWindow, &MainWindow::aboutAsked, &about, &QWidget::show);
    QObject::connect(&about, &AboutWindow::confirmed, &mainWindow, &MainWindow::aboutConfirmed);
}

void ViewerWindows::showAtStart(const QString &file)
{
    mainWindow.showMaximized();
    if (file.isEmpty())
        return;
    mainWindow.openWhenConfirmed(file);
    about.show();
    // A window manager that maps the maximised main window after the About window may give the
    // keyboard to the main window last: once, the About window takes it back, so that Enter
    // presses its OK as the user expects.
    auto handBack = std::make_shared<QMetaObject::Connection>();
    *handBack = QObject::connect(qGuiApp, &QGuiApplication::focusWindowChanged, &about, [this, handBack](QWindow *focused) {
        if (focused != mainWindow.windowHandle())
            return;
        QObject::disconnect(*handBack);
        if (about.isVisible())
            about.activateWindow();
    });
}

StartArguments startArguments(const QStringList &arguments)
{
    QCommandLineParser parser;
    parser.addPositionalArgument(QStringLiteral("FILE"), QStringLiteral("файл результатов"), QStringLiteral("[FILE]"));
    if (!parser.parse(arguments))
        return {.file = {}, .error = parseFailureText(arguments, {})};
    const QStringList files = parser.positionalArguments();
    if (files.size() > 1)
        return {.file = {}, .error = QStringLiteral("можно указать только один файл результатов")};
    if (files.isEmpty())
        return {};
    // Made absolute by the file system's own path: the current folder's name may be in any bytes.
    std::error_code failure;
    const std::filesystem::path absolute = std::filesystem::absolute(localPath(files.front()), failure);
    return {.file = QDir::cleanPath(failure ? files.front() : fileNameFromLocal(absolute)), .error = {}};
}

QStringList programArguments(int argc, char **argv)
{
#ifdef Q_OS_WIN
    Q_UNUSED(argc);
    Q_UNUSED(argv);
    return QCoreApplication::arguments();
#else
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << fileNameFromLocal(QByteArray(argv[i]));
    return arguments;
#endif
}

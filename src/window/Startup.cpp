#include "Startup.h"

#include "Messages.h"
#include "Pictures.h"
#include "TallyscopeStyle.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QFileInfo>
#include <QIcon>
#include <QPixmap>

void prepareApplication(QApplication &application)
{
    // The name the desktop shows for the program; the main window's caption is its own.
    QApplication::setApplicationName(QStringLiteral("ORSA.Tallyscope"));
    // The installed desktop entry's id, by which the desktop matches the windows to its entry.
    QApplication::setDesktopFileName(QStringLiteral(TALLYSCOPE_APP_ID));
    QApplication::setWindowIcon(QIcon(QPixmap::fromImage(programIconImage())));
    QApplication::setStyle(new TallyscopeStyle);
    installToolkitTranslation(application);
}

ViewerWindows::ViewerWindows(UserDialogs &dialogs)
    : form(dialogs)
{
    QObject::connect(&about, &TAboutBox::confirmed, &form, &TForm1::aboutConfirmed);
}

void ViewerWindows::showAtStart(const QString &file)
{
    form.showMaximized();
    if (file.isEmpty())
        return;
    form.openWhenConfirmed(file);
    about.show();
}

StartArguments startArguments(const QStringList &arguments)
{
    QCommandLineParser parser;
    parser.addPositionalArgument(QStringLiteral("FILE"), QStringLiteral("файл результатов"), QStringLiteral("[FILE]"));
    if (!parser.parse(arguments))
        return {.file = {}, .error = parser.errorText()};
    const QStringList files = parser.positionalArguments();
    if (files.size() > 1)
        return {.file = {}, .error = QStringLiteral("можно указать только один файл результатов")};
    return {.file = files.isEmpty() ? QString() : QFileInfo(files.front()).absoluteFilePath(), .error = {}};
}

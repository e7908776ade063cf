#include "Startup.h"

#include "Pictures.h"
#include "TallyscopeStyle.h"

#include <QApplication>
#include <QIcon>
#include <QLibraryInfo>
#include <QPixmap>
#include <QTranslator>

void prepareApplication(QApplication &application)
{
    // The name the desktop shows for the program; the main window's caption is its own.
    QApplication::setApplicationName(QStringLiteral("ORSA.Tallyscope"));
    // The installed desktop entry's id, by which the desktop matches the windows to its entry.
    QApplication::setDesktopFileName(QStringLiteral(TALLYSCOPE_APP_ID));
    QApplication::setWindowIcon(QIcon(QPixmap::fromImage(programIconImage())));
    QApplication::setStyle(new TallyscopeStyle);
    // Every text the program shows is Russian, so the toolkit's own are too: dialog buttons and
    // the reasons it gives when a file cannot be written. Without them it speaks English.
    auto *toolkitTexts = new QTranslator(&application);
    if (toolkitTexts->load(QStringLiteral("qtbase_ru"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(toolkitTexts);
}

ViewerWindows::ViewerWindows(UserDialogs &dialogs)
    : form(dialogs)
{
    QObject::connect(&about, &TAboutBox::confirmed, &form, &TForm1::aboutConfirmed);
}

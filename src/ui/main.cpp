// Program start: the application, the main window, the About window hidden, then the event loop
// until the main window closes.
#include "About.h"
#include "KLan.h"
#include "Pictures.h"
#include "SystemDialogs.h"
#include "TallyscopeApplication.h"
#include "TallyscopeStyle.h"

#include <QIcon>
#include <QLibraryInfo>
#include <QPixmap>
#include <QTranslator>

int main(int argc, char **argv)
{
    SystemDialogs dialogs;
    TallyscopeApplication application(argc, argv, dialogs);
    // The name the desktop shows for the program; the main window's caption is its own.
    TallyscopeApplication::setApplicationName(QStringLiteral("ORSA.Tallyscope"));
    TallyscopeApplication::setDesktopFileName(QStringLiteral("ORSA.Tallyscope"));
    TallyscopeApplication::setWindowIcon(QIcon(QPixmap::fromImage(programIconImage())));
    TallyscopeApplication::setStyle(new TallyscopeStyle);
    // Every text the program shows is Russian, so the toolkit's own are too: dialog buttons and
    // the reasons it gives when a file cannot be written. Without them it speaks English.
    QTranslator toolkitTexts;
    if (toolkitTexts.load(QStringLiteral("qtbase_ru"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        TallyscopeApplication::installTranslator(&toolkitTexts);

    TForm1 form(dialogs);
    TAboutBox aboutBox;
    form.showMaximized();
    return TallyscopeApplication::exec();
}

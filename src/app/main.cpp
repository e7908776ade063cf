// Program start: the application, the main window shown maximised and the About window hidden,
// then the event loop until the main window closes.
#include "Startup.h"
#include "SystemDialogs.h"
#include "TallyscopeApplication.h"

int main(int argc, char **argv)
{
    SystemDialogs dialogs;
    TallyscopeApplication application(argc, argv, dialogs);
    prepareApplication(application);
    ViewerWindows windows(dialogs);
    windows.form.showMaximized();
    return TallyscopeApplication::exec();
}

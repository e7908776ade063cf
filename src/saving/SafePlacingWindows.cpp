#include "SafeSave.h"

#include <QDir>

#include <cerrno>
#include <windows.h>

int placeWithoutReplacing(QTemporaryFile &file, const QString &target)
{
    const QString from = QDir::toNativeSeparators(file.fileName());
    const QString to = QDir::toNativeSeparators(target);
    file.close();
    // Without MOVEFILE_REPLACE_EXISTING the move fails where anything stands at the name.
    if (!MoveFileExW(reinterpret_cast<const wchar_t *>(from.utf16()), reinterpret_cast<const wchar_t *>(to.utf16()),
                     MOVEFILE_WRITE_THROUGH)) {
        const DWORD error = GetLastError();
        return error == ERROR_ALREADY_EXISTS || error == ERROR_FILE_EXISTS ? EEXIST : EIO;
    }
    // It is the target now, which the temporary file must not remove as it goes.
    file.setAutoRemove(false);
    return 0;
}

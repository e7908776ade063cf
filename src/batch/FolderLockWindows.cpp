#include "FolderLock.h"

#include <QDir>

#include <cerrno>
#include <windows.h>

FolderLock::FolderLock(const QString &folder)
{
    // Shared with no one: a second open fails with a sharing violation while this handle lives,
    // and the system closes it, deleting the file, when the process ends.
    const QString path = QDir::toNativeSeparators(QDir(folder).filePath(QStringLiteral(".tallyscope-export.lock")));
    const HANDLE handle = CreateFileW(reinterpret_cast<const wchar_t *>(path.utf16()), GENERIC_READ | GENERIC_WRITE, 0,
                                      nullptr, OPEN_ALWAYS, FILE_ATTRIBUTE_HIDDEN | FILE_FLAG_DELETE_ON_CLOSE, nullptr);
    if (handle == INVALID_HANDLE_VALUE) {
        const DWORD error = GetLastError();
        heldElsewhere_ = error == ERROR_SHARING_VIOLATION;
        error_ = heldElsewhere_ ? EWOULDBLOCK : error == ERROR_ACCESS_DENIED ? EACCES : EIO;
        return;
    }
    handle_ = reinterpret_cast<qintptr>(handle);
}

FolderLock::~FolderLock()
{
    if (handle_ != -1)
        CloseHandle(reinterpret_cast<HANDLE>(handle_));
}

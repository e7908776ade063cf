#include "SafeSave.h"

#include <QFileInfo>

#include <cerrno>

int placeWithoutReplacing(QTemporaryFile &file, const QString &target)
{
    // The toolkit's rename of its temporary file closes the handle it keeps even past close(),
    // then moves the file with MoveFileEx without MOVEFILE_REPLACE_EXISTING, which fails where
    // anything stands at the name, and never falls back to copying.
    if (file.rename(target)) {
        // It is the target now, which the temporary file must not remove as it goes.
        file.setAutoRemove(false);
        return 0;
    }
    return QFileInfo::exists(target) ? EEXIST : EIO;
}

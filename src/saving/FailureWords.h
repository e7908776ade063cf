// The words that the messages of reading a file and of saving one share: why the system refused,
// in the user's words, and a long text shortened to fit a message.
#pragma once

#include <QString>

#include <system_error>

// A found text or a name cut to a length that keeps a message readable, the cut marked.
QString shortenedForMessage(const QString &text);
// Why a file could not be read: the common causes by name, any other by its number, so that no
// message mixes the system's English into a Russian sentence.
QString readCauseText(const std::error_code &cause);
// Why a file could not be written, for the system's reason `systemError` (an errno value).
QString writeCauseText(int systemError);

// Why a file is not written where a folder stands at its name.
inline QString folderInPlaceText() { return QStringLiteral("это папка, а не обычный файл"); }
// Why a file is not written where a FIFO, a device node or a socket stands at its name.
inline QString notRegularFileText() { return QStringLiteral("на его месте канал, устройство или сокет, а не обычный файл"); }

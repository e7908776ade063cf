// Conversions between Qt Test's byte arrays and the result library's byte strings, so that table
// columns can hold raw Windows-1251 bytes and zero bytes.
#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

#include <string>
#include <string_view>

inline std::string_view view(const QByteArray &bytes)
{
    return std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size()));
}

inline QByteArray bytes(std::string_view text)
{
    return QByteArray(text.data(), static_cast<qsizetype>(text.size()));
}

// A decoded result text: the lines joined by CR LF, the last one ended too, as the test program
// writes them.
inline std::string resultText(const QList<QByteArray> &lines)
{
    std::string text;
    for (const QByteArray &line : lines) {
        text += view(line);
        text += "\r\n";
    }
    return text;
}

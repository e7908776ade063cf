// scramble PLAIN SCRAMBLED: writes a result file as the test program does.
// PLAIN is UTF-8 with LF line ends, as the samples are kept; the result file is Windows-1251 with
// CR LF line ends, every byte scrambled with the configured key.
#include "ScrambleKey.h"

#include <QFile>
#include <QStringEncoder>
#include <QTextStream>

#include <cstdio>

int main(int argc, char **argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: scramble PLAIN SCRAMBLED\n");
        return 2;
    }
    QFile in(QString::fromLocal8Bit(argv[1]));
    if (!in.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "scramble: %s: %s\n", argv[1], qPrintable(in.errorString()));
        return 1;
    }
    QString text = QString::fromUtf8(in.readAll());
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    text.replace(QLatin1Char('\n'), QLatin1String("\r\n"));

    QStringEncoder toCp1251("windows-1251");
    const QByteArray plain = toCp1251(text);
    if (toCp1251.hasError()) {
        std::fprintf(stderr, "scramble: %s holds a character that Windows-1251 cannot hold\n", argv[1]);
        return 1;
    }
    const std::string scrambled = scramble(std::string_view(plain.constData(), size_t(plain.size())));

    QFile out(QString::fromLocal8Bit(argv[2]));
    if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate)
        || out.write(scrambled.data(), qint64(scrambled.size())) != qint64(scrambled.size())) {
        std::fprintf(stderr, "scramble: %s: %s\n", argv[2], qPrintable(out.errorString()));
        return 1;
    }
    return 0;
}

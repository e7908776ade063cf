// What a file that is no result holds, told from its bytes as they lie on disk and its decoded
// text. Each file is scrambled, where it is a result, and decoded under two keys: the verdict on a
// picture, a program, an archive or a plain text must not depend on the key.
#include "ByteText.h"
#include "ContentKind.h"
#include "ResultFiles.h"
#include "ResultShape.h"

#include <QTest>

#include <random>

Q_DECLARE_METATYPE(ContentKind)

namespace {

// What reading `raw` under `key` decodes to: the content ends at the first zero byte, every line
// break (CR LF, lone CR, lone LF) becomes CR LF, every byte is unscrambled, and the text ends at
// its first decoded zero.
QByteArray decodedUnder(const QByteArray &raw, char key)
{
    QByteArray decoded;
    const QByteArray content = raw.left(raw.indexOf('\0') < 0 ? raw.size() : raw.indexOf('\0'));
    for (qsizetype i = 0; i < content.size(); ++i) {
        const char c = content[i];
        if (c == '\r' || c == '\n') {
            decoded += char('\r' ^ key);
            decoded += char('\n' ^ key);
            if (c == '\r' && i + 1 < content.size() && content[i + 1] == '\n')
                ++i;
        } else {
            decoded += char(c ^ key);
        }
    }
    const qsizetype zero = decoded.indexOf('\0');
    return zero < 0 ? decoded : decoded.left(zero);
}

QByteArray scrambledUnder(QByteArray plain, char key)
{
    for (char &c : plain)
        c = char(c ^ key);
    return plain;
}

} // namespace

class TestContentKind : public QObject {
    Q_OBJECT
private slots:
    void kind_data()
    {
        QTest::addColumn<QByteArray>("raw");
        QTest::addColumn<char>("key");
        QTest::addColumn<ContentKind>("kind");

        const QStringList typical = sampleLines(QStringLiteral("typical"));
        // "Пётр": an "ё" scrambles to a line-break byte under 0xB5.
        const QByteArray withYo = resultPlainBytes(withLine(typical, SubjectLineIndex, QStringLiteral("Испытуемый: Пётр Алёшин")));
        const QByteArray analysisText = resultPlainBytes(typical);   // Windows-1251, CR LF
        const QByteArray utf8Text = typical.join(QLatin1Char('\n')).toUtf8() + '\n';
        std::mt19937 random(20261224);
        QByteArray noise(4096, Qt::Uninitialized);
        for (char &byte : noise)
            byte = char(random() & 0xFF);

        for (const char key : {char(0x1F), char(0xB5)}) {
            const auto row = [key](const char *name) {
                return &QTest::addRow("%s under 0x%02X", name, unsigned(static_cast<unsigned char>(key)));
            };
            *row("scrambled result") << scrambledUnder(analysisText, key) << key << ContentKind::Text;
            *row("scrambled result with ё") << scrambledUnder(withYo, key) << key << ContentKind::Text;
            *row("plain Windows-1251 text") << analysisText << key << ContentKind::PlainText;
            *row("plain UTF-8 text") << utf8Text << key << ContentKind::PlainText;
            *row("PNG picture") << QByteArray("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16) << key << ContentKind::Picture;
            *row("GIF picture") << QByteArray("GIF89a\x01\x00\x01\x00\x80\x00\x00", 13) << key << ContentKind::Picture;
            *row("JPEG picture") << QByteArray("\xFF\xD8\xFF\xE0\x00\x10JFIF\x00", 11) << key << ContentKind::Picture;
            *row("BMP picture") << QByteArray("BM\x36\x00\x0C\x00\x00\x00", 8) << key << ContentKind::Picture;
            *row("Linux program") << QByteArray("\x7F" "ELF\x02\x01\x01\x00", 8) << key << ContentKind::Program;
            *row("Windows program") << QByteArray("MZ\x90\x00\x03\x00", 6) << key << ContentKind::Program;
            *row("zip archive") << QByteArray("PK\x03\x04\x14\x00\x00\x00", 8) << key << ContentKind::Archive;
            *row("gzip archive") << QByteArray("\x1F\x8B\x08\x00", 4) << key << ContentKind::Archive;
            *row("random bytes") << noise << key << ContentKind::NotText;
            *row("empty") << QByteArray() << key << ContentKind::Empty;
            *row("zero first") << QByteArray(1, '\0') + scrambledUnder(analysisText, key) << key << ContentKind::Empty;
        }
    }
    void kind()
    {
        QFETCH(QByteArray, raw);
        QFETCH(char, key);
        const QByteArray start = raw.left(4096);
        const QByteArray decoded = decodedUnder(raw, key);
        QTEST(contentKind(view(start), view(decoded)), "kind");
    }
};

QTEST_GUILESS_MAIN(TestContentKind)
#include "tst_result_content_kind.moc"

// The analysis text as file bytes: Windows-1251 byte for byte, every line end CR LF, lines never
// broken, and a character the code page cannot hold refused with its place; and the text as the
// text area is given it, a lone CR or LF kept as a mark that saves back to its byte.
#include "AnalysisText.h"

#include <QTest>
#include <QTextDocument>

#include <variant>

namespace {

// The Russian alphabet in Windows-1251, written out independently of any converter.
QByteArray alphabetBytes()
{
    // The 64 bytes 0xC0 to 0xFF are А to я in one unbroken run. The counter is an int because an
    // 8-bit one could never pass 0xFF and end the loop.
    QByteArray bytes;
    for (int b = 0xC0; b <= 0xFF; ++b)
        bytes += char(b);
    // Ё and ё stand outside that run, at 0xA8 and 0xB8, so they come last, which makes 66 bytes.
    // alphabet() must keep the same order, since the two are compared position by position.
    return bytes + "\xA8\xB8";
}

QString alphabet()
{
    // U+0410 to U+044F run in the same order as the bytes 0xC0 to 0xFF; Ё (U+0401) and ё (U+0451)
    // again fall outside and are added by hand.
    QString text;
    for (char16_t c = u'А'; c <= u'я'; ++c)
        text += QChar(c);
    return text + u'Ё' + u'ё';
}

} // namespace

// Qt Test pairs each slot with the _data slot of the same name and runs it once per row, so the
// column names and types there must match the QFETCH lines exactly.
class TestTextcodecText : public QObject {
    Q_OBJECT
private slots:
    void encodes_data();
    void encodes();
    void refuses_data();
    void refuses();
    void display_data();
    void display();
    void everyByteComesBack();
    void documentRoundTrip_data();
    void documentRoundTrip();
    void documentEncodes_data();
    void documentEncodes();
    void documentRefusal_data();
    void documentRefusal();
};

void TestTextcodecText::encodes_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QByteArray>("bytes");

    // 14 characters repeated 400 times make a line of 5600, and the expected bytes hold no line
    // end before the final one.
    const QString longLine = QStringLiteral("Число решений ").repeated(400);
    const QByteArray longLineBytes = QByteArray("\xD7\xE8\xF1\xEB\xEE \xF0\xE5\xF8\xE5\xED\xE8\xE9 ").repeated(400);

    QTest::newRow("empty") << QString() << QByteArray();
    QTest::newRow("text as loaded, ending with a line end")
        << QStringLiteral("Иванов\nТест 2\n") << QByteArray("\xC8\xE2\xE0\xED\xEE\xE2\r\n\xD2\xE5\xF1\xF2 2\r\n");
    QTest::newRow("last line not ended") << QStringLiteral("a\nb") << QByteArray("a\r\nb");
    QTest::newRow("empty lines kept") << QStringLiteral("\n\na\n\n") << QByteArray("\r\n\r\na\r\n\r\n");
    QTest::newRow("long line unbroken") << longLine + u'\n' << longLineBytes + "\r\n";
    QTest::newRow("whole alphabet") << alphabet() << alphabetBytes();
    QTest::newRow("CR LF is one line end") << QStringLiteral("a\r\nb\r\n") << QByteArray("a\r\nb\r\n");
    QTest::newRow("lone CR") << QStringLiteral("a\rb") << QByteArray("a\r\nb");
    // The first CR is not followed by LF and so ends a line by itself; the CR LF after it ends a
    // second, empty one.
    QTest::newRow("CR CR LF") << QStringLiteral("a\r\r\nb") << QByteArray("a\r\n\r\nb");
    QTest::newRow("paragraph and line separators")
        << QStringLiteral("a\u2029b\u2028c") << QByteArray("a\r\nb\r\nc");
    QTest::newRow("tab kept") << QStringLiteral("1\t2") << QByteArray("1\t2");
    // The literal is split because b is a hex digit: written together, the escape would run on as
    // \xA0b.
    QTest::newRow("no-break space kept") << QStringLiteral("a\u00A0b") << QByteArray("a\xA0" "b");
    QTest::newRow("signs of the code page") << QStringLiteral("№ € « » – — …")
                                            << QByteArray("\xB9 \x88 \xAB \xBB \x96 \x97 \x85");
    QTest::newRow("substitute character itself") << QStringLiteral("a\u001Ab") << QByteArray("a\x1A" "b");
    QTest::newRow("marks of a lone CR and LF") << QStringLiteral("a\u240Db\u240Ac\n") << QByteArray("a\rb\nc\r\n");
    // The mark gives a bare 0D, and the line end after it still gives its own 0D 0A.
    QTest::newRow("mark of a CR before a line end") << QStringLiteral("a\u240D\n") << QByteArray("a\r\r\n");
    // The length 3 is passed because a byte array built from a plain C string would stop at the
    // zero byte.
    QTest::newRow("U+0000 kept") << QStringLiteral("a") + QChar(0) + u'b' << QByteArray("a\0b", 3);
    // Characters are taken four at a time: a line end at every place of such a group.
    for (int at = 0; at < 9; ++at) {
        // Eight characters fill two groups of four, and places 0 to 8 run from before the first to
        // after the last. Each character is one byte here, so the same index serves both strings:
        // at 3, "жab\ncdefg" must give E6 61 62 0D 0A 63 64 65 66 67.
        QString text = QStringLiteral("жabcdefgh").left(8);
        QByteArray bytes = QByteArray("\xE6" "abcdefgh").left(8);
        text.insert(at, u'\n');
        bytes.insert(at, "\r\n");
        QTest::addRow("line end at %d", at) << text << bytes;
    }
}

void TestTextcodecText::encodes()
{
    QFETCH(QString, text);
    QFETCH(QByteArray, bytes);
    const auto result = encodeAnalysisText(text);
    // QVERIFY leaves the function when it fails, so std::get below is never reached with the other
    // alternative, where it would throw.
    QVERIFY(std::holds_alternative<QByteArray>(result));
    // Compared as hex, so that a failure message shows line ends and bytes above 0x7F readably.
    QCOMPARE(std::get<QByteArray>(result).toHex(' '), bytes.toHex(' '));
}

void TestTextcodecText::refuses_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<uint>("character");
    QTest::addColumn<int>("line");
    QTest::addColumn<int>("column");

    QTest::newRow("Latin with macron") << QStringLiteral("aā") << 0x101u << 1 << 2;
    QTest::newRow("first of two") << QStringLiteral("Тест\nok 中 ā\n") << 0x4E2Du << 2 << 4;
    QTest::newRow("after CR LF lines") << QStringLiteral("a\r\nb\r\n\r\nxyz€✓") << 0x2713u << 4 << 5;
    // The emoji is two UTF-16 units but must be reported as the single code point 0x1F600, at the
    // column of its first unit.
    QTest::newRow("emoji, one character") << QStringLiteral("ab😀") << 0x1F600u << 1 << 3;
    QTest::newRow("after an emoji") << QStringLiteral("😀ā") << 0x1F600u << 1 << 1;
    QTest::newRow("line separator counts") << QStringLiteral("a\u2028ā") << 0x101u << 2 << 1;
    QTest::newRow("lone surrogate") << QString(QChar(0xD800)) + u'a' << 0xD800u << 1 << 1;
    QTest::newRow("far into a long line") << QString(5000, u'ж') + u'ӂ' << 0x4C2u << 1 << 5001;
    // The ā put in at index `at` has `at` encodable characters before it, hence column at + 1.
    for (int at = 0; at < 9; ++at)
        QTest::addRow("at %d of a group of four", at) << QStringLiteral("abcdefgh").insert(at, u'ā') << 0x101u << 1 << at + 1;
}

void TestTextcodecText::refuses()
{
    QFETCH(QString, text);
    QFETCH(uint, character);
    QFETCH(int, line);
    QFETCH(int, column);
    const auto result = encodeAnalysisText(text);
    QVERIFY(std::holds_alternative<TextEncodeError>(result));
    const TextEncodeError error = std::get<TextEncodeError>(result);
    QCOMPARE(uint(error.character), character);
    QCOMPARE(error.lineNumber, line);
    QCOMPARE(error.column, column);
}

void TestTextcodecText::display_data()
{
    QTest::addColumn<QByteArray>("fileText");
    QTest::addColumn<QString>("shown");

    QTest::newRow("empty") << QByteArray() << QString();
    QTest::newRow("lines as loaded") << QByteArray("\xC8\xE2\xE0\xED\xEE\xE2\r\n\r\n") << QStringLiteral("Иванов\n\n");
    QTest::newRow("lone CR and LF as their marks") << QByteArray("a\rb\nc\r\n") << QStringLiteral("a\u240Db\u240Ac\n");
    QTest::newRow("CR before a line end") << QByteArray("a\r\r\n") << QStringLiteral("a\u240D\n");
    // CR LF is paired first, so the second LF is left alone and becomes a mark rather than another
    // line end.
    QTest::newRow("LF after a line end") << QByteArray("a\r\n\nb") << QStringLiteral("a\n\u240Ab");
    QTest::newRow("CR at the very end") << QByteArray("a\r") << QStringLiteral("a\u240D");
    QTest::newRow("signs of the code page") << QByteArray("\xB9\x88\xAB\x85\xA0") << QStringLiteral("№€«…\u00A0");
}

void TestTextcodecText::display()
{
    QFETCH(QByteArray, fileText);
    QFETCH(QString, shown);
    QCOMPARE(analysisTextForDisplay(std::string_view(fileText.constData(), std::size_t(fileText.size()))), shown);
}

// Every byte that the code page defines, shown and saved again, is the same byte; CR and LF
// stand here alone, as characters of their line.
void TestTextcodecText::everyByteComesBack()
{
    // Ascending order keeps CR and LF apart: 0x0A comes before 0x0D with two bytes between, so no
    // CR LF pair forms. Zero is left out, which leaves 254 bytes.
    QByteArray every;
    for (int b = 1; b < 256; ++b) {
        if (b != 0x98)   // the one byte Windows-1251 leaves undefined
            every += char(b);
    }
    const QString shown = analysisTextForDisplay(std::string_view(every.constData(), std::size_t(every.size())));
    // One character for each byte: a merged or dropped byte would show here before the bytes
    // themselves are compared.
    QCOMPARE(shown.size(), every.size());
    const auto saved = encodeAnalysisText(shown);
    QVERIFY(std::holds_alternative<QByteArray>(saved));
    QCOMPARE(std::get<QByteArray>(saved).toHex(' '), every.toHex(' '));
}

void TestTextcodecText::documentRoundTrip_data()
{
    QTest::addColumn<QByteArray>("fileText");

    QTest::newRow("empty") << QByteArray();
    QTest::newRow("lines as loaded") << QByteArray("\xC8\xE2\xE0\xED\xEE\xE2\r\n\r\nx\r\n");
    QTest::newRow("last line not ended") << QByteArray("a\r\nb");
    // Read from the left, this is six lone CR or LF bytes and two CR LF pairs, so the document
    // gets three blocks.
    QTest::newRow("lone CR and LF") << QByteArray("\ra\rb\nc\n\r\n\r\r\n\n");
    // QTextDocument::toPlainText() turns U+00A0 into an ordinary space, so 0xA0 comes back only if
    // the document's text is taken another way.
    QTest::newRow("no-break space and tab") << QByteArray("a\xA0" "b\t\r\n");
    QTest::newRow("long line") << QByteArray("\xE6").repeated(10000) + "\r\n";
}

// What the text area is given and saves from its document: the file's very bytes.
void TestTextcodecText::documentRoundTrip()
{
    QFETCH(QByteArray, fileText);
    QTextDocument document;
    // A lone LF handed over raw would start a new block and be saved as CR LF; its mark keeps it
    // inside its block.
    document.setPlainText(analysisTextForDisplay(std::string_view(fileText.constData(), std::size_t(fileText.size()))));
    const auto saved = encodeAnalysisText(document);
    QVERIFY(std::holds_alternative<QByteArray>(saved));
    QCOMPARE(std::get<QByteArray>(saved).toHex(' '), fileText.toHex(' '));
}

// A document is written block by block into bytes sized by its characters and blocks.
void TestTextcodecText::documentEncodes_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QByteArray>("bytes");

    QTest::newRow("marks at the ends of blocks") << QStringLiteral("\u240Da\u240A\n\u240Ab\u240D")
                                                  << QByteArray("\ra\n\r\n\nb\r");
    // A line separator stays inside its block but is written as two bytes. The 1002 characters and
    // one block end here need 1 + 2 + 2000 + 1 = 2004 bytes, far more than one byte for each
    // character.
    QTest::newRow("line separators beyond the size the blocks give")
        << QStringLiteral("ж\n") + QString(1000, QChar::LineSeparator) + u'ж' << "\xE6\r\n" + QByteArray("\r\n").repeated(1000) + "\xE6";
}

void TestTextcodecText::documentEncodes()
{
    QFETCH(QString, text);
    QFETCH(QByteArray, bytes);
    QTextDocument document;
    document.setPlainText(text);
    const auto saved = encodeAnalysisText(document);
    QVERIFY(std::holds_alternative<QByteArray>(saved));
    QCOMPARE(std::get<QByteArray>(saved).toHex(' '), bytes.toHex(' '));
}

void TestTextcodecText::documentRefusal_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("line");
    QTest::addColumn<int>("column");

    QTest::newRow("after a line separator and a mark") << QStringLiteral("a\nbc\u2028d\u240Dā") << 3 << 3;
    QTest::newRow("first of the document") << QStringLiteral("ā\nb") << 1 << 1;
    QTest::newRow("first of a later block") << QStringLiteral("ab\nā") << 2 << 1;
    QTest::newRow("last of a block") << QStringLiteral("abcdeā\nx") << 1 << 6;
    QTest::newRow("last of the document") << QStringLiteral("a\nbcdefghā") << 2 << 8;
    QTest::newRow("after line separators beyond the size the blocks give")
        << QString(100, QChar::LineSeparator) + u'ā' << 101 << 1;
}

// A refused character in a document is placed as in the same text given whole.
void TestTextcodecText::documentRefusal()
{
    QFETCH(QString, text);
    QFETCH(int, line);
    QFETCH(int, column);
    QTextDocument document;
    document.setPlainText(text);
    const auto saved = encodeAnalysisText(document);
    QVERIFY(std::holds_alternative<TextEncodeError>(saved));
    const TextEncodeError error = std::get<TextEncodeError>(saved);
    // Each row is refused for the same ā, U+0101, so the table has no column for the character.
    QCOMPARE(uint(error.character), 0x101u);
    QCOMPARE(error.lineNumber, line);
    QCOMPARE(error.column, column);
}

// QTextDocument relies on fonts, which need a GUI application object; QTEST_MAIN creates one when
// Qt Gui is linked, while QTEST_APPLESS_MAIN would not.
QTEST_MAIN(TestTextcodecText)
#include "tst_textcodec_text.moc"

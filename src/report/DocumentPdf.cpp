#include "DocumentPdf.h"

#include "ProgramIdentity.h"

#include <QBuffer>
#include <QCryptographicHash>
#include <QDateTime>
#include <QPainter>
#include <QPdfWriter>
#include <QRegularExpression>

#include <algorithm>
#include <optional>

namespace {

constexpr qreal MarginMillimetres = 15;

// A PDF text string that holds any character: UTF-16 big-endian with its byte-order mark, in hex.
QByteArray pdfTextString(const QString &text)
{
    QByteArray bytes("\xFE\xFF", 2);
    for (const QChar c : text) {
        bytes += char(c.unicode() >> 8);
        bytes += char(c.unicode() & 0xFF);
    }
    return '<' + bytes.toHex().toUpper() + '>';
}

// The moment SOURCE_DATE_EPOCH names, where it holds a number.
std::optional<QDateTime> sourceDateEpoch()
{
    bool isNumber = false;
    const qint64 seconds = qEnvironmentVariable("SOURCE_DATE_EPOCH").trimmed().toLongLong(&isNumber);
    if (!isNumber)
        return std::nullopt;
    return QDateTime::fromSecsSinceEpoch(seconds, Qt::UTC);
}

// The document is as large as its pages make it (a hundred megabytes for the longest analysis):
// it is searched as bytes where it lies, never copied whole or widened to a QString.

// The number that `text` begins with, or -1.
qint64 numberAt(QByteArrayView text)
{
    qsizetype digits = 0;
    while (digits < text.size() && text[digits] >= '0' && text[digits] <= '9')
        ++digits;
    bool ok = false;
    const qint64 number = text.first(digits).toLongLong(&ok);
    return ok ? number : -1;
}

// Replaces `length` bytes at `at` by `text` and moves every offset that the cross-reference
// table and its start give for what follows by the change in length, so that the file stays
// whole. Qt writes one classic table of 20-byte entries after every object.
void replaceKeepingOffsets(QByteArray &pdf, qsizetype at, qsizetype length, const QByteArray &text)
{
    const qsizetype shift = text.size() - length;
    pdf.replace(at, length, text);
    if (shift == 0)
        return;
    static constexpr QByteArrayView TableStart("\nxref\n0 ");
    const qsizetype table = pdf.lastIndexOf(TableStart);
    if (table < 0)
        return;
    const qsizetype countAt = table + TableStart.size();
    const qint64 entries = numberAt(QByteArrayView(pdf).sliced(countAt));
    const qsizetype firstEntry = pdf.indexOf('\n', countAt) + 1;
    if (entries < 0 || firstEntry <= 0)
        return;
    for (qsizetype i = 0; i < entries; ++i) {
        const qsizetype entry = firstEntry + i * 20;
        if (entry + 20 > pdf.size())
            break;
        const qint64 offset = numberAt(QByteArrayView(pdf).sliced(entry, 10));
        if (pdf.at(entry + 17) == 'n' && offset > at)
            pdf.replace(entry, 10, QByteArray::number(offset + shift).rightJustified(10, '0'));
    }
    static constexpr QByteArrayView StartLabel("startxref\n");
    const qsizetype start = pdf.indexOf(StartLabel, table);
    if (start >= 0) {
        const qsizetype numberStart = start + StartLabel.size();
        const qint64 number = numberAt(QByteArrayView(pdf).sliced(numberStart));
        if (number >= 0)
            pdf.replace(numberStart, QByteArray::number(number).size(), QByteArray::number(number + shift));
    }
}

// The document's information as the program gives it: Qt's, with the subject added (Qt has no
// setting for it) and, under SOURCE_DATE_EPOCH, that moment as the creation date.
void completeInformation(QByteArray &pdf, const QString &subject)
{
    if (const std::optional<QDateTime> fixed = sourceDateEpoch()) {
        static constexpr QByteArrayView DateStart("/CreationDate (D:");
        const qsizetype date = pdf.indexOf(DateStart);
        const qsizetype dateEnd = date < 0 ? -1 : pdf.indexOf(')', date);
        if (dateEnd >= 0) {
            const qsizetype value = date + DateStart.size() - 2;
            replaceKeepingOffsets(pdf, value, dateEnd - value, fixed->toString(QStringLiteral("'D:'yyyyMMddHHmmss'Z'")).toLatin1());
        }
    }
    const qsizetype creator = pdf.indexOf("\n/Creator ");
    if (creator >= 0)
        replaceKeepingOffsets(pdf, creator, 0, "\n/Subject " + pdfTextString(subject));
}

// Qt gives a random identifier; it becomes a digest of the document with the identifier left
// out, of the same length, so that no offset in the file moves.
void setIdentifierFromContent(QByteArray &pdf)
{
    const qsizetype at = pdf.indexOf("/ID [");
    if (at < 0)
        return;
    // The identifier's two hexadecimal strings lie within a few hundred bytes of its name.
    static const QRegularExpression id(QStringLiteral("/ID \\[\\s*<([0-9a-fA-F]+)>\\s*<([0-9a-fA-F]+)>"));
    const QString near = QString::fromLatin1(QByteArrayView(pdf).sliced(at, std::min<qsizetype>(pdf.size() - at, 512)));
    const auto found = id.match(near, 0, QRegularExpression::NormalMatch, QRegularExpression::AnchorAtOffsetMatchOption);
    if (!found.hasMatch())
        return;
    QCryptographicHash hash(QCryptographicHash::Md5);
    hash.addData(QByteArrayView(pdf).first(at));
    hash.addData(QByteArrayView(pdf).sliced(at + found.capturedLength()));
    const QByteArray digest = hash.result().toHex();
    for (int part = 1; part <= 2; ++part) {
        const QByteArray fixed = digest.leftJustified(found.capturedLength(part), '0', true);
        pdf.replace(at + found.capturedStart(part), found.capturedLength(part), fixed);
    }
}

} // namespace

QFont documentFace(const QString &family, QFont::StyleHint hint, qreal points, bool bold)
{
    QFont font(family);
    font.setStyleHint(hint);
    font.setPointSizeF(points);
    font.setBold(bold);
    font.setHintingPreference(QFont::PreferVerticalHinting);
    return font;
}

QPageLayout documentPageLayout(const QPageSize &size)
{
    return QPageLayout(size, QPageLayout::Portrait,
                       QMarginsF(MarginMillimetres, MarginMillimetres, MarginMillimetres, MarginMillimetres),
                       QPageLayout::Millimeter);
}

QByteArray documentPdf(const PagedDocument &document, const QPageLayout &layout)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&buffer);
        writer.setPageLayout(layout);
        writer.setTitle(document.title);
        // The same for the viewer and the companion, so that both write the same bytes.
        writer.setCreator(QString::fromLatin1(ProgramName));
        // Without metadata of its own, Qt's would carry a second date and a random identifier.
        writer.setDocumentXmpMetadata(QByteArrayLiteral(
            "<?xpacket begin='' id='W5M0MpCehiHzreSzNTczkc9d'?>"
            "<x:xmpmeta xmlns:x='adobe:ns:meta/'></x:xmpmeta><?xpacket end='w'?>"));
        QPainter painter(&writer);
        document.paintPages(painter, writer);
    }
    buffer.close();
    QByteArray pdf = std::move(buffer.buffer());
    completeInformation(pdf, document.subject);
    setIdentifierFromContent(pdf);
    return pdf;
}

#include "DocumentPdf.h"

#include "ProgramIdentity.h"

#include <QBuffer>
#include <QCryptographicHash>
#include <QDateTime>
#include <QPainter>
#include <QPdfWriter>
#include <QRegularExpression>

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

// Replaces `length` bytes at `at` by `text` and moves every offset that the cross-reference
// table and its start give for what follows by the change in length, so that the file stays
// whole. Qt writes one classic table of 20-byte entries after every object.
void replaceKeepingOffsets(QByteArray &pdf, qsizetype at, qsizetype length, const QByteArray &text)
{
    const qsizetype shift = text.size() - length;
    pdf.replace(at, length, text);
    if (shift == 0)
        return;
    static const QRegularExpression table(QStringLiteral("\nxref\n0 ([0-9]+)\n"));
    const QString whole = QString::fromLatin1(pdf);
    QRegularExpressionMatch found;
    for (auto match = table.globalMatch(whole); match.hasNext();)
        found = match.next();
    if (!found.hasMatch())
        return;
    const qsizetype entries = found.captured(1).toLongLong();
    for (qsizetype i = 0; i < entries; ++i) {
        const qsizetype entry = found.capturedEnd() + i * 20;
        const qint64 offset = pdf.mid(entry, 10).toLongLong();
        if (pdf.at(entry + 17) == 'n' && offset > at)
            pdf.replace(entry, 10, QByteArray::number(offset + shift).rightJustified(10, '0'));
    }
    static const QRegularExpression start(QStringLiteral("startxref\n([0-9]+)"));
    const auto startFound = start.match(whole, found.capturedStart());
    if (startFound.hasMatch())
        pdf.replace(startFound.capturedStart(1), startFound.capturedLength(1),
                    QByteArray::number(startFound.captured(1).toLongLong() + shift));
}

// The document's information as the program gives it: Qt's, with the subject added (Qt has no
// setting for it) and, under SOURCE_DATE_EPOCH, that moment as the creation date.
void completeInformation(QByteArray &pdf, const QString &subject)
{
    if (const std::optional<QDateTime> fixed = sourceDateEpoch()) {
        static const QRegularExpression date(QStringLiteral("/CreationDate \\((D:[^)]*)\\)"));
        const auto found = date.match(QString::fromLatin1(pdf));
        if (found.hasMatch())
            replaceKeepingOffsets(pdf, found.capturedStart(1), found.capturedLength(1),
                                  fixed->toString(QStringLiteral("'D:'yyyyMMddHHmmss'Z'")).toLatin1());
    }
    const qsizetype creator = pdf.indexOf("\n/Creator ");
    if (creator >= 0)
        replaceKeepingOffsets(pdf, creator, 0, "\n/Subject " + pdfTextString(subject));
}

// Qt gives a random identifier; it becomes a digest of the document with the identifier left
// out, of the same length, so that no offset in the file moves.
void setIdentifierFromContent(QByteArray &pdf)
{
    static const QRegularExpression id(QStringLiteral("/ID \\[\\s*<([0-9a-fA-F]+)>\\s*<([0-9a-fA-F]+)>"));
    const auto found = id.match(QString::fromLatin1(pdf));
    if (!found.hasMatch())
        return;
    QByteArray withoutId = pdf;
    withoutId.remove(found.capturedStart(), found.capturedLength());
    const QByteArray digest = QCryptographicHash::hash(withoutId, QCryptographicHash::Md5).toHex();
    for (int part = 1; part <= 2; ++part) {
        const QByteArray fixed = digest.leftJustified(found.capturedLength(part), '0', true);
        pdf.replace(found.capturedStart(part), found.capturedLength(part), fixed);
    }
}

} // namespace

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
    QByteArray pdf = buffer.data();
    completeInformation(pdf, document.subject);
    setIdentifierFromContent(pdf);
    return pdf;
}

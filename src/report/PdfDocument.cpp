#include "PdfDocument.h"

#include <QCryptographicHash>
#include <QPdfWriter>
#include <QRegularExpression>

namespace {

constexpr qreal MarginMillimetres = 15;

} // namespace

void setUpDocument(QPdfWriter &writer, const QString &title)
{
    writer.setPageSize(QPageSize(QPageSize::A4));
    writer.setPageMargins(QMarginsF(MarginMillimetres, MarginMillimetres, MarginMillimetres, MarginMillimetres),
                          QPageLayout::Millimeter);
    writer.setTitle(title);
    // The same for the viewer and the companion, so that both write the same bytes.
    writer.setCreator(QStringLiteral("ORSA.Tallyscope"));
    // Without metadata of its own, Qt's would carry the moment of writing.
    writer.setDocumentXmpMetadata(QByteArrayLiteral(
        "<?xpacket begin='' id='W5M0MpCehiHzreSzNTczkc9d'?>"
        "<x:xmpmeta xmlns:x='adobe:ns:meta/'></x:xmpmeta><?xpacket end='w'?>"));
}

QByteArray withFixedDateAndId(QByteArray pdf)
{
    static const QRegularExpression date(QStringLiteral("/CreationDate \\(D:([0-9]{14})"));
    const QString text = QString::fromLatin1(pdf);
    for (auto match = date.globalMatch(text); match.hasNext();) {
        const auto found = match.next();
        pdf.replace(found.capturedStart(1), found.capturedLength(1), QByteArrayLiteral("20000101000000"));
    }
    // The identifier becomes a digest of the document with the identifier left out. The dates
    // kept their length, so the text searched above still gives its place.
    static const QRegularExpression id(QStringLiteral("/ID \\[\\s*<([0-9a-fA-F]+)>\\s*<([0-9a-fA-F]+)>"));
    const auto found = id.match(text);
    if (!found.hasMatch())
        return pdf;
    QByteArray withoutId = pdf;
    withoutId.remove(found.capturedStart(), found.capturedLength());
    const QByteArray digest = QCryptographicHash::hash(withoutId, QCryptographicHash::Md5).toHex();
    for (int part = 1; part <= 2; ++part) {
        const QByteArray fixed = digest.leftJustified(found.capturedLength(part), '0', true);
        pdf.replace(found.capturedStart(part), found.capturedLength(part), fixed);
    }
    return pdf;
}


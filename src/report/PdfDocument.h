// What every PDF document of the program shares: A4 pages with the same margins, the program as
// creator, and bytes that do not depend on the moment of writing.
#pragma once

#include <QByteArray>
#include <QString>

class QPdfWriter;

// Sets the page, its margins, the title and metadata without the moment of writing.
void setUpDocument(QPdfWriter &writer, const QString &title);

// Qt writes the moment of writing as the document's date and a random identifier; both are set
// to fixed values of the same length, so that no offset in the file moves.
QByteArray withFixedDateAndId(QByteArray pdf);

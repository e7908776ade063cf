// What tells whether the analysis text was changed since it was loaded or saved, without a copy
// of it: a large result's text is 64 MiB, and a copy would double what the window holds.
#pragma once

#include <QStringView>

#include <cstddef>

class QTextDocument;

// A hash of the text line by line, each line's hash seeded with the one before, so that the
// lines' bounds count; at the speed of memory. Only a change that leaves all its bits alike could
// pass for no change.
std::size_t analysisFingerprint(const QTextDocument &document);
// The same for the text a document is given: equal to the document's own once it holds the text.
std::size_t analysisFingerprint(QStringView text);

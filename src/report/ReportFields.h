// What the psychologist puts on a report: the organisation, their own name and the conclusion.
// Any of them may be empty; the page then has a blank line to fill in by hand.
#pragma once

#include <QString>

struct ReportFields {
    QString organisation;
    QString psychologist;
    QString conclusion;   // several lines

    bool operator==(const ReportFields &) const = default;
};

// Interprets decoded result lines into one complete ResultRecord, or says which line failed.
#pragma once

#include "ResultLines.h"
#include "ResultRecord.h"

#include <string>
#include <variant>

struct InterpretError {
    enum class Expected {
        Number,             // lines 8 and 9: a floating-point number
        SolutionsInteger,   // characters 4 to 10 of an interval row
        ErrorsInteger,      // characters 11 to 17 of an interval row
    };
    int lineNumber = 0;        // as a person counts: the first line is line 1
    std::string found;         // the text that failed: the whole line, or the field
    Expected expected = Expected::Number;
};

// The mean and the deviation are read with the user's `decimalSeparator` or, failing that, the other
// of "." and "," (parseStatistic).
std::variant<ResultRecord, InterpretError> interpretResult(const ResultLines &lines, char decimalSeparator);

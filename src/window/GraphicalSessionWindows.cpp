#include "GraphicalSession.h"

// Every Windows session that runs a program has its desktop.
std::optional<QString> missingGraphicalSession(int /*argc*/, char ** /*argv*/)
{
    return std::nullopt;
}

#include "ResultLines.h"

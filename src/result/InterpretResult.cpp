#include "InterpretResult.h"

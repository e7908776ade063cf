#include "DecodeBuffer.h"

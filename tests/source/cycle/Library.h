#pragma once
#include "Book.h"

/*
 * Defines an empty struct once per translation unit, after including Shelf.h.
 */
#pragma once
#include "Shelf.h"
struct Book {};

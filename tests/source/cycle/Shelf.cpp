#include "Shelf.h"

#include "Book.h"

// A shelf holds books, and a book knows its shelf: the two include each other.
#pragma once
struct Shelf {};

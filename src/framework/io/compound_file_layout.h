#pragma once

#include <string>

#include "framework/io/file.h"

// Whether a compound file holds all that its tables promise. The system's storage believes those tables. Of a table
// sector that the file ends inside of, it reads what is there and leaves the rest of its buffer as it was, so the
// missing entries are whatever that memory held, which depends on what the program did before. And it follows a chain
// of sectors or a tree of entries that goes round in a circle for ever, making a copy of an entry at every step while
// the file is open for a transaction. So a file goes to the system's storage only when its header and tables lie whole
// inside it, every chain that its directory reaches ends, no sector serves two chains, the directory's tree meets each
// of its entries once, and every stream's bytes are in the file. A stream that states a size larger than its chain
// still passes: reading it gives what the chain holds.
bool IsWholeCompoundFile(CFileBase& file);

// Makes zero what a whole compound file holds outside its header, its tables, the entries of its directory's tree and
// the bytes of their streams, and makes its other entries empty. The system's storage builds a file in memory that the
// process used before and leaves in those places what that memory held: parts of other files and of other forms.
void ClearUnusedParts(Bytes& file);

// Whether the file can be read and is not whole. One that cannot be read is left to the system to report.
bool IsDamagedCompoundFile(const std::string& path);

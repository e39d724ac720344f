#pragma once

#include <set>
#include <string>

// The names a shared library exports: the defined global and weak symbols of its dynamic symbol
// table, read from the ELF file itself. Empty when the file is not a 64-bit ELF object.
std::set<std::string> readExportedSymbols (const std::string& path);

#pragma once

#include <QString>

// File names keep their case. These rules find a recording's siblings.

// The path without the extension of its last component; a dot in a folder
// name does not count, and a name without "." is its own base name.
QString BaseNameOf(const QString& path);

// baseName + ext, where an existing file in that folder whose extension
// matches ext ignoring case is preferred (RAT01 + ".ira" finds RAT01.IRA);
// when none exists, ext as written.
QString SiblingFile(const QString& baseName, const QString& ext);

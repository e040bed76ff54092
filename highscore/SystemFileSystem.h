#pragma once
// The high-score file's operations of the system the game was built for: PosixFileSystem.cpp or
// WindowsFileSystem.cpp defines it.
#include <memory>

#include "highscore/FileSystem.h"

namespace highscore {

std::unique_ptr<FileSystem> systemFileSystem();

}  // namespace highscore

// Reading a small regular file, and writing a file the way trusted tools do:
// a regular file, in any folder, is replaced whole through a unique temporary
// file beside it (NAME.ringeye-partial-XXXXXX, created exclusively, flushed to
// disk before the rename, the directory after, removed on any failure or
// ending signal; one a killed run left, older than this process, is removed
// by the next write of the same name), keeping its permissions; a symbolic
// link is followed to its target, made when missing, and never replaced; a
// FIFO, a device or a terminal is written straight, and a name for one of the
// process's descriptors (/dev/stdout, /dev/fd/N, /proc/self/fd/N) through that
// descriptor, appending where it was opened for appending.
#pragma once

#include <cstddef>
#include <stdexcept>
#include <string>
#include <string_view>

namespace ringeye {

// A failure with the reason in words ("not a regular file (a FIFO)",
// "Permission denied"); the caller names the file.
class FileProblem : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The failure of a file longer than maxBytes.
inline FileProblem FileTooLarge(std::size_t maxBytes) {
  return FileProblem("the file is larger than " + std::to_string(maxBytes / 1024) + " KB");
}

// The whole of a regular file of at most maxBytes. Throws FileProblem.
std::string ReadRegularFile(const std::string& path, std::size_t maxBytes);

// Writes data to path as above; the old content stays when it fails, and no
// temporary file is left behind. A file the user may not write is not
// replaced. Throws FileProblem.
void WriteWholeFile(const std::string& path, std::string_view data);

// The text with control characters shown as \xHH (and \r, \n, \t), fit to be
// printed in a message.
std::string EscapeControls(std::string_view text);

}  // namespace ringeye

// Small files read and written safely with POSIX calls.
#include "platform/safe_file.h"

#include <fcntl.h>
#include <libgen.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>

namespace ringeye {

namespace {

std::string Reason() { return std::strerror(errno); }

// What kind of file a mode names, in words, for a message.
std::string KindOf(mode_t mode) {
  if (S_ISDIR(mode)) return "a directory";
  if (S_ISFIFO(mode)) return "a FIFO";
  if (S_ISCHR(mode) || S_ISBLK(mode)) return "a device";
  if (S_ISSOCK(mode)) return "a socket";
  return "not an ordinary file";
}

// Closes a descriptor when it goes out of scope.
struct Descriptor {
  int fd = -1;
  ~Descriptor() {
    if (fd >= 0) ::close(fd);
  }
  int Release() {
    const int f = fd;
    fd = -1;
    return f;
  }
};

bool WriteAll(int fd, std::string_view data) {
  while (!data.empty()) {
    const ssize_t n = ::write(fd, data.data(), data.size());
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    data.remove_prefix(static_cast<std::size_t>(n));
  }
  return true;
}

// The file a path finally names: a symbolic link followed to its target.
std::string Resolved(const std::string& path) {
  struct stat st {};
  if (::lstat(path.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) return path;
  std::unique_ptr<char, decltype(&std::free)> real(::realpath(path.c_str(), nullptr), &std::free);
  if (!real) throw FileProblem("the link leads nowhere: " + Reason());
  return real.get();
}

std::string DirectoryOf(const std::string& path) {
  std::string copy = path;
  return ::dirname(copy.data());
}

}  // namespace

std::string ReadRegularFile(const std::string& path, std::size_t maxBytes) {
  Descriptor d;
  d.fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (d.fd < 0) throw FileProblem("cannot open the file: " + Reason());
  struct stat st {};
  if (::fstat(d.fd, &st) != 0) throw FileProblem("cannot read the file: " + Reason());
  if (!S_ISREG(st.st_mode)) throw FileProblem("not a regular file (" + KindOf(st.st_mode) + ")");
  const FileProblem tooLarge("the file is larger than " + std::to_string(maxBytes / 1024) + " KB");
  if (static_cast<unsigned long long>(st.st_size) > maxBytes) throw tooLarge;
  std::string text;
  char buffer[4096];
  for (;;) {
    const ssize_t n = ::read(d.fd, buffer, sizeof buffer);
    if (n < 0) {
      if (errno == EINTR) continue;
      throw FileProblem("cannot read the file: " + Reason());
    }
    if (n == 0) break;
    text.append(buffer, static_cast<std::size_t>(n));
    if (text.size() > maxBytes) throw tooLarge;  // it grew while being read
  }
  return text;
}

void WriteWholeFile(const std::string& path, std::string_view data) {
  struct stat st {};
  const bool exists = ::stat(path.c_str(), &st) == 0;
  if (exists && S_ISDIR(st.st_mode)) throw FileProblem("not a regular file (a directory)");
  // A FIFO or a device, and whatever a name in /dev or /proc stands for
  // (/dev/stdout into a file or a pipe), takes the data as it comes: such a
  // name is never replaced.
  const std::string target = exists && S_ISREG(st.st_mode) ? Resolved(path) : path;
  auto system = [](const std::string& p) {
    return p.rfind("/dev/", 0) == 0 || p.rfind("/proc/", 0) == 0;
  };
  if ((exists && !S_ISREG(st.st_mode)) || system(path) || system(target)) {
    Descriptor d;
    d.fd = ::open(path.c_str(), O_WRONLY | O_NOCTTY | O_CLOEXEC);
    if (d.fd < 0 || !WriteAll(d.fd, data)) throw FileProblem(Reason());
    if (::close(d.Release()) != 0) throw FileProblem(Reason());
    return;
  }
  if (exists && ::access(target.c_str(), W_OK) != 0) throw FileProblem(Reason());

  // A unique temporary file beside the target, created exclusively.
  std::string temp = target + ".XXXXXX";
  Descriptor d;
  d.fd = ::mkostemp(temp.data(), O_CLOEXEC);
  if (d.fd < 0) throw FileProblem(Reason());
  auto fail = [&](const std::string& reason) {
    ::unlink(temp.c_str());
    throw FileProblem(reason);
  };
  if (exists) {
    // The old file's permissions and, where allowed, its owners.
    if (::fchmod(d.fd, st.st_mode & 07777) != 0) fail(Reason());
    if (::fchown(d.fd, st.st_uid, st.st_gid) != 0 && errno != EPERM) fail(Reason());
  } else {
    const mode_t mask = ::umask(0);
    ::umask(mask);
    if (::fchmod(d.fd, 0666 & ~mask) != 0) fail(Reason());
  }
  if (!WriteAll(d.fd, data) || ::fsync(d.fd) != 0) fail(Reason());
  if (::close(d.Release()) != 0) fail(Reason());
  if (::rename(temp.c_str(), target.c_str()) != 0) fail(Reason());
  Descriptor dir;
  dir.fd = ::open(DirectoryOf(target).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dir.fd >= 0) ::fsync(dir.fd);  // the rename made lasting; a failure here loses nothing
}

std::string EscapeControls(std::string_view text) {
  std::string out;
  for (const char c : text) {
    const auto u = static_cast<unsigned char>(c);
    if (c == '\r') {
      out += "\\r";
    } else if (c == '\n') {
      out += "\\n";
    } else if (c == '\t') {
      out += "\\t";
    } else if (u < 0x20 || u == 0x7f) {
      char buf[8];
      std::snprintf(buf, sizeof buf, "\\x%02X", u);
      out += buf;
    } else {
      out += c;
    }
  }
  return out;
}

}  // namespace ringeye

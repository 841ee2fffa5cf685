// Small files read and written safely with POSIX calls.
#include "platform/safe_file.h"

#include <dirent.h>
#include <fcntl.h>
#include <libgen.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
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

std::string DirectoryOf(const std::string& path) {
  std::string copy = path;
  return ::dirname(copy.data());
}

std::string BaseOf(const std::string& path) {
  std::string copy = path;
  return ::basename(copy.data());
}

// Where a write to a path lands: the path itself, or the file at the end of
// its chain of symbolic links (which may not exist yet), and whether the name
// stands for an open descriptor (/dev/stdout, /dev/fd/N, /proc/self/fd/N),
// which is written as it is.
struct Landing {
  std::string path;
  bool descriptor = false;
};

Landing LandingOf(const std::string& path) {
  constexpr int kMostLinks = 40;  // as the system allows before ELOOP
  Landing at{path, false};
  for (int hops = 0;; ++hops) {
    if (at.path.rfind("/proc/", 0) == 0) at.descriptor = true;
    struct stat st {};
    if (::lstat(at.path.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) return at;
    if (hops == kMostLinks) throw FileProblem("the link loops (too many links in a row)");
    std::string target(4096, '\0');
    const ssize_t n = ::readlink(at.path.c_str(), target.data(), target.size());
    if (n < 0) throw FileProblem("cannot read the link: " + Reason());
    target.resize(static_cast<std::size_t>(n));
    if (target.empty() || target[0] != '/') {
      if (at.descriptor) return at;  // a pipe or a socket behind a descriptor
      target = DirectoryOf(at.path) + "/" + target;
    }
    at.path = target;
  }
}

// The temporary file's name beside the target: the target's own name and a
// word that says what it is, cut to fit the file system's 255 bytes.
std::string TemporaryName(const std::string& target) {
  constexpr std::size_t kNameMax = 255;
  const std::string suffix = ".ringeye-partial-XXXXXX";
  std::string base = BaseOf(target);
  if (base.size() > kNameMax - suffix.size()) base.resize(kNameMax - suffix.size());
  return DirectoryOf(target) + "/" + base + suffix;
}

// The temporary file being written, removed when a signal ends the program
// before it is renamed (a file-size limit becomes a failed write instead).
volatile std::sig_atomic_t gTemporaryActive = 0;
char gTemporary[4096];

extern "C" void RemoveTemporaryAndDie(int signal) {
  if (gTemporaryActive) ::unlink(gTemporary);
  std::signal(signal, SIG_DFL);
  std::raise(signal);
}

// Holds the temporary file's name for the signal handlers while it exists.
class TemporaryGuard {
 public:
  explicit TemporaryGuard(const std::string& name) {
    std::snprintf(gTemporary, sizeof gTemporary, "%s", name.c_str());
    gTemporaryActive = 1;
    for (std::size_t i = 0; i < kSignals.size(); ++i) {
      struct sigaction action {};
      action.sa_handler = kSignals[i] == SIGXFSZ ? SIG_IGN : RemoveTemporaryAndDie;
      sigemptyset(&action.sa_mask);
      ::sigaction(kSignals[i], &action, &old_[i]);
    }
  }
  ~TemporaryGuard() {
    gTemporaryActive = 0;
    for (std::size_t i = 0; i < kSignals.size(); ++i) ::sigaction(kSignals[i], &old_[i], nullptr);
  }
  TemporaryGuard(const TemporaryGuard&) = delete;
  TemporaryGuard& operator=(const TemporaryGuard&) = delete;

 private:
  static constexpr std::array<int, 5> kSignals = {SIGINT, SIGTERM, SIGHUP, SIGPIPE, SIGXFSZ};
  std::array<struct sigaction, 5> old_{};
};

}  // namespace

std::string ReadRegularFile(const std::string& path, std::size_t maxBytes) {
  Descriptor d;
  d.fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (d.fd < 0) throw FileProblem("cannot open the file: " + Reason());
  struct stat st {};
  if (::fstat(d.fd, &st) != 0) throw FileProblem("cannot read the file: " + Reason());
  if (!S_ISREG(st.st_mode)) throw FileProblem("not a regular file (" + KindOf(st.st_mode) + ")");
  const FileProblem tooLarge = FileTooLarge(maxBytes);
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

namespace {

// The descriptor a name stands for: /dev/stdin, /dev/stdout, /dev/stderr,
// /dev/fd/N, /proc/self/fd/N or /proc/PID/fd/N of this process; -1 for any
// other name.
int DescriptorNamed(const std::string& path) {
  if (path == "/dev/stdin") return 0;
  if (path == "/dev/stdout") return 1;
  if (path == "/dev/stderr") return 2;
  std::string number;
  for (const std::string& prefix : {std::string("/dev/fd/"), std::string("/proc/self/fd/"),
                                    "/proc/" + std::to_string(::getpid()) + "/fd/"}) {
    if (path.rfind(prefix, 0) == 0) number = path.substr(prefix.size());
  }
  if (number.empty() || number.size() > 9 ||
      number.find_first_not_of("0123456789") != std::string::npos) {
    return -1;
  }
  return std::stoi(number);
}

// Old temporary files of the same target, left by a run that was killed
// before it could remove its own: those last touched before this process
// began. Any other process's current one is newer and stays.
const std::time_t gProcessStart = std::time(nullptr);

void RemoveStalePartials(const std::string& target) {
  const std::string pattern = TemporaryName(target);  // ends in XXXXXX
  const std::string prefix = BaseOf(pattern.substr(0, pattern.size() - 6));
  DIR* dir = ::opendir(DirectoryOf(target).c_str());
  if (!dir) return;
  while (const dirent* entry = ::readdir(dir)) {
    const std::string name = entry->d_name;
    if (name.size() != prefix.size() + 6 || name.rfind(prefix, 0) != 0) continue;
    const std::string path = DirectoryOf(target) + "/" + name;
    struct stat st {};
    if (::lstat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode) && st.st_mtime < gProcessStart) {
      ::unlink(path.c_str());
    }
  }
  ::closedir(dir);
}

}  // namespace

void WriteWholeFile(const std::string& path, std::string_view data) {
  // A name for one of this process's open descriptors is written through
  // that descriptor: appending where it was opened for appending, into a
  // pipe as well as a file, never reopened or replaced.
  if (const int fd = DescriptorNamed(path); fd >= 0) {
    if (!WriteAll(fd, data)) throw FileProblem(Reason());
    return;
  }
  const Landing at = LandingOf(path);
  struct stat st {};
  const bool exists = ::stat(at.path.c_str(), &st) == 0;
  if (exists && S_ISDIR(st.st_mode)) throw FileProblem("not a regular file (a directory)");
  // What is not a regular file (a FIFO, a device, a terminal) takes the data
  // as it comes, and so does a name that stands for an open descriptor: such
  // a name is never replaced.
  if ((exists && !S_ISREG(st.st_mode)) || (exists && at.descriptor)) {
    Descriptor d;
    d.fd = ::open(path.c_str(), O_WRONLY | O_NOCTTY | O_CLOEXEC);
    if (d.fd < 0 || !WriteAll(d.fd, data)) throw FileProblem(Reason());
    if (::close(d.Release()) != 0) throw FileProblem(Reason());
    return;
  }
  const std::string& target = at.path;
  if (exists && ::access(target.c_str(), W_OK) != 0) throw FileProblem(Reason());

  // A unique temporary file beside the target, created exclusively.
  std::string temp = TemporaryName(target);
  Descriptor d;
  d.fd = ::mkostemp(temp.data(), O_CLOEXEC);
  if (d.fd < 0) throw FileProblem(Reason());
  const TemporaryGuard guard(temp);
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
  RemoveStalePartials(target);
  Descriptor dir;
  dir.fd = ::open(DirectoryOf(target).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dir.fd >= 0) ::fsync(dir.fd);  // the rename made lasting; a failure here loses nothing
}

}  // namespace ringeye

// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/file_system.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace vesk {

namespace {

// Carries out the settings store's file operations with plain POSIX calls. Result, Opened and
// Counted turn the -1 and errno of those calls into the returned error value, and an output
// argument is set only on success, List's names excepted. Names are resolved against a folder
// descriptor from OpenFolder, so the folder stays the same one even if its path is renamed
// meanwhile. System has no data of its own; descriptors belong to the caller, who must close them.
FileStatus From(const struct stat& st) {
  FileStatus s;
  s.mode = st.st_mode & 07777;
  s.kind = S_ISREG(st.st_mode)   ? FileStatus::File
           : S_ISDIR(st.st_mode) ? FileStatus::Folder
           : S_ISLNK(st.st_mode) ? FileStatus::Link
                                 : FileStatus::Other;
  return s;
}

int Result(int r) { return r < 0 ? errno : 0; }

int Opened(int r, int& fd) {
  if (r < 0) return errno;
  fd = r;
  return 0;
}

// A read or a write, tried again when a signal cut it short.
template <class Call>
int Counted(Call call, size_t& count) {
  // A count smaller than asked for is still a success here; going on with the rest is up to the
  // caller.
  ssize_t r;
  do r = call();
  while (r < 0 && errno == EINTR);
  if (r < 0) return errno;
  count = static_cast<size_t>(r);
  return 0;
}

int Lock(int fd, int byte, short type) {
  // Zeroed because Linux demands l_pid 0 for open-file-description locks.
  struct flock range {};
  range.l_type = type;
  range.l_whence = SEEK_SET;
  range.l_start = byte;
  range.l_len = 1;
  int r;
  // F_OFD_SETLK does not wait for a holder. A write lock needs a descriptor open for writing, as
  // OpenOrMake gives.
  do r = fcntl(fd, F_OFD_SETLK, &range);
  while (r < 0 && errno == EINTR);
  return Result(r);
}

class System final : public FileSystem {
 public:
  int MakeFolder(const std::string& path) override { return Result(mkdir(path.c_str(), 0700)); }
  int OpenFolder(const std::string& path, int& fd) override {
    return Opened(open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC), fd);
  }
  int OpenToRead(int folder, const std::string& name, int& fd) override {
    return Opened(openat(folder, name.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC), fd);
  }
  int OpenOrMake(int folder, const std::string& name, int& fd) override {
    return Opened(openat(folder, name.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0600), fd);
  }
  int MakeNew(int folder, const std::string& name, mode_t mode, int& fd) override {
    // O_EXCL makes the test for the name and the creation one step, so two processes cannot both
    // make the file.
    return Opened(openat(folder, name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode), fd);
  }
  int Status(int fd, FileStatus& status) override {
    struct stat st {};
    if (fstat(fd, &st) < 0) return errno;
    status = From(st);
    return 0;
  }
  int StatusOf(int folder, const std::string& name, FileStatus& status) override {
    struct stat st {};
    if (fstatat(folder, name.c_str(), &st, AT_SYMLINK_NOFOLLOW) < 0) return errno;
    status = From(st);
    return 0;
  }
  int MayWrite(int folder, const std::string& name) override {
    // AT_EACCESS asks for the effective user, whom open would check too; the default is the real
    // user.
    return Result(faccessat(folder, name.c_str(), W_OK, AT_EACCESS));
  }
  int Read(int fd, char* into, size_t size, size_t& got) override {
    return Counted([&] { return read(fd, into, size); }, got);
  }
  int Write(int fd, const char* from, size_t size, size_t& put) override {
    return Counted([&] { return write(fd, from, size); }, put);
  }
  int Sync(int fd) override { return Result(fsync(fd)); }
  // Not retried on EINTR: on Linux the descriptor is gone whatever close says.
  int Close(int fd) override { return Result(close(fd)); }
  int TryLock(int fd, int byte) override {
    const int e = Lock(fd, byte, F_WRLCK);
    // POSIX allows either error for a lock held elsewhere; callers get one value to test.
    return e == EACCES || e == EAGAIN ? EWOULDBLOCK : e;
  }
  int Unlock(int fd, int byte) override { return Lock(fd, byte, F_UNLCK); }
  int Rename(int folder, const std::string& from, const std::string& to) override {
    // Both names lie in one folder, and an existing target is replaced in one step, so a reader
    // finds the old file or the new one.
    return Result(renameat(folder, from.c_str(), folder, to.c_str()));
  }
  int Remove(int folder, const std::string& name) override { return Result(unlinkat(folder, name.c_str(), 0)); }
  int List(int folder, std::vector<std::string>& names) override {
    // A second descriptor: closedir closes the one it was given.
    const int own = fcntl(folder, F_DUPFD_CLOEXEC, 0);
    if (own < 0) return errno;
    DIR* dir = fdopendir(own);
    if (!dir) {
      const int e = errno;
      close(own);
      return e;
    }
    // The duplicate shares its read position with folder, so without this a second List would
    // begin where the first one ended.
    rewinddir(dir);
    // readdir returns null both at the end and on an error; errno tells them apart only when
    // cleared beforehand.
    errno = 0;
    while (const dirent* d = readdir(dir)) names.emplace_back(d->d_name);
    const int e = errno;
    closedir(dir);
    return e;
  }
};

}  // namespace

FileSystem& SystemFileSystem() {
  // Made on the first call and shared by all callers.
  static System system;
  return system;
}

}  // namespace vesk

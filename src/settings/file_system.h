// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Every file operation of the settings store, behind one interface, so that a
// test can make any one step fail as a full disk, a read-only folder or a
// broken disk would, and see that the old file is kept.
//
// Each call returns 0 or the errno value of its failure. Names are looked up
// in an open folder and never through a symbolic link, so nothing the store
// does lands outside its folder.
#include <sys/types.h>

#include <cstddef>
#include <string>
#include <vector>

namespace vesk {

struct FileStatus {
  enum Kind { File, Folder, Link, Other } kind = Other;
  mode_t mode = 0;  // the permission bits
};

class FileSystem {
 public:
  virtual ~FileSystem() = default;
  virtual int MakeFolder(const std::string& path) = 0;  // one level, mode 0700; EEXIST when something is there
  virtual int OpenFolder(const std::string& path, int& fd) = 0;
  // For reading; a FIFO or a device opens without waiting, to be refused by Status.
  virtual int OpenToRead(int folder, const std::string& name, int& fd) = 0;
  // For reading and writing, made when missing (mode 0600).
  virtual int OpenOrMake(int folder, const std::string& name, int& fd) = 0;
  // A new file only: EEXIST when the name is taken.
  virtual int MakeNew(int folder, const std::string& name, mode_t mode, int& fd) = 0;
  virtual int Status(int fd, FileStatus& status) = 0;
  virtual int StatusOf(int folder, const std::string& name, FileStatus& status) = 0;  // the name itself
  virtual int MayWrite(int folder, const std::string& name) = 0;  // EACCES when this user may not
  virtual int Read(int fd, char* into, size_t size, size_t& got) = 0;                 // got 0 at the end
  virtual int Write(int fd, const char* from, size_t size, size_t& put) = 0;          // put may be short
  virtual int Sync(int fd) = 0;
  virtual int Close(int fd) = 0;
  // An exclusive lock on one byte of the file, which the kernel drops with its
  // holder (an open-file-description lock); EWOULDBLOCK while another holds it.
  virtual int TryLock(int fd, int byte) = 0;
  virtual int Unlock(int fd, int byte) = 0;
  virtual int Rename(int folder, const std::string& from, const std::string& to) = 0;
  virtual int Remove(int folder, const std::string& name) = 0;
  virtual int List(int folder, std::vector<std::string>& names) = 0;
};

// The operating system's own.
FileSystem& SystemFileSystem();

}  // namespace vesk

// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/settings_store.h"

#include <unistd.h>

#include <QFileInfo>
#include <QStandardPaths>
#include <QString>
#include <algorithm>
#include <atomic>
#include <cerrno>
#include <thread>

#include "rules/product.h"
#include "settings/file_system.h"
#include "settings/ini_file.h"

namespace vesk {

namespace {

std::string FullName(const SettingKey& key) {
  return key.group.empty() ? std::string(key.name) : std::string(key.group) + "/" + std::string(key.name);
}

// Digits with an optional sign: a whole number, whatever its size.
bool LooksWhole(const QString& s) {
  qsizetype i = (s.startsWith(u'+') || s.startsWith(u'-')) ? 1 : 0;
  if (i == s.size()) return false;
  for (; i < s.size(); ++i)
    if (s[i] < u'0' || s[i] > u'9') return false;
  return true;
}

// Long enough to recognise, short enough for a message box.
constexpr qsizetype ShownLength = 40;

}  // namespace

SettingValue SettingsSnapshot::Get(const SettingKey& key) const {
  SettingValue r;
  r.value = key.fallback;
  if (!problem_.empty()) {
    r.problem = problem_;
    return r;
  }
  const std::string name = FullName(key);
  const auto it = values_.find(name);
  if (it == values_.end()) return r;
  r.stored = true;
  const auto repeated = repeated_.find(name);
  const QString text = QString::fromStdString(it->second).trimmed();
  auto problem = [&](SettingsProblem::Kind kind, std::vector<int64_t> numbers) {
    r.problem.kind = kind;
    r.problem.file = path_;
    r.problem.group = key.group;
    r.problem.name = key.name;
    r.problem.written = QString::fromStdString(it->second).left(ShownLength).toStdString();
    r.problem.numbers = std::move(numbers);
    return r;
  };
  using Kind = SettingsProblem::Kind;
  if (repeated != repeated_.end())
    return problem(Kind::WrittenTwice, std::vector<int64_t>(repeated->second.begin(), repeated->second.end()));
  if (lists_.contains(name) || !LooksWhole(text)) return problem(Kind::NotWhole, {});
  bool ok = false;
  const qlonglong n = text.toLongLong(&ok);
  if (!ok || n < key.min || n > key.max) return problem(Kind::OutOfRange, {key.min, key.max});
  if (!key.oneOf.empty() && std::find(key.oneOf.begin(), key.oneOf.end(), n) == key.oneOf.end())
    return problem(Kind::NotAllowed, std::vector<int64_t>(key.oneOf.begin(), key.oneOf.end()));
  r.value = n;
  return r;
}

void SettingChanges::Set(const SettingKey& key, int64_t value) { set_[FullName(key)] = value; }
void SettingChanges::Remove(const SettingKey& key) { set_[FullName(key)] = std::nullopt; }

namespace {

// Where QSettings keeps the user's file for an organisation and application:
// a relative XDG_CONFIG_HOME is taken from the current folder, as it does.
std::string UserFile() {
  return (QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + u'/' +
          QString::fromUtf8(product::Organisation) + u'/' + QString::fromUtf8(product::SettingsApplication) +
          QStringLiteral(".conf"))
      .toStdString();
}

// Cleaned as QSettings cleans it: no "." or ".." left, nor "//".
std::string Absolute(const std::string& path) {
  return QFileInfo(QString::fromStdString(path)).absoluteFilePath().toStdString();
}

// A descriptor closed when it goes out of scope.
class Held {
 public:
  explicit Held(FileSystem& files) : files_(files) {}
  ~Held() {
    if (fd >= 0) files_.Close(fd);
  }
  Held(const Held&) = delete;
  Held& operator=(const Held&) = delete;
  // Closes it now, with the close's own verdict.
  int Close() {
    const int e = files_.Close(fd);
    fd = -1;
    return e;
  }
  int fd = -1;

 private:
  FileSystem& files_;
};

}  // namespace

struct SettingsStore::Contents {
  SettingsProblem problem;  // why it could not be read
  std::string bytes;
  bool exists = false;
  mode_t mode = 0600;
};

SettingsStore::SettingsStore() : SettingsStore(UserFile(), SystemFileSystem()) {}

SettingsStore::SettingsStore(const std::string& iniPath) : SettingsStore(iniPath, SystemFileSystem()) {}

SettingsStore::SettingsStore(const std::string& iniPath, FileSystem& files) : files_(files), path_(Absolute(iniPath)) {
  const size_t slash = path_.rfind('/');
  folder_ = slash == 0 ? "/" : path_.substr(0, slash);
  name_ = path_.substr(slash + 1);
}

SettingsStore::~SettingsStore() = default;

SettingsProblem SettingsStore::Problem(SettingsProblem::Kind kind, int error, std::string place) const {
  SettingsProblem p;
  p.kind = kind;
  p.file = path_;
  p.place = std::move(place);
  p.error = error;
  return p;
}

SettingsStore::Contents SettingsStore::ReadFile(int folder) const {
  using Kind = SettingsProblem::Kind;
  Contents c;
  Held file(files_);
  if (const int e = files_.OpenToRead(folder, name_, file.fd); e != 0) {
    if (e != ENOENT) c.problem = Problem(Kind::NotRead, e);
    return c;
  }
  FileStatus status;
  if (const int e = files_.Status(file.fd, status); e != 0) {
    c.problem = Problem(Kind::NotRead, e);
    return c;
  }
  if (status.kind != FileStatus::File) {
    c.problem = Problem(status.kind == FileStatus::Folder ? Kind::IsFolder : Kind::NotPlainFile);
    return c;
  }
  c.exists = true;
  c.mode = status.mode;
  char buffer[1 << 14];
  for (;;) {
    size_t got = 0;
    if (const int e = files_.Read(file.fd, buffer, sizeof buffer, got); e != 0) {
      c.problem = Problem(Kind::NotRead, e);
      return c;
    }
    if (got == 0) break;
    c.bytes.append(buffer, got);
  }
  return c;
}

SettingsSnapshot SettingsStore::Snapshot(const Contents& contents) const {
  SettingsSnapshot snap;
  snap.path_ = path_;
  if (!contents.problem.empty()) {
    snap.problem_ = contents.problem;
    return snap;
  }
  const IniFile ini(contents.bytes);
  if (!ini.Damage().empty()) {
    snap.problem_ = Problem(ini.Damage().kind == IniFile::DamagedLine::GroupNotClosed
                                ? SettingsProblem::Kind::GroupNotClosed
                                : SettingsProblem::Kind::LineWithoutSign);
    snap.problem_.numbers = {ini.Damage().line};
    return snap;
  }
  for (const IniFile::Entry& e : ini.Entries()) {
    // The last line of a key is the one QSettings reads.
    const IniFile::Value v = ini.ValueOf(e);
    snap.values_[e.key] = v.text;
    if (v.list)
      snap.lists_.insert(e.key);
    else
      snap.lists_.erase(e.key);
    snap.repeated_[e.key].push_back(e.line);
  }
  std::erase_if(snap.repeated_, [](const auto& key) { return key.second.size() < 2; });
  return snap;
}

SettingsSnapshot SettingsStore::Read() const {
  Held folder(files_);
  if (const int e = files_.OpenFolder(folder_, folder.fd); e != 0) {
    Contents none;
    // No folder yet, or a file where a folder of the path should be: no settings file either.
    if (e != ENOENT && e != ENOTDIR) none.problem = Problem(SettingsProblem::Kind::FolderNotOpened, e, folder_);
    return Snapshot(none);
  }
  return Snapshot(ReadFile(folder.fd));
}

SettingsProblem SettingsStore::Update(const Change& change) const { return Update(change, lockWait_); }

SettingsProblem SettingsStore::Update(const Change& change, std::chrono::milliseconds wait) const {
  using Kind = SettingsProblem::Kind;
  Held folder(files_);
  int e = files_.OpenFolder(folder_, folder.fd);
  if (e == ENOENT) {
    // Made one level at a time, as mkdir -p does.
    size_t at = 0;
    do {
      at = folder_.find('/', at + 1);
      const std::string level = folder_.substr(0, at);
      if (const int made = files_.MakeFolder(level); made != 0 && made != EEXIST)
        return Problem(Kind::FolderNotMade, made, level);
    } while (at != std::string::npos);
    e = files_.OpenFolder(folder_, folder.fd);
  }
  if (e != 0) return Problem(Kind::FolderNotWritten, e, folder_);

  // Our own lock file: QSettings' "<file>.lock" and the "<file>.update-lock"
  // of earlier versions are left alone, whatever is at them.
  const std::string lockName = name_ + LockSuffix;
  Held lock(files_);
  if ((e = files_.OpenOrMake(folder.fd, lockName, lock.fd)) != 0)
    return Problem(Kind::LockNotOpened, e, LockPath());
  FileStatus lockStatus;
  if ((e = files_.Status(lock.fd, lockStatus)) != 0)
    return Problem(Kind::LockNotLookedAt, e, LockPath());
  if (lockStatus.kind != FileStatus::File) return Problem(Kind::LockNotPlainFile, 0, LockPath());
  // Two locks in turn: byte 1 is held for the whole read and write; byte 0
  // only while waiting for it. A copy that has just let go of byte 1 must
  // queue on byte 0 behind the one already waiting, so one copy writing in
  // quick succession cannot starve another.
  const auto deadline = std::chrono::steady_clock::now() + wait;
  for (const int byte : {0, 1}) {
    while ((e = files_.TryLock(lock.fd, byte)) == EWOULDBLOCK) {
      if (std::chrono::steady_clock::now() >= deadline) {
        SettingsProblem held = Problem(Kind::LockHeld, 0, LockPath());
        held.numbers = {static_cast<int64_t>(wait.count())};
        return held;
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    if (e != 0) return Problem(Kind::LockNotTaken, e, LockPath());
  }
  files_.Unlock(lock.fd, 0);

  const Contents old = ReadFile(folder.fd);
  const SettingsSnapshot now = Snapshot(old);
  if (!now.Problem().empty()) return now.Problem();
  SettingChanges changes;
  if (SettingsProblem stop = change(now, changes); !stop.empty()) return stop;
  if (changes.Empty()) return {};
  IniFile ini(old.bytes);
  for (const auto& [key, value] : changes.set_) {
    if (value)
      ini.Set(key, std::to_string(*value));
    else
      ini.Remove(key);
  }
  if (ini.Bytes() == old.bytes) return {};
  // A file this user may not write (read-only, or another's) stays as it
  // is, though the folder would let it be replaced.
  if (old.exists && (e = files_.MayWrite(folder.fd, name_)) != 0) return Problem(Kind::NotWritten, e);
  return Write(folder.fd, old, ini.Bytes());
}

SettingsProblem SettingsStore::Write(int folder, const Contents& old, const std::string& bytes) const {
  using Kind = SettingsProblem::Kind;
  // New copies left by a copy killed while writing. Under the lock no other
  // copy is writing one; a name taken by something else (a folder) is left.
  const std::string ours = name_ + NewCopySuffix;
  std::vector<std::string> names;
  if (files_.List(folder, names) == 0) {
    for (const std::string& n : names) {
      FileStatus s;
      if (n.starts_with(ours) && files_.StatusOf(folder, n, s) == 0 &&
          (s.kind == FileStatus::File || s.kind == FileStatus::Link))
        files_.Remove(folder, n);
    }
  }
  static std::atomic<unsigned> made{0};
  std::string copy;
  Held file(files_);
  int e = EEXIST;
  for (int tries = 0; e == EEXIST && tries < 100; ++tries) {
    copy = ours + std::to_string(getpid()) + "-" + std::to_string(made++);
    e = files_.MakeNew(folder, copy, old.exists ? old.mode : 0600, file.fd);
  }
  if (e != 0) return Problem(Kind::NewCopyNotMade, e);
  auto failed = [&](int error) {
    if (file.fd >= 0) file.Close();
    files_.Remove(folder, copy);
    return Problem(Kind::NotWritten, error);
  };
  for (size_t done = 0; done < bytes.size();) {
    size_t put = 0;
    if ((e = files_.Write(file.fd, bytes.data() + done, bytes.size() - done, put)) != 0) return failed(e);
    if (put == 0) return failed(EIO);
    done += put;
  }
  if ((e = files_.Sync(file.fd)) != 0) return failed(e);
  if ((e = file.Close()) != 0) return failed(e);
  if ((e = files_.Rename(folder, copy, name_)) != 0) return failed(e);
  // The new file is in place and every reader sees it: a folder that cannot
  // be flushed only risks the old file coming back after a crash, and telling
  // this as a failure would have the change made twice.
  files_.Sync(folder);
  return {};
}

}  // namespace vesk

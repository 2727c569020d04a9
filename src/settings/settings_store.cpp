#include "settings/settings_store.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QSettings>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <algorithm>
#include <mutex>

#include "rules/product.h"

namespace vesk {

namespace {

std::string Quoted(const std::string& s) { return "\"" + s + "\""; }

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

std::string Allowed(std::span<const int64_t> values) {
  std::string out;
  for (size_t i = 0; i < values.size(); ++i) {
    if (i > 0) out += i + 1 == values.size() ? " and " : ", ";
    out += std::to_string(values[i]);
  }
  return out;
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
  const QString text = QString::fromStdString(it->second).trimmed();
  const std::string in = key.group.empty() ? " in" : " in the group " + Quoted(std::string(key.group)) + " of";
  const std::string where = "The value " + Quoted(std::string(key.name)) + in + " the settings file " +
                            Quoted(path_) + " is " +
                            Quoted(QString::fromStdString(it->second).left(ShownLength).toStdString());
  if (lists_.contains(name) || !LooksWhole(text)) {
    r.problem = where + ", which is not a whole number.";
    return r;
  }
  bool ok = false;
  const qlonglong n = text.toLongLong(&ok);
  if (!ok || n < key.min || n > key.max) {
    r.problem = where + ", which is out of range: it must be from " + std::to_string(key.min) + " to " +
                std::to_string(key.max) + ".";
    return r;
  }
  if (!key.oneOf.empty() && std::find(key.oneOf.begin(), key.oneOf.end(), n) == key.oneOf.end()) {
    r.problem = where + ", which is not one of " + Allowed(key.oneOf) + ".";
    return r;
  }
  r.value = n;
  return r;
}

void SettingChanges::Set(const SettingKey& key, int64_t value) { set_[FullName(key)] = value; }
void SettingChanges::Remove(const SettingKey& key) { set_[FullName(key)] = std::nullopt; }

SettingsStore::SettingsStore() : path_(Open()->fileName().toStdString()) {}

SettingsStore::SettingsStore(const std::string& iniPath) : iniPath_(iniPath), path_(Open()->fileName().toStdString()) {}

SettingsStore::~SettingsStore() = default;

std::unique_ptr<QSettings> SettingsStore::Open() const {
  std::unique_ptr<QSettings> settings =
      iniPath_.empty() ? std::make_unique<QSettings>(QString::fromUtf8(product::Organisation),
                                                     QString::fromUtf8(product::SettingsApplication))
                       : std::make_unique<QSettings>(QString::fromStdString(iniPath_), QSettings::IniFormat);
  // Only the user's own file: a value or a fault in the organisation's or the
  // system's file would otherwise be told as being in it.
  settings->setFallbacksEnabled(false);
  return settings;
}

namespace {

// Every file content this process found damaged, by file. QSettings keeps a
// file it has parsed and hands it out again, unparsed faults gone, while the
// file's size and time stay the same; so the same bytes must read as damaged
// again without its help.
std::mutex damagedLock;
std::map<QString, QByteArray>& Damaged() {
  static std::map<QString, QByteArray> damaged;
  return damaged;
}

}  // namespace

SettingsSnapshot SettingsStore::ReadFrom(QSettings& settings) {
  SettingsSnapshot snap;
  const QString path = settings.fileName();
  snap.path_ = path.toStdString();
  const std::string unreadable = "The settings file " + Quoted(snap.path_) + " could not be read.";
  const std::string damaged = "The settings file " + Quoted(snap.path_) + " is damaged and could not be read.";
  auto contents = [&path](bool& readable) {
    readable = true;
    if (!QFileInfo::exists(path)) return QByteArray();
    QFile file(path);
    readable = file.open(QIODevice::ReadOnly);
    return readable ? file.readAll() : QByteArray();
  };
  bool readable = true;
  const QByteArray bytes = contents(readable);
  if (!readable) {
    snap.problem_ = unreadable;
    return snap;
  }
  // QSettings parses a group only when it is first looked into, and only then
  // finds its faults: asking for every key parses them all.
  const QStringList keys = settings.allKeys();
  // Changed while it was parsed (a person editing it): its verdict is not
  // one to remember for these bytes.
  bool readableAfter = true;
  const bool steady = contents(readableAfter) == bytes && readableAfter;
  const std::lock_guard<std::mutex> hold(damagedLock);
  const auto known = Damaged().find(path);
  switch (settings.status()) {
    case QSettings::NoError:
      if (known != Damaged().end() && known->second == bytes) {
        snap.problem_ = damaged;
        return snap;
      }
      break;
    case QSettings::AccessError: snap.problem_ = unreadable; return snap;
    case QSettings::FormatError:
      if (steady) Damaged()[path] = bytes;
      snap.problem_ = damaged;
      return snap;
  }
  for (const QString& key : keys) {
    const QVariant v = settings.value(key);
    const bool list = v.typeId() == QMetaType::QStringList || v.typeId() == QMetaType::QVariantList;
    snap.values_[key.toStdString()] = (list ? v.toStringList().join(u", ") : v.toString()).toStdString();
    if (list) snap.lists_.insert(key.toStdString());
  }
  return snap;
}

SettingsSnapshot SettingsStore::Read() const {
  const std::unique_ptr<QSettings> settings = Open();
  return ReadFrom(*settings);
}

std::string SettingsStore::Update(const Change& change) const {
  const std::string cannot = "The settings file " + Quoted(path_) + " could not be written";
  // Our own lock beside the file, held from the read to the end of the write.
  // QSettings takes "<file>.lock" for its write alone, so ours has another name.
  const QString path = QString::fromStdString(path_);
  if (!QDir().mkpath(QFileInfo(path).absolutePath())) return cannot + ": its folder cannot be made.";
  QLockFile lock(path + QStringLiteral(".update-lock"));
  if (!lock.tryLock(10000)) {
    if (lock.error() == QLockFile::LockFailedError)
      return cannot + ": another copy of the program keeps it locked.";
    return cannot + ".";
  }
  const QDateTime readStamp = QFileInfo(path).lastModified();
  const std::unique_ptr<QSettings> settings = Open();
  const SettingsSnapshot now = ReadFrom(*settings);
  if (!now.Problem().empty()) return now.Problem();
  SettingChanges changes;
  if (std::string stop = change(now, changes); !stop.empty()) return stop;
  if (changes.Empty()) return {};
  if (!settings->isWritable()) return cannot + ".";
  for (const auto& [key, value] : changes.set_) {
    if (value)
      settings->setValue(QString::fromStdString(key), static_cast<qlonglong>(*value));
    else
      settings->remove(QString::fromStdString(key));
  }
  // QSettings writes a new file and renames it over the old one; it never
  // falls back to writing in place, so a write cut short leaves the old file.
  settings->sync();
  if (settings->status() != QSettings::NoError) return cannot + ".";
  // QSettings re-reads a file only when its size or its time (to the
  // millisecond) changed: a new file of the same size written within the same
  // millisecond would read as the old one in every other copy still running.
  if (readStamp.isValid() && QFileInfo(path).lastModified() <= readStamp) {
    QFile written(path);
    if (written.open(QIODevice::ReadWrite)) written.setFileTime(readStamp.addMSecs(1), QFileDevice::FileModificationTime);
  }
  return {};
}

}  // namespace vesk

#include "ui/start_counter.h"

#include <QSettings>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <limits>

#include "rules/product.h"

namespace vesk {

namespace {

std::string Quoted(const QString& s) { return "\"" + s.toStdString() + "\""; }

// A stored value counts only when it is a whole number that fits the counter;
// anything else is the player's to mend, not ours to overwrite.
std::optional<int32_t> AsCounter(const QVariant& v) {
  if (v.typeId() == QMetaType::QStringList || v.typeId() == QMetaType::QVariantList) return {};
  bool ok = false;
  const qlonglong n = v.toString().trimmed().toLongLong(&ok);
  if (!ok || n < std::numeric_limits<int32_t>::min() || n > std::numeric_limits<int32_t>::max())
    return {};
  return static_cast<int32_t>(n);
}

std::string Shown(const QVariant& v) {
  const QString s = v.typeId() == QMetaType::QStringList ? v.toStringList().join(", ") : v.toString();
  return Quoted(s.left(40));
}

}  // namespace

SettingsStartCountStore::SettingsStartCountStore()
    : settings_(std::make_unique<QSettings>(QString::fromUtf8(product::Organisation),
                                            QString::fromUtf8(product::SettingsApplication))) {}

SettingsStartCountStore::SettingsStartCountStore(const std::string& iniPath)
    : settings_(std::make_unique<QSettings>(QString::fromStdString(iniPath), QSettings::IniFormat)) {}

SettingsStartCountStore::~SettingsStartCountStore() = default;

std::string SettingsStartCountStore::Path() const { return settings_->fileName().toStdString(); }

StartCountStore::ReadResult SettingsStartCountStore::Read() {
  ReadResult r;
  // The file is read at the first look into it; only then does status() say
  // whether the read went well.
  const QString key = QString::fromUtf8(StartCountKey);
  const bool present = settings_->contains(key);
  switch (settings_->status()) {
    case QSettings::NoError: break;
    case QSettings::AccessError:
      r.ok = false;
      r.error = "The settings file " + Quoted(settings_->fileName()) + " could not be read.";
      return r;
    case QSettings::FormatError:
      r.ok = false;
      r.error = "The settings file " + Quoted(settings_->fileName()) +
                " is damaged and could not be read.";
      return r;
  }
  if (!present) return r;
  const QVariant v = settings_->value(key);
  r.value = AsCounter(v);
  if (!r.value) {
    r.ok = false;
    r.error = "The value \"" + std::string(StartCountKey) + "\" in the settings file " +
              Quoted(settings_->fileName()) + " is " + Shown(v) + ", which is not a whole number.";
  }
  return r;
}

std::string SettingsStartCountStore::Write(int32_t value) {
  const std::string cannot = "The settings file " + Quoted(settings_->fileName()) + " could not be written.";
  // A file that could not be read whole is never written over: what it holds
  // beyond our value would be lost.
  settings_->contains(QString::fromUtf8(StartCountKey));
  if (settings_->status() != QSettings::NoError || !settings_->isWritable()) return cannot;
  settings_->setValue(QString::fromUtf8(StartCountKey), value);
  settings_->sync();
  if (settings_->status() != QSettings::NoError) return cannot;
  return {};
}

int32_t NextStartCount(std::optional<int32_t> stored) {
  if (!stored) return 0;
  if (*stored == std::numeric_limits<int32_t>::max()) return *stored;
  const int32_t n = *stored + 1;
  return n == 30 ? 0 : n;
}

std::optional<int32_t> FormShow(StartCountStore& store, const FormShowSteps& steps) {
  const StartCountStore::ReadResult read = store.Read();
  std::string failure = read.ok ? std::string() : read.error;
  int32_t n = 0;
  if (failure.empty()) {
    n = NextStartCount(read.value);
    failure = store.Write(n);
  }
  if (!failure.empty()) {
    if (steps.message)
      steps.message("The start counter could not be kept.\n\n" + failure +
                    "\n\nNothing in the settings has been changed. \"New deal\" in the "
                    "\"Game\" menu starts a match.");
    return std::nullopt;
  }
  if (n == 0 && steps.introduction) steps.introduction();
  if (steps.startMatch) steps.startMatch();
  return n;
}

}  // namespace vesk

// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/table_accessible.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QLabel>
#include <QPointer>
#include <QWindow>

#include <algorithm>

#include "ui/help_window.h"
#include "ui/main_window.h"

namespace vesk {

namespace {

using Kind = SceneItem::Kind;

// One thing on the table, known by its key: it keeps its identity on the bus
// while its name and state change, and answers as gone while the table
// does not show it.
class TableItemAccessible : public QAccessibleInterface, public QAccessibleActionInterface {
 public:
  // Only the key is held, so building one of these looks nothing up; each answer below finds the
  // item afresh through Item().
  TableItemAccessible(TableView* view, uint32_t key) : view_(view), key_(key) {}

  // Valid for as long as the view lives, even while the key is not on the table; that absence is
  // told by state() instead.
  bool isValid() const override { return !view_.isNull(); }
  // No QObject stands behind an item, so its events must be made from the interface, as Tell does,
  // and its registration must be ended by hand, as ~TableView does.
  QObject* object() const override { return nullptr; }
  QWindow* window() const override { return view_ ? view_->window()->windowHandle() : nullptr; }
  QAccessibleInterface* childAt(int, int) const override { return nullptr; }
  QAccessibleInterface* parent() const override {
    return view_ ? QAccessible::queryAccessibleInterface(view_) : nullptr;
  }
  QAccessibleInterface* child(int) const override { return nullptr; }
  int childCount() const override { return 0; }
  int indexOfChild(const QAccessibleInterface*) const override { return -1; }
  void setText(QAccessible::Text, const QString&) override {}

  QString text(QAccessible::Text t) const override {
    const SceneItem* item = Item();
    if (!item) return {};
    if (t == QAccessible::Name) return item->name;
    // Only his cards carry a description, which says in words what the check state says as a flag.
    if (t == QAccessible::Description && item->kind == Kind::HisCard)
      return item->laid ? TableView::tr("on the table") : TableView::tr("in your hand");
    return {};
  }

  QRect rect() const override {
    const SceneItem* item = Item();
    return item ? view_->ScreenRect(item->area) : QRect();
  }

  QAccessible::Role role() const override {
    const SceneItem* item = Item();
    if (!item) return QAccessible::StaticText;
    switch (item->kind) {
      case Kind::HisCard:
        return QAccessible::CheckBox;
      case Kind::Fan:
        return QAccessible::Button;
      default:
        return QAccessible::StaticText;
    }
  }

  QAccessible::State state() const override {
    QAccessible::State s;
    const SceneItem* item = Item();
    // The key is not shown at present, or the view is gone. The same object answers normally again
    // once the key comes back.
    if (!item) {
      s.invisible = true;
      s.offscreen = true;
      return s;
    }
    if (item->kind == Kind::HisCard) {
      s.checkable = true;
      s.checked = item->laid;
    }
    return s;
  }

  void* interface_cast(QAccessible::InterfaceType t) override {
    return t == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface*>(this) : nullptr;
  }

  // The order of the names is the order of item->presses, and doAction and keyBindingsForAction
  // rely on it. A fan with three presses gives "pick 1", "pick 2" and "pick 3" for presses 0, 1
  // and 2; other kinds offer the first press alone.
  QStringList actionNames() const override {
    const SceneItem* item = Item();
    if (!item || item->presses.empty()) return {};
    if (item->kind != Kind::Fan) return {pressAction()};
    QStringList names;
    for (std::size_t k = 1; k <= item->presses.size(); ++k) names << TableView::tr("pick %1").arg(k);
    return names;
  }

  void doAction(const QString& name) override {
    const SceneItem* item = Item();
    // The name is turned back into its place in the list, so it must be spelled as actionNames()
    // gives it now. With no item the list is empty and i is -1.
    const auto i = actionNames().indexOf(name);
    if (!item || i < 0) return;
    // After the bus has had its answer: what the release starts may open
    // a window or change the table under this very call.
    const Point p = item->presses[static_cast<std::size_t>(i)];
    // The queued call holds the point by value and a guarded pointer, never the item, which may be
    // gone by the time it runs.
    QPointer<TableView> view = view_;
    QMetaObject::invokeMethod(
        view_,
        [view, p] {
          if (view) view->Release(p);
        },
        Qt::QueuedConnection);
  }

  QStringList keyBindingsForAction(const QString& name) const override {
    const SceneItem* item = Item();
    const auto i = actionNames().indexOf(name);
    // There may be fewer keys than presses; an action past the end of keys has no binding.
    if (!item || i < 0 || static_cast<std::size_t>(i) >= item->keys.size()) return {};
    return {item->keys[static_cast<std::size_t>(i)]};
  }

 private:
  // Null when the view is gone or does not show the key, so every caller tests it. The pointer is
  // for use within one call and is not stored.
  const SceneItem* Item() const { return view_ ? view_->Item(key_) : nullptr; }
  QPointer<TableView> view_;
  uint32_t key_;
};

class TableViewAccessible : public QAccessibleWidget {
 public:
  explicit TableViewAccessible(TableView* view) : QAccessibleWidget(view, QAccessible::Pane), view_(view) {}

  QString text(QAccessible::Text t) const override {
    if (t == QAccessible::Name) return TableView::tr("card table");
    if (t == QAccessible::Description) {
      // The whole table in one sentence, for where-am-I.
      QStringList names;
      for (const SceneItem& item : view_->Items()) names << item.name;
      return names.join(QStringLiteral(", "));
    }
    return QAccessibleWidget::text(t);
  }
  int childCount() const override { return static_cast<int>(view_->Items().size()); }
  QAccessibleInterface* child(int i) const override {
    const auto& items = view_->Items();
    if (i < 0 || i >= static_cast<int>(items.size())) return nullptr;
    // The interface goes with the item's key and not with its index: an item that moves from place
    // 3 to place 2 is still the same object.
    return view_->ItemInterface(items[static_cast<std::size_t>(i)].Key());
  }
  // Comparing pointers is enough because ItemInterface gives one object per key. An item that has
  // left the table gives -1, though its interface lives on.
  int indexOfChild(const QAccessibleInterface* child) const override {
    for (int i = 0; i < childCount(); ++i)
      if (this->child(i) == child) return i;
    return -1;
  }
  QAccessibleInterface* childAt(int x, int y) const override {
    // The later ones lie on top: an answer across the card it answers.
    const auto& items = view_->Items();
    for (auto it = items.rbegin(); it != items.rend(); ++it)
      if (view_->ScreenRect(it->area).contains(x, y)) return view_->ItemInterface(it->Key());
    return nullptr;
  }

 private:
  TableView* view_;
};

// The status panels: a notice in the status bar, which screen readers speak
// when it shows.
class StatusPanelAccessible : public QAccessibleWidget {
 public:
  explicit StatusPanelAccessible(QLabel* label) : QAccessibleWidget(label, QAccessible::Notification) {}
  QString text(QAccessible::Text t) const override {
    // Blanks around the label's text are layout, not part of what is to be spoken.
    if (t == QAccessible::Name) return static_cast<QLabel*>(widget())->text().trimmed();
    return QAccessibleWidget::text(t);
  }
};

// Qt asks with the class name of the object and then of its base classes, so the names must match
// in full, namespace included. A null answer lets Qt go on to its other factories.
QAccessibleInterface* Factory(const QString& className, QObject* object) {
  if (className == QLatin1String("vesk::TableView"))
    if (auto* view = qobject_cast<TableView*>(object)) return new TableViewAccessible(view);
  if (className == QLatin1String("vesk::StatusPanel"))
    if (auto* panel = qobject_cast<StatusPanel*>(object)) return new StatusPanelAccessible(panel);
  if (className == QLatin1String("vesk::HelpWindow"))
    if (auto* help = qobject_cast<HelpWindow*>(object)) return new QAccessibleWidget(help, QAccessible::Window);
  return nullptr;
}

void Tell(QAccessibleInterface* iface, QAccessible::Event type) {
  QAccessibleEvent event(iface, type);
  QAccessible::updateAccessibility(&event);
}

}  // namespace

void InstallAccessibleInterfaces() {
  // The static's initializer runs once, so a second call installs nothing more.
  static const bool installed = [] {
    QAccessible::installFactory(Factory);
    return true;
  }();
  (void)installed;
}

// Made on first request and registered with Qt, which owns it from then on; itemIds_ keeps the id.
// The entry stays when the item leaves the table, so a returning key gets its old object back.
QAccessibleInterface* TableView::ItemInterface(uint32_t key) {
  const auto found = itemIds_.find(key);
  if (found != itemIds_.end()) return QAccessible::accessibleInterface(found->second);
  auto* iface = new TableItemAccessible(this, key);
  itemIds_[key] = QAccessible::registerAccessibleInterface(iface);
  return iface;
}

// The listener goes first, so that no change in play reaches a view being taken down. The item
// interfaces are then deleted by id, since Qt has no object of theirs whose end would do it.
TableView::~TableView() {
  form_.play.Listeners.Remove(scene_);
  for (const auto& [key, id] : itemIds_) QAccessible::deleteAccessibleInterface(id);
}

// The view must already hold the new items, and before must be a copy taken earlier, not a
// reference to view.Items(). With A, B, C before and B, C now, A is told as gone, then B and C as
// moved, since each stands one place earlier.
void AnnounceTableChanges(TableView& view, const std::vector<SceneItem>& before) {
  const std::vector<SceneItem>& after = view.Items();
  const auto find = [](const std::vector<SceneItem>& items, uint32_t key) -> const SceneItem* {
    const auto it = std::find_if(items.begin(), items.end(), [key](const SceneItem& i) { return i.Key() == key; });
    return it == items.end() ? nullptr : &*it;
  };
  for (const SceneItem& was : before) {
    if (find(after, was.Key())) continue;
    // Only the news is sent here: the interface itself is kept, and already answers as invisible.
    Tell(view.ItemInterface(was.Key()), QAccessible::ObjectDestroyed);
  }
  for (std::size_t i = 0; i < after.size(); ++i) {
    const SceneItem& now = after[i];
    QAccessibleInterface* iface = view.ItemInterface(now.Key());
    const SceneItem* was = find(before, now.Key());
    if (!was) {
      Tell(iface, QAccessible::ObjectCreated);
      // A new item has no earlier name or state to compare with, and was is null below this point.
      continue;
    }
    // The size test guards the index when the list has grown: with A, B before and X, A, B now, B
    // stands at 2, past the end of before.
    if (i >= before.size() || before[i].Key() != now.Key()) {
      // Moved: gone from its old place and come at its new one.
      Tell(iface, QAccessible::ObjectDestroyed);
      Tell(iface, QAccessible::ObjectCreated);
    }
    if (was->name != now.name) Tell(iface, QAccessible::NameChanged);
    if (was->laid != now.laid) {
      // The flags set here say which states changed, not their new values; a reader gets the value
      // itself from state().
      QAccessible::State changed;
      changed.checked = true;
      QAccessibleStateChangeEvent event(iface, changed);
      QAccessible::updateAccessibility(&event);
    }
    // What counts is whether the item can be pressed at all, not how many presses it has.
    if (was->presses.empty() != now.presses.empty()) Tell(iface, QAccessible::ActionChanged);
  }
}

// The event carries no text: the name is read from the label when asked for, so the new text must
// be set before this call.
void AnnounceStatus(QWidget* panel) {
  QAccessibleEvent event(panel, QAccessible::ObjectShow);
  QAccessible::updateAccessibility(&event);
}

}  // namespace vesk

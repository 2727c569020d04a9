// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The table on the accessibility bus: the view of the table picture with a
// child for each thing the table shows (table/table_scene.h), named, placed
// and acted on as a click there acts; the status panels as the notices a
// screen reader speaks when they change; the help window as a window.
#include <cstdint>
#include <vector>

#include "table/table_scene.h"

class QWidget;

namespace vesk {

class TableView;

// Makes our widgets' accessible interfaces; once per process, before any is asked for.
void InstallAccessibleInterfaces();

// Tells a screen reader what changed between two readings of the table:
// things gone and come, names and laid states changed.
void AnnounceTableChanges(TableView& view, const std::vector<SceneItem>& before);

// Tells a screen reader a status panel's new text.
void AnnounceStatus(QWidget* panel);

}  // namespace vesk

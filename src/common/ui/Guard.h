#pragma once
#include <QString>
#include <functional>

namespace tarvelo::ui {

// Runs one event handler. An exception becomes the error box naming the
// handler (label as the old code wrote it: " cmdSave_Click ", or two blanks);
// a UserRefusal shows its own text. The screen stays open either way.
// Returns false when the handler failed.
bool guarded(const QString &label, const std::function<void()> &handler);

inline const QString kBlankLabel = QStringLiteral("  ");

} // namespace tarvelo::ui

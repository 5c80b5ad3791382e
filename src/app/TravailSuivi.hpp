// Work that can last longer than a person waits without a word: it runs off
// the window's thread, and past half a second a progress dialog shows what it
// has done so far, with "Annuler".
#pragma once

#include <QString>
#include <atomic>
#include <functional>

class QWidget;

namespace amarovelis {

// The progress dialog shows after this long, never for a job done sooner.
constexpr int kDelaiProgressionMs = 500;

// Runs travail on another thread while the window's events go on, and
// returns once it has ended. "Annuler" sets annule; travail must then stop
// soon. avancement, read a few times a second, adds a line under texte. An
// exception from travail comes out here. False when cancelled.
bool ExecuterSuivi(QWidget* parent, const QString& texte, const std::function<void()>& travail,
                   std::atomic<bool>& annule, const std::function<QString()>& avancement = {});

}  // namespace amarovelis

#include "TravailSuivi.hpp"

#include <QEventLoop>
#include <QMetaObject>
#include <QProgressDialog>
#include <QTimer>
#include <exception>
#include <thread>

namespace amarovelis {

namespace {

constexpr int kRafraichissementMs = 100;

}  // namespace

bool ExecuterSuivi(QWidget* parent, const QString& texte, const std::function<void()>& travail,
                   std::atomic<bool>& annule, const std::function<QString()>& avancement) {
    QEventLoop boucle;
    std::exception_ptr erreur;
    std::atomic<bool> fini{false};
    // A busy bar: how long a search lasts is not known beforehand.
    QProgressDialog progression(texte, QStringLiteral("Annuler"), 0, 0, parent);
    progression.setWindowTitle(QStringLiteral("Veuillez patienter"));
    progression.setWindowModality(Qt::WindowModal);
    progression.setAutoClose(false);
    progression.setAutoReset(false);
    progression.setMinimumDuration(kDelaiProgressionMs);
    QObject::connect(&progression, &QProgressDialog::canceled, [&] {
        annule = true;
        // The work stops at its next check, which can take a moment.
        progression.setLabelText(QStringLiteral("Annulation…"));
    });
    QTimer rafraichir;
    rafraichir.setInterval(kRafraichissementMs);
    QObject::connect(&rafraichir, &QTimer::timeout, [&] {
        if (avancement && !annule) {
            progression.setLabelText(texte + QLatin1Char('\n') + avancement());
        }
    });
    rafraichir.start();
    std::thread fil([&] {
        try {
            travail();
        } catch (...) {
            erreur = std::current_exception();
        }
        fini = true;
        // Queued: quit runs on the window's thread, once its loop turns.
        QMetaObject::invokeMethod(&boucle, &QEventLoop::quit, Qt::QueuedConnection);
    });
    // Until the dialog shows, a click on the window waits, as it waited while
    // the window worked on its own thread; once shown, the dialog keeps it
    // from the window.
    QTimer::singleShot(kDelaiProgressionMs, &boucle, &QEventLoop::quit);
    if (!fini) {
        boucle.exec(QEventLoop::ExcludeUserInputEvents);
    }
    if (!fini) {
        progression.show();
        boucle.exec();
    }
    fil.join();
    rafraichir.stop();
    progression.hide();
    if (erreur) {
        std::rethrow_exception(erreur);
    }
    return !annule;
}

}  // namespace amarovelis

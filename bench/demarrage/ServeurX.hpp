// A private Xvfb screen for the start-up harness, and the watch for the first
// window a given process maps on it.
#pragma once

#include <sys/types.h>
#include <xcb/xcb.h>

#include <chrono>
#include <optional>
#include <string>

namespace amarovelis {

struct TFenetreMontree {
    std::chrono::steady_clock::time_point Instant;
    int Largeur = 0;
    int Hauteur = 0;
};

class TServeurX {
  public:
    // Starts Xvfb on a free display; throws when it does not come up.
    TServeurX();
    TServeurX(const TServeurX&) = delete;
    TServeurX& operator=(const TServeurX&) = delete;
    ~TServeurX();

    // ":N", for the programs' DISPLAY.
    const std::string& Affichage() const { return affichage_; }
    // Waits for the first top-level window that process pid maps, and notes
    // the instant the server reported it; nothing after the time limit.
    std::optional<TFenetreMontree> AttendreFenetre(pid_t pid, std::chrono::milliseconds limite);

  private:
    std::optional<pid_t> ProcessusFenetre(xcb_window_t fenetre);

    pid_t xvfb_ = -1;
    std::string affichage_;
    xcb_connection_t* connexion_ = nullptr;
    xcb_window_t racine_ = 0;
    xcb_atom_t atomePid_ = 0;
};

}  // namespace amarovelis

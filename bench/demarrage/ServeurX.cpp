/*
 * Runs a private Xvfb as a child process and watches it over one xcb connection, so that the
 * moment a given program's window appears can be timed. The constructor forks the server, learns
 * its display number through a pipe, connects, and subscribes to the root window's events. After
 * that AttendreFenetre reads map events from that connection and asks ProcessusFenetre who owns
 * each window.
 */
#include "ServeurX.hpp"

#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <memory>
#include <stdexcept>

namespace amarovelis {

namespace {

// Xvfb writes its display number on this descriptor once it accepts clients.
std::string LireNumero(int descripteur) {
    std::string numero;
    pollfd attente{descripteur, POLLIN, 0};
    char c = 0;
    // Reads byte by byte until the newline, so "99\n" gives "99". Each byte may take up to 10 s; a
    // timeout or a closed pipe ends the loop with what has been read, possibly nothing.
    while (poll(&attente, 1, 10000) > 0 && read(descripteur, &c, 1) == 1 && c != '\n') {
        numero += c;
    }
    return numero;
}

}  // namespace

TServeurX::TServeurX() {
    int tube[2];
    if (pipe(tube) != 0) {
        throw std::runtime_error("pipe");
    }
    xvfb_ = fork();
    if (xvfb_ == 0) {
        close(tube[0]);
        const std::string fd = std::to_string(tube[1]);
        execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", "1280x1024x24",
               "-nolisten", "tcp", "-noreset", static_cast<char*>(nullptr));
        // Reached only if execlp fails; _exit skips the exit handlers and stdio buffers copied
        // from the parent.
        _exit(127);
    }
    // With the parent's write end closed, a server that dies early gives end of file at once
    // instead of a 10 s wait.
    close(tube[1]);
    const std::string numero = LireNumero(tube[0]);
    close(tube[0]);
    if (numero.empty()) {
        throw std::runtime_error("Xvfb ne démarre pas");
    }
    affichage_ = ":" + numero;
    connexion_ = xcb_connect(affichage_.c_str(), nullptr);
    if (xcb_connection_has_error(connexion_) != 0) {
        throw std::runtime_error("pas de connexion à " + affichage_);
    }
    racine_ = xcb_setup_roots_iterator(xcb_get_setup(connexion_)).data->root;
    // On the root, this mask reports the mapping of its direct children, the top-level windows.
    const uint32_t masque = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(connexion_, racine_, XCB_CW_EVENT_MASK, &masque);
    const char nom[] = "_NET_WM_PID";
    // The 0 creates the atom if no client has named it yet, so programs started later share it.
    std::unique_ptr<xcb_intern_atom_reply_t, decltype(&std::free)> atome(
        xcb_intern_atom_reply(connexion_, xcb_intern_atom(connexion_, 0, sizeof nom - 1, nom),
                              nullptr),
        &std::free);
    atomePid_ = atome ? atome->atom : xcb_atom_t{XCB_ATOM_NONE};
    xcb_flush(connexion_);
}

TServeurX::~TServeurX() {
    if (connexion_ != nullptr) {
        xcb_disconnect(connexion_);
    }
    if (xvfb_ > 0) {
        kill(xvfb_, SIGTERM);
        waitpid(xvfb_, nullptr, 0);
    }
}

// An absent or malformed property gives nullopt, which compares unequal to any pid, so the caller
// passes over that window.
std::optional<pid_t> TServeurX::ProcessusFenetre(xcb_window_t fenetre) {
    std::unique_ptr<xcb_get_property_reply_t, decltype(&std::free)> reponse(
        xcb_get_property_reply(
            connexion_,
            xcb_get_property(connexion_, 0, fenetre, atomePid_, XCB_ATOM_CARDINAL, 0, 1), nullptr),
        &std::free);
    if (!reponse || xcb_get_property_value_length(reponse.get()) != 4) {
        return std::nullopt;
    }
    uint32_t pid = 0;
    std::memcpy(&pid, xcb_get_property_value(reponse.get()), sizeof pid);
    return static_cast<pid_t>(pid);
}

std::optional<TFenetreMontree> TServeurX::AttendreFenetre(pid_t pid,
                                                          std::chrono::milliseconds limite) {
    const auto fin = std::chrono::steady_clock::now() + limite;
    pollfd attente{xcb_get_file_descriptor(connexion_), POLLIN, 0};
    while (std::chrono::steady_clock::now() < fin) {
        std::unique_ptr<xcb_generic_event_t, decltype(&std::free)> evenement(
            xcb_poll_for_event(connexion_), &std::free);
        if (!evenement) {
            if (xcb_connection_has_error(connexion_) != 0) {
                return std::nullopt;
            }
            // The 5 ms cap brings the loop back to check the deadline even when no event comes.
            poll(&attente, 1, 5);
            continue;
        }
        if ((evenement->response_type & 0x7f) != XCB_MAP_NOTIFY) {
            continue;
        }
        // Taken before the property and geometry round trips, which would otherwise lengthen the
        // measured time.
        const auto instant = std::chrono::steady_clock::now();
        const auto* carte = reinterpret_cast<const xcb_map_notify_event_t*>(evenement.get());
        // Menus and tooltips are override-redirect; the main window is not.
        if (carte->override_redirect != 0 || ProcessusFenetre(carte->window) != pid) {
            continue;
        }
        std::unique_ptr<xcb_get_geometry_reply_t, decltype(&std::free)> geometrie(
            xcb_get_geometry_reply(connexion_, xcb_get_geometry(connexion_, carte->window),
                                   nullptr),
            &std::free);
        TFenetreMontree montree{instant, 0, 0};
        if (geometrie) {
            montree.Largeur = geometrie->width;
            montree.Hauteur = geometrie->height;
        }
        return montree;
    }
    return std::nullopt;
}

}  // namespace amarovelis

// A secondary window made the first time something uses it rather than at
// start: most sessions never open most dialogs, and building them all delayed
// the main window. Reads like the pointer it replaces.
#pragma once

#include <functional>
#include <utility>

namespace amarovelis {

template <class T>
class TFenetreDifferee {
  public:
    // fabrique makes the window with its Qt parent, which owns it.
    void DefinirFabrique(std::function<T*()> fabrique) { fabrique_ = std::move(fabrique); }
    bool Construite() const { return fenetre_ != nullptr; }

    T* get() const {
        if (fenetre_ == nullptr) {
            fenetre_ = fabrique_();
        }
        return fenetre_;
    }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    operator T*() const { return get(); }

  private:
    std::function<T*()> fabrique_;
    // Built on a const access too: a test reading the controls sees them all.
    mutable T* fenetre_ = nullptr;
};

}  // namespace amarovelis

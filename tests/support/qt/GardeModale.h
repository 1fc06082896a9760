#pragma once
// Answers the modal windows a test opens, in the order the test expects them, and closes any other
// one as soon as it shows, failing the test: a test never waits on a window nobody will answer.
// Header-only, since only the window tests link Qt Widgets.

#include <gtest/gtest.h>

#include <QApplication>
#include <QEvent>
#include <QPointer>
#include <QWidget>
#include <deque>
#include <functional>
#include <utility>

namespace tn::test {

class GardeModale final : public QObject {
 public:
  using Reponse = std::function<void(QWidget* fenetre)>;

  GardeModale() { QApplication::instance()->installEventFilter(this); }
  ~GardeModale() override {
    QApplication::instance()->removeEventFilter(this);
    EXPECT_TRUE(attendues.empty()) << attendues.size() << " modal window(s) expected never opened";
  }
  GardeModale(const GardeModale&) = delete;
  GardeModale& operator=(const GardeModale&) = delete;

  // The next modal window to open gets `reponse`, called from the window's own event loop.
  void Attendre(Reponse reponse) { attendues.push_back(std::move(reponse)); }

 protected:
  bool eventFilter(QObject* objet, QEvent* evenement) override {
    if (evenement->type() != QEvent::Show || !objet->isWidgetType()) return false;
    auto* fenetre = static_cast<QWidget*>(objet);
    if (!fenetre->isWindow() || !fenetre->isModal()) return false;
    QPointer<QWidget> garde(fenetre);
    if (attendues.empty()) {
      ADD_FAILURE() << "a modal window the test did not expect opened and was closed: "
                    << fenetre->metaObject()->className() << " \"" << fenetre->windowTitle().toStdString()
                    << "\"";
      QMetaObject::invokeMethod(
          fenetre,
          [garde] {
            if (garde) garde->close();
          },
          Qt::QueuedConnection);
      return false;
    }
    Reponse reponse = std::move(attendues.front());
    attendues.pop_front();
    QMetaObject::invokeMethod(
        fenetre,
        [garde, reponse] {
          if (garde) reponse(garde);
        },
        Qt::QueuedConnection);
    return false;
  }

 private:
  std::deque<Reponse> attendues;
};

}  // namespace tn::test

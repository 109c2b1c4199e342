#pragma once
// Answers a modal dialog a handler is about to open: the handler runs once
// the next modal dialog of type T is open.
#include <QApplication>
#include <QTimer>
#include <QtTest>
#include <functional>

template <typename T>
void whenModal(std::function<void(T*)> handle) {
  QTimer::singleShot(0, [handle] {
    QTRY_VERIFY(qobject_cast<T*>(QApplication::activeModalWidget()) != nullptr);
    handle(qobject_cast<T*>(QApplication::activeModalWidget()));
  });
}

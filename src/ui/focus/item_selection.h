#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

// The current item of a screen with rows of items: an area (a ContentsType value, `none` when
// nothing is selected) and the index inside it. The view scrolls and focuses the item when asked.
class ItemSelection : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int currentArea READ currentArea NOTIFY selectionChanged)
    Q_PROPERTY(int currentIndex READ currentIndex NOTIFY selectionChanged)
public:
    explicit ItemSelection(QObject* parent = nullptr);

    int currentArea() const { return m_area; }
    int currentIndex() const { return m_index; }

    // Selects, scrolls the item to the leading edge when `willScroll` (keyboard moves; hover
    // passes false so the list never jumps under the pointer), then asks for focus.
    void selectItem(int area, int index, bool willScroll = false);
    Q_INVOKABLE void select(int area, int index, bool willScroll = false);

Q_SIGNALS:
    void selectionChanged();
    void scrollRequested(int area, int index);
    void focusRequested(int area, int index);

private:
    int m_area;
    int m_index = -1;
};

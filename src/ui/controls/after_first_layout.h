#pragma once

#include <QMetaObject>
#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

// A one-shot hook for screens: reports once, after the first frame with this item shown in a
// window has been drawn, so focus requests, scrolling and start-up prompts see the laid-out page.
class AfterFirstLayout : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
public:
    explicit AfterFirstLayout(QQuickItem* parent = nullptr);

Q_SIGNALS:
    void done();

protected:
    void itemChange(ItemChange change, const ItemChangeData& data) override;

private:
    QMetaObject::Connection m_frame;
    bool m_fired = false;
};

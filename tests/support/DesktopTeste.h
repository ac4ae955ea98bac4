#pragma once
// Receives the URLs the program opens on the desktop (browser, mail, documents) during a test.
#include <QList>
#include <QObject>
#include <QUrl>

class DesktopTeste : public QObject {
    Q_OBJECT
public:
    explicit DesktopTeste(QString esquema);
    ~DesktopTeste() override;
    QList<QUrl> abertas;
    Q_INVOKABLE void abrir(const QUrl &url);

private:
    QString m_esquema;
};

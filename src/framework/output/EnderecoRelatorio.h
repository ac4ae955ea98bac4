#pragma once
// The address of a report on a report server over HTTP: "http://host[:porta]/caminho?" and a
// query of "name=value" pairs. Every name and value is percent-encoded whole, so no value can
// add a key or end the query. The report viewer, the web reports and the windows that open a
// report page in the browser build their addresses here.
#include <QList>
#include <QPair>
#include <QString>
#include <QUrl>

struct TServidorRelatorios {
    QString host;
    int porta = 0;     // 0: the protocol's own
    QString caminho;   // path of the report service on the server
};

// "name=value&name=value", in the given order, each part percent-encoded.
QString ConsultaRelatorio(const QList<QPair<QString, QString>> &pares);

// The address with an already encoded query text (ConsultaRelatorio). The path's backslashes
// become slashes and it starts with one. Raises "Endereço do servidor de relatórios inválido: "
// + host when the host is empty or no valid host name.
QUrl URLServidorRelatorio(const TServidorRelatorios &servidor, const QString &consulta);

/*
 * Encodes name and value pairs into a query text and joins such a text to the server's host, port
 * and path in a QUrl.
 */
#include "framework/output/EnderecoRelatorio.h"

#include "framework/core/Excecao.h"

#include <QStringList>

QString ConsultaRelatorio(const QList<QPair<QString, QString>> &pares)
{
    QStringList partes;
    // "=" is added after the encoding, so the value "x=1&y" travels as "x%3D1%26y" and stays one
    // value.
    for (const auto &[nome, valor] : pares) partes << QString::fromLatin1(QUrl::toPercentEncoding(nome) + '=' + QUrl::toPercentEncoding(valor));
    return partes.join(u'&');
}

QUrl URLServidorRelatorio(const TServidorRelatorios &servidor, const QString &consulta)
{
    QUrl url;
    url.setScheme(QStringLiteral("http"));
    url.setHost(servidor.host);
    if (servidor.host.trimmed().isEmpty() || !url.isValid())
        throw Excecao(QStringLiteral("Endereço do servidor de relatórios inválido: ") + servidor.host);
    if (servidor.porta > 0) url.setPort(servidor.porta);
    QString caminho = servidor.caminho;
    caminho.replace(u'\\', u'/');
    // "rel\web" becomes "/rel/web"; an empty path becomes "/".
    if (!caminho.startsWith(u'/')) caminho.prepend(u'/');
    url.setPath(caminho);
    url.setQuery(consulta, QUrl::StrictMode);
    return url;
}

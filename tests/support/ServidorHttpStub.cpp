/*
 * Each connection's bytes are gathered until the request head is complete, then its target is
 * looked up in the table filled by definir and the canned answer is written. The server has no
 * thread of its own, so it answers only while the event loop of its thread runs. One connection
 * serves one request.
 */
#include "support/ServidorHttpStub.h"

#include <QTcpSocket>

ServidorHttpStub::ServidorHttpStub()
{
    m_servidor.listen(QHostAddress::LocalHost, 0);
    connect(&m_servidor, &QTcpServer::newConnection, this, [this] {
        while (QTcpSocket *s = m_servidor.nextPendingConnection()) {
            s->setParent(this);
            connect(s, &QTcpSocket::readyRead, this, [this, s] { atender(s); });
            connect(s, &QTcpSocket::disconnected, s, &QObject::deleteLater);
        }
    });
}

QString ServidorHttpStub::base() const { return QStringLiteral("http://127.0.0.1:%1").arg(porta()); }

void ServidorHttpStub::definir(const QString &alvo, const RespostaStub &resposta) { m_respostas.insert(alvo, resposta); }

QByteArray ServidorHttpStub::cabecalho(int pedido, const QByteArray &nome) const
{
    // Requests count from 0. Names are stored in lower case, so the lookup ignores case.
    return pedido < m_cabecalhos.size() ? m_cabecalhos[pedido].value(nome.toLower()) : QByteArray();
}

void ServidorHttpStub::atender(QTcpSocket *s)
{
    // a GET has no body: the request is complete at the blank line
    QByteArray acumulado = s->property("pedido").toByteArray() + s->readAll();
    // Kept on the socket, so a head split over several readyRead signals is joined.
    s->setProperty("pedido", acumulado);
    // Once answered, further bytes on the same connection get no second answer or record.
    if (!acumulado.contains("\r\n\r\n") || s->property("atendido").toBool()) return;
    s->setProperty("atendido", true);

    const QList<QByteArray> linhas = acumulado.left(acumulado.indexOf("\r\n\r\n")).split('\n');
    const QList<QByteArray> partes = linhas.value(0).trimmed().split(' ');
    const QString alvo = QString::fromUtf8(partes.value(1));
    QHash<QByteArray, QByteArray> cabecalhos;
    for (qsizetype i = 1; i < linhas.size(); ++i) {
        const qsizetype p = linhas[i].indexOf(':');
        if (p > 0) cabecalhos.insert(linhas[i].left(p).trimmed().toLower(), linhas[i].mid(p + 1).trimmed());
    }
    // Recorded before the mode is looked at, so silenced and dropped requests are listed too. Both
    // lists grow together and share their index.
    m_pedidos << alvo;
    m_cabecalhos << cabecalhos;

    const auto achado = m_respostas.constFind(alvo);
    const RespostaStub r = achado != m_respostas.constEnd() ? *achado : RespostaStub{404, "nao encontrado", "text/plain", RespostaStub::Responder};
    if (r.modo == RespostaStub::Silenciar) return;
    if (r.modo == RespostaStub::Fechar) {
        s->abort();
        s->deleteLater();
        return;
    }
    QByteArray saida = "HTTP/1.1 " + QByteArray::number(r.status) + (r.status < 300 ? " OK" : " Erro") + "\r\n";
    saida += "Content-Type: " + r.tipo + "\r\nContent-Length: " + QByteArray::number(r.corpo.size()) + "\r\nConnection: close\r\n\r\n";
    saida += r.corpo;
    s->write(saida);
    // Unlike abort() above, this closes only after the pending answer has been written.
    s->disconnectFromHost();
}

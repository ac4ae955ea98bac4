/*
 * The chained calls append steps to one script, and m_passo marks how far the current connection
 * has got in it. Arriving lines, written bytes and a new connection all lead to avancar, which
 * runs steps until one has to wait. Only the newest connection is served, from the first step on.
 * It needs a running event loop, so the script should be complete before the client connects.
 */
#include "support/ServidorLinhasStub.h"

#include <QTcpSocket>

ServidorLinhasStub::ServidorLinhasStub()
{
    m_servidor.listen(QHostAddress::LocalHost, 0);
    connect(&m_repeticao, &QTimer::timeout, this, [this] {
        // The timer stops by itself once the client is gone or the script is at another step.
        if (m_socket && m_passo < m_roteiro.size() && m_roteiro[m_passo].tipo == Passo::Repetir) m_socket->write(m_roteiro[m_passo].bytes);
        else m_repeticao.stop();
    });
    connect(&m_servidor, &QTcpServer::newConnection, this, [this] {
        while (QTcpSocket *s = m_servidor.nextPendingConnection()) {
            ++m_conexoes;
            s->setParent(this);
            m_socket = s;
            m_passo = 0;
            m_pendente.clear();
            connect(s, &QTcpSocket::readyRead, this, [this, s] {
                if (s != m_socket) return;
                m_pendente += s->readAll();
                qsizetype fim;
                // An unfinished line stays in m_pendente until its LF arrives.
                while ((fim = m_pendente.indexOf('\n')) >= 0) {
                    QByteArray linha = m_pendente.left(fim);
                    m_pendente.remove(0, fim + 1);
                    if (linha.endsWith('\r')) linha.chop(1);
                    m_recebidas << QString::fromUtf8(linha);
                }
                avancar();
            });
            connect(s, &QTcpSocket::bytesWritten, this, [this, s] {
                // As the client drains the buffer, this refills it for an endless repeat at full
                // speed.
                if (s == m_socket) avancar();
            });
            connect(s, &QTcpSocket::disconnected, s, &QObject::deleteLater);
            avancar();
        }
    });
}

ServidorLinhasStub &ServidorLinhasStub::esperar(int linhas)
{
    m_roteiro.append({Passo::Esperar, linhas, {}});
    return *this;
}

ServidorLinhasStub &ServidorLinhasStub::enviar(const QString &linha) { return enviarBruto(linha.toUtf8() + '\n'); }

ServidorLinhasStub &ServidorLinhasStub::enviarBruto(const QByteArray &bytes)
{
    m_roteiro.append({Passo::Enviar, 0, bytes});
    return *this;
}

ServidorLinhasStub &ServidorLinhasStub::fechar()
{
    m_roteiro.append({Passo::Fechar, 0, {}});
    return *this;
}

ServidorLinhasStub &ServidorLinhasStub::repetirSemFim(const QByteArray &bytes, int intervaloMs)
{
    // at full speed written in blocks of some kilobytes, however short the bytes
    QByteArray bloco = bytes;
    while (intervaloMs <= 0 && !bytes.isEmpty() && bloco.size() < 16 * 1024) bloco += bytes;
    // Without an interval the bytes are repeated up to at least 16 KiB: 5 bytes become a block of
    // 16385. With an interval they are kept as given. Empty bytes skip the loop, which could not
    // end with them.
    m_roteiro.append({Passo::Repetir, 0, bloco, intervaloMs});
    return *this;
}

void ServidorLinhasStub::avancar()
{
    while (m_socket && m_passo < m_roteiro.size()) {
        const Passo &p = m_roteiro[m_passo];
        // The count is a running total: esperar(2) followed by esperar(3) waits for one more line,
        // not three.
        if (p.tipo == Passo::Esperar && m_recebidas.size() < p.linhas) return;
        if (p.tipo == Passo::Repetir) {
            if (p.intervaloMs > 0) {
                // avancar comes back here on every line or write. Restarting an active timer would
                // push the next tick away each time. The first bytes go out after one interval.
                if (!m_repeticao.isActive()) m_repeticao.start(p.intervaloMs);
                return;
            }
            // a little ahead of the client, never more: the stub's own memory stays small
            while (!p.bytes.isEmpty() && m_socket->bytesToWrite() < 256 * 1024) m_socket->write(p.bytes);
            return;
        }
        // A repeat returns above without reaching this, so steps placed after it never run.
        ++m_passo;
        if (p.tipo == Passo::Enviar) m_socket->write(p.bytes);
        if (p.tipo == Passo::Fechar) {
            m_socket->disconnectFromHost();
            // Clearing the pointer ends the loop and makes the handlers ignore the closing socket.
            m_socket = nullptr;
        }
    }
}

quint16 ServidorLinhasStub::portaSemServico()
{
    QTcpServer s;
    // Listening on port 0 finds a free number; closing the listener leaves it without a service.
    s.listen(QHostAddress::LocalHost, 0);
    const quint16 p = s.serverPort();
    s.close();
    return p;
}

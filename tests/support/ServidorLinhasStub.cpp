#include "support/ServidorLinhasStub.h"

#include <QTcpSocket>

ServidorLinhasStub::ServidorLinhasStub()
{
    m_servidor.listen(QHostAddress::LocalHost, 0);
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
                while ((fim = m_pendente.indexOf('\n')) >= 0) {
                    QByteArray linha = m_pendente.left(fim);
                    m_pendente.remove(0, fim + 1);
                    if (linha.endsWith('\r')) linha.chop(1);
                    m_recebidas << QString::fromUtf8(linha);
                }
                avancar();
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

void ServidorLinhasStub::avancar()
{
    while (m_socket && m_passo < m_roteiro.size()) {
        const Passo &p = m_roteiro[m_passo];
        if (p.tipo == Passo::Esperar && m_recebidas.size() < p.linhas) return;
        ++m_passo;
        if (p.tipo == Passo::Enviar) m_socket->write(p.bytes);
        if (p.tipo == Passo::Fechar) {
            m_socket->disconnectFromHost();
            m_socket = nullptr;
        }
    }
}

quint16 ServidorLinhasStub::portaSemServico()
{
    QTcpServer s;
    s.listen(QHostAddress::LocalHost, 0);
    const quint16 p = s.serverPort();
    s.close();
    return p;
}

#include "framework/net/ClienteLinhasTCP.h"

#include <QStringDecoder>
#include <QTcpSocket>

namespace {
// The services answer in UTF-8; older ones in Latin-1.
QString decodificar(const QByteArray &bruto)
{
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString texto = utf8(bruto);
    if (utf8.hasError()) return QString::fromLatin1(bruto);
    return texto;
}
} // namespace

TClienteLinhasTCP::TClienteLinhasTCP(QObject *pai) : QObject(pai)
{
    m_relogio.setSingleShot(true);
    connect(&m_relogio, &QTimer::timeout, this, [this] {
        falhar(m_conectado ? QStringLiteral("Tempo esgotado aguardando resposta de %1.").arg(destino())
                           : QStringLiteral("Tempo esgotado ao conectar em %1.").arg(destino()));
    });
}

TClienteLinhasTCP::~TClienteLinhasTCP() { descartarSocket(); }

void TClienteLinhasTCP::definirTempos(int conexaoMs, int esperaLinhaMs)
{
    if (conexaoMs > 0) m_tempoConexao = conexaoMs;
    if (esperaLinhaMs > 0) m_tempoLinha = esperaLinhaMs;
}

QString TClienteLinhasTCP::destino() const { return m_host + u':' + QString::number(m_porta); }

void TClienteLinhasTCP::conectar(const QString &host, quint16 porta)
{
    descartarSocket();
    m_host = host;
    m_porta = porta;
    m_pendente.clear();
    m_ativo = true;
    m_conectado = false;
    m_socket = new QTcpSocket(this);
    connect(m_socket, &QTcpSocket::connected, this, [this] {
        m_conectado = true;
        m_relogio.start(m_tempoLinha);
        emit conectado();
    });
    connect(m_socket, &QTcpSocket::readyRead, this, &TClienteLinhasTCP::lerDados);
    connect(m_socket, &QTcpSocket::disconnected, this, &TClienteLinhasTCP::fechouRemoto);
    connect(m_socket, &QTcpSocket::errorOccurred, this, [this](QAbstractSocket::SocketError erro) {
        if (erro == QAbstractSocket::RemoteHostClosedError && m_conectado) return; // disconnected() tells
        falhar(m_conectado ? QStringLiteral("Falha na comunicação com %1: %2").arg(destino(), m_socket->errorString())
                           : QStringLiteral("Não foi possível conectar em %1: %2").arg(destino(), m_socket->errorString()));
    });
    m_relogio.start(m_tempoConexao);
    m_socket->connectToHost(host, porta);
}

void TClienteLinhasTCP::enviarLinha(const QString &linha)
{
    if (!m_ativo || !m_socket) return;
    m_socket->write(linha.toUtf8() + "\r\n");
}

void TClienteLinhasTCP::encerrar()
{
    m_ativo = false;
    descartarSocket();
}

void TClienteLinhasTCP::lerDados()
{
    if (!m_ativo || !m_socket) return;
    m_pendente += m_socket->readAll();
    qsizetype fim;
    while (m_ativo && (fim = m_pendente.indexOf('\n')) >= 0) {
        QByteArray bruto = m_pendente.left(fim);
        m_pendente.remove(0, fim + 1);
        entregarLinha(bruto);
    }
    if (m_ativo && m_pendente.size() > m_tamanhoMaximo)
        falhar(QStringLiteral("Linha recebida de %1 excede %2 caracteres.").arg(destino()).arg(m_tamanhoMaximo));
}

void TClienteLinhasTCP::entregarLinha(QByteArray bruto)
{
    if (bruto.endsWith('\r')) bruto.chop(1);
    if (bruto.size() > m_tamanhoMaximo) {
        falhar(QStringLiteral("Linha recebida de %1 excede %2 caracteres.").arg(destino()).arg(m_tamanhoMaximo));
        return;
    }
    m_relogio.start(m_tempoLinha);
    emit linhaRecebida(decodificar(bruto));
}

void TClienteLinhasTCP::fechouRemoto()
{
    if (!m_ativo) return;
    lerDados();
    // a last line without its line break still counts
    if (m_ativo && !m_pendente.isEmpty()) {
        QByteArray resto = m_pendente;
        m_pendente.clear();
        entregarLinha(resto);
    }
    if (m_ativo) falhar(QStringLiteral("A conexão com %1 foi encerrada antes do fim.").arg(destino()));
}

void TClienteLinhasTCP::falhar(const QString &mensagem)
{
    if (!m_ativo) return;
    m_ativo = false;
    descartarSocket();
    emit falhou(mensagem);
}

void TClienteLinhasTCP::descartarSocket()
{
    m_relogio.stop();
    if (!m_socket) return;
    QTcpSocket *s = m_socket;
    m_socket = nullptr;
    s->disconnect(this);
    s->abort();
    s->deleteLater();
}

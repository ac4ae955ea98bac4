#include "framework/net/ClienteLinhasTCP.h"

#include "framework/net/ConfiguracaoServicos.h"

#include <QStringDecoder>
#include <QTcpSocket>

#include <algorithm>

namespace {

// Bytes the socket takes from the network before the client has read them: with the line
// limit, what an exchange holds at once however fast the service talks.
constexpr qint64 kBufferLeituraLinhas = 64 * 1024;

// The services answer in UTF-8; older ones in Latin-1.
QString decodificar(const QByteArray &bruto)
{
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString texto = utf8(bruto);
    if (utf8.hasError()) return QString::fromLatin1(bruto);
    return texto;
}

QString textoDuracao(int ms)
{
    if (ms % 60000 == 0) return QStringLiteral("%1 min").arg(ms / 60000);
    if (ms % 1000 == 0) return QStringLiteral("%1 s").arg(ms / 1000);
    return QStringLiteral("%1 ms").arg(ms);
}

} // namespace

TLimitesLinhasTCP LerLimitesLinhas(TLimitesLinhasTCP padrao, const QString &chaveEspera, const QString &chaveTroca)
{
    padrao.esperaLinhaMs = TempoLimiteServico(chaveEspera, padrao.esperaLinhaMs);
    padrao.trocaMs = TempoLimiteServico(chaveTroca, padrao.trocaMs);
    return padrao;
}

TClienteLinhasTCP::TClienteLinhasTCP(QObject *pai) : QObject(pai)
{
    m_relogio.setSingleShot(true);
    connect(&m_relogio, &QTimer::timeout, this, [this] {
        falhar(m_conectado ? QStringLiteral("Tempo esgotado aguardando resposta de %1.").arg(destino())
                           : QStringLiteral("Tempo esgotado ao conectar em %1.").arg(destino()));
    });
    m_relogioTroca.setSingleShot(true);
    connect(&m_relogioTroca, &QTimer::timeout, this, [this] {
        falhar(QStringLiteral("Tempo esgotado: %1 não concluiu a resposta em %2.").arg(destino(), textoDuracao(m_limites.trocaMs)), true);
    });
}

TClienteLinhasTCP::~TClienteLinhasTCP() { descartarSocket(); }

void TClienteLinhasTCP::definirLimites(const TLimitesLinhasTCP &limites)
{
    const TLimitesLinhasTCP antes = m_limites;
    m_limites = limites;
    if (m_limites.conexaoMs <= 0) m_limites.conexaoMs = antes.conexaoMs;
    if (m_limites.esperaLinhaMs <= 0) m_limites.esperaLinhaMs = antes.esperaLinhaMs;
    if (m_limites.tamanhoMaximoLinha <= 0) m_limites.tamanhoMaximoLinha = antes.tamanhoMaximoLinha;
}

void TClienteLinhasTCP::definirTempos(int conexaoMs, int esperaLinhaMs)
{
    if (conexaoMs > 0) m_limites.conexaoMs = conexaoMs;
    if (esperaLinhaMs > 0) m_limites.esperaLinhaMs = esperaLinhaMs;
}

QString TClienteLinhasTCP::destino() const { return m_host + u':' + QString::number(m_porta); }

void TClienteLinhasTCP::conectar(const QString &host, quint16 porta)
{
    descartarSocket();
    ++m_geracao;
    m_host = host;
    m_porta = porta;
    m_pendente.clear();
    m_linhasRecebidas = 0;
    m_caracteresRecebidos = 0;
    m_maiorRetencao = 0;
    m_limiteExcedido = false;
    m_ativo = true;
    m_conectado = false;
    m_socket = new QTcpSocket(this);
    m_socket->setReadBufferSize(kBufferLeituraLinhas);
    connect(m_socket, &QTcpSocket::connected, this, [this] {
        m_conectado = true;
        m_relogio.start(m_limites.esperaLinhaMs);
        emit conectado();
    });
    connect(m_socket, &QTcpSocket::readyRead, this, &TClienteLinhasTCP::lerDados);
    connect(m_socket, &QTcpSocket::disconnected, this, &TClienteLinhasTCP::fechouRemoto);
    connect(m_socket, &QTcpSocket::errorOccurred, this, [this](QAbstractSocket::SocketError erro) {
        if (erro == QAbstractSocket::RemoteHostClosedError && m_conectado) return; // disconnected() tells
        falhar(m_conectado ? QStringLiteral("Falha na comunicação com %1: %2").arg(destino(), m_socket->errorString())
                           : QStringLiteral("Não foi possível conectar em %1: %2").arg(destino(), m_socket->errorString()));
    });
    m_relogio.start(m_limites.conexaoMs);
    if (m_limites.trocaMs > 0) m_relogioTroca.start(m_limites.trocaMs);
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
    m_maiorRetencao = std::max<qint64>(m_maiorRetencao, m_pendente.size());
    // the lines are cut from a running start, the buffer shortened once: a burst of short
    // lines costs one pass
    qsizetype inicio = 0;
    qsizetype fim;
    bool entregou = false;
    while ((fim = m_pendente.indexOf('\n', inicio)) >= 0) {
        QByteArray bruto = m_pendente.mid(inicio, fim - inicio);
        inicio = fim + 1;
        if (!entregarLinha(std::move(bruto))) return;   // the exchange ended, or another began, in the handler
        entregou = true;
    }
    m_pendente.remove(0, inicio);
    if (entregou) m_relogio.start(m_limites.esperaLinhaMs);
    if (m_pendente.size() > m_limites.tamanhoMaximoLinha)
        falhar(QStringLiteral("Linha recebida de %1 excede %2 caracteres.").arg(destino()).arg(m_limites.tamanhoMaximoLinha));
}

bool TClienteLinhasTCP::entregarLinha(QByteArray bruto)
{
    const quint64 geracao = m_geracao;
    if (bruto.endsWith('\r')) bruto.chop(1);
    if (bruto.size() > m_limites.tamanhoMaximoLinha) {
        falhar(QStringLiteral("Linha recebida de %1 excede %2 caracteres.").arg(destino()).arg(m_limites.tamanhoMaximoLinha));
        return false;
    }
    ++m_linhasRecebidas;
    m_caracteresRecebidos += bruto.size();
    if (m_limites.linhasResposta > 0 && m_linhasRecebidas > m_limites.linhasResposta) {
        falhar(QStringLiteral("A resposta de %1 excede %2 linhas.").arg(destino()).arg(m_limites.linhasResposta), true);
        return false;
    }
    if (m_limites.caracteresResposta > 0 && m_caracteresRecebidos > m_limites.caracteresResposta) {
        falhar(QStringLiteral("A resposta de %1 excede %2 caracteres.").arg(destino()).arg(m_limites.caracteresResposta), true);
        return false;
    }
    emit linhaRecebida(decodificar(bruto));
    return m_ativo && m_geracao == geracao;
}

void TClienteLinhasTCP::fechouRemoto()
{
    if (!m_ativo) return;
    const quint64 geracao = m_geracao;
    lerDados();
    if (!m_ativo || m_geracao != geracao) return;
    // a last line without its line break still counts
    if (!m_pendente.isEmpty()) {
        QByteArray resto = m_pendente;
        m_pendente.clear();
        if (!entregarLinha(resto)) return;
    }
    falhar(QStringLiteral("A conexão com %1 foi encerrada antes do fim.").arg(destino()));
}

void TClienteLinhasTCP::falhar(const QString &mensagem, bool limite)
{
    if (!m_ativo) return;
    m_ativo = false;
    m_limiteExcedido = limite;
    descartarSocket();
    emit falhou(mensagem);
}

void TClienteLinhasTCP::descartarSocket()
{
    m_relogio.stop();
    m_relogioTroca.stop();
    m_pendente.clear();
    if (!m_socket) return;
    QTcpSocket *s = m_socket;
    m_socket = nullptr;
    s->disconnect(this);
    s->abort();
    s->deleteLater();
}

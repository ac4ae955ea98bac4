/*
 * Sends an order notice to the point-of-sale program over a line-based TCP connection and reports
 * how the exchange ended. iniciar validates the settings and connects, the connection sends the
 * command, and received lines, timers, failures and cancelling all lead to terminar. That method
 * closes the exchange and emits terminado once per start.
 */
#include "counter/EnvioPedidoPDV.h"

#include "framework/net/ClienteLinhasTCP.h"
#include "framework/session/RegistroWindows.h"

TConfiguracaoPDV LerConfiguracaoPDV()
{
    TConfiguracaoPDV c;
    c.host = LerRegistroUsuario(QStringLiteral("formcaixabalcaorecebtef_host"));
    c.porta = LerRegistroUsuario(QStringLiteral("formcaixabalcaorecebtef_porta"));
    bool ok = false;
    const int limite = LerRegistroUsuario(QStringLiteral("formcaixabalcaorecebtef_limite")).toInt(&ok);
    // An absent, non-numeric or non-positive setting leaves the structure's default of 60 seconds.
    if (ok && limite > 0) c.limiteSegundos = limite;
    return c;
}

void GravarConfiguracaoPDV(const TConfiguracaoPDV &c)
{
    GravarRegistroUsuario(QStringLiteral("formcaixabalcaorecebtef_host"), c.host);
    GravarRegistroUsuario(QStringLiteral("formcaixabalcaorecebtef_porta"), c.porta);
}

TEnvioPedidoPDV::TEnvioPedidoPDV(QObject *pai) : QObject(pai), m_cliente(new TClienteLinhasTCP(this))
{
    m_limite.setSingleShot(true);
    connect(&m_limite, &QTimer::timeout, this, [this] { terminar(ResultadoEnvioPDV::SemConfirmacao); });
    m_leitura.setInterval(kEsperaLinhaMs);
    // Each interval without a line counts as one empty read; 1000 of 2000 ms make about 33
    // minutes, so with the default limit m_limite ends the exchange long before. The count is not
    // reset by a line with text.
    connect(&m_leitura, &QTimer::timeout, this, [this] {
        if (++m_vazias >= kLeiturasVazias) terminar(ResultadoEnvioPDV::SemConfirmacao);
    });
    connect(m_cliente, &TClienteLinhasTCP::conectado, this, [this] {
        m_cliente->enviarLinha(QStringLiteral("i!"));
        m_leitura.start();
    });
    connect(m_cliente, &TClienteLinhasTCP::linhaRecebida, this, [this](const QString &linha) {
        // Lines still delivered after the end are dropped, so they can neither be shown nor
        // restart the read timer.
        if (m_resultado != ResultadoEnvioPDV::EmAndamento) return;
        emit linhaRecebida(linha);
        if (linha.isEmpty()) ++m_vazias;
        m_leitura.start();   // the next read waits again
        if (linha == QLatin1String("fim")) terminar(ResultadoEnvioPDV::Confirmado);
    });
    connect(m_cliente, &TClienteLinhasTCP::falhou, this, [this](const QString &m) { terminar(ResultadoEnvioPDV::Erro, m); });
}

TEnvioPedidoPDV::~TEnvioPedidoPDV() { m_cliente->encerrar(); }

void TEnvioPedidoPDV::iniciar(const TConfiguracaoPDV &c)
{
    // Must come before the checks, because terminar ignores calls outside EmAndamento. A bad port
    // or host emits terminado before iniciar returns, so listeners must be connected beforehand.
    m_resultado = ResultadoEnvioPDV::EmAndamento;
    m_mensagem.clear();
    m_vazias = 0;
    bool ok = false;
    const int porta = c.porta.trimmed().toInt(&ok);
    if (!ok || porta <= 0 || porta > 65535) {
        terminar(ResultadoEnvioPDV::Erro, QStringLiteral("Porta do PDV inválida: \"%1\".").arg(c.porta));
        return;
    }
    if (c.host.trimmed().isEmpty()) {
        terminar(ResultadoEnvioPDV::Erro, QStringLiteral("Informe o Host do PDV."));
        return;
    }
    // With 60 seconds the two times are 10000 and 62000 ms, with 5 seconds 5000 and 7000. The
    // second exceeds the overall limit by one read, leaving m_limite to expire first.
    const int limiteMs = std::max(1, c.limiteSegundos) * 1000;
    m_cliente->definirTempos(std::min(limiteMs, 10000), limiteMs + kEsperaLinhaMs);
    m_cliente->definirTamanhoMaximoLinha(kTamanhoMaximoLinha);
    m_limite.start(limiteMs);
    m_cliente->conectar(c.host.trimmed(), quint16(porta));
}

void TEnvioPedidoPDV::cancelar() { terminar(ResultadoEnvioPDV::Cancelado); }

void TEnvioPedidoPDV::terminar(ResultadoEnvioPDV r, const QString &mensagem)
{
    // The first outcome wins: a timeout or failure arriving after "fim" cannot replace the
    // confirmation.
    if (m_resultado != ResultadoEnvioPDV::EmAndamento) return;
    m_limite.stop();
    m_leitura.stop();
    m_cliente->encerrar();
    // Result and message are stored before the signal, so a slot can already call textoResultado.
    m_resultado = r;
    m_mensagem = mensagem;
    emit terminado(r);
}

QString TEnvioPedidoPDV::textoResultado() const
{
    switch (m_resultado) {
    case ResultadoEnvioPDV::Confirmado: return QStringLiteral("Favor efetivar pedido no PDV.");
    case ResultadoEnvioPDV::SemConfirmacao:
        return QStringLiteral("O PDV não confirmou o recebimento do pedido.\r\nVerifique no PDV se o pedido chegou.");
    case ResultadoEnvioPDV::Cancelado: return QStringLiteral("Envio ao PDV cancelado.\r\nVerifique no PDV se o pedido chegou.");
    case ResultadoEnvioPDV::Erro: return m_mensagem;
    case ResultadoEnvioPDV::EmAndamento: break;
    }
    return {};
}

/*
 * Builds a basket order as a flat list of text lines, sends it over TCP and collects the reply.
 * The caller reads the settings, builds the lines and passes both to iniciar; the signals of the
 * TCP client then drive the rest. On connection the lines are logged and sent, and the received
 * lines are stored until the end mark, the empty-line count or a failure leads to terminar.
 * terminar is the one way an exchange ends, and its signal terminado tells the caller that the
 * log, the reply and the error text can be read.
 */
#include "desk/ReservaCesta.h"

#include "framework/core/Excecao.h"
#include "framework/net/ClienteLinhasTCP.h"
#include "framework/net/ConfiguracaoServicos.h"
#include "desk/PedidoCesta.h"

namespace {

// "########0.00" with a point: no thousands separator.
QString valorReserva(const Decimal &v) { return v.arredondado(2).paraTexto(2); }

// The program's number text of a quantity: the decimal comma, no trailing zeros.
QString quantidadeReserva(const Decimal &q)
{
    QString t = q.paraTexto();
    // Zeros are cut only when there is a point: "12.500" becomes "12,5" and "3.000" becomes "3",
    // while a whole "100" keeps its zeros.
    if (t.contains(QLatin1Char('.'))) {
        while (t.endsWith(QLatin1Char('0'))) t.chop(1);
        if (t.endsWith(QLatin1Char('.'))) t.chop(1);
    }
    return t.replace(QLatin1Char('.'), QLatin1Char(','));
}

QString tipoVendaReserva(int operacao)
{
    if (operacao == 213) return QStringLiteral("1");
    if (operacao == 223) return QStringLiteral("5");
    return QStringLiteral("0");
}

// Labels of the send log, one per header line.
const char *const kRotulosCabecalho[] = {"Cabeçalho", "Versão", "Vendedor", "Pedido", "Pedido", "Valor total", "Cliente da firma", "CNPJ da firma",
                                         "Filial", "Tipo de venda", "Plano de pagamento", "Tipo de cobrança", "Espécie de cobrança",
                                         "Pedido do cliente", "Observação", "Cliente", "Data do pedido", "Fim do cabeçalho"};

} // namespace

TConfiguracaoReservaCesta LerConfiguracaoReservaCesta()
{
    TConfiguracaoReservaCesta c;
    c.host = EnderecoServico(QStringLiteral("ReservaCestaHost"), HostServidorBanco());
    c.porta = PortaServico(QStringLiteral("ReservaCestaPorta"), 55256);
    c.codigoFirma = EnderecoServico(QStringLiteral("ReservaCestaCodigoFirma"), QString());
    c.cnpjFirma = EnderecoServico(QStringLiteral("ReservaCestaCNPJFirma"), QString());
    c.conexaoMs = TempoLimiteServico(QStringLiteral("ReservaCestaTempoConexao"), 10000);
    c.respostaMs = TempoLimiteServico(QStringLiteral("ReservaCestaTempoResposta"), 30000);
    // The struct's own default, 120000, is the fallback here. The two reply bounds are not read
    // from settings and keep their defaults.
    c.trocaMs = TempoLimiteServico(QStringLiteral("ReservaCestaTempoMaximo"), c.trocaMs);
    return c;
}

QStringList LinhasReservaCesta(const TPedidoCesta &p, const TConfiguracaoReservaCesta &config)
{
    if (p.codigo <= 0) throw Excecao(QStringLiteral("Grave o pedido antes de enviá-lo para a reserva."));
    const QString codigo = QString::number(p.codigo);
    // The lines carry no field names, so position alone gives their meaning, and kRotulosCabecalho
    // must follow the same order. mid(1, 7) drops the first digit of the number and keeps up to
    // seven more: 10000123 gives "0000123".
    QStringList l{QStringLiteral("pvcabv2"), QStringLiteral("200"), QString::number(p.rca).mid(1, 7), codigo, codigo, valorReserva(p.total),
                  config.codigoFirma, config.cnpjFirma, QStringLiteral("1"), tipoVendaReserva(p.operacao), QString::number(p.plano),
                  QString::number(p.cobranca)};
    static const char *const especies[] = {"DH", "CH", "BK"};
    // Charge types 1 to 3 index the array as 0 to 2. Another type adds no line, so the header has
    // 17 lines instead of 18.
    if (p.cobranca >= 1 && p.cobranca <= 3) l << QString::fromLatin1(especies[p.cobranca - 1]);
    l << p.pedidoCliente << QStringLiteral("obs1") << QString::number(p.cliente) << p.cadastro.date().toString(QStringLiteral("yyyy-MM-dd"))
      << QStringLiteral("F");
    for (const TLinhaCesta &linha : p.linhas)
        l << QStringLiteral("pvdet") << QString::number(linha.produto) << quantidadeReserva(linha.quantidadeAte) << valorReserva(linha.valorVenda)
          << QStringLiteral("0");
    l << QStringLiteral("pvfim") << QStringLiteral("i!");
    return l;
}

QStringList LogEnvioReservaCesta(const QStringList &linhas)
{
    QStringList log{QStringLiteral("Enviando pedido... Aguarde.")};
    // The closing "F" of the header sits at index 17 with the charge-kind line and at 16 without
    // it, which is how the loop knows whether to skip label 12.
    const int fimCabecalho = int(linhas.indexOf(QStringLiteral("F")));
    int rotulo = 0;
    for (int i = 0; i < linhas.size(); ++i) {
        const QString &x = linhas[i];
        if (i <= fimCabecalho) {
            // the charge-kind line is absent for the other charge types: its label goes with it
            if (rotulo == 12 && fimCabecalho == 16) ++rotulo;
            log << QStringLiteral("%1:").arg(QString::fromUtf8(kRotulosCabecalho[std::min(rotulo++, 17)]));
        } else if (x == QLatin1String("pvdet")) {
            log << QStringLiteral("Item do pedido:");
        } else if (x == QLatin1String("pvfim")) {
            log << QStringLiteral("Fim do pedido:");
        }
        log << x;
    }
    log << QStringLiteral("RESPOSTA... ");
    return log;
}

TReservaCesta::TReservaCesta(QObject *pai) : QObject(pai), m_cliente(new TClienteLinhasTCP(this))
{
    connect(m_cliente, &TClienteLinhasTCP::conectado, this, [this] {
        m_envio = LogEnvioReservaCesta(m_linhas);
        for (const QString &l : m_linhas) m_cliente->enviarLinha(l);
    });
    connect(m_cliente, &TClienteLinhasTCP::linhaRecebida, this, [this](const QString &linha) {
        if (!m_andamento) return;
        if (linha.isEmpty()) {
            // Empty lines are counted over the whole exchange, not in a row, and are not stored.
            if (++m_vazias >= kLinhasVaziasMaximo) terminar(QString());
            return;
        }
        m_resposta << linha;
        m_caracteresResposta += linha.size();
        // The end mark has already been stored, so it is the last line of the reply.
        if (linha == QLatin1String("fim")) terminar(QString());
    });
    connect(m_cliente, &TClienteLinhasTCP::falhou, this, [this](const QString &m) {
        // On failures other than an exceeded limit, the lines received so far stay in m_resposta
        // beside the error text.
        if (!m_cliente->limiteExcedido()) {
            terminar(QStringLiteral("O serviço de reserva de pedidos não respondeu.\r\n") + m);
            return;
        }
        // a reply cut at its bound is no reply: none of it is kept
        m_resposta.clear();
        m_caracteresResposta = 0;
        terminar(QStringLiteral("Reserva não realizada: o serviço de reserva de pedidos não terminou a resposta dentro do limite.\r\n") + m);
    });
}

TReservaCesta::~TReservaCesta() { m_cliente->encerrar(); }

bool TReservaCesta::iniciar(const QStringList &linhas, const TConfiguracaoReservaCesta &config)
{
    if (m_andamento) return false;
    m_andamento = true;
    m_linhas = linhas;
    // What the previous exchange left is cleared before connecting, so the send log stays empty
    // until the connection is made.
    m_envio.clear();
    m_resposta.clear();
    m_erro.clear();
    m_caracteresResposta = 0;
    m_vazias = 0;
    TLimitesLinhasTCP limites;
    limites.conexaoMs = config.conexaoMs;
    limites.esperaLinhaMs = config.respostaMs;
    limites.trocaMs = config.trocaMs;
    limites.linhasResposta = config.linhasResposta;
    limites.caracteresResposta = config.caracteresResposta;
    m_cliente->definirLimites(limites);
    m_cliente->conectar(config.host, config.porta);
    return true;
}

void TReservaCesta::terminar(const QString &erro)
{
    if (!m_andamento) return;
    // The flag falls before the connection is closed, so a signal raised by the closing finds no
    // exchange running and terminado is emitted once. The signal comes last, when the error is set
    // and a slot can already start another exchange.
    m_andamento = false;
    m_cliente->encerrar();
    m_erro = erro;
    emit terminado();
}

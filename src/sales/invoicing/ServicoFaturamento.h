#pragma once
// The invoicing runs of the two invoicing windows, without a window: the checks, the overdue
// question (asked before the run's transaction starts), one transaction for the whole run
// (f_validar_faturamento, loadings, f_realizar_faturamento, reservations, index orders) and
// the start of the NF-e issuing program. The window gives the answers to the questions and
// shows the log.
#include <QDate>
#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QTime>
#include <functional>

// What the user typed for the run.
struct TDadosFaturamento {
    int transportadora = 0;
    int veiculo = 0;
    int motorista = 0;
    int tipoCobrancaBoleto = 0;
    QDate emissao;
    QDate saida;
    QTime horaSaida;
};

// How a run ended.
struct TResultadoFaturamento {
    bool confirmado = false;     // the transaction committed (with or without invoices)
    bool interrompido = false;   // stopped by a "No", nothing written and nothing to show
    bool recusado = false;       // the loading was refused whole: its refusals are the log
    QString campoErro;           // the input the failure is tied to (object name), if any
    QString erro;                // the failure shown to the user (empty when none)
    QStringList log;             // every line of the run, in order
    QList<int> notas;            // codes of the invoices made
};

// The NF-e issuing program, a sibling of the program.
inline const char *const ProgramaEmissaoNFe = "nfe40";

class TServicoFaturamento {
public:
    // A yes/no question of the run; true is "Sim".
    std::function<bool(const QString &pergunta)> perguntar;
    // Each log line as it is written (the window's memo).
    std::function<void(const QString &linha)> aoRegistrar;
    // The file of the NF-e issuing program in the program's folder.
    QString programaNFe = QString::fromLatin1(ProgramaEmissaoNFe);

    // The order invoicing window's run over the marked orders, in list order.
    TResultadoFaturamento FaturarPedidos(const QList<int> &pedidos, const TDadosFaturamento &dados);
    // The loading invoicing window's run over every order of the loading.
    TResultadoFaturamento FaturarCarregamento(int carregamento, const TDadosFaturamento &dados);

private:
    void registrar(TResultadoFaturamento &r, const QString &linha);
    bool perguntarSimNao(const QString &pergunta) const { return !perguntar || perguntar(pergunta); }
    // One order through f_realizar_faturamento; raises
    // "Erro no Faturamento do Pedido: ..." when refused or failed. With a loading, an order no
    // longer on it is refused.
    void faturarPedido(TResultadoFaturamento &r, int empresa, int pedido, const TDadosFaturamento &dados, int carregamento = 0);
    // The order generated from an invoiced order with a price index; 0 when it has none.
    int gerarPedidoIndice(int empresa, int pedido);
    int criarCarregamentoPedido(TResultadoFaturamento &r, int empresa, int pedido);
    void iniciarProgramaNFe(TResultadoFaturamento &r);
    // Runs the checks of the input; a refusal becomes the result's failure (tied to its input
    // when it has one). False when refused.
    bool checarEntrada(TResultadoFaturamento &r, const std::function<void()> &checagens);
    // The reservations of every company whose orders the run invoiced.
    void tratarReservas();
    int m_funcionario = 0;   // the logged user's employee, read once per run
    QSet<int> m_empresasTocadas;
};

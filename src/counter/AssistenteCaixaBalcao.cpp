/*
 * Carries the cashier wizard's choices to the order's row and to the invoicing server, and keeps
 * the log of the NF-e run. The row is changed by conditional updates whose count of affected rows
 * is the answer, so there is no earlier read that could go stale. The operation lookups share
 * their conditions between the list and the single typed code. The observer class turns the
 * module's events into HTML lines and tells the window after each one.
 */
#include "counter/AssistenteCaixaBalcao.h"

#include "framework/db/Consulta.h"
#include "framework/db/ConsultasSQL.h"
#include "sales/orders/LookupsPedido.h"

#include <QRegularExpression>

// The inner joins need the customer, the seller and the plan to exist: when one is missing, or the
// order is not of this company, the result comes back with pedido 0 and empty names.
TDadosVendaAssistente DadosVendaAssistente(int pedido, int empresa)
{
    TDadosVendaAssistente d;
    auto q = AbrirConsulta(QStringLiteral("select pvcod, p1.parfan as cliente, p2.parfan as vendedor, plpgdes from pv "
                                          "join par p1 on p1.parcod = pvcliparcod join par p2 on p2.parcod = pvrcaparcod "
                                          "join plpg on plpgcod = pvplpgcod where pvcod = :0 and pvempparcod = :1"),
                           {pedido, empresa});
    if (q->vazia()) return d;
    d.pedido = q->inteiro(QStringLiteral("pvcod"));
    d.cliente = q->texto(QStringLiteral("cliente"));
    d.vendedor = q->texto(QStringLiteral("vendedor"));
    d.plano = q->texto(QStringLiteral("plpgdes"));
    return d;
}

// The status test sits inside the update, so an order that another station moved out of "MP" is
// left as it is, and zero rows affected gives false.
bool DefinirOperacaoAssistente(int pedido, int empresa, int operacao)
{
    return ExecutarComando(QStringLiteral("update pv set pvopnfcod = :0 where pvcod = :1 and pvempparcod = :2 and pvsta = 'MP'"),
                           {operacao, pedido, empresa})
        > 0;
}

// Operation and status change together or not at all. A null pvbloq counts as not blocked.
bool EntregarPedidoPDV(int pedido, int empresa)
{
    return ExecutarComando(QStringLiteral("update pv set pvopnfcod = :0, pvsta = 'EP' where pvcod = :1 and pvempparcod = :2 "
                                          "and pvsta = 'MP' and coalesce(pvbloq, 'N') = 'N'"),
                           {kOperacaoCupomFiscal, pedido, empresa})
        > 0;
}

ResultadoFaturamentoCaixa FaturarPedidoAssistente(TPedidoCaixa p, int operacao)
{
    // the operation was written by the choice; the wizard neither blocks overdue customers nor
    // asks an authorisation number: the server decides alone
    p.operacao = operacao;
    // Both fields take the choice, so the row handed to the server shows no difference between the
    // current and the original operation. p is a copy: the caller's queue row keeps its values.
    p.operacaoOriginal = operacao;
    try {
        return FaturarPedidoNoServidor(p);
    } catch (const Excecao &e) {
        // The prefix is cut so the message does not carry two headings: "Erro no faturamento: X"
        // on order 15 becomes "Erro no Faturamento do Pedido: 15 - X". The reason is inserted
        // last, so a "%1" inside it stays as text.
        QString motivo = e.mensagem();
        const QString prefixo = QStringLiteral("Erro no faturamento: ");
        if (motivo.startsWith(prefixo)) motivo = motivo.mid(prefixo.size());
        throw ErroCaixaBalcao(QStringLiteral("Erro no Faturamento do Pedido: %1 - %2").arg(p.pedido).arg(motivo));
    }
}

// The comparison is exact and case-sensitive: "Confirmada" or an empty result comes out red.
QString CorResultadoNFe(const QString &resultado)
{
    if (resultado == QLatin1String("confirmada")) return QStringLiteral("green");
    if (resultado == QLatin1String("denegada")) return QStringLiteral("#FF9933");
    return QStringLiteral("red");
}

// Questions 6 and 7 return before the text is recorded, so dialogos() does not list them. Without
// a mostrar callback the text is still recorded and 1 is returned, which lets the module run with
// no window.
int TProgressoNFeAssistente::MostrarDialogo(const QString &mensagem, int tipo, int numero)
{
    if (numero == 6) return 6;   // generate the NF-e: yes, without asking
    if (numero == 7) return 0;   // the count of generated notes: not shown
    m_dialogos << mensagem;
    return m_mostrar ? m_mostrar(mensagem, tipo) : 1;
}

void TProgressoNFeAssistente::AdicionarMensagem(const QString &texto, int) { AdicionarLinhaProgresso(texto); }
void TProgressoNFeAssistente::AdicionarLog(const QString &texto, int) { AdicionarLinhaProgresso(texto); }
void TProgressoNFeAssistente::AdicionarLogComponente(const QString &texto, int) { AdicionarLinhaProgresso(texto); }

// The text enters the log as HTML, which Bloco needs for its tags. It is stored before the
// callback runs, so a window that reads html() inside aoAdicionar already finds the new line.
void TProgressoNFeAssistente::AdicionarLinhaProgresso(const QString &texto)
{
    m_linhas << texto + QStringLiteral("<br>");
    if (aoAdicionar) aoAdicionar();
}

// Each tag and each field is a line of its own, so aoAdicionar also runs while the font tag is
// still open: a block of four fields calls it eight times.
void TProgressoNFeAssistente::Bloco(const QStringList &rotulos, const QStringList &valores, const QString &resultado)
{
    AdicionarLinhaProgresso(QStringLiteral("<font color = '") + CorResultadoNFe(resultado) + QStringLiteral("'>"));
    AdicionarLinhaProgresso(QStringLiteral("<p>"));
    // value(i) gives an empty text when there are fewer values than labels, and the value is
    // escaped so that a "<" in it shows as a character.
    for (int i = 0; i < rotulos.size(); ++i) AdicionarLinhaProgresso(rotulos[i] + u' ' + valores.value(i).toHtmlEscaped());
    AdicionarLinhaProgresso(QStringLiteral("</p>"));
    AdicionarLinhaProgresso(QStringLiteral("</font>"));
}

void TProgressoNFeAssistente::AdicionarRetornoEnvio(const QString &numero, const QString &chave, int, const QString &mensagem,
                                                    const QString &status)
{
    Bloco({QStringLiteral("      Numero :"), QStringLiteral("      Chave  :"), QStringLiteral("      Status :"), QStringLiteral("      Motivo :")},
          {numero, chave, status, mensagem}, status);
}

// The response, the receipt date and the protocol are not logged. The status is printed before its
// message, the reverse of the parameter order, and also picks the colour.
void TProgressoNFeAssistente::AdicionarRetornoConsulta(const QString &numero, const QString &chave, const QString &, const QString &,
                                                       const QString &, const QString &statusMensagem, const QString &status)
{
    Bloco({QStringLiteral("      Numero   :"), QStringLiteral("      Chave    :"), QStringLiteral("      Status   :"),
           QStringLiteral("      Motivo   :")},
          {numero, chave, status, statusMensagem}, status);
}

QString SQLListaOperacaoFilaAssistente(const TPedidoCaixa &p, QVariantList &parametros)
{
    const QString statusAtual = ValorTexto(SelecionarValor(QStringLiteral("select opnfsta from opnf where opnfcod = :0"), p.operacao)).trimmed();
    QString documento = ValorTexto(SelecionarValor(QStringLiteral("select parcnpjcpf from par where parcod = :0"), p.cliente));
    // Only the digits count: "123.456.789-09" leaves 11, a CNPJ leaves 14. Below 12 the operation
    // must also be sold to CPF, and a customer with no document falls under the same rule.
    documento.remove(QRegularExpression(QStringLiteral("\\D")));
    // the status list is a fixed text of the orders module, never typed
    QString sql = QStringLiteral("select o.opnfcod as Código, coalesce(o.opnfdes, '') as Descrição "
                                 "from opnf o join eol e on e.eolopnfcod = o.opnfcod "
                                 "where cast(o.opnfcod as varchar(254)) like :0 and e.eolempparcod = :1 and o.opnfsit = 'A' and o.opnfnat = 'S' "
                                 "and trim(coalesce(o.opnfsta, '')) in ")
                  + FiltroStatusOperacaoPedido(statusAtual, true);
    if (documento.size() < 12) sql += QStringLiteral(" and e.eol_vende_cpf = 'S'");
    sql += QStringLiteral(" order by o.opnfcod");
    parametros = {p.empresa};
    return sql;
}

// The conditions must stay equal to those of SQLListaOperacaoFilaAssistente, so that a typed code
// is accepted exactly when the list could offer it. A code of zero or less is refused without a
// query.
std::optional<TOperacaoFilaAssistente> OperacaoFilaAssistente(const TPedidoCaixa &p, int codigo)
{
    if (codigo <= 0) return std::nullopt;
    const QString statusAtual = ValorTexto(SelecionarValor(QStringLiteral("select opnfsta from opnf where opnfcod = :0"), p.operacao)).trimmed();
    QString documento = ValorTexto(SelecionarValor(QStringLiteral("select parcnpjcpf from par where parcod = :0"), p.cliente));
    documento.remove(QRegularExpression(QStringLiteral("\\D")));
    // the status list is a fixed text of the orders module, never typed
    QString sql = QStringLiteral("select o.opnfcod, coalesce(o.opnfdes, '') as des, trim(coalesce(o.opnfesp, '')) as esp, trim(coalesce(o.opnfsta, '')) as sta "
                                 "from opnf o join eol e on e.eolopnfcod = o.opnfcod and e.eolempparcod = :0 "
                                 "where o.opnfcod = :1 and o.opnfsit = 'A' and o.opnfnat = 'S' and trim(coalesce(o.opnfsta, '')) in ")
                  + FiltroStatusOperacaoPedido(statusAtual, true);
    if (documento.size() < 12) sql += QStringLiteral(" and e.eol_vende_cpf = 'S'");
    auto q = AbrirConsulta(sql, {p.empresa, codigo});
    if (q->vazia()) return std::nullopt;
    return TOperacaoFilaAssistente{codigo, q->texto(QStringLiteral("des")), q->texto(QStringLiteral("esp")), q->texto(QStringLiteral("sta"))};
}

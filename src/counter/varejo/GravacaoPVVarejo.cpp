/*
 * Saves a counter order and, once it is approved, carries it on to invoicing and printing.
 * GravarPedidoVarejo reads the invoice operation, checks the order before any write, then locks,
 * serves and writes it in one transaction. An order committed as AA goes to FinalizarPedidoVarejo,
 * which moves it to FN, invoices it and runs the print steps. Errors up to the commit leave the
 * caller's order as it was, while invoicing and printing failures come back as messages in the
 * result, because the order is already stored by then. The print steps are functions shared by the
 * whole process, so DefinirImpressoesVarejo has to run before the first save that should print.
 */
#include "counter/varejo/GravacaoPVVarejo.h"
#include "framework/business/ExpressoesEstoque.h"

#include "sales/orders/RegrasPrecoPedido.h"

#include "framework/business/HistoricoNF.h"
#include "framework/db/AcessoServidor.h"
#include "framework/db/Consulta.h"
#include "framework/db/ConsultasSQL.h"
#include "framework/db/TransacaoAtomica.h"
#include "framework/devices/ImpressoraFiscal.h"
#include "framework/devices/RetornoBematech.h"
#include "framework/output/LayoutTexto.h"
#include "framework/session/RegistroUsuarioLogado.h"
#include "framework/session/Sessao.h"
#include "registers/products/records/ReservaEstoque.h"
#include "sales/invoicing/FaturamentoCliente.h"
#include "sales/orders/AprovacaoPedido.h"
#include "sales/orders/RegrasPrazoCredito.h"
#include "sales/orders/StatusPedido.h"

#include <QRegularExpression>
#include <map>

namespace {

// Built on first use, so it does not depend on the order in which static objects start. It returns
// a reference because DefinirImpressoesVarejo assigns through it.
TImpressoesVarejo &ImpressoesVarejo()
{
    static TImpressoesVarejo impressoes;
    return impressoes;
}

// The Decimal travels as a custom type inside the QVariant; the SQL that receives it writes
// cast(:n as numeric) around the placeholder.
QVariant NumeroVarejo(const Decimal &d) { return QVariant::fromValue(d); }

struct OperacaoVarejo {
    QString status, tipo, especie;
    bool geraTitulos = false;
};

// An operation that is not found gives the default struct, not an error: empty codes and no
// titles. The codes are trimmed and upper-cased because the rest of the save compares them with
// literals such as "C", "G", "CF" and "MF".
OperacaoVarejo LerOperacaoVarejo(int operacao)
{
    OperacaoVarejo o;
    auto q = AbrirConsulta(QStringLiteral("select coalesce(opnfsta, '') as sta, coalesce(opnftopnfcod, '') as tipo, coalesce(opnfesp, '') as esp, "
                                          "coalesce(opnfcpr, 'N') as cpr from opnf where opnfcod = :0"),
                           operacao);
    if (q->vazia()) return o;
    o.status = q->texto(QStringLiteral("sta")).trimmed().toUpper();
    o.tipo = q->texto(QStringLiteral("tipo")).trimmed().toUpper();
    o.especie = q->texto(QStringLiteral("esp")).trimmed().toUpper();
    o.geraTitulos = q->texto(QStringLiteral("cpr")).trimmed() == QLatin1String("S");
    return o;
}

// Used twice: by the early check in ValidarPedidoVarejo and by the one made under the row lock in
// GravarPedidoVarejo.
const QString kIndisponivelVarejo = QStringLiteral("Este pedido não mais está disponível para alteração.");

// The same three statuses stand in the SQL of ValidarPedidoVarejo; a change to one has to be made
// in the other.
bool StatusAlteravelVarejo(const QString &s) { return s == QLatin1String("AP") || s == QLatin1String("AA") || s == QLatin1String("MP"); }

// The checks before any write, in the window's order; the fiscal printer's serial of a
// coupon operation comes back.
QString ValidarPedidoVarejo(const TPedidoVarejo &p, const TConfVarejo &conf, const OperacaoVarejo &op, IImpressoraFiscal &impressora,
                            const std::function<bool(const QString &)> &confirmar, const TPoliticaVarejo &politica)
{
    const bool ecf = politica.cupomFiscal;
    // Each row pairs a condition, worked out when the array is built, with the message and the
    // name of the field that the error carries. The texts have accents, hence fromUtf8 when they
    // are thrown.
    struct Obrigatorio {
        bool falta;
        const char *mensagem;
        const char *campo;
    };
    const Obrigatorio obrigatorios[] = {
        {p.rca <= 0, "Informe o R.C.A..", "rca"},
        {p.cliente <= 0, "Informe o Cliente.", "cliente"},
        {p.cobranca <= 0, "Informe o Tipo de Cobrança.", "cobranca"},
        {!p.programado.isValid(), "Informe a Data de Programação.", "programado"},
        {p.plano <= 0, "Informe o Plano de Pagamento.", "plano"},
        {p.operacao <= 0, "Informe a Operação da Nota Fiscal.", "operacao"},
    };
    // The first missing field in table order wins: with both the R.C.A. and the plan empty, the
    // user is told about the R.C.A. alone.
    for (const Obrigatorio &o : obrigatorios)
        if (o.falta) throw ErroPVVarejo(QString::fromUtf8(o.mensagem), QString::fromLatin1(o.campo));
    // the fiscal-printer order sells to consumers only: a CNPJ customer is no customer there
    if (ecf
        && !ExisteRegistro(QStringLiteral("select pardes from par join cli on cliparcod = :0 and cliparcod = parcod and length(coalesce(parcnpjcpf, '')) <= 11"),
                           p.cliente))
        throw ErroPVVarejo(QStringLiteral("Código \"Cliente\" inexistente!"), QStringLiteral("cliente"));
    // A zero rcaAlternativo means there is none, so it is not compared.
    if (!ecf && p.rcaAlternativo > 0 && p.rca == p.rcaAlternativo)
        throw ErroPVVarejo(QStringLiteral("O RCA Principal não pode ser igual ao RCA Alternativo ."), QStringLiteral("rca"));
    // This reads without a lock, so the status can still change before the write. It gives an
    // early answer; the binding check is repeated in GravarPedidoVarejo with the row locked. A new
    // order, with pedido 0, skips it.
    if (p.pedido > 0
        && !ExisteRegistro(QStringLiteral("select pvcod from pv where pvcod = :0 and pvsta in ('AP', 'AA', 'MP') and pvempparcod = :1"),
                           {p.pedido, p.empresa}))
        throw ErroPVVarejo(kIndisponivelVarejo);
    if (p.itens.empty()) throw ErroPVVarejo(QStringLiteral("Um Pedido deve ter ao menos um Item lançado."));
    // Without fractional quantities, 2.5 differs from its whole part 2 and is refused, while 3.000
    // equals 3 and passes.
    for (const TItemVarejo &i : p.itens)
        if (!ecf && !conf.qtdeFracionada && i.quantidade != Decimal(i.quantidade.parteInteira()))
            throw ErroPVVarejo(MensagemQuantidadeInteiraVarejo,
                               QStringLiteral("quantidade"));
    // The discount must stay strictly below the subtotal: 100 off 100 is refused. An order whose
    // items add up to zero stops here too, since a discount of 0 is not below 0.
    const Decimal subtotal = p.subtotal();
    if (p.desconto >= subtotal || p.total() <= Decimal())
        throw ErroPVVarejo(QStringLiteral("Só é possível conceder um desconto menor que o valor do pedido"), QStringLiteral("desconto"));
    // A customer without a minimum counts as 0. Freight helps to reach it: a total of 95 plus 10
    // of freight meets a minimum of 100.
    const Decimal minimo = ValorDecimal(SelecionarValor(QStringLiteral("select coalesce(cli_valorminped, 0) from cli where cliparcod = :0"), p.cliente));
    if (!ecf && p.total() + p.frete < minimo)
        throw ErroPVVarejo(QStringLiteral("Esse pedido deve ter o valor total maior ou igual ao valor mínimo para pedido , definido nos Dados Gerenciais desse cliente .\r\n"
                                          "Valor Mínimo para Pedido atual:")
                               + minimo.paraTextoBR(2) + QStringLiteral("."),
                           QStringLiteral("total"));
    // The date comes from the server, so a wrong clock on the station does not matter. Today
    // itself is accepted.
    if (DataHoraServidor().date() > p.programado)
        throw ErroPVVarejo(QStringLiteral("A data de programação de um pedido deve ser igual ou posterior à data de hoje."), QStringLiteral("programado"));
    if (!ecf && op.tipo == QLatin1String("MF") && p.ufManifesto.trimmed().isEmpty())
        throw ErroPVVarejo(QStringLiteral("Na Venda Manifesto deve ser informado a UF."));
    if (!ecf && conf.clientePadrao > 0 && p.cliente == conf.clientePadrao && conf.apelidoObrigatorio && p.apelido.trimmed().isEmpty())
        throw ErroPVVarejo(QStringLiteral("É necessário informar o apelido do cliente."), QStringLiteral("apelido"));
    // A quotation skips these checks; they apply when it is saved as an approved order. A
    // fiscal-printer order is checked even if it arrives marked as a quotation, because the save
    // turns that mark off.
    if (ecf || !p.orcamento) {
        // the credit is checked on the served total, inside the save (CreditoServidoVarejo)
        ValidarValorMinimoBoleto(op.geraTitulos, p.cobranca, p.cliente, p.total(), p.total(), p.plano);
        // A negative difference draws on the seller's balance. With a balance of 50, a difference
        // of -30 leaves 20 and passes, while -60 leaves -10 and is refused. A seller with no rows
        // has a balance of 0, so any negative difference is refused.
        const Decimal diferenca = p.DiferencaPrecoItens();
        if (diferenca.negativo() && conf.criticaDebCred
            && (ValorDecimal(SelecionarValor(QStringLiteral("select coalesce(sum(dc_saldo), 0) from f_calc_debcred(:0, :1, null, null, null) where dc_rca_cod = :2"),
                                             {p.empresa, p.rca, p.rca}))
                + diferenca)
                   .negativo())
            throw ErroPVVarejo(QStringLiteral("Valor ultrapassa o limite de débito/crédito disponível do vendedor."), QStringLiteral("desconto"));
        if (!ecf && !OperacaoVendeCPF(p.documentoCliente, p.operacao))
            throw ErroPVVarejo(QStringLiteral("Essa operação de nota fiscal não permite venda para cliente CPF.\r\nEsse pedido não pode ser gravado nessa situação.\r\n"
                                              "Para mais detalhes consulte a rotina de manutenção de operação de vendas de mercadoria."),
                               QStringLiteral("operacao"));
    }
    QString serie;
    if (!ecf && op.especie == QLatin1String("CF")) {
        // Text without a digit, such as a mask left blank, counts as not filled in. Answering yes
        // stops the save with an empty message and the field "cpf", so the caller must treat an
        // empty text as a request to go to that field. Answering no carries on without the
        // document.
        if (!p.cpfCnpjECF.contains(QRegularExpression(QStringLiteral("\\d"))) && confirmar(QStringLiteral("Deseja informar o CNPJ/CPF do cliente.")))
            throw ErroPVVarejo(QString(), QStringLiteral("cpf"));
        // The string is handed over already filled with blanks to its full length, and the trim at
        // the return removes those left over.
        serie = QString(TamanhoNumeroSerieECF, QLatin1Char(' '));
        const int codigo = impressora.NumeroSerie(serie);
        // A return code that has a message ends the save here, before anything is written.
        if (const auto m = MensagemRetornoBematech(codigo)) throw ErroPVVarejo(m->texto);
    }
    return serie.trimmed();
}

// Counts lines served with more than zero, not quantities. Zero is what makes the save refuse an
// order.
struct SomasVarejo {
    int atendidos = 0;
};

// Serves each item from what the locked stock rows leave (the order's own earlier holding
// was given back first); several lines of one product share it.
SomasVarejo AtenderItensVarejo(TPedidoVarejo &p, const TConfVarejo &conf, const OperacaoVarejo &op, const QString &status,
                                const std::map<int, Decimal> &livres, bool ecf)
{
    SomasVarejo s;
    // Uses the status the order is about to take, not the one it had, so a quotation and an
    // approved order of the same operation can be served differently.
    const bool reserva = PedidoReservaEstoque(op.status, status);
    std::map<int, Decimal> consumido;   // base units per product
    for (TItemVarejo &i : p.itens) {
        if (reserva) {
            // A product without a stock row has nothing free.
            const auto l = livres.find(i.produto);
            // consumido starts at zero for a product seen for the first time, so a second line of
            // it sees only what the earlier lines left.
            const Decimal livre = (l == livres.end() ? Decimal() : l->second) - consumido[i.produto];
            // Turns free base units into packages, cutting and never rounding up. With 25 free and
            // a multiplier of 10 the result is 2.5, or 2 when quantities must be whole. After
            // those 2 packages a second line finds 5 units, which is 0 whole packages. The
            // multiplier must not be zero.
            Decimal disponivel = (livre / i.multiplicador).truncado(ecf || conf.qtdeFracionada ? 3 : 0);
            // Free stock can fall below zero, for instance when an earlier line was served beyond
            // it. Without this floor, the min below would serve a negative quantity.
            if (disponivel.negativo()) disponivel = Decimal();
            // With the stock lock on, the line is cut to what is free. With it off, the line is
            // served in full even beyond the stock, and the shortage is noted in aux_info_est.
            if (ecf || conf.travaEstoque) {
                i.atendida = std::min(i.quantidade, disponivel);
            } else {
                i.atendida = i.quantidade;
                if (i.atendida > disponivel)
                    ExecutarComando(QStringLiteral("insert into aux_info_est values (:0)"),
                                    QStringLiteral("Erro: qtde disp = %1 , qtde a ser reservada = %2").arg(disponivel.paraTexto(), i.atendida.paraTexto()));
            }
            // Kept in base units so that lines of one product in different packages add up: 2
            // boxes of 10 and 5 single units make 25.
            consumido[i.produto] += i.atendida * i.multiplicador;
        } else {
            // No stock is looked at here. Status "C" serves the full quantity; other operations
            // that do not reserve serve nothing, which can end in a refused order.
            i.atendida = op.status == QLatin1String("C") ? i.quantidade : Decimal();
        }
        if (i.atendida > Decimal()) ++s.atendidos;
    }
    return s;
}

// Opens a status row with no end time. Callers that move an order from one status to another first
// close the open row, found by pvsdhf being null, and then call this.
void HistoricoVarejo(int empresa, int pedido, const QString &status, const QString &texto, int cobranca, int plano)
{
    ExecutarComando(QStringLiteral("insert into pvs (pvspvempparcod, pvspvcod, pvsparcod, pvspvsta, pvsdhi, pvsobs, pvspvtccod, pvspvppcod) "
                                   "values (:0, :1, :2, :3, now(), :4, :5, :6)"),
                    {empresa, pedido, ParceiroUsuarioLogado, status, texto, CodigoOuNulo(cobranca), CodigoOuNulo(plano)});
}

// The cuts report of an approved order.
QString CortesVarejo(const TPedidoVarejo &p, bool &mostrar)
{
    QStringList l;
    // The heading and the items go through the same widths, 10, 42, 12 and 12, which keeps the
    // columns aligned.
    auto linha = [](const QString &cod, const QString &des, const QString &pedida, const QString &atend) {
        return AlinharTexto(cod, 10, QStringLiteral("e"), false) + AlinharTexto(des, 42, QStringLiteral("e"), false)
            + AlinharTexto(pedida, 12, QStringLiteral("e"), false) + AlinharTexto(atend, 12, QStringLiteral("e"), false);
    };
    const Decimal atendido = p.atendido();
    if (atendido <= Decimal()) l << QString() << QStringLiteral("Pedido Recusado.") << QString();
    bool cabecalho = false;
    for (const TItemVarejo &i : p.itens) {
        // Lines served in full are left out, and the heading waits for the first line that was
        // cut.
        if (i.atendida == i.quantidade) continue;
        if (!cabecalho) {
            l << QString() << QStringLiteral("Este pedido apresentou o(s) seguinte(s) corte(s) :") << QString()
              << linha(QStringLiteral("Cod."), QStringLiteral("Descrição"), QStringLiteral("Qtde.Pedida"), QStringLiteral("Qtde.Atend.")) << QString();
            cabecalho = true;
        }
        l << linha(QString::number(i.produto), i.descricao, i.quantidade.paraTexto(), i.atendida.paraTexto());
    }
    // The report is decided by value, not by the lines gathered above: if the order's total does
    // not exceed the value served, the text is dropped and the caller shows its success message
    // instead.
    mostrar = p.total() > atendido;
    if (mostrar) l << QString() << AlinharTexto(QStringLiteral("Valor Atendido : "), 30, QStringLiteral("e"), false) + AlinharTexto(atendido.paraTextoBR(2), 25, QStringLiteral("e"), false);
    return mostrar ? l.join(QStringLiteral("\r\n")) : QString();
}

// Runs a print step; its failure is told and the road goes on.
void ImprimirPassoVarejo(TResultadoVarejo &r, const std::function<void()> &passo, const QString &falha)
{
    // An empty falha means that the exception's own text is shown to the user.
    try {
        passo();
    } catch (const std::exception &e) {
        r.mensagens << (falha.isEmpty() ? QString::fromUtf8(e.what()) : falha);
    }
}

// Runs after the save has committed. The move to FN commits on its own before invoicing starts, so
// a failed invoice cannot be rolled back together with it; a second transaction takes the order
// back to AA.
void FinalizarPedidoVarejo(TPedidoVarejo &p, const TConfVarejo &conf, const OperacaoVarejo &op, const TPoliticaVarejo &politica, TResultadoVarejo &r)
{
    {
        TTransacaoAtomica t;
        // one station finalises: the second finds it no longer "AA"
        if (ExecutarComando(QStringLiteral("update pv set pvvtatecar = pvvtate, pvvltotalatecar = pvvltotalate, pvsta = 'FN' "
                                           "where pvempparcod = :0 and pvcod = :1 and pvsta = 'AA'"),
                            {p.empresa, p.pedido})
            == 0) {
            // Losing the race is not an error: no message is added, finalizado is not set, and
            // GravarPedidoVarejo then reads whatever status the other station left.
            t.desfazer();
            return;
        }
        // Closes the open AA row before HistoricoVarejo opens the FN one, so two statuses do not
        // stay open together.
        ExecutarComando(QStringLiteral("update pvs set pvsdhf = now() where pvspvempparcod = :0 and pvspvcod = :1 and pvspvsta = 'AA' and pvsdhf is null"),
                        {p.empresa, p.pedido});
        HistoricoVarejo(p.empresa, p.pedido, QStringLiteral("FN"), QStringLiteral("Pedido Finalizado"), p.cobranca, p.plano);
        t.confirmar();
    }
    // Stays true even if the invoicing below fails and the order returns to AA; faturado and
    // erroFaturamento tell the two outcomes apart.
    r.finalizado = true;
    TContextoFaturamento ctx;
    // The condition covers both comparisons: a "CF" operation or the fiscal-printer window gives
    // balcao_ecf, and politica.origem applies when neither holds.
    ctx.canal = op.especie == QLatin1String("CF") || politica.cupomFiscal ? QStringLiteral("balcao_ecf") : politica.origem;
    ctx.empresa = p.empresa;
    // the instalments stay open for the settlement tab; the fiscal-printer window has none, so
    // its titles come out settled where the company settles automatically
    ctx.efetivacaoAutomaticaPermitida = politica.cupomFiscal;
    TFaturamentoCliente faturamento;
    // A successful return without a single invoice is treated as a failure too. The error text may
    // then be empty, which is why a general message stands ready.
    const bool ok = faturamento.FaturarPedidos(ctx, {p.pedido}) && !faturamento.notas().isEmpty();
    if (!ok) {
        r.erroFaturamento = faturamento.erro().isEmpty() ? QStringLiteral("Problema no faturamento! Contate o suporte técnico.") : faturamento.erro();
        r.mensagens << r.erroFaturamento;
        TTransacaoAtomica t;
        // The condition on FN keeps this from overwriting a status that something else has set in
        // the meantime.
        ExecutarComando(QStringLiteral("update pv set pvsta = 'AA' where pvempparcod = :0 and pvcod = :1 and pvsta = 'FN'"), {p.empresa, p.pedido});
        ExecutarComando(QStringLiteral("update pvs set pvsdhf = now() where pvspvempparcod = :0 and pvspvcod = :1 and pvspvsta = 'FN' and pvsdhf is null"),
                        {p.empresa, p.pedido});
        HistoricoVarejo(p.empresa, p.pedido, QStringLiteral("AA"), QStringLiteral("Pedido retornado AA devido a um erro no faturamento"), p.cobranca, p.plano);
        t.confirmar();
        return;
    }
    r.faturado = true;
    r.notas = faturamento.notas();
    // A print function that was not set is skipped by the tests below, without a message.
    const TImpressoesVarejo &imp = ImpressoesVarejo();
    const QString falhaImpressao = QStringLiteral("Erro na Impressão!\r\n1 - Verifique se a impressora está on-line.\r\n2 - Utilize o ambiente de ReImpressão da Nota Fiscal.");
    ImprimirPassoVarejo(r, [&] {
        // For a "G" operation with automatic drafts the invoices are marked as printed here
        // instead of being printed; the actual draft comes from the last print step below.
        if (op.status == QLatin1String("G") && conf.rascunhoAutomatico) {
            // the draft prints later: the sale's invoices marked as a first print, together
            MarcarNotasImpressas(r.notas, QString(), [](const QList<int> &) { return true; });
        } else if (imp.ImprimirNFBalcao) {
            // The loop is a single step: an exception on one invoice also skips those after it,
            // and one message stands for the group.
            for (int n : r.notas) imp.ImprimirNFBalcao(p.empresa, n);
        }
    }, falhaImpressao);
    if (politica.cupomFiscal) {
        // the fiscal-printer window prints the invoice only
        ExecutarComando(QStringLiteral("update cli set clibloqauto = 'S' where cliparcod = :0 and clibloqauto is distinct from 'S'"), p.cliente);
        return;
    }
    // Map, payment slips and draft are separate steps, so a failure in one does not hold back the
    // next. The map receives its orders as a list in parentheses: order 123 goes as "(123)".
    if (conf.mapaAutomatico && imp.ImprimirMapaSeparacao)
        ImprimirPassoVarejo(r, [&] { imp.ImprimirMapaSeparacao(p.empresa, QStringLiteral("(%1)").arg(p.pedido)); }, QString());
    if (conf.boletoAutomatico && imp.ImprimirBoletosNota)
        ImprimirPassoVarejo(r, [&] { for (int n : r.notas) imp.ImprimirBoletosNota(p.empresa, n); }, QString());
    if (conf.rascunhoAutomatico && imp.ImprimirRascunhoNF)
        ImprimirPassoVarejo(r, [&] { for (int n : r.notas) imp.ImprimirRascunhoNF(p.empresa, n); }, QString());
    ExecutarComando(QStringLiteral("update cli set clibloqauto = 'S' where cliparcod = :0 and clibloqauto is distinct from 'S'"), p.cliente);
}

} // namespace

// Replaces the whole set at once; functions missing from the new set are no longer called.
void DefinirImpressoesVarejo(TImpressoesVarejo impressoes) { ImpressoesVarejo() = std::move(impressoes); }

// Finds the latest invoice of the order, not in status EX, that still has an open instalment. An
// instalment without a status counts as open, and a title without instalments does not qualify.
// The placeholders run company first, the reverse of the parameters.
int NotaParcelasAbertasVarejo(int pedido, int empresa)
{
    return ValorInteiro(SelecionarValor(
        QStringLiteral("select n.nfcod from nf n where n.nfempparcod = :0 and coalesce(n.nfsta, '') <> 'EX' "
                       "and exists (select 1 from nfi where nfi.nfinfcod = n.nfcod and nfi.nfippcod = :1) "
                       "and exists (select 1 from cpr c join cprpg g on g.cprpgcprempparcod = c.cprempparcod and g.cprpgcprcod = c.cprcod "
                       "            where c.cprnfcod = n.nfcod and coalesce(g.cprpgsta, 'A') = 'A') "
                       "order by n.nfcod desc limit 1"),
        {empresa, pedido}));
}

// Weighs figures already stored in pv, so it has to run after the items are inserted and
// f_pv_totais is called, inside the same transaction, where a throw stops the commit. If 200 is
// available with this order counted at 500, the ceiling is 700: a served total of 650 passes and
// 720 is refused.
void ValidarCreditoServidoVarejo(const TPedidoVarejo &p)
{
    // A plan with no average term grants no credit, so there is nothing to weigh.
    if (PrazoMedioPlano(p.plano) <= 0) return;
    // the customer's available credit counts the open orders by their ordered total, this one
    // as just written: it is given back before its served total is weighed
    const QVariantList v = SelecionarValor(QStringLiteral("select coalesce(pvvtate, 0), "
                                                          "case when pvsta not in ('FT', 'EX', 'RJ', 'RE') then coalesce(pvvltotal, 0) else 0 end, "
                                                          "f_calc_clilimdisp(:0, :1) from pv where pvcod = :2 and pvempparcod = :3"),
                                           {p.empresa, p.cliente, p.pedido, p.empresa})
                               .toList();
    // Position 0 is the served total, 1 the order's own share to give back, which is zero in the
    // closed statuses, and 2 the limit available.
    const Decimal servido = ValorDecimal(v.value(0));
    if (servido > ValorDecimal(v.value(2)) + ValorDecimal(v.value(1)))
        throw ErroPVVarejo(QStringLiteral("Valor ultrapassa o limite de crédito disponível."), QStringLiteral("total"));
}

TResultadoVarejo GravarPedidoVarejo(TPedidoVarejo &p, const TConfVarejo &conf, IImpressoraFiscal &impressora,
                                    const std::function<bool(const QString &)> &confirmar, const TPoliticaVarejo &politica)
{
    const OperacaoVarejo op = LerOperacaoVarejo(p.operacao);
    // The checks may ask the user a question and talk to the printer. They run before the
    // transaction opens, so no row stays locked while someone decides.
    const QString serie = ValidarPedidoVarejo(p, conf, op, impressora, confirmar, politica);
    // Taken now because trabalho.pedido receives a number further down, and later steps still need
    // to know that the order was new.
    const bool novo = p.pedido <= 0;
    TPedidoVarejo trabalho = p;   // p changes only when the save commits
    if (politica.cupomFiscal) trabalho.orcamento = false;   // every fiscal-printer order is an approved one
    // Provisional: serving the items may still turn an approved order into RE.
    QString status = trabalho.orcamento ? QStringLiteral("AP") : QStringLiteral("AA");
    SomasVarejo somas;
    try {
        TTransacaoAtomica t;
        QString statusAntes;
        if (!novo) {
            // The lock on the order row lasts until the transaction ends, so a second station
            // saving the same order waits here and then sees the new status. A row that is gone
            // gives an empty status, which is refused as well.
            statusAntes = ValorTexto(SelecionarValor(QStringLiteral("select pvsta from pv where pvcod = :0 and pvempparcod = :1 for update"),
                                                     {trabalho.pedido, trabalho.empresa}))
                              .trimmed();
            if (!StatusAlteravelVarejo(statusAntes)) throw ErroPVVarejo(kIndisponivelVarejo);
            // the save serves its items itself: the company's serving lock before the stock rows
            TravarAtendimentoEmpresa(trabalho.empresa);
            // the stock rows of the products it held and of those it will hold, all at once in
            // product order, before the old ones are recomputed and the new ones locked below
            QList<int> produtosTodos;
            for (const TItemVarejo &i : trabalho.itens) produtosTodos << i.produto;
            // Must be read before the delete below, or products dropped from the order would be
            // missed. An order that held 5 and 9 and now has 7 locks all three.
            auto antigos = AbrirConsulta(QStringLiteral("select distinct pviprocod from pvi where pvipvcod = :0 and pvipvempparcod = :1"),
                                         {trabalho.pedido, trabalho.empresa});
            for (antigos->primeiro(); !antigos->eof(); antigos->proximo()) produtosTodos << antigos->inteiro(QStringLiteral("pviprocod"));
            TravarEstoqueProdutos(trabalho.empresa, produtosTodos);
            // what it holds goes back to the stock before it is served again
            ExecutarComando(QStringLiteral("update pvi set pviqtdeate = 0, pviqtdeatecar = 0 where pvipvcod = :0 and pvipvempparcod = :1"),
                            {trabalho.pedido, trabalho.empresa});
            // The order of these steps matters: the quantities are zeroed first, so the
            // reservation is worked out with nothing served, and the delete then clears the old
            // lines, which are inserted again numbered from 1.
            ExecutarComando(QStringLiteral("select f_tratar_reserva(:0, :1)"), {trabalho.empresa, trabalho.pedido});
            ExecutarComando(QStringLiteral("delete from pvi where pvipvcod = :0 and pvipvempparcod = :1"), {trabalho.pedido, trabalho.empresa});
        } else {
            // The same company lock as in the other branch, taken here too before any stock row.
            TravarAtendimentoEmpresa(trabalho.empresa);
            // A sequence does not go back on a rollback, so a failed save leaves a gap in the
            // numbers. The number goes into the working copy, so after a failure p still counts as
            // a new order.
            trabalho.pedido = ValorInteiro(SelecionarValor(QStringLiteral("select nextval('pv_pvcod_seq')")));
            // Creates just enough of the row for the common update below, which fills in the rest
            // for new and existing orders alike.
            ExecutarComando(QStringLiteral("insert into pv (pvcod, pvempparcod, pvcanal, pvsta, pvcadhorario, pvdlanc, pvnumped) "
                                           "values (:0, :1, 'BL', :2, localtimestamp, localtimestamp, :3)"),
                            {trabalho.pedido, trabalho.empresa, status, QString::number(trabalho.pedido)});
        }
        // the stock rows of its products, always in product order (no deadlock between two saves)
        QStringList produtos;
        // Becomes a PostgreSQL array literal: products 7 and 9 give "{7,9}". Repeated products do
        // no harm, since the query tests membership.
        for (const TItemVarejo &i : trabalho.itens) produtos << QString::number(i.produto);
        // and what each leaves free, read in the same statement
        std::map<int, Decimal> livres;
        {
            auto est = AbrirConsulta(QStringLiteral("select estprocod, coalesce(") + ExpressaoEstoqueDisponivel() + QStringLiteral(", 0) as livre "
                                                    "from est where estempparcod = :0 and estprocod = any(cast(:1 as integer[])) order by estprocod for update"),
                                     {trabalho.empresa, QStringLiteral("{") + produtos.join(QLatin1Char(',')) + QStringLiteral("}")});
            for (est->primeiro(); !est->eof(); est->proximo()) livres[est->inteiro(QStringLiteral("estprocod"))] = est->decimal(QStringLiteral("livre"));
        }
        // Must come after the old holding was given back and the rows were locked; otherwise the
        // free quantities could be out of date.
        somas = AtenderItensVarejo(trabalho, conf, op, status, livres, politica.cupomFiscal);
        // Acceptance or refusal is decided when the order was not reserving stock before, and on
        // each fiscal-printer save. An order that was already reserving keeps AA, even if no line
        // is served this time.
        if ((politica.cupomFiscal || !StatusReservaEstoque(statusAntes)) && !trabalho.orcamento) {
            if (somas.atendidos > 0) {
                // Judged on the value served, not on the value ordered, so it has to follow
                // AtenderItensVarejo.
                ValidarFaturamentoCPF(op.status, trabalho.cliente, trabalho.empresa, trabalho.atendido());
                status = QStringLiteral("AA");
            } else {
                status = QStringLiteral("RE");
            }
        }
        // A null that keeps its integer type, stored when there is no alternative R.C.A..
        const QVariant nulo(QMetaType(QMetaType::Int));
        // Values match placeholders by position, so a new column means shifting the list: the plan
        // appears at :4, :19 and :20, the discount at :17 and :18, and the R.C.A. at :1 and :21.
        // The customer's document is stored as digits only, at most 14, so "12.345-6" becomes
        // "123456".
        ExecutarComando(
            QStringLiteral("update pv set pvcanal = 'BL', pvcliparcod = :0, pvrcaparcod = :1, pvrcaaltparcod = :2, pvopnfcod = :3, pvplpgcod = :4, "
                           "pvtccod = :5, pvsta = :6, pvsit = :7, pvdtprog = :8, pvnomecliente = :9, pvecfcpf = :10, pvecfnumserie = :11, "
                           "pvufmf = :12, pvobs = :13, pvvlfrete = cast(:14 as numeric), pvvlseguro = cast(:15 as numeric), pvindice = cast(:16 as numeric), "
                           "pvvldesc = cast(:17 as numeric), pvdesc = cast(:18 as numeric), pvbloq = 'N', pvusuparcodalterando = 0, "
                           "pvclpcod = (select ppclpcod from pp where ppcod = :19), pvclpcodate = (select ppclpcod from pp where ppcod = :20), "
                           "pvsupparcod = (select rcasupparcod from rca where rcaparcod = :21) where pvcod = :22 and pvempparcod = :23"),
            {trabalho.cliente, trabalho.rca, trabalho.rcaAlternativo > 0 ? QVariant(trabalho.rcaAlternativo) : nulo, trabalho.operacao, trabalho.plano,
             trabalho.cobranca, status, SituacaoPedidoParaTexto(SituacaoPedidoPorStatus(status)), trabalho.programado, trabalho.apelido.left(80),
             QString(trabalho.cpfCnpjECF).remove(QRegularExpression(QStringLiteral("\\D"))).left(14), serie.left(40), trabalho.ufManifesto.left(2),
             trabalho.observacao, NumeroVarejo(trabalho.frete), NumeroVarejo(trabalho.seguro), NumeroVarejo(trabalho.indice),
             NumeroVarejo(trabalho.desconto), NumeroVarejo(trabalho.desconto), trabalho.plano, trabalho.plano, trabalho.rca, trabalho.pedido,
             trabalho.empresa});
        // the price column and its extension days; a new order takes the customer's area and group
        const ColunaProrrogacao coluna = ColunaProrrogacaoPlano(trabalho.cliente, trabalho.plano, trabalho.livro);
        // A column of 0 means that no extension applies: the price column falls back to pvclpcod
        // and the days to 0. It reads the pvclpcod written by the update above, so it cannot run
        // earlier.
        ExecutarComando(QStringLiteral("update pv set pvclpcodate = case when :0 <> 0 then :1 else pvclpcod end, "
                                       "pvclippprorrog = case when :2 <> 0 then :3 else 0 end where pvcod = :4 and pvempparcod = :5"),
                        {coluna.coluna, coluna.coluna, coluna.coluna, coluna.prorrogacao, trabalho.pedido, trabalho.empresa});
        if (novo)
            ExecutarComando(QStringLiteral("update pv set pv_av_codigo = c.cli_av_codigo, pv_cg_codigo = c.cli_cg_codigo from cli c "
                                           "where c.cliparcod = :0 and pvcod = :1 and pvempparcod = :2"),
                            {trabalho.cliente, trabalho.pedido, trabalho.empresa});
        int seq = 0;
        // Both served columns start with the same quantity. The line total goes in as 0, and
        // f_pv_totais runs once the lines are in place.
        for (const TItemVarejo &i : trabalho.itens)
            ExecutarComando(QStringLiteral("insert into pvi (pvipvcod, pvipvempparcod, pviseq, pviprocod, pviuvecod, pviqtde, pviqtdeate, pviqtdeatecar, "
                                           "pviuvemult, pvivltab, pvivlven, pvivltotal) values (:0, :1, :2, :3, :4, cast(:5 as numeric), cast(:6 as numeric), "
                                           "cast(:7 as numeric), cast(:8 as numeric), cast(:9 as numeric), cast(:10 as numeric), 0)"),
                            {trabalho.pedido, trabalho.empresa, ++seq, i.produto, i.embalagem, NumeroVarejo(i.quantidade), NumeroVarejo(i.atendida),
                             NumeroVarejo(i.atendida), NumeroVarejo(i.multiplicador), NumeroVarejo(i.tabela), NumeroVarejo(i.venda)});
        ExecutarComando(QStringLiteral("select f_pv_totais(:0)"), trabalho.pedido);
        // A refusal here abandons the whole save, including the lines just inserted. Quotations
        // are not weighed.
        if (!trabalho.orcamento) ValidarCreditoServidoVarejo(trabalho);
        // an approval row for a new order, and for a quotation approved by the fiscal-printer window
        if (novo || (politica.cupomFiscal && statusAntes == QLatin1String("AP"))) {
            if (trabalho.orcamento) {
                HistoricoVarejo(trabalho.empresa, trabalho.pedido, QStringLiteral("AP"), QStringLiteral("Pedido Aceito e Pendente"), trabalho.cobranca, trabalho.plano);
            } else {
                // Matters to the quotation being approved: its open AP row is closed before the
                // new status is recorded.
                ExecutarComando(QStringLiteral("update pvs set pvsdhf = now() where pvspvempparcod = :0 and pvspvcod = :1 and pvspvsta = 'AP' and pvsdhf is null"),
                                {trabalho.empresa, trabalho.pedido});
                if (status == QLatin1String("RE"))
                    HistoricoVarejo(trabalho.empresa, trabalho.pedido, QStringLiteral("RE"), QStringLiteral("Pedido Recusado"), trabalho.cobranca, trabalho.plano);
                else
                    HistoricoVarejo(trabalho.empresa, trabalho.pedido, QStringLiteral("AA"), QStringLiteral("Pedido Aceito e Aprovado"), trabalho.cobranca,
                                    trabalho.plano);
            }
        }
        // Applies to refused orders too, since the test looks at the quotation mark and not at the
        // status.
        if (!trabalho.orcamento) {
            ExecutarComando(QStringLiteral("update cli set clibloqauto = 'S', cliultpvcod = :0 where cliparcod = :1"), {trabalho.pedido, trabalho.cliente});
            CongelarComissaoPedido(trabalho.empresa, trabalho.pedido, trabalho.rca, trabalho.rcaAlternativo, trabalho.cobranca);
        }
        // The second call takes the new reservation, now with the final status and lines, while
        // the stock rows are still locked.
        ExecutarComando(QStringLiteral("select f_tratar_reserva(:0, :1)"), {trabalho.empresa, trabalho.pedido});
        t.confirmar();
    } catch (const ErroPVVarejo &) {
        // Passed on untouched so that its message and field name survive; the general handler
        // below would add a prefix and lose the field.
        throw;
    } catch (const ErroFaturamentoCPF &e) {
        throw ErroPVVarejo(e.mensagem());
    } catch (const Excecao &e) {
        // Other framework errors reach the caller as ErroPVVarejo too, so one type covers both
        // refused and failed saves.
        throw ErroPVVarejo(QStringLiteral("Erro ao gravar o pedido.\r\n") + e.mensagem());
    }
    // The commit has succeeded, so the caller's order now takes the number and the served
    // quantities; saving it again will update it instead of creating another.
    p = trabalho;
    // Set before finalising so that p carries the committed status even if that step throws; it is
    // refreshed below.
    p.statusAntes = status;

    TResultadoVarejo r;
    r.pedido = p.pedido;
    if (status == QLatin1String("RE"))
        r.mensagens << (politica.cupomFiscal ? QStringLiteral("Nenhum item foi atendido. Pedido recusado.")
                                             : QStringLiteral("Nenhum Item foi atendido. Pedido Recusado."));
    bool mostrar = false;
    // For a quotation mostrar stays false, so it gets the success text and no cuts report.
    if (!p.orcamento) r.cortes = CortesVarejo(p, mostrar);
    if (!mostrar) r.barraStatus = QStringLiteral("Pedido gravado com sucesso.");
    if (status == QLatin1String("AA")) FinalizarPedidoVarejo(p, conf, op, politica, r);
    // Read again because finalising may have moved the order on, or returned it to AA after a
    // failed invoice.
    r.status = ValorTexto(SelecionarValor(QStringLiteral("select pvsta from pv where pvcod = :0 and pvempparcod = :1"), {p.pedido, p.empresa})).trimmed();
    p.statusAntes = r.status;
    p.atendidoAntes = p.atendido();
    return r;
}

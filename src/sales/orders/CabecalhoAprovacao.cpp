/*
 * Loads the header of a stored order for the approval window and applies the user's choices to it
 * one field at a time. Each Escolher function checks its value and writes it to the order's row at
 * once, so later functions read earlier choices from the database and not from the window. That
 * makes the order of calls matter: customer before charge type and plan, representative before
 * charge type. ValidarCabecalhoAprovacao then checks the stored row as a whole. Refusals are
 * thrown as exceptions, mostly with the name of the field concerned.
 */
#include "sales/orders/CabecalhoAprovacao.h"

#include "framework/calendar/PrazosParcelas.h"
#include "framework/data/FormatoCampo.h"
#include "framework/db/Consulta.h"
#include "framework/db/ConsultasSQL.h"
#include "framework/db/TransacaoAtomica.h"
#include "sales/orders/ItemPedido.h"
#include "sales/orders/RegrasPrazoCredito.h"

namespace {

// The header's columns this file writes; never taken from input.
enum class ColunaAprovacao { Rca, RcaAlternativo, Avalista, Cobranca, Operacao, UF, PedidoCliente };

// Turning the enum into a name here is what lets the update below concatenate a column name: no
// caller can pass free text. A new enum value needs its case, or the empty name returned at the
// end makes the statement invalid.
QString NomeColunaAprovacao(ColunaAprovacao c)
{
    switch (c) {
    case ColunaAprovacao::Rca: return QStringLiteral("pvrcaparcod");
    case ColunaAprovacao::RcaAlternativo: return QStringLiteral("pvrcaaltparcod");
    case ColunaAprovacao::Avalista: return QStringLiteral("pvavalparcod");
    case ColunaAprovacao::Cobranca: return QStringLiteral("pvtccod");
    case ColunaAprovacao::Operacao: return QStringLiteral("pvopnfcod");
    case ColunaAprovacao::UF: return QStringLiteral("pvufmf");
    case ColunaAprovacao::PedidoCliente: return QStringLiteral("pvpedcli");
    }
    return {};
}

// Writes a single column of one order, found by number and company together. A null QVariant
// clears the column. It opens no transaction, so a caller that changes two columns must wrap the
// calls itself.
void GravarColunaAprovacao(int pedido, int empresa, ColunaAprovacao coluna, const QVariant &valor)
{
    ExecutarComando(QStringLiteral("update pv set ") + NomeColunaAprovacao(coluna) + QStringLiteral(" = :0 where pvcod = :1 and pvempparcod = :2"),
                    {valor, pedido, empresa});
}

// Gives 0 for an order that has no customer yet, which callers treat as "not informed".
int ClienteDoPedidoAprovacao(int pedido, int empresa)
{
    return ValorInteiro(SelecionarValor(QStringLiteral("select coalesce(pvcliparcod, 0) from pv where pvcod = :0 and pvempparcod = :1"), {pedido, empresa}));
}

// The type is trimmed in SQL before it is compared with "MF", so padding in the column does not
// matter.
bool VendaManifesto(int operacao)
{
    return ValorTexto(SelecionarValor(QStringLiteral("select trim(coalesce(opnftopnfcod, '')) from opnf where opnfcod = :0"), operacao)) == QLatin1String("MF");
}

} // namespace

TCabecalhoAprovacao CarregarCabecalhoAprovacao(int pedido, int empresa)
{
    TCabecalhoAprovacao c;
    c.pedido = CarregarCabecalhoPedido(pedido, empresa);
    // An order that isn't found returns here with just the basic header filled in; callers
    // recognise it by a pedido of 0 or less. The reads below count on the row being there.
    if (c.pedido.pedido <= 0) return c;
    c.descricoes = DescreverCodigosPedido(c.pedido);
    // Two joins to rca-related data are easy to confuse: "a" is the alternate representative's
    // name, while "v" and "r" both belong to the guarantor, so rcalim is the guarantor's limit.
    auto q = AbrirConsulta(QStringLiteral("select coalesce(pvrcaaltparcod, 0) as alt, coalesce(a.pardes, '') as altdes, coalesce(pvavalparcod, 0) as aval, "
                                          "coalesce(v.pardes, '') as avaldes, coalesce(pvufmf, '') as uf, coalesce(r.rcalim, 0) as rcalim, "
                                          "length(coalesce(c.parcnpjcpf, '')) as tamdoc, "
                                          "exists (select 1 from pvi where pvipvcod = pvcod and pvipvempparcod = pvempparcod) as itens "
                                          "from pv left join par a on a.parcod = pvrcaaltparcod left join par v on v.parcod = pvavalparcod "
                                          "left join rca r on r.rcaparcod = pvavalparcod left join par c on c.parcod = pvcliparcod "
                                          "where pvcod = :0 and pvempparcod = :1"),
                           {pedido, empresa});
    c.rcaAlternativo = q->inteiro(QStringLiteral("alt"));
    c.rcaAlternativoDes = q->texto(QStringLiteral("altdes"));
    c.avalista = q->inteiro(QStringLiteral("aval"));
    c.avalistaDes = q->texto(QStringLiteral("avaldes"));
    c.uf = q->texto(QStringLiteral("uf")).trimmed();
    // A CPF has 11 digits and a CNPJ 14, so a document of up to 11 characters marks the customer
    // as a person. Without a customer the flag stays false.
    c.clienteCPF = c.pedido.cliente > 0 && q->inteiro(QStringLiteral("tamdoc")) <= 11;
    c.temItens = q->valor(QStringLiteral("itens")).toBool();
    c.vendaManifesto = VendaManifesto(c.pedido.operacao);
    c.valores = CarregarValoresCabecalhoAprovacao(pedido, empresa);
    // The guarantor's credit replaces the customer's when there is one: both the limit and what is
    // left of it come from the guarantor. With neither, the two values keep their defaults.
    if (c.avalista > 0) {
        c.limite = q->decimal(QStringLiteral("rcalim"));
        c.limiteDisponivel = ValorDecimal(SelecionarValor(QStringLiteral("select f_calc_clilimdisp(:0, :1)"), {empresa, c.avalista}));
    } else if (c.pedido.cliente > 0) {
        c.limite = c.descricoes.limite;
        c.limiteDisponivel = CreditoDisponivel(c.pedido.cliente, 0);
    }
    return c;
}

// Looks for a reason to block in the documents of one party, the customer or the guarantor.
// Returned cheques are checked first, so that message wins when both reasons apply; an empty text
// means no block.
QString MotivoBloqueioAutomatico(int parte, int empresa)
{
    if (ExisteRegistro(QStringLiteral("select 1 from doc where docsta = 'DD' and docdevparcod = :0 and doctipo = 'CRC'"), parte))
        return QStringLiteral("Recepção de Pedido bloqueada automaticamente devido devolução de cheque. Verifique a movimentação do cliente.");
    // The days since the due date are compared with the company's setting, a missing one counting
    // as 0. With a setting of 5, a document due on the 10th blocks from the 15th on.
    if (ExisteRegistro(QStringLiteral("select 1 from doc where docsta not in ('BA', 'EX', 'RN') and docdevparcod = :0 and doctipo = 'CRC' "
                                      "and cast(now() as date) - cast(docdvenc as date) >= coalesce((select confdiasatraso from conf where confempparcod = :1), 0) "
                                      "limit 1"),
                       {parte, empresa}))
        return QStringLiteral("Recepção de Pedido bloqueada automaticamente devido parcela em atraso. Verifique a movimentação do cliente.");
    return {};
}

// Checks the customer first and writes afterwards, so a refused one leaves the order as it was. An
// accepted one also replaces the charge type and the representative with the customer's own.
// Returns the header read again, since those fields changed with it.
TResultadoClienteAprovacao EscolherClienteAprovacao(int pedido, int empresa, int cliente)
{
    TResultadoClienteAprovacao r;
    // Taking the customer off clears the charge type and plan as well, because both were chosen
    // for that customer.
    if (cliente <= 0) {
        ExecutarComando(QStringLiteral("update pv set pvcliparcod = null, pvtccod = null, pvplpgcod = null where pvcod = :0 and pvempparcod = :1"),
                        {pedido, empresa});
        r.cabecalho = CarregarCabecalhoAprovacao(pedido, empresa);
        return r;
    }
    // The charge type is the customer's first by clitcseq. The representative counts only while
    // its register is active ('A'); an inactive one gives 0, the same as none.
    auto q = AbrirConsulta(QStringLiteral("select coalesce(clibloq, 'N') as clibloq, coalesce(clibloqauto, 'N') as clibloqauto, "
                                          "coalesce((select clitctccod from clitc where clitccliparcod = cliparcod order by clitcseq limit 1), 0) as tc, "
                                          "coalesce((select rcaparcod from rca join par r on r.parcod = rcaparcod and r.parsit = 'A' "
                                          "          where rcaparcod = clircaparcod), 0) as rca, "
                                          "coalesce((select pvavalparcod from pv where pvcod = :0 and pvempparcod = :1), 0) as aval "
                                          "from cli where cliparcod = :2"),
                           {pedido, empresa, cliente});
    if (q->vazia()) throw ErroClienteAprovacao(QStringLiteral("Cliente não encontrado."), false);
    // The automatic flag alone does not refuse the customer: it only asks for the documents to be
    // checked, and the choice goes on if no reason is found now.
    if (q->texto(QStringLiteral("clibloqauto")) == QLatin1String("S")) {
        // the guarantor answers for the order when there is one
        const int aval = q->inteiro(QStringLiteral("aval"));
        const QString motivo = MotivoBloqueioAutomatico(aval >= 1 ? aval : cliente, empresa);
        if (!motivo.isEmpty()) throw ErroClienteAprovacao(motivo, true);
    }
    // The manual block comes after the automatic one, so a customer with both gets the more
    // detailed reason.
    if (q->texto(QStringLiteral("clibloq")) == QLatin1String("S")) throw ErroClienteAprovacao(QStringLiteral("Cliente Bloqueado."), false);
    const int rca = q->inteiro(QStringLiteral("rca"));
    ExecutarComando(QStringLiteral("update pv set pvcliparcod = :0, pvtccod = :1, pvrcaparcod = :2 where pvcod = :3 and pvempparcod = :4"),
                    {cliente, CodigoOuNulo(q->inteiro(QStringLiteral("tc"))), CodigoOuNulo(rca), pedido, empresa});
    // Only a notice: the customer is already saved, and ValidarCabecalhoAprovacao refuses the
    // order until a representative is informed.
    if (rca <= 0) r.aviso = QStringLiteral("Não existe RCA configurado para este cliente. Informe um!");
    r.cabecalho = CarregarCabecalhoAprovacao(pedido, empresa);
    return r;
}

// The same write serves both representatives; alternativo only selects the column.
void EscolherRcaAprovacao(int pedido, int empresa, int rca, bool alternativo)
{
    GravarColunaAprovacao(pedido, empresa, alternativo ? ColunaAprovacao::RcaAlternativo : ColunaAprovacao::Rca, CodigoOuNulo(rca));
}

void EscolherAvalistaAprovacao(int pedido, int empresa, int avalista)
{
    // Guarantors are looked up among the representatives (rca). A code of 0 or less skips the
    // lookup, so that the guarantor can be taken off.
    if (avalista > 0 && !ExisteRegistro(QStringLiteral("select 1 from rca where rcaparcod = :0"), avalista))
        throw ErroCabecalhoPedido(QStringLiteral("Avalista não encontrado."), QStringLiteral("avalista"));
    GravarColunaAprovacao(pedido, empresa, ColunaAprovacao::Avalista, CodigoOuNulo(avalista));
}

// Works out the notice for the charge type passed in, not the one stored, so it does not depend on
// that choice having been saved. An empty text means nothing to show.
QString AvisoMinimoBoletoAprovacao(int pedido, int empresa, int cobranca)
{
    auto q = AbrirConsulta(QStringLiteral("select coalesce(tctdoc, '') as tctdoc, coalesce(clidespbol, 0) as despesa, coalesce(pvplpgcod, 0) as plano "
                                          "from pv join tc on tccod = :0 left join cli on cliparcod = pvcliparcod where pvcod = :1 and pvempparcod = :2"),
                           {cobranca, pedido, empresa});
    // An unknown charge type gives no row because tc is an inner join, and is treated like one
    // that is not a boleto.
    if (q->vazia() || q->texto(QStringLiteral("tctdoc")).trimmed() != QLatin1String("BO")) return {};
    // The customer's boleto expense is multiplied by the plan's number of instalments: 3.50 with 4
    // instalments gives 14.00. A customer without an expense gets 0 and no notice.
    const Decimal minimo = q->decimal(QStringLiteral("despesa")) * Decimal(QuantidadeParcelasPlano(q->inteiro(QStringLiteral("plano"))));
    if (minimo <= Decimal(0)) return {};
    return QStringLiteral("Valor mínimo para boleto: ") + FormatarNumero(QStringLiteral("#,#00.00"), minimo);
}

// Needs the customer saved before it. The representative is read from the stored order too, so
// changing it later does not repeat the commission check made here.
void EscolherCobrancaAprovacao(int pedido, int empresa, int cobranca, bool daLista)
{
    if (ClienteDoPedidoAprovacao(pedido, empresa) <= 0)
        throw ErroCabecalhoPedido(daLista ? QStringLiteral("Informe o cliente") : QStringLiteral("Informe o cliente."), QStringLiteral("cobranca"));
    const bool boleto =
        ValorTexto(SelecionarValor(QStringLiteral("select trim(coalesce(tctdoc, '')) from tc where tccod = :0"), cobranca)) == QLatin1String("BO");
    const int rca = ValorInteiro(SelecionarValor(QStringLiteral("select coalesce(pvrcaparcod, 0) from pv where pvcod = :0 and pvempparcod = :1"), {pedido, empresa}));
    // A charge type picked from the list must have its commission configured whatever its kind;
    // one that did not come from the list needs it only if it is a boleto.
    if ((daLista || boleto) && !ComissaoCobrancaConfigurada(rca, cobranca))
        throw ErroCabecalhoPedido(QStringLiteral("Este tipo de cobrança não pode ser vendido enquanto não se configurar a comissão para a categoria deste "
                                                 "R.C.A. e deste tipo de cobrança!"),
                                  QStringLiteral("cobranca"));
    GravarColunaAprovacao(pedido, empresa, ColunaAprovacao::Cobranca, CodigoOuNulo(cobranca));
}

// Validates the plan, asks whether to reprice the items and saves. The customer's discount for the
// plan is returned to the caller and not written to the order here.
Decimal EscolherPlanoAprovacao(int pedido, int empresa, int plano, const std::function<bool(const QString &)> &confirmar)
{
    const int cliente = ClienteDoPedidoAprovacao(pedido, empresa);
    if (cliente <= 0) throw ErroCabecalhoPedido(QStringLiteral("Informe o cliente."), QStringLiteral("plano"));
    // The list of reasons is shared with the validation functions, so it is emptied before they
    // run; otherwise reasons from an earlier check could still be in it.
    MotivosValidacaoPrazo.clear();
    if (!ValidarPrazoMaximoCredito(plano, cliente)) throw ErroCabecalhoPedido(QStringLiteral("Prazo maior que o permitido."), QStringLiteral("plano"));
    if (!ValidarCreditoPrazo(plano, cliente, 0))
        throw ErroCabecalhoPedido(QStringLiteral("Sem crédito disponível para compra."), QStringLiteral("plano"));
    const Decimal desconto = ValorDecimal(
        SelecionarValor(QStringLiteral("select clippdesc from clipp where clippcliparcod = :0 and clippppcod = :1"), {cliente, plano}));
    const bool temItens = ExisteRegistro(QStringLiteral("select 1 from pvi where pvipvcod = :0 and pvipvempparcod = :1"), {pedido, empresa});
    // The question is asked before the transaction starts, so no lock on the order is held while
    // the user decides. It is skipped for an order without items, and a missing confirmar leaves
    // the prices as they are.
    const bool recalcular =
        temItens && confirmar && confirmar(QStringLiteral("Deseja recalcular os preços dos itens de acordo com o plano de pagamento selecionado?"));
    TTransacaoAtomica transacao;
    ExecutarComando(QStringLiteral("update pv set pvplpgcod = :0 where pvcod = :1 and pvempparcod = :2"), {plano, pedido, empresa});
    // The plan has to be written first: the pricing context is built from the order's keys, so it
    // takes the plan from the stored row. If repricing throws, confirmar() is not reached and the
    // plan is not confirmed without its prices.
    if (recalcular) RecalcularPrecosItens(ContextoItemPedido(pedido, empresa));
    transacao.confirmar();
    return desconto;
}

// The returned flag tells the caller whether the operation is a manifest sale, the case in which a
// UF is required.
bool EscolherOperacaoAprovacao(int pedido, int empresa, int operacao)
{
    const bool manifesto = VendaManifesto(operacao);
    TTransacaoAtomica transacao;
    GravarColunaAprovacao(pedido, empresa, ColunaAprovacao::Operacao, CodigoOuNulo(operacao));
    // The UF only has a use in a manifest sale, so another operation clears it. Both writes share
    // a transaction, so an old UF can't remain beside the new operation.
    if (!manifesto) GravarColunaAprovacao(pedido, empresa, ColunaAprovacao::UF, QVariant());
    transacao.confirmar();
    return manifesto;
}

void EscolherPedidoClienteAprovacao(int pedido, int empresa, const QString &pedidoCliente)
{
    // Trimmed before it is cut, so leading spaces don't use up part of the 15 characters. A text
    // of spaces only is stored as null.
    const QString texto = pedidoCliente.trimmed().left(15);
    GravarColunaAprovacao(pedido, empresa, ColunaAprovacao::PedidoCliente, texto.isEmpty() ? QVariant() : QVariant(texto));
}

void EscolherUFAprovacao(int pedido, int empresa, const QString &uf)
{
    // " sp " becomes "SP" before the lookup, so case and spaces are not a reason for refusal. An
    // empty one skips the lookup and clears the column.
    const QString sigla = uf.trimmed().toUpper();
    if (!sigla.isEmpty() && !ExisteRegistro(QStringLiteral("select 1 from uf where ufsigla = :0"), sigla))
        throw ErroCabecalhoPedido(QStringLiteral("UF não encontrada."), QStringLiteral("uf"));
    GravarColunaAprovacao(pedido, empresa, ColunaAprovacao::UF, sigla.isEmpty() ? QVariant() : QVariant(sigla));
}

// Checks the order as stored, so pending choices must be saved before the call. The first failure
// is thrown and the later checks don't run. A repeated remote code is milder: its message is
// returned, and an empty text means that nothing was found.
QString ValidarCabecalhoAprovacao(int pedido, int empresa)
{
    auto q = AbrirConsulta(QStringLiteral("select coalesce(pvrcaparcod, 0) as rca, coalesce(pvcliparcod, 0) as cli, coalesce(pvplpgcod, 0) as plano, "
                                          "coalesce(pvopnfcod, 0) as opnf, trim(coalesce(pvufmf, '')) as uf, trim(coalesce(pvcodrem, '')) as rem "
                                          "from pv where pvcod = :0 and pvempparcod = :1"),
                           {pedido, empresa});
    const int cliente = q->inteiro(QStringLiteral("cli")), plano = q->inteiro(QStringLiteral("plano")), operacao = q->inteiro(QStringLiteral("opnf"));
    if (q->inteiro(QStringLiteral("rca")) <= 0) throw ErroCabecalhoPedido(QStringLiteral("Informe o R.C.A.."), QStringLiteral("rca"));
    if (cliente <= 0) throw ErroCabecalhoPedido(QStringLiteral("Informe o Cliente."), QStringLiteral("cliente"));
    if (plano <= 0) throw ErroCabecalhoPedido(QStringLiteral("Informe o Plano de Pagamento."), QStringLiteral("plano"));
    MotivosValidacaoPrazo.clear();
    // The term is checked again here because the customer may have changed after the plan was
    // chosen; choosing another customer keeps the plan.
    if (!ValidarPrazoPagamento(plano, cliente)) throw ErroCabecalhoPedido(QStringLiteral("Prazo maior que o permitido."), QStringLiteral("plano"));
    if (operacao <= 0) throw ErroCabecalhoPedido(QStringLiteral("Informe a Operação da Nota Fiscal."), QStringLiteral("operacao"));
    // Complements EscolherOperacaoAprovacao, which accepts a manifest operation while the UF is
    // still empty.
    if (VendaManifesto(operacao) && q->texto(QStringLiteral("uf")).isEmpty())
        throw ErroCabecalhoPedido(QStringLiteral("Na Venda Manifesto deve ser informado a UF."), QStringLiteral("uf"));
    // the order itself does not count against its own remote code
    const QString remoto = q->texto(QStringLiteral("rem"));
    // The same code on another order of this customer counts, whatever its company, unless that
    // order has status 'EX'. Number and company are excluded as a pair, since together they
    // identify this order.
    if (!remoto.isEmpty()
        && ExisteRegistro(QStringLiteral("select 1 from pv where pvcliparcod = :0 and pvcodrem = :1 and pvsta <> 'EX' and not (pvcod = :2 and pvempparcod = :3)"),
                          {cliente, remoto, pedido, empresa}))
        return QStringLiteral("Código Remoto já cadastrado.");
    return {};
}

// Representative, customer and plan come from the stored order, and only the product and packaging
// from the caller. The header is checked before the item, and both item errors point to the
// "produto" field.
JustificativaPreco JustificarPrecoAprovacao(int pedido, int empresa, int produto, int embalagem)
{
    const TContextoItemPedido ctx = ContextoItemPedido(pedido, empresa);
    if (ctx.rca <= 0) throw ErroCabecalhoPedido(QStringLiteral("Selecione o RCA."), QStringLiteral("rca"));
    if (ctx.cliente <= 0) throw ErroCabecalhoPedido(QStringLiteral("Selecione o Cliente."), QStringLiteral("cliente"));
    if (ctx.plano <= 0) throw ErroCabecalhoPedido(QStringLiteral("Selecione o plano de pagamento."), QStringLiteral("plano"));
    if (produto <= 0) throw ErroCabecalhoPedido(QStringLiteral("Selecione o Produto."), QStringLiteral("produto"));
    if (embalagem <= 0) throw ErroCabecalhoPedido(QStringLiteral("Selecione a Embalagem."), QStringLiteral("produto"));
    return JustificarPrecoItem(ctx, produto, embalagem);
}

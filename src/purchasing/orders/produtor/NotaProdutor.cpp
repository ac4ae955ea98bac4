/*
 * Checks, posts, cancels and reads back producer entry invoices. An invoice is built in memory
 * first: GravarItem and GravarParcela validate each line before it enters the TNotaProdutor, and
 * instalments are renumbered on the way. Postar then recalculates the totals, checks the header
 * and, in one transaction, draws the number and writes the invoice, its items, stock movements,
 * costs, payable title and history. Cancelar walks the same ground backwards in one transaction
 * and marks the invoice 'EX' as its last step. Ler rebuilds the object from the stored rows.
 * Refusals are raised as ErroNotaProdutor, often with the key of the input at fault.
 */
#include "purchasing/orders/produtor/NotaProdutor.h"

#include "framework/business/CustoProduto.h"
#include "framework/business/HistoricoNF.h"
#include "framework/business/LancamentoTitulos.h"
#include "framework/business/OperacaoFiscal.h"
#include "framework/db/AcessoServidor.h"
#include "framework/db/ConsultasSQL.h"
#include "framework/db/ControleTransacao.h"
#include "framework/session/Sessao.h"
#include "registers/products/records/MovimentoEstoque.h"
#include "registers/products/records/ReservaEstoque.h"

namespace {

// Wraps a Decimal so it can stand in a bound parameter list beside integers, dates and texts.
QVariant decNP(const Decimal &d) { return QVariant::fromValue(d); }
// "#0" and "#0.00" of the window: a half goes away from zero
Decimal inteiroNP(const Decimal &d) { return d.arredondado(0); }
Decimal centavosNP(const Decimal &d) { return d.arredondado(2); }

// These two texts go into the stock movements as their history, one for the entry and one for its
// reversal.
const QString kHistoricoEntradaNP = QStringLiteral("ENTRADA DE NOTA FISCAL DE PRODUTOR");
const QString kHistoricoCancelamentoNP = QStringLiteral("CANCELAMENTO DE NOTA FISCAL DE PRODUTOR");

// Postar and Cancelar both ask this before touching estqtdebloq, so what one adds and the other
// takes away depend on the same pair of classes. Changing the list here changes both sides
// together.
bool gerencialNP(const QString &status) { return status == QLatin1String("G") || status == QLatin1String("GC"); }

// A package row from uve. An item holds the package as an ssegcod, while stock movements and nfi
// also want the uvecod and the texts found here.
struct TEmbalagemNP {
    int uvecod = 0;
    QString descricao, unidade;
};

// Turns the item's product and ssegcod into one uve row, preferring the row of the given company.
TEmbalagemNP embalagemNP(int empresa, int produto, int ssegcod)
{
    // The comparison in the order by puts the company's own row first, then those of other
    // companies, then rows with no company; the lowest uvecod settles a tie. Without that last
    // key, two equal rows could come back in either order.
    const QVariantList r = SelecionarValor(QStringLiteral("select uvecod, uvedes, uveun from uve where uveprocod = :0 and uvessegcod = :1 "
                                                          "order by (uveestempparcod = :2) desc nulls last, uvecod limit 1"),
                                           {produto, ssegcod, empresa})
                               .toList();
    return {ValorInteiro(r.value(0)), ValorTexto(r.value(1)).trimmed(), ValorTexto(r.value(2)).trimmed()};
}

// The real cost per base unit by the purchase-cost policy of goods entry (0 when the pricing
// module gave none).
Decimal custoRealNP(int empresa, int fornecedor, const TItemNotaProdutor &i)
{
    // The policy is fed with the values of the whole line, and its result is brought down to one
    // base unit at the end.
    std::unique_ptr<IPoliticaCusto> p;
    try {
        p = CriarPoliticaCusto(i.produto, fornecedor);
    } catch (const Excecao &) {
        // A product without a policy does not stop the posting: the zero goes on as the item's
        // cost.
        return {};
    }
    p->definirValorItem(i.total);
    p->definirDesconto(i.desconto);
    p->definirQuantidade(i.qtde, i.mult);
    p->definirIPI(i.ipi);
    p->definirST(i.vlST);
    p->definirOutrasDespesas(i.outrasDesp);
    // The ICMS credit is worked out on the item's own base and rounded to cents: 950.00 at 12
    // gives 114.00.
    p->definirCreditoICMS(centavosNP(i.bcICMS * i.aliqICMS / Decimal(100)));
    p->definirAproveitaCreditoICMS(
        ValorTexto(SelecionarValor(QStringLiteral("select estaprovcredicms from est where estprocod = :0 and estempparcod = :1"), {i.produto, empresa}))
            .trimmed() == QLatin1String("S"));
    // Base units are packages times units per package, and a multiplier of zero or less counts as
    // 1. With 10 packages of 50 there are 500 units, so a line cost of 1250.00 becomes 2.500000
    // each.
    const Decimal unidades = i.qtde * (i.mult > Decimal() ? i.mult : Decimal(1));
    // Without units the division below would be by zero, so the cost stays zero.
    if (!(unidades > Decimal())) return {};
    return (p->custoReal() / unidades).arredondado(6);
}

} // namespace

// Rounds the item in place and refuses it at the first rule it breaks. Each number is rounded
// before it is tested, so a quantity of 0.4 becomes 0 and is refused, while 2.5 becomes 3 and
// passes. The second argument of the exception is the key of the input concerned.
void TServicoNotaProdutor::ValidarItem(TItemNotaProdutor &i) const
{
    using E = ErroNotaProdutor;
    if (i.produto <= 0) throw E(QStringLiteral("Informe o produto deste item."), QStringLiteral("produto"));
    i.qtde = inteiroNP(i.qtde);
    if (!(i.qtde > Decimal())) throw E(QStringLiteral("A quantidade do item deve ser maior que zero!"), QStringLiteral("qtde"));
    i.mult = inteiroNP(i.mult);
    if (!(i.mult > Decimal())) throw E(QStringLiteral("O multiplicador do item deve ser maior que zero!"), QStringLiteral("mult"));
    i.total = centavosNP(i.total);
    if (!(i.total > Decimal())) throw E(QStringLiteral("O valor total do item deve ser maior que zero!"), QStringLiteral("total"));
    for (Decimal *v : {&i.desconto, &i.aliqICMS, &i.bcICMS, &i.isento, &i.outros}) *v = centavosNP(*v);
    // What is left of the total after the discount has to be covered by base, exempt and other
    // values: 1000.00 less 50.00 asks for 950.00, for example 700.00 + 200.00 + 50.00. A
    // difference passes only when the confirmar callback is set and answers yes. The refusal
    // carries no message, only the field, because the question has already been shown.
    if ((i.total - i.desconto).arredondado(2) != (i.bcICMS + i.isento + i.outros).arredondado(2) &&
        !(confirmar && confirmar(QStringLiteral("O somatório da base de cálculo, valor isento e valor outros não coincide com o valor total do item, "
                                                "tirando o desconto, ou o produto possui pauta! Deseja lança-lo mesmo assim?"))))
        throw E(QString(), QStringLiteral("bcicms"));
    // These four take no part in the sum above and are only brought to cents.
    for (Decimal *v : {&i.bcST, &i.vlST, &i.outrasDesp, &i.ipi}) *v = centavosNP(*v);
    if (i.cfop <= 0) throw E(QStringLiteral("Informe o CFOP!"), QStringLiteral("cfop"));
    if (i.cst.trimmed().isEmpty()) throw E(QStringLiteral("Informe o código da situação tributária!"), QStringLiteral("cst"));
}

// Adds an item or replaces the one with the same product and package. The item comes by value, so
// validation rounds a private copy, and a refusal leaves both the caller's item and the invoice as
// they were.
void TServicoNotaProdutor::GravarItem(TNotaProdutor &nota, TItemNotaProdutor item) const
{
    ValidarItem(item);
    for (TItemNotaProdutor &i : nota.itens)
        if (i.produto == item.produto && i.embalagem == item.embalagem) {
            // The replacement keeps its place in the list, and therefore its sequence number when
            // the invoice is posted.
            i = item;
            return;
        }
    nota.itens << item;
}

// Checks one instalment without changing it. The caller supplies the current date.
void TServicoNotaProdutor::ValidarParcela(const TParcelaNotaProdutor &p, const QDate &hoje) const
{
    using E = ErroNotaProdutor;
    if (p.numero <= 0) throw E(QStringLiteral("Informe o Código da Parcela."), QStringLiteral("parcela"));
    if (p.cobranca <= 0) throw E(QStringLiteral("Informe o Tipo de Cobrança."), QStringLiteral("cobranca"));
    if (!p.vencimento.isValid()) throw E(QStringLiteral("Data inválida."), QStringLiteral("vencimento"));
    // An instalment due today passes without a question. An earlier date needs a yes from
    // confirmar, and with no callback set it is refused.
    if (p.vencimento < hoje &&
        !(confirmar && confirmar(QStringLiteral("A data de vencimento é anterior à data atual.\r\nDeseja lançar mesmo assim?"))))
        throw E(QString(), QStringLiteral("vencimento"));
    if (!(p.valor > Decimal())) throw E(QStringLiteral("O valor deve ser maior que zero."), QStringLiteral("valor"));
}

// The typed number only serves to find an instalment to replace; the final number comes from the
// due date. With instalments due on 10 March and 10 April, typing number 7 due on 20 March adds a
// second one, and the April one becomes number 3. Replacing an instalment with another due date
// can move it in the same way.
void TServicoNotaProdutor::GravarParcela(TNotaProdutor &nota, const TParcelaNotaProdutor &p, const QDate &hoje) const
{
    ValidarParcela(p, hoje);
    bool achou = false;
    for (TParcelaNotaProdutor &x : nota.parcelas)
        if (x.numero == p.numero) {
            x = p;
            achou = true;
        }
    if (!achou) {
        TParcelaNotaProdutor nova = p;
        // The typed number is dropped because the instalment has no place of its own until the
        // renumbering below.
        nova.numero = 0;
        nota.parcelas << nova;
    }
    // a new one is numbered by its due date
    RenumerarParcelas(nota);
}

// Removes the instalment and closes the gap: without number 2 of 3, the old 3 becomes 2. A number
// that is not in the list removes nothing. Numbers held from before the call may point to another
// instalment afterwards.
void TServicoNotaProdutor::ExcluirParcela(TNotaProdutor &nota, int numero)
{
    nota.parcelas.removeIf([numero](const TParcelaNotaProdutor &p) { return p.numero == numero; });
    RenumerarParcelas(nota);
}

// Keeps the rule that instalments stand in due date order and are numbered from 1 without gaps.
void TServicoNotaProdutor::RenumerarParcelas(TNotaProdutor &nota)
{
    // The sort is stable, so instalments due on the same day keep their order and a newly appended
    // one comes after those already there.
    std::stable_sort(nota.parcelas.begin(), nota.parcelas.end(),
                     [](const TParcelaNotaProdutor &a, const TParcelaNotaProdutor &b) { return a.vencimento < b.vencimento; });
    for (int k = 0; k < nota.parcelas.size(); ++k) nota.parcelas[k].numero = k + 1;
}

// Rebuilds from the items the sums that depend on them. Freight, insurance, discount, exempt and
// other values belong to the header and are left as they are. The accumulators are cleared first,
// so calling it again gives the same result.
void TServicoNotaProdutor::CalcularTotais(TNotaProdutor &n)
{
    n.produtos = n.bcICMS = n.vlICMS = n.bcST = n.vlST = n.outrasDesp = n.ipi = Decimal();
    for (const TItemNotaProdutor &i : n.itens) {
        n.produtos += i.total - i.desconto;
        n.bcICMS += i.bcICMS + i.outrasDesp;
        // Other expenses enter the ICMS base and are taxed at the item's rate. A base of 950.00
        // with 50.00 of expenses at 12 gives 120.00. The tax is rounded for each item before it is
        // summed, so the total equals the sum of the item amounts to the cent.
        n.vlICMS += centavosNP((i.bcICMS + i.outrasDesp) * i.aliqICMS / Decimal(100));
        n.bcST += i.bcST;
        n.vlST += i.vlST;
        n.outrasDesp += i.outrasDesp;
        n.ipi += i.ipi;
    }
    // IPI and ST are added on top of the products, while the ICMS is not. Products of 950.00 with
    // freight of 30.00 and other expenses of 50.00, and nothing else, make 1030.00.
    n.total = n.produtos + n.frete + n.seguro + n.outrasDesp + n.ipi + n.vlST - n.desconto;
}

// The checks on the whole invoice made before anything is written. It relies on the items having
// been validated one by one when they entered the list.
void TServicoNotaProdutor::Conferir(const TNotaProdutor &n) const
{
    using E = ErroNotaProdutor;
    // The code is tested first, so a blank operation is refused without a query. The operation
    // must be an entry, of type CP and not inactive.
    if (n.operacao <= 0 ||
        !ExisteRegistro(QStringLiteral("select 1 from opnf where opnfcod = :0 and opnfnat = 'E' and opnftopnfcod in ('CP') and opnfsit <> 'I'"),
                        n.operacao))
        throw E(QStringLiteral("Informe a operação da nota fiscal."), QStringLiteral("operacao"));
    if (n.itens.isEmpty()) throw E(QStringLiteral("Informe os itens da nota fiscal."), QStringLiteral("itens"));
    // The dates are compared only when both are present, and the same day is accepted. A blank
    // exit date passes because Postar puts the issue date in its place.
    if (n.saida.isValid() && n.emissao.isValid() && n.saida < n.emissao)
        throw E(QStringLiteral("Data de emissão não pode ser posterior à data de saída."), QStringLiteral("saida"));
    if (n.fornecedor <= 0 || !ExisteRegistro(QStringLiteral("select 1 from forn where forparcod = :0"), n.fornecedor))
        throw E(QStringLiteral("É obrigatório o preenchimento do campo \"Parceiro\""), QStringLiteral("fornecedor"));
    if (!n.emissao.isValid()) throw E(QStringLiteral("É obrigatório o preenchimento do campo \"Emissão\""), QStringLiteral("emissao"));
}

// Saves a new invoice. The number, series and costs are held in local variables while the
// transaction runs and copied to the object only after it ends, so a posting that throws leaves
// the invoice without a number and it can be posted again.
void TServicoNotaProdutor::Postar(TNotaProdutor &nota)
{
    // A number above zero is the mark of a saved invoice, whether it came from a posting or from
    // Ler.
    if (nota.numero > 0) throw ErroNotaProdutor(QStringLiteral("Uma nota fiscal gravada não pode ser alterada."));
    CalcularTotais(nota);
    Conferir(nota);
    RegistroOperacaoFiscal op;
    CarregarOperacaoFiscal(nota.operacao, op);
    const QDateTime agora = DataHoraServidor();
    // A blank launch date takes the server's clock, not the workstation's.
    const QDateTime lancamento = nota.lancamento.isValid() ? nota.lancamento : agora;
    const QDate saida = nota.saida.isValid() ? nota.saida : nota.emissao;
    const QString titulo = QString::fromUtf8(Titulo);
    int numero = 0;
    QString serie;
    // The costs are worked out on a copy and before the transaction starts, so the policies do not
    // run while the series and the stock rows are locked.
    QList<TItemNotaProdutor> itens = nota.itens;
    for (TItemNotaProdutor &i : itens) i.custoReal = custoRealNP(nota.empresa, nota.fornecedor, i);
    TControleTransacao::Executar(this, [&] {
        // the invoice series the number comes from first, then the items' stock rows in one
        // sweep in ascending product order (the lock order of every writer of both)
        ExecutarComando(QStringLiteral("select f_travar_serie(:0, array[cast(:1 as integer)])"), {nota.empresa, nota.operacao});
        {
            // A product can appear here more than once, since items are distinct by product and
            // package together.
            QList<int> produtos;
            for (const TItemNotaProdutor &i : itens) produtos << i.produto;
            TravarEstoqueProdutos(nota.empresa, produtos);
        }
        // the number drawn here: a failed posting gives it back
        const QString s = ValorTexto(SelecionarValor(QStringLiteral("select f_elseqserie(:0,:1)"), {nota.empresa, nota.operacao}));
        // The function answers with number and series joined by a semicolon: "123;1" gives number
        // 123 and series "1". Everything after the first semicolon belongs to the series. A text
        // without a valid number converts to 0 and is refused just below, which undoes the
        // transaction.
        numero = s.section(u';', 0, 0).toInt();
        serie = s.section(u';', 1).trimmed();
        if (numero <= 0)
            throw ErroNotaProdutor(QStringLiteral("Não foi encontrado um número de nota para a operação :") + QString::number(nota.operacao),
                                   QStringLiteral("operacao"));
        // Not the same pair as gerencialNP: GC is in both, C only here and G only there. It
        // decides the S or N stored in nf_p_form.
        const bool porStatus = op.status == QLatin1String("C") || op.status == QLatin1String("GC");
        // The parameters are matched by position, so a new column means renumbering the
        // placeholders and the list together. The invoice starts as 'NA', the status that Cancelar
        // accepts from every user. An empty note is stored as null.
        ExecutarComando(QStringLiteral("insert into nf (nfempparcod, nfparcod, nfnum, nfserie, nfsta, nfdemi, nfdsai, nfdlan, nfhlan, nfopnfcod, "
                                       "nfvp, nfbcicms, nfvicms, nfbcicmssub, nfvicmssub, nfvf, nfvs, nfvodesp, nfvipi, nfvisento, nfvoutros, "
                                       "nfvodesc, nfvc, nftf, nffunparcod, nfdevpar, nf_p_form, nfobs, nftipoemissao, nfespecie, nfalthorario) "
                                       "values (:0, :1, :2, :3, 'NA', :4, :5, :6, :7, :8, :9, :10, :11, :12, :13, :14, :15, :16, :17, :18, :19, "
                                       ":20, :21, :22, :23, :24, :25, :26, 'P', :27, localtimestamp)"),
                        {nota.empresa, nota.fornecedor, numero, serie, nota.emissao, saida, lancamento.date(), lancamento.time(), nota.operacao,
                         decNP(nota.produtos), decNP(nota.bcICMS), decNP(nota.vlICMS), decNP(nota.bcST), decNP(nota.vlST), decNP(nota.frete),
                         decNP(nota.seguro), decNP(nota.outrasDesp), decNP(nota.ipi), decNP(nota.isento), decNP(nota.outros), decNP(nota.desconto),
                         decNP(nota.total), nota.tipoFrete.left(1), ParceiroUsuarioLogado, nota.fornecedor,
                         porStatus ? QStringLiteral("S") : QStringLiteral("N"),
                         nota.observacao.isEmpty() ? QVariant(QMetaType(QMetaType::QString)) : QVariant(nota.observacao), op.especie.left(4)});
        // The key generated by the insert is read back through the invoice's natural key. The
        // newest row is taken, as Cancelar and Ler also do, in case an older one carries the same
        // key.
        const int nfcod = ValorInteiro(SelecionarValor(QStringLiteral("select nfcod from nf where nfempparcod = :0 and nfparcod = :1 and nfnum = :2 "
                                                                      "and nfserie = :3 order by nfcod desc limit 1"),
                                                       {nota.empresa, nota.fornecedor, numero, serie}));
        int seq = 0;
        for (const TItemNotaProdutor &i : itens) {
            // The package is looked up again because the item holds only the ssegcod, the unit and
            // the multiplier.
            const TEmbalagemNP e = embalagemNP(nota.empresa, i.produto, i.embalagem);
            // The multiplier is stored in both the purchase and the stock columns, and the item's
            // own unit stands in when the package row has none. The unit value is the total before
            // discount over the quantity: 1000.00 for 40 gives 25.000000. That division needs a
            // quantity above zero, which GravarItem ensures.
            ExecutarComando(QStringLiteral("insert into nfi (nfinfcod, nfinfempparcod, nfinfparcod, nfinfnum, nfinfserie, nfiseq, nfipprocod, "
                                           "nfipuvessegcod, nfipuveun, nfipuvemult, nfiuvecod, nfiuvedes, nfiuveun, nfiuvemult, nfiqtde, nfivt, "
                                           "nfivdesc, nfialiqicms, nfivbcicms, nfivisento, nfivoutros, nfivbcicmsret, nfivret, nfivipi, "
                                           "nfigtcfopcod, nfigtcst, nfippcod, nfivdesprat, nfivdespnrat, nfipercbonpr, nfipercbonfi, nfivendor, "
                                           "nficre, nfivv, nfiestmovimentado, nfiforparcod, nficadusuparcod, nficadhorario) "
                                           "values (:0, :1, :2, :3, :4, :5, :6, :7, :8, :9, :10, :11, :12, :13, :14, :15, :16, :17, :18, :19, :20, "
                                           ":21, :22, :23, :24, :25, 0, 0, 0, 0, 0, 0, :26, :27, 'S', :28, :29, localtimestamp)"),
                            {nfcod, nota.empresa, nota.fornecedor, numero, serie, ++seq, i.produto, i.embalagem, i.unidade.left(2), decNP(i.mult),
                             CodigoOuNulo(e.uvecod), e.descricao, e.unidade.isEmpty() ? i.unidade.left(2) : e.unidade, decNP(i.mult), decNP(i.qtde),
                             decNP(i.total), decNP(i.desconto), decNP(i.aliqICMS), decNP(i.bcICMS), decNP(i.isento), decNP(i.outros),
                             decNP(i.bcST), decNP(i.vlST), decNP(i.ipi), i.cfop, i.cst.trimmed().left(4), decNP(i.custoReal),
                             decNP((i.total / i.qtde).arredondado(6)), nota.fornecedor, ParceiroUsuarioLogado});
            // the stock by the operation's class, through the movement
            TMovimentoEstoque m;
            m.empresa = nota.empresa;
            m.produto = i.produto;
            m.embalagem = e.uvecod;
            m.descricaoEmbalagem = e.descricao;
            m.unidade = e.unidade;
            m.multiplicador = i.mult;
            // The entry direction; Cancelar sends the same kind of movement with "S".
            m.natureza = QStringLiteral("E");
            m.especie = op.status;
            // The movement takes the quantity in packages with the multiplier beside it, while the
            // direct updates of est below work in base units.
            m.quantidade = i.qtde;
            m.origem = titulo;
            m.historico = kHistoricoEntradaNP;
            m.documento = nfcod;
            m.funcionario = ParceiroUsuarioLogado;
            m.parceiro = nota.fornecedor;
            m.operacao = nota.operacao;
            LancarMovimentoEstoque(m);
            // Base units for the blocked balance: 10 packages of 50 block 500.
            const Decimal q = i.qtde * i.mult;
            // a managerial entry stays blocked until goods entry's update releases it
            if (gerencialNP(op.status))
                ExecutarComando(QStringLiteral("update est set estqtdebloq = coalesce(estqtdebloq, 0) + :0, estdtultentr = :1, estqtdeultentr = :2 "
                                               "where estprocod = :3 and estempparcod = :4"),
                                {decNP(q), lancamento.date(), decNP(q), i.produto, nota.empresa});
            // The current cost moves to the previous one as the new cost comes in. In an SQL
            // update the right-hand sides read the row as it was before, so the order of the two
            // assignments does not matter.
            if (op.flagVenda)
                ExecutarComando(QStringLiteral("update est set estcustoant = coalesce(estcre, 0), estcre = :0 where estprocod = :1 and estempparcod = :2"),
                                {decNP(i.custoReal), i.produto, nota.empresa});
        }
        // The nfpg rows are written in this same branch, so an operation that generates no
        // accounts stores neither a title nor instalments.
        if (!nota.parcelas.isEmpty() && op.geraContas) {
            TTituloLancamento t;
            t.empresa = nota.empresa;
            t.tipo = QStringLiteral("CPF");
            t.modg = QStringLiteral("NF");
            // The supplier is both the partner and the debtor of the title.
            t.parceiro = t.devedor = nota.fornecedor;
            t.docnum = numero;
            t.docserie = serie;
            t.notaFiscal = QString::number(numero);
            t.nfcod = nfcod;
            t.lancamento = agora;
            t.emissao = nota.emissao;
            t.conta = op.conta;
            t.centroCusto = op.centroCusto;
            t.observacao = QStringLiteral("Referente a entrada de Mercadoria");
            t.observacaoDocumento = QStringLiteral("Lancamento automatico ref entrada mercadoria");
            // When the company uses payment authorisation, the title goes in with situation "P"
            // and without a document for each instalment. Otherwise it has situation "A" and one
            // document per instalment.
            const bool aprovacao =
                ValorTexto(SelecionarValor(QStringLiteral("select confusaautorizacaocpag from conf where confempparcod = :0"), nota.empresa))
                    .trimmed() == QLatin1String("S");
            t.documentoPorParcela = !aprovacao;
            t.situacao = aprovacao ? QStringLiteral("P") : QStringLiteral("A");
            int k = 0;
            // Instalments are numbered by their place in the list, and the same number goes to the
            // title and to nfpg. The title is worth their sum: 300.00, 300.00 and 400.00 make
            // 1000.00.
            for (const TParcelaNotaProdutor &p : nota.parcelas) {
                ++k;
                t.valor += p.valor;
                t.parcelas.append({k, p.cobranca, p.valor, p.vencimento});
                ExecutarComando(QStringLiteral("insert into nfpg (nfpgnfempparcod, nfpgnfparcod, nfpgnfnum, nfpgnfserie, nfpgcod, nfpgtccod, nfpgv, "
                                               "nfpgdvenc) values (:0, :1, :2, :3, :4, :5, :6, :7)"),
                                {nota.empresa, nota.fornecedor, numero, serie, k, p.cobranca, decNP(p.valor), p.vencimento});
            }
            // Called after the loop, because the title needs its complete value and list of
            // instalments.
            LancamentoTitulos().LancarTitulo(t);
        }
        // Written inside the transaction, so the history holds no entry for a posting that failed.
        RegistrarHistoricoNF(TControleTransacao::ObterDatabase(), nota.empresa, numero, serie, nota.fornecedor, QStringLiteral("NA"),
                             QStringLiteral("Entrada da Nota fiscal"), agora, ParceiroUsuarioLogado);
    });
    // Reached only when the transaction has gone through. From here on the invoice counts as
    // saved, and Postar refuses it.
    nota.numero = numero;
    nota.serie = serie;
    nota.status = QStringLiteral("NA");
    nota.itens = itens;
}

// Tells whether the logged user's function allows cancelling an invoice that has already left the
// status 'NA'.
bool TServicoNotaProdutor::PodeCancelarAtualizada()
{
    const int funcao = ValorInteiro(SelecionarValor(QStringLiteral("select funfunccod from fun where funparcod=:0"), ParceiroUsuarioLogado));
    return funcao == 1 || funcao == 16;
}

// Undoes a posted invoice: stock, blocked balance, costs and titles, then the status. The refusals
// come before the first change, and the whole runs in one transaction, so a failure halfway leaves
// the invoice as it was.
void TServicoNotaProdutor::Cancelar(int empresa, int fornecedor, int numero, const QString &serie)
{
    TControleTransacao::Executar(this, [&] {
        // the invoice locked: a second station cancelling it waits, then finds it cancelled
        auto h = AbrirConsulta(QStringLiteral("select nfcod, nfsta, nfopnfcod from nf where nfempparcod = :0 and nfparcod = :1 and nfnum = :2 "
                                              "and nfserie = :3 order by nfcod desc limit 1 for update"),
                               {empresa, fornecedor, numero, serie});
        if (h->vazia()) throw ErroNotaProdutor(QStringLiteral("Nota fiscal não encontrada."));
        const int nfcod = h->inteiro(QStringLiteral("nfcod"));
        const QString sta = h->texto(QStringLiteral("nfsta")).trimmed();
        if (sta == QLatin1String("EX")) throw ErroNotaProdutor(QStringLiteral("Esta Nota Fiscal já foi excluída!"));
        // Anyone may cancel an invoice still in 'NA'; in other statuses only the functions
        // accepted by PodeCancelarAtualizada may.
        if (sta != QLatin1String("NA") && !PodeCancelarAtualizada()) throw ErroNotaProdutor(QStringLiteral("Esta Nota Fiscal já foi atualizada!"));
        // One document of the invoice in a status other than LA or EX is enough to stop the
        // cancellation. The first one found is named in the message.
        const int docBaixado = ValorInteiro(SelecionarValor(
            QStringLiteral("select doccod from cde join cpr on cdecprpgcprcod = cprcod and cdecprpgcprempparcod = cprempparcod "
                           "join doc on doccod = cdedoccod where cprparcod = :0 and cprdocnum = :1 and cprdocserie = :2 and cprempparcod = :3 "
                           "and docsta not in ('LA', 'EX') order by doccod limit 1"),
            {fornecedor, numero, serie, empresa}));
        if (docBaixado > 0)
            throw ErroNotaProdutor(QStringLiteral("O documento %1 desta nota fiscal já foi baixado: a nota fiscal não pode ser excluída.").arg(docBaixado));
        RegistroOperacaoFiscal op;
        CarregarOperacaoFiscal(h->inteiro(QStringLiteral("nfopnfcod")), op);
        const QDateTime agora = DataHoraServidor();
        // Package, unit and multiplier come from the stored item and not from the package
        // register, so the reversal takes out what was entered even if the register has changed
        // since. An item with no multiplier counts as 1.
        auto itens = AbrirConsulta(QStringLiteral("select nfipprocod, nfiuvecod, nfiuvedes, nfiuveun, coalesce(nfipuvemult, nfiuvemult, 1) as mult, "
                                                  "nfiqtde from nfi where nfinfcod = :0 order by nfiseq"),
                                   nfcod);
        // the items' stock rows in one sweep, in ascending product order, before they move one by one
        {
            // This first pass only collects the products; the loop below goes back to the first
            // row and reads the same result again.
            QList<int> produtos;
            for (itens->primeiro(); !itens->eof(); itens->proximo()) produtos << itens->inteiro(QStringLiteral("nfipprocod"));
            TravarEstoqueProdutos(empresa, produtos);
        }
        for (itens->primeiro(); !itens->eof(); itens->proximo()) {
            const int produto = itens->inteiro(QStringLiteral("nfipprocod"));
            const Decimal qtde = itens->decimal(QStringLiteral("nfiqtde"));
            const Decimal mult = itens->decimal(QStringLiteral("mult"));
            // An item without quantity has no stock to give back, and its product's costs are left
            // alone too.
            if (!(qtde > Decimal())) continue;
            TMovimentoEstoque m;
            m.empresa = empresa;
            m.produto = produto;
            m.embalagem = itens->inteiro(QStringLiteral("nfiuvecod"));
            m.descricaoEmbalagem = itens->texto(QStringLiteral("nfiuvedes")).trimmed();
            m.unidade = itens->texto(QStringLiteral("nfiuveun")).trimmed();
            m.multiplicador = mult;
            m.natureza = QStringLiteral("S");
            m.especie = op.status;
            m.quantidade = qtde;
            m.origem = QString::fromUtf8(Titulo);
            m.historico = kHistoricoCancelamentoNP;
            m.documento = nfcod;
            m.funcionario = ParceiroUsuarioLogado;
            m.parceiro = fornecedor;
            m.operacao = op.codigo;
            LancarMovimentoEstoque(m);
            // Only an invoice still in 'NA' has its quantity blocked. In a later status the block
            // has already been released, and taking it away again would subtract it twice.
            if (gerencialNP(op.status) && sta == QLatin1String("NA"))
                ExecutarComando(QStringLiteral("update est set estqtdebloq = coalesce(estqtdebloq, 0) - :0 where estprocod = :1 and estempparcod = :2"),
                                {decNP(qtde * mult), produto, empresa});
            // Costs are restored only where the posting changed them, under the same flag.
            if (!op.flagVenda) continue;
            // the three newest managerial entries of the product in this company, this one included
            auto c = AbrirConsulta(QStringLiteral("select coalesce(nficre, 0) as nficre, nfcod from nf join nfi on nfinfcod = nfcod "
                                                  "join opnf on nfopnfcod = opnfcod and opnfnat = 'E' and opnfsta in ('GC','G') "
                                                  "where nfsta <> 'EX' and nfipprocod = :0 and nfempparcod = :1 "
                                                  "order by nfdemi desc, nfcod desc limit 3"),
                                   {produto, empresa});
            QList<std::pair<Decimal, int>> r;
            for (c->primeiro(); !c->eof(); c->proximo()) r << std::pair{c->decimal(QStringLiteral("nficre")), c->inteiro(QStringLiteral("nfcod"))};
            // where fewer rows exist than a rule reads, the last row read stands in
            const auto custo = [&r](int k) { return r[qMin(k, int(r.size()) - 1)].first; };
            // Say the newest entries cost 2.50, 2.30 and 2.10. Cancelling the first sets the cost
            // to 2.30 and the previous one to 2.10. Cancelling the second changes only the
            // previous cost, to 2.10. Cancelling an older one changes nothing, as neither value
            // came from it. With no entries left, both go to zero.
            if (r.isEmpty())
                ExecutarComando(QStringLiteral("update est set estcre = 0, estcustoant = 0 where estprocod = :0 and estempparcod = :1"), {produto, empresa});
            else if (r[0].second == nfcod)
                ExecutarComando(QStringLiteral("update est set estcre = :0, estcustoant = :1 where estprocod = :2 and estempparcod = :3"),
                                {decNP(custo(1)), decNP(custo(2)), produto, empresa});
            else if (r.size() > 1 && r[1].second == nfcod)
                ExecutarComando(QStringLiteral("update est set estcustoant = :0 where estprocod = :1 and estempparcod = :2"),
                                {decNP(custo(2)), produto, empresa});
        }
        // Only titles of type CPF are cancelled, the type that Postar creates.
        auto titulos = AbrirConsulta(QStringLiteral("select cprcod from cpr where cprparcod = :0 and cprdocnum = :1 and cprdocserie = :2 "
                                                    "and cprempparcod = :3 and cprtipo = 'CPF'"),
                                     {fornecedor, numero, serie, empresa});
        for (titulos->primeiro(); !titulos->eof(); titulos->proximo())
            LancamentoTitulos().CancelarTitulo(titulos->inteiro(QStringLiteral("cprcod")), empresa);
        RegistrarHistoricoNF(TControleTransacao::ObterDatabase(), empresa, numero, serie, fornecedor, QStringLiteral("EX"),
                             QStringLiteral("Nota Fiscal Cancelada "), agora, ParceiroUsuarioLogado);
        // The status has to change last. The cost query above skips invoices in 'EX', so marking
        // this one earlier would hide it from its own list and the costs would not be put back.
        // The row stays in the table, and the new status is what refuses a second cancellation.
        ExecutarComando(QStringLiteral("update nf set nfsta = 'EX', nfaltusuparcod = :0, nfalthorario = localtimestamp where nfcod = :1"),
                        {ParceiroUsuarioLogado, nfcod});
    });
}

// Loads a stored invoice, cancelled ones included, since the status is not filtered. The totals
// are those saved in the header and are not recalculated.
TNotaProdutor TServicoNotaProdutor::Ler(int empresa, int fornecedor, int numero, const QString &serie)
{
    TNotaProdutor n;
    auto h = AbrirConsulta(QStringLiteral("select nfcod, nfopnfcod, nfsta, nfdemi, nfdsai, nfcadhorario, nftf, nfvf, nfvs, nfvodesc, nfvisento, "
                                          "nfvoutros, nfvp, nfbcicms, nfvicms, nfbcicmssub, nfvicmssub, nfvodesp, nfvipi, nfvc, nfobs from nf "
                                          "where nfempparcod = :0 and nfparcod = :1 and nfnum = :2 and nfserie = :3 order by nfcod desc limit 1"),
                           {empresa, fornecedor, numero, serie});
    // When nothing is found the object goes back as constructed, without an exception, so the
    // caller has to check for it.
    if (h->vazia()) return n;
    const auto d = [&h](const char *c) { return h->decimal(QLatin1String(c)); };
    n.empresa = empresa;
    n.fornecedor = fornecedor;
    n.numero = numero;
    n.serie = serie;
    n.operacao = h->inteiro(QStringLiteral("nfopnfcod"));
    n.status = h->texto(QStringLiteral("nfsta")).trimmed();
    n.emissao = h->valor(QStringLiteral("nfdemi")).toDate();
    n.saida = h->valor(QStringLiteral("nfdsai")).toDate();
    n.lancamento = h->valor(QStringLiteral("nfcadhorario")).toDateTime();
    n.tipoFrete = h->texto(QStringLiteral("nftf")).trimmed();
    n.frete = d("nfvf");
    n.seguro = d("nfvs");
    n.desconto = d("nfvodesc");
    n.isento = d("nfvisento");
    n.outros = d("nfvoutros");
    n.produtos = d("nfvp");
    n.bcICMS = d("nfbcicms");
    n.vlICMS = d("nfvicms");
    n.bcST = d("nfbcicmssub");
    n.vlST = d("nfvicmssub");
    n.outrasDesp = d("nfvodesp");
    n.ipi = d("nfvipi");
    n.total = d("nfvc");
    n.observacao = h->texto(QStringLiteral("nfobs"));
    // Left joins keep an item in the list even if its product, brand or package record is gone.
    // The description joins three parts, and in SQL one null part makes the whole text null.
    auto i = AbrirConsulta(QStringLiteral("select nfipprocod, nfipuvessegcod, nfipuveun, coalesce(nfipuvemult, nfiuvemult, 1) as mult, nfiqtde, "
                                          "nfivt, nfivdesc, nfialiqicms, nfivbcicms, nfivisento, nfivoutros, nfivbcicmsret, nfivret, nfivipi, "
                                          "nfigtcfopcod, nfigtcst, nficre, cast(segdes||' '||marcasdes||' '||ssegdes as varchar(254)) as des "
                                          "from nfi left join pro on procod = nfipprocod left join seg on segcod = prosegcod "
                                          "left join marcas on marcascod = promarcascod left join sseg on ssegcod = nfipuvessegcod "
                                          "where nfinfcod = :0 order by nfiseq"),
                           h->inteiro(QStringLiteral("nfcod")));
    for (i->primeiro(); !i->eof(); i->proximo()) {
        const auto v = [&i](const char *c) { return i->decimal(QLatin1String(c)); };
        TItemNotaProdutor t;
        t.produto = i->inteiro(QStringLiteral("nfipprocod"));
        // The package is read from the ssegcod column, the same code GravarItem compares, and not
        // from nfiuvecod.
        t.embalagem = i->inteiro(QStringLiteral("nfipuvessegcod"));
        t.unidade = i->texto(QStringLiteral("nfipuveun")).trimmed();
        t.mult = v("mult");
        t.qtde = v("nfiqtde");
        t.total = v("nfivt");
        t.desconto = v("nfivdesc");
        t.aliqICMS = v("nfialiqicms");
        t.bcICMS = v("nfivbcicms");
        t.isento = v("nfivisento");
        t.outros = v("nfivoutros");
        t.bcST = v("nfivbcicmsret");
        t.vlST = v("nfivret");
        t.ipi = v("nfivipi");
        t.cfop = i->inteiro(QStringLiteral("nfigtcfopcod"));
        t.cst = i->texto(QStringLiteral("nfigtcst")).trimmed();
        t.custoReal = v("nficre");
        t.descricao = i->texto(QStringLiteral("des")).trimmed();
        n.itens << t;
    }
    // Instalments are tied to the invoice by company, supplier, number and series, not by nfcod as
    // the items are.
    auto p = AbrirConsulta(QStringLiteral("select nfpgcod, nfpgtccod, nfpgv, nfpgdvenc from nfpg where nfpgnfempparcod = :0 and nfpgnfparcod = :1 "
                                          "and nfpgnfnum = :2 and nfpgnfserie = :3 order by nfpgcod"),
                           {empresa, fornecedor, numero, serie});
    for (p->primeiro(); !p->eof(); p->proximo())
        n.parcelas << TParcelaNotaProdutor{p->inteiro(QStringLiteral("nfpgcod")), p->inteiro(QStringLiteral("nfpgtccod")),
                                           p->decimal(QStringLiteral("nfpgv")), p->valor(QStringLiteral("nfpgdvenc")).toDate()};
    return n;
}

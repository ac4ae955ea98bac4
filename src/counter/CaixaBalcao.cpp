/*
 * Serves the counter's cashier: reads the queue of waiting orders and their items, reprices an
 * order when its terms change, returns it to the seller or invoices it. Queue rows become
 * TPedidoCaixa values that remember their original codes; repricing alters them in memory, and
 * invoicing first stores the differences and then calls the server function. Status 'MP' marks an
 * order still at the cash desk, and the statements that change an order here test it or run under
 * a lock taken after testing it. EncaminharNotaFiscal then hands the finished invoice to the
 * program or report that issues it.
 */
#include "counter/CaixaBalcao.h"

#include "framework/data/DataSet.h"
#include "framework/db/ConsultasSQL.h"
#include "framework/db/ControleTransacao.h"
#include "framework/db/TransacaoAtomica.h"
#include "framework/forms/AberturaJanelas.h"
#include "framework/forms/Mensagem.h"
#include "framework/session/RegistroUsuarioLogado.h"
#include "registers/products/records/ReservaEstoque.h"
#include "sales/invoicing/NumeroNotaAdiantado.h"
#include "shell/ProgramasExternos.h"

#include <QSet>

namespace {

// Wraps the Decimal so that it can sit in a parameter list beside integers; the update statement
// casts each one to numeric.
QVariant NumeroCaixa(const Decimal &d) { return QVariant::fromValue(d); }

} // namespace

bool CaixaBalcaoUsaFV(int empresa)
{
    // The setting is on by default: null, blank or another value counts as yes, and just "N" turns
    // it off.
    return ValorTexto(SelecionarValor(QStringLiteral("select coalesce(confusafvnocaixabalcao, '') from conf where confempparcod = :0"), empresa))
               .trimmed()
        != QLatin1String("N");
}

void AbrirFilaCaixaBalcao(TDataSet &fila, int empresa, bool outrasEmpresas)
{
    // a server function, planned once a session (f_fila_caixa_balcao), which reads the
    // company's setting on the "FV" channel itself: one round trip a refresh
    fila.definirSQL(QStringLiteral("select * from f_fila_caixa_balcao(:0, null, :1)"));
    // The data set belongs to the caller and stays open, so a grid can show it while
    // PedidoCaixaNaPosicao reads single rows from it.
    fila.definirParametros(QVariantList{empresa, outrasEmpresas});
    fila.abrir();
}

TPedidoCaixa PedidoCaixaNaPosicao(const TDataSet &fila, int posicao)
{
    // Values are read by row position and field name, without moving the data set's current
    // record. The t helper trims codes because they are compared with literals such as "S" or
    // "NF"; names and descriptions are taken as they come.
    const auto v = [&](const char *nome) { return fila.valorNaPosicao(posicao, fila.campo(QLatin1String(nome))); };
    const auto t = [&](const char *nome) { return ValorTexto(v(nome)).trimmed(); };
    const auto n = [&](const char *nome) { return ValorInteiro(v(nome)); };
    const auto d = [&](const char *nome) { return ValorDecimal(v(nome)); };
    TPedidoCaixa p;
    p.pedido = n("pvcod");
    p.empresa = n("pvempparcod");
    p.cliente = n("pvcliparcod");
    p.clienteNome = ValorTexto(v("cliente"));
    p.fantasia = ValorTexto(v("fantasia"));
    p.rca = ValorTexto(v("rca"));
    p.rcaCodigo = n("pvrcaparcod");
    p.localidade = ValorTexto(v("localidade"));
    p.cidade = ValorTexto(v("cidade"));
    p.uf = t("uf");
    p.status = t("pvsta");
    p.canal = t("pvcanal");
    p.bloqueado = t("pvbloq") == QLatin1String("S");
    p.promocao = t("tempromocao") == QLatin1String("S");
    p.cobranca = n("tccod");
    p.cobrancaDoc = t("cob");
    p.cobrancaDes = ValorTexto(v("tcdes"));
    p.plano = n("plpgcod");
    p.planoDes = ValorTexto(v("plpg"));
    p.operacao = n("opnfcod");
    p.operacaoDes = ValorTexto(v("opnfdes"));
    p.opnfesp = t("opnfesp");
    p.opnfsta = t("opnfsta");
    p.cnpjCpf = t("parcnpjcpf");
    p.funcionario = n("pvcadusuparcod");
    p.funcionarioNome = ValorTexto(v("funcionario"));
    p.carregamento = n("pvcarcod");
    p.prazoCliente = n("clipz");
    p.subtotal = d("subtotal");
    p.frete = d("pvvlfrete");
    p.total = d("pvvltotal");
    p.atendido = d("pvvltotalate");
    p.atendidoCarregamento = d("pvvltotalatecar");
    p.desconto = d("pvvldesc");
    p.cadastro = v("pvcadhorario").toDateTime();
    // Copies of the codes as loaded, taken after the fields above are filled.
    // GravarAlteracoesCaixa compares against them to find what the cashier changed, so code that
    // edits an order must leave them alone.
    p.clienteOriginal = p.cliente;
    p.cobrancaOriginal = p.cobranca;
    p.planoOriginal = p.plano;
    p.operacaoOriginal = p.operacao;
    return p;
}

std::vector<TPedidoCaixa> FilaCaixaBalcao(int empresa, bool outrasEmpresas)
{
    // The data set lives only inside this function; the returned orders are copies and do not
    // follow later changes in the database.
    TDataSet q;
    AbrirFilaCaixaBalcao(q, empresa, outrasEmpresas);
    std::vector<TPedidoCaixa> fila;
    fila.reserve(size_t(q.quantidadeRegistros()));
    for (int i = 0; i < q.quantidadeRegistros(); ++i) fila.push_back(PedidoCaixaNaPosicao(q, i));
    return fila;
}

std::vector<TPedidoCaixa> FilaAssistenteCaixa(int empresa)
{
    TDataSet q;
    // the company's counter orders waiting for the cashier, none blocked, with or without items
    q.definirSQL(QStringLiteral("select * from f_fila_caixa_balcao(:0, false, false, false, false)"));
    // One parameter is enough because the other arguments are fixed in the text. The function's
    // rows must carry the same field names as the main queue, since the same mapping reads them.
    q.definirParametros(QVariantList{empresa});
    q.abrir();
    std::vector<TPedidoCaixa> fila;
    fila.reserve(size_t(q.quantidadeRegistros()));
    for (int i = 0; i < q.quantidadeRegistros(); ++i) fila.push_back(PedidoCaixaNaPosicao(q, i));
    return fila;
}

std::vector<TItemCaixa> ItensPedidoCaixa(int pedido, int empresa)
{
    std::vector<TItemCaixa> itens;
    // The join asks for status 'MP', so an order that has left the cash desk gives an empty list,
    // just like an order without items. Products and packagings are left joined: an item whose
    // register row is missing is still listed, with blank texts.
    auto q = AbrirConsulta(QStringLiteral("select i.pviprocod, i.pviuvecod, coalesce(pr.prodes, '') as prodes, i.pviqtde, i.pviqtdeate, "
                                          "coalesce(i.pvivltab, 0) as pvivltab, i.pvivlven, coalesce(i.pvivltotal, 0) as pvivltotal, "
                                          "coalesce(i.pvivlst, 0) as pvivlst, coalesce(i.pvivlipi, 0) as pvivlipi, coalesce(pr.proref, '') as proref, "
                                          "coalesce(i.pviuvedes, '') as pviuvedes, coalesce(i.pviuveun, '') as pviuveun, coalesce(u.uvecodbar, '') as uvecodbar, "
                                          "coalesce(i.pviqtdeatecar, 0) as pviqtdeatecar, coalesce(i.pvivlfrete, 0) as pvivlfrete "
                                          "from pvi i join pv p on p.pvcod = i.pvipvcod and p.pvempparcod = i.pvipvempparcod "
                                          "left join pro pr on pr.procod = i.pviprocod left join uve u on u.uvecod = i.pviuvecod "
                                          "where i.pvipvcod = :0 and i.pvipvempparcod = :1 and p.pvsta = 'MP' order by i.pviprocod, i.pviseq"),
                           {pedido, empresa});
    for (q->primeiro(); !q->eof(); q->proximo()) {
        TItemCaixa i;
        i.produto = q->inteiro(QStringLiteral("pviprocod"));
        i.embalagem = q->inteiro(QStringLiteral("pviuvecod"));
        i.descricao = q->texto(QStringLiteral("prodes"));
        i.quantidade = q->decimal(QStringLiteral("pviqtde"));
        i.atendida = q->decimal(QStringLiteral("pviqtdeate"));
        i.tabela = q->decimal(QStringLiteral("pvivltab"));
        i.venda = q->decimal(QStringLiteral("pvivlven"));
        i.total = q->decimal(QStringLiteral("pvivltotal"));
        i.st = q->decimal(QStringLiteral("pvivlst"));
        i.ipi = q->decimal(QStringLiteral("pvivlipi"));
        i.referencia = q->texto(QStringLiteral("proref")).trimmed();
        i.embalagemDescricao = q->texto(QStringLiteral("pviuvedes")).trimmed();
        i.unidade = q->texto(QStringLiteral("pviuveun")).trimmed();
        i.codigoBarras = q->texto(QStringLiteral("uvecodbar")).trimmed();
        i.atendidaCarga = q->decimal(QStringLiteral("pviqtdeatecar"));
        i.frete = q->decimal(QStringLiteral("pvivlfrete"));
        itens.push_back(i);
    }
    return itens;
}

QString CorLinhaCaixa(const TPedidoCaixa &p)
{
    // The first rule that holds wins, so a blocked order with a promotion is red, not purple. An
    // empty name means that no special colour applies.
    if (p.bloqueado) return QStringLiteral("red");
    if (p.promocao) return QStringLiteral("purple");
    if (p.opnfesp == QLatin1String("NF")) return QStringLiteral("green");
    if (p.opnfesp == QLatin1String("CF")) return QStringLiteral("blue");
    return {};
}

void ValidarTrocaPlanoCobranca(const TPedidoCaixa &p, bool permitePromocao)
{
    // Orders without a promotion pass whatever the permission; the caller supplies the user's
    // right and has to call this before changing the terms.
    if (p.promocao && !permitePromocao)
        throw ErroCaixaBalcao(QStringLiteral("Você não tem permissão para alterar Plano/Cobrança para pedidos com promoção"));
}

Decimal VendaProporcional(const Decimal &tabelaAntiga, const Decimal &vendaAntiga, const Decimal &tabelaNova)
{
    // Without an old table price there is no discount rate to carry over, and the division below
    // would be by zero, so the new table price becomes the sale price.
    if (tabelaAntiga.ehZero()) return tabelaNova;
    // Keeps the old discount rate on the new table price. Sold at 90 from a table price of 100,
    // the rate is 0.10, so a new table price of 120 gives 108.00. A sale above the table works the
    // same way: 110 from 100 becomes 55.00 on a new price of 50.
    return (tabelaNova * (Decimal(1) - (tabelaAntiga - vendaAntiga) / tabelaAntiga)).arredondadoPar(2);
}

void RecalcularPrecosPedido(TPedidoCaixa &p, std::vector<TItemCaixa> &itens)
{
    // The price book depends on the customer, so it is looked up again in case the cashier changed
    // the customer; 0 stands for no book found by the function.
    const int livro = ValorInteiro(SelecionarValor(QStringLiteral("select coalesce(f_livro_do_cliente(:0, :1), 0)"), {p.cliente, p.empresa}));
    // every price first: a product without a price row leaves every item as it was
    std::vector<TItemCaixa> novos = itens;
    for (TItemCaixa &i : novos) {
        // Prepared before the query because both the missing price and a database error report it.
        const QString semPreco = QStringLiteral("Produto %1 - %2 sem preço para o plano de pagamento informado.").arg(i.produto).arg(i.descricao);
        Decimal tabela, indiceST, indiceIPI;
        try {
            auto r = AbrirConsulta(QStringLiteral("select round(fprvltab, 2) as tab, coalesce(fprindicest, 0) as st, coalesce(fprindiceipi, 0) as ipi "
                                                  "from f_preco(:0, :1, :2, :3, :4, :5, null) where fprprocod = :6 and fprembcod = :7"),
                                   {livro, p.rcaCodigo, p.cliente, p.plano, p.cobranca, QString::number(i.produto), i.produto, i.embalagem});
            // A row with a null table price counts as no price; taking it as a number would
            // reprice the item from nothing.
            if (r->vazia() || r->nulo(QStringLiteral("tab"))) throw ErroCaixaBalcao(semPreco);
            tabela = r->decimal(QStringLiteral("tab"));
            indiceST = r->decimal(QStringLiteral("st"));
            indiceIPI = r->decimal(QStringLiteral("ipi"));
        } catch (const ErroCaixaBalcao &) {
            // The refusal raised just above goes on unchanged; other errors get the product's
            // message in front and their own text on a second line.
            throw;
        } catch (const Excecao &e) {
            throw ErroCaixaBalcao(semPreco + QStringLiteral("\r\n") + e.mensagem());
        }
        // Must come before the new table price is stored, because the discount rate is worked out
        // from the old pair of prices.
        i.venda = VendaProporcional(i.tabela, i.venda, tabela);
        i.tabela = tabela;
        // With a sale price of 108.00 and a quantity of 3 the total is 324.00; an ST index of 0.05
        // then gives 16.20. Both taxes start from quantity times price and are rounded once, not
        // from the rounded total.
        i.total = (i.venda * i.quantidade).arredondadoPar(2);
        i.st = (i.quantidade * i.venda * indiceST).arredondadoPar(2);
        i.ipi = (i.quantidade * i.venda * indiceIPI).arredondadoPar(2);
        // GravarAlteracoesCaixa writes just the items marked here.
        i.alterado = true;
    }
    // Reached when each product has its price, so the caller's items change all together or not at
    // all.
    itens = std::move(novos);
    // Sums of the items at the sale price, at the table price, and of the attended quantities at
    // the sale price. For 3 pieces at table price 120 and sale price 108, 2 of them attended, with
    // freight 10: the discount is 360 - 324 = 36, the order total 334 and the attended total 226.
    Decimal s, t, a;
    for (const TItemCaixa &i : itens) {
        s += i.total;
        t += i.quantidade * i.tabela;
        a += i.atendida * i.venda;
    }
    p.desconto = t - s;
    p.total = p.frete + s;
    p.atendido = p.atendidoCarregamento = p.frete + a;
}

bool DevolverPedidoCaixa(const TPedidoCaixa &p)
{
    // This looks at the status as it was loaded. The update tests the stored status again, so an
    // order that another station has meanwhile taken from the cash desk is left untouched and the
    // result is false.
    if (p.status == QLatin1String("FT")) throw ErroCaixaBalcao(QStringLiteral("Não é possível devolver pedido já faturado!"));
    return ExecutarComando(QStringLiteral("update pv set pvaltusuparcod = :0, pvalthorario = now(), pvacao = 'DEVOLUCAO DE PEDIDO PARA O VENDEDOR', "
                                          "pvsta = 'AA' where pvcod = :1 and pvempparcod = :2 and pvsta = 'MP'"),
                           {FuncionarioUsuarioLogado(), p.pedido, p.empresa})
        > 0;
}

namespace {

const QString kErroFaturamentoCaixa = QStringLiteral("Erro no faturamento: ");

// The cashier's changes, each only while the order is still at the cash desk.
void GravarAlteracoesCaixa(const TPedidoCaixa &p, const std::vector<TItemCaixa> &itens)
{
    const QString naoDisponivel = kErroFaturamentoCaixa + QStringLiteral("Pedido %1 não está mais disponível para faturamento.").arg(p.pedido);
    TTransacaoAtomica transacao;
    // The "for update" lock holds the order row until the transaction ends, so its status cannot
    // change between this test and the updates below.
    if (ValorTexto(SelecionarValor(QStringLiteral("select pvsta from pv where pvcod = :0 and pvempparcod = :1 for update"), {p.pedido, p.empresa})).trimmed()
        != QLatin1String("MP"))
        throw ErroCaixaBalcao(naoDisponivel);
    // Each entry pairs the current code with the one loaded and the statement that stores it.
    // Unchanged codes are not written, so a change made elsewhere to one of those columns is not
    // overwritten with an old value.
    const struct {
        int agora, antes;
        const char *sql;
    } colunas[] = {
        {p.cliente, p.clienteOriginal, "update pv set pvcliparcod =:0 where pvcod =:1 and pvempparcod =:2 "},
        {p.cobranca, p.cobrancaOriginal, "update pv set pvtccod =:0 where pvcod =:1 and pvempparcod =:2 "},
        {p.plano, p.planoOriginal, "update pv set pvplpgcod =:0 where pvcod =:1 and pvempparcod =:2 "},
        {p.operacao, p.operacaoOriginal, "update pv set pvopnfcod =:0 where pvcod =:1 and pvempparcod =:2 "},
    };
    for (const auto &c : colunas)
        if (c.agora != c.antes) ExecutarComando(QString::fromUtf8(c.sql), {c.agora, p.pedido, p.empresa});
    for (const TItemCaixa &i : itens)
        if (i.alterado)
            ExecutarComando(QStringLiteral("update pvi set pvivltab = cast(:0 as numeric), pvivlven = cast(:1 as numeric), pvivltotal = cast(:2 as numeric), "
                                           "pvivlst = cast(:3 as numeric), pvivlipi = cast(:4 as numeric) "
                                           "where pvipvcod = :5 and pvipvempparcod = :6 and pviprocod = :7 and pviuvecod = :8"),
                            {NumeroCaixa(i.tabela), NumeroCaixa(i.venda), NumeroCaixa(i.total), NumeroCaixa(i.st), NumeroCaixa(i.ipi), p.pedido, p.empresa,
                             i.produto, i.embalagem});
    // Order codes and item prices are confirmed together; an error before this point must not
    // leave new terms with old prices.
    transacao.confirmar();
}

bool CobrancaIsentaAtraso(const QString &tipo)
{
    // The same four types are left out of the overdue query in FaturarPedidoCaixa: there they
    // exempt the old title, here the order being invoiced. Change both lists together. A blank
    // type is not exempt.
    static const QStringList isentas{QStringLiteral("CARTAO_CREDITO"), QStringLiteral("CARTAO_DEBITO"), QStringLiteral("DINHEIRO"), QStringLiteral("OUTRO")};
    return isentas.contains(tipo.trimmed());
}

} // namespace

ResultadoFaturamentoCaixa FaturarPedidoCaixa(const TPedidoCaixa &p, const std::vector<TItemCaixa> &itens, const std::function<QString()> &pedirNumero)
{
    // Refused before anything is written, going by the block flag loaded with the queue.
    if (p.bloqueado) throw ErroCaixaBalcao(QStringLiteral("Pedido pendente de autorização de desconto!"));
    if (p.pedido <= 0) throw ErroCaixaBalcao(QStringLiteral("Selecione um pedido."));
    // Stored first because the server function receives just the order's codes and has to find the
    // new terms in the database. The checks below come after this save has been confirmed, so a
    // refusal there does not undo it by itself.
    GravarAlteracoesCaixa(p, itens);
    // overdue titles of the customer, unless the charge type is exempt
    if (!CobrancaIsentaAtraso(ValorTexto(SelecionarValor(QStringLiteral("select tctipo from tc where tccod = :0"), p.cobranca)))) {
        // The company's tolerance in days. With 5, a title due five days ago stops the invoice and
        // one due four days ago does not.
        const int dias = ValorInteiro(SelecionarValor(QStringLiteral("select coalesce(confdiasatraso, 0) from conf where confempparcod=:0"), p.empresa));
        if (ExisteRegistro(QStringLiteral("select d.docdvenc from doc d join par pa on pa.parcod = d.docdevparcod left join tc t on t.tccod = d.doctccod "
                                          "where d.docdevparcod = :0 and d.doctipo in ('CRC', 'CRO') and coalesce(d.docsta, '') not in ('BA', 'EX', 'RN') "
                                          "and coalesce(t.tctipo, '') not in ('CARTAO_CREDITO', 'CARTAO_DEBITO', 'DINHEIRO', 'OUTRO') "
                                          "and coalesce(pa.pardes, '') <> 'CONSUMIDOR FINAL' "
                                          "group by d.docdvenc having current_date - d.docdvenc::date >= :1 limit 1"),
                           {p.cliente, dias}))
            throw ErroCaixaBalcao(QStringLiteral("Faturamento do Pedido bloqueado automaticamente devido parcela em atraso. Verifique a movimentação do cliente."));
    }
    if (ValorTexto(SelecionarValor(QStringLiteral("select coalesce(tc_usa_cod_operacao,'N') from tc where tccod = :0"), p.cobranca)).trimmed()
        == QLatin1String("S")) {
        // A missing callback counts as an empty answer.
        const QString numero = pedirNumero ? pedirNumero() : QString();
        // Giving no number is a cancellation, not an error: the caller gets an empty result and
        // the order stays at the cash desk.
        if (numero.trimmed().isEmpty()) return {};
        // The status is tested again because the cashier may have taken time to answer, and the
        // lock of the earlier save is gone. No row changed means that the order has left the cash
        // desk. The text is cut to 254 characters.
        if (ExecutarComando(QStringLiteral("update pv set pvnumautorizacao = :0 where pvcod =:1 and pvempparcod =:2 and pvsta = 'MP'"),
                            {numero.left(254), p.pedido, p.empresa})
            == 0)
            throw ErroCaixaBalcao(kErroFaturamentoCaixa + QStringLiteral("Pedido %1 não está mais disponível para faturamento.").arg(p.pedido));
    }
    return FaturarPedidoNoServidor(p);
}

namespace {

// The company's stock gate, held by this session only while its invoice waits for its stock
// rows (f_travar_estoque_portao), let go when that invoice failed there: after the rollback
// when the statement ran inside another's transaction, else at once. A failure to let it go is
// no failure of the invoice's (the session's end lets it go too).
void SoltarPortaoEstoque(int empresa)
{
    // The company code is captured by copy because the function may run after this one has
    // returned, when the surrounding transaction is cancelled. AoCancelar answering false means
    // that nothing was scheduled, so it runs at once.
    const auto soltar = [empresa] {
        try {
            ExecutarComando(QStringLiteral("select f_soltar_estoque_portao(:0)"), empresa);
        } catch (const Excecao &) {
        }
    };
    if (!TControleTransacao::AoCancelar(soltar)) soltar();
}

} // namespace

ResultadoFaturamentoCaixa FaturarPedidoNoServidor(const TPedidoCaixa &p)
{
    if (p.pedido <= 0) throw ErroCaixaBalcao(QStringLiteral("Selecione um pedido."));
    ResultadoFaturamentoCaixa r;
    QString erro;
    // the number first, drawn ahead in a statement of its own: the series is held only for it,
    // not while the invoice waits for its stock rows
    const TNumeroNotaAdiantado numero = ReservarNumeroNotaDoPedido(p.empresa, p.pedido);
    // one statement, its own transaction, run again whole when it meets another station's save
    // of the same rows (TControleTransacao::ExecutarRepetindo): the order held and still at the
    // cash desk (of two cashiers only one invoices it), the invoice under that number with its
    // stock and the order's reservation, and the commit right after its last step
    // (f_faturar_pedido_caixa)
    const int funcionario = FuncionarioUsuarioLogado();
    // Local marker types that carry two known failures out of the repeating runner. Throwing them,
    // instead of filling in the message and returning, keeps the runner from taking the attempt as
    // finished and confirming it.
    struct SemLotes {};
    struct NumeroPerdido {};
    try {
        TControleTransacao::ExecutarRepetindo(
            &r,
            [&] {
                // The runner may call this block more than once, so results left by an earlier
                // attempt are cleared first.
                r = {};
                erro.clear();
                try {
                    // A drawn number of 0 is passed as null, which tells the function that none
                    // was reserved.
                    const QVariantList linha =
                        SelecionarValor(QStringLiteral("select nfcod, numero, mensagem, especie from f_faturar_pedido_caixa(:0, :1, :2, cast(nullif(:3, 0) as integer))"),
                                        {funcionario, p.empresa, p.pedido, numero.numero})
                            .toList();
                    r.notaFiscal = ValorInteiro(linha.value(0));
                    r.numero = ValorInteiro(linha.value(1));
                    // The function refuses by returning no invoice code and its reason in the
                    // third column, without raising an error; that reason is reported after the
                    // runner ends.
                    if (r.notaFiscal <= 0) erro = ValorTexto(linha.value(2));
                    else r.especie = ValorTexto(linha.value(3)).trimmed();
                } catch (const ErroBanco &e) {
                    SoltarPortaoEstoque(p.empresa);
                    // a product kept by batch without the batches for it (f_fat_lotes): out of
                    // the runner, so that what the statement began is undone whole
                    // the number drawn no longer this session's (f_realizar_faturamento)
                    if (e.sqlstate() == QLatin1String("ZV202")) throw NumeroPerdido{};
                    // Errors with no meaning of their own here go back to the runner unchanged,
                    // since it needs the original error to decide whether to run the block again.
                    if (e.sqlstate() != QLatin1String("ZV201")) throw;
                    throw SemLotes{};
                }
            },
            TControleTransacao::Repeticao::UmComando);
    } catch (const SemLotes &) {
        // the stock is short, in the counter's words; nothing was written
        r = {};
        erro = QStringLiteral("Estoque insuficiente!");
    } catch (const NumeroPerdido &) {
        // nothing was written and the order stays at the cash desk: the next try draws again
        r = {};
        erro = kMensagemNumeroNotaPerdido;
    } catch (...) {
        // Unexpected errors give the drawn number back before going on to the caller. The two
        // markers above do not pass here; their message sends them through the refusal below,
        // which releases the number once.
        LiberarNumeroNota(p.empresa, numero);
        throw;
    }
    // The second test catches a refusal that came without a message, so an empty invoice code is
    // not returned as a success.
    if (!erro.isEmpty() || r.notaFiscal <= 0) {
        // refused: the number goes to the next invoice of the series
        LiberarNumeroNota(p.empresa, numero);
        throw ErroCaixaBalcao(kErroFaturamentoCaixa + erro);
    }
    // the invoice is made: what follows is logged when it fails, never reported as a failure
    RecalcularReservaEmpresaAposGravar(p.empresa);
    return r;
}

void EncaminharNotaFiscal(const QString &especie, int notaFiscal, const QString &programaNFe, const QString &programaNFCe)
{
    const QString e = especie.trimmed();
    if (e == QLatin1String("NF") || e == QLatin1String("CF")) {
        // "NF" goes to the NF-e program and "CF" to the NFC-e one; "G" is printed as a report
        // further down, and other kinds are left without action.
        const bool nfe = e == QLatin1String("NF");
        const QString programa = nfe ? programaNFe : programaNFCe;
        // A program already running is not started a second time.
        if (ProgramaEmExecucao(programa)) return;
        if (!ProgramaExternoPresente(programa)) {
            // said once a session: every invoice after it goes to the same place
            static QSet<QString> avisados;
            // The set lasts as long as the process and is keyed by program name, so two different
            // missing programs each give one warning.
            if (avisados.contains(programa)) return;
            avisados.insert(programa);
            // the user finds the invoice by its number and series, never by its internal code
            const QVariantList nota =
                SelecionarValor(QStringLiteral("select nfnum, coalesce(nfserie, '') from nf where nfcod = :0"), notaFiscal).toList();
            // The first arg call fills %1 and %2 wherever they appear; the next two then fill %3
            // and %4 in turn, so their order matters.
            MostrarMensagem(QStringLiteral("A %1 das notas desta estação é emitida pelo programa \"%2\", que não está na pasta do programa.\r\n"
                                           "A nota %3 série %4 foi gravada: emita a %1 dela numa estação que tenha o programa \"%2\".")
                                .arg(nfe ? QStringLiteral("NF-e") : QStringLiteral("NFC-e"), programa)
                                .arg(ValorInteiro(nota.value(0)))
                                .arg(ValorTexto(nota.value(1)).trimmed()),
                            tmInformacao);
            return;
        }
        // Started without the invoice code: the program is given nothing that tells it which
        // invoice to issue.
        ExecutarProgramaExterno(programa);
    } else if (e == QLatin1String("G")) {
        // The report is selected by invoice code with the other filters at 0; invoice 512 gives
        // P_NFCOD=512&P_CARCOD=0&P_PVCOD=0&P_STA=0.
        AbrirGerenciadorImpressao(QStringLiteral("RASCUNHO_NF"), QStringLiteral("P_NFCOD=%1&P_CARCOD=0&P_PVCOD=0&P_STA=0").arg(notaFiscal));
    }
}

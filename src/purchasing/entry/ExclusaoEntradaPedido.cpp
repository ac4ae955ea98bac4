/*
 * Deletes a goods entry posted against a purchase order and undoes its effects on stock, cost,
 * lots, payables and the order. Excluir checks the invoice and asks for confirmation; an invoice
 * whose status is not "NA" also passes an employee check and VerificarEstoqueExclusao. Then
 * excluirNota does the writing inside one transaction, starting with a lock on the invoice row.
 * Stock, cost and lot corrections read the invoice's own rows, so they have to run before the
 * deletes near the end. Number, series, partner and company together identify the invoice
 * throughout.
 */
#include "purchasing/entry/ExclusaoEntradaPedido.h"

#include "framework/business/ExpressoesEstoque.h"
#include "framework/business/OperacaoFiscal.h"
#include "framework/core/Decimal.h"
#include "framework/core/Excecao.h"
#include "framework/db/Consulta.h"
#include "framework/db/ConsultasSQL.h"
#include "framework/db/ControleTransacao.h"
#include "purchasing/entry/EntradaPedidoCompra.h"
#include "purchasing/entry/ExclusaoEntrada.h"
#include "registers/products/records/MovimentoEstoque.h"
#include "registers/products/records/ReservaEstoque.h"

namespace {

// Wraps a Decimal in a QVariant so that it can stand in a parameter list beside integers and
// strings.
QVariant xpdec(const Decimal &d) { return QVariant::fromValue(d); }

struct TItemExclusaoPedido {
    int produto = 0, embalagem = 0;
    QString unidade, descricao;
    Decimal qtde, mult;
    // Quantity in the stock unit. A zero multiplier counts as 1, so 5 packages of 12 give 60,
    // while 5 with a multiplier of 0 stay 5 instead of vanishing.
    Decimal base() const { return qtde * (mult.ehZero() ? Decimal(1) : mult); }
};

} // namespace

// The series is trimmed here once, because excluirNota compares it with trimmed database text when
// it looks for this invoice among the product's latest entries.
TServicoExclusaoEntradaPedido::TServicoExclusaoEntradaPedido(int numero, const QString &serie, int parceiro, int empresa, int funcionario)
    : m_numero(numero), m_parceiro(parceiro), m_empresa(empresa), m_funcionario(funcionario), m_serie(serie.trimmed())
{
}

// Refusals are raised as exceptions, while false means only that a question was answered No.
// Nothing is deleted before excluirNota is reached, so both ways out leave the invoice in place.
bool TServicoExclusaoEntradaPedido::Excluir()
{
    // Calling an empty std::function would throw, so a missing handler is turned into a No and the
    // deletion is not carried out.
    const auto perguntar = [this](const QString &t) { return Perguntar ? Perguntar(t) : false; };
    auto c = AbrirConsulta(QStringLiteral("select nfsta, nf_p_form from nf where nfnum = :0 and nfserie = :1 and nfparcod = :2 and nfempparcod = :3 "
                                          "and nfsta <> 'EX'"),
                           {m_numero, m_serie, m_parceiro, m_empresa});
    if (c->vazia()) throw Excecao(QStringLiteral("Nota fiscal não encontrada."));
    // Any value other than "N" is refused, a blank one included.
    if (c->texto(QStringLiteral("nf_p_form")).trimmed() != QLatin1String("N"))
        throw Excecao(QStringLiteral("Não é possível excluir uma nota impressa em próprio formulário nessa rotina."));
    if (c->texto(QStringLiteral("nfsta")).trimmed() == QLatin1String("NA")) {
        if (!perguntar(QStringLiteral("Tem certeza que deseja excluir esta nota fiscal?"))) return false;
    } else {
        // m_funcionario holds the employee's partner code, as the filter on funparcod shows; the
        // function code tested next has to be looked up from it.
        const int f = ValorInteiro(SelecionarValor(QStringLiteral("select funfunccod from fun where funparcod = :0"), m_funcionario));
        if (f != 1 && f != 16) throw Excecao(QStringLiteral("Esta Nota Fiscal já foi atualizada!"));
        if (!perguntar(QStringLiteral("Nota já atualizada!\r\nTem certeza que deseja excluir esta nota fiscal?"))) return false;
        // The stock check runs only on this branch, after the Yes: an invoice still in "NA" goes
        // straight to the deletion.
        VerificarEstoqueExclusao();
    }
    excluirNota();
    return true;
}

void TServicoExclusaoEntradaPedido::VerificarEstoqueExclusao() const
{
    // This runs before the available quantity is read below; excluirNota calls the same database
    // function again once its own changes are made.
    SelecionarValor(QStringLiteral("select f_corrige_bloq(:0)"), m_empresa);
    RegistroOperacaoFiscal op;
    CarregarOperacaoFiscal(ValorInteiro(SelecionarValor(QStringLiteral("select nfopnfcod from nf where nfnum = :0 and nfserie = :1 and nfparcod = :2 "
                                                                       "and nfempparcod = :3"),
                                                        {m_numero, m_serie, m_parceiro, m_empresa})),
                           op);
    // Operations with any other status skip the comparison altogether, so for them the method
    // returns without having looked at a single item.
    if (op.status != QLatin1String("G") && op.status != QLatin1String("GC")) return;
    // The quantity is brought to the stock unit in the query itself, with a null or zero
    // multiplier read as 1. The left join keeps an item whose product row is not found, and its
    // description then comes back empty.
    auto c = AbrirConsulta(QStringLiteral("select nfipprocod, coalesce(nfiqtde, 0) * coalesce(nullif(nfipuvemult, 0), 1) as base, coalesce(prodes, '') "
                                          "as prodes from nfi left join pro on procod = nfipprocod where nfinfnum = :0 and nfinfserie = :1 and "
                                          "nfinfparcod = :2 and nfinfempparcod = :3 order by nfiseq, nfipprocod"),
                           {m_numero, m_serie, m_parceiro, m_empresa});
    for (c->primeiro(); !c->eof(); c->proximo()) {
        const int produto = c->inteiro(QStringLiteral("nfipprocod"));
        const Decimal base = c->decimal(QStringLiteral("base"));
        const Decimal disp = ValorDecimal(SelecionarValor(
            QStringLiteral("select ") + ExpressaoEstoqueDisponivel() + QStringLiteral(" as qtde from est where estprocod = :0 and estempparcod = :1"),
            {produto, m_empresa}));
        // Having exactly enough is accepted: an item of 24 passes with 24 available and raises
        // with 23. The first item that fails ends the loop, so the message names one product even
        // if several are short.
        if (base > disp)
            throw Excecao(QStringLiteral(" O produto: ") + QString::number(produto) + QStringLiteral(" - ") + c->texto(QStringLiteral("prodes")) +
                          QStringLiteral(" não possui quantidade disponível compatível com a quantidade do item na nota fiscal.") +
                          QStringLiteral("\r\n Qtde. a ser excluída: ") + base.paraTexto() + QStringLiteral("\r\n Qtde. disponível em estoque: ") +
                          disp.paraTexto() +
                          QStringLiteral("\r\n Isso ocorreu provavelmente porque a quantidade de estoque liberada nessa nota está sendo utilizada "
                                         "em algum pedido de venda ou ordem de produção.") +
                          QStringLiteral("\r\n Verifique quais desses estão reservando a mercadoria e tente novamente."));
    }
}

void TServicoExclusaoEntradaPedido::excluirNota()
{
    // The invoice key in the order of the placeholders :0 to :3. The statements below that receive
    // k depend on this order.
    const QVariantList k{m_numero, m_serie, m_parceiro, m_empresa};
    try {
        TControleTransacao::Executar(this, [&] {
            // The checks in Excluir ran without a lock, so the row is read again here "for
            // update". If another session deleted the invoice while the question was open, this
            // finds nothing and raises instead of taking the stock out twice. The status used from
            // here on is the one read under the lock.
            auto h = AbrirConsulta(QStringLiteral("select nfcod, nfsta, nfopnfcod from nf where nfnum = :0 and nfserie = :1 and nfparcod = :2 and "
                                                  "nfempparcod = :3 and nfsta <> 'EX' for update"),
                                   k);
            if (h->vazia()) throw Excecao(QStringLiteral("Esta Nota Fiscal já foi excluída!"));
            const int nfcod = h->inteiro(QStringLiteral("nfcod"));
            const QString nfsta = h->texto(QStringLiteral("nfsta")).trimmed();
            RegistroOperacaoFiscal op;
            CarregarOperacaoFiscal(h->inteiro(QStringLiteral("nfopnfcod")), op);
            const QString st = op.status.trimmed();
            const bool gerencial = st == QLatin1String("G") || st == QLatin1String("GC");
            // Has to be read before the items are deleted, since the link to the order is taken
            // from them. The aggregate yields one row even when no item carries an order, and the
            // test for pedido > 0 further down covers that case.
            const int pedido = ValorInteiro(SelecionarValor(QStringLiteral("select max(nfippcod) from nfi where nfinfnum = :0 and nfinfserie = :1 and "
                                                                           "nfinfparcod = :2 and nfinfempparcod = :3"),
                                                            k));
            // stock: the items' rows first, in one sweep in ascending product order (the lock
            // order of every writer of est), then each item moves its own
            {
                QList<int> produtos;
                auto p = AbrirConsulta(QStringLiteral("select distinct nfipprocod from nfi where nfinfnum = :0 and nfinfserie = :1 and nfinfparcod = :2 "
                                                      "and nfinfempparcod = :3 and nfipprocod is not null"),
                                       k);
                for (p->primeiro(); !p->eof(); p->proximo()) produtos << p->inteiro(QStringLiteral("nfipprocod"));
                TravarEstoqueProdutos(m_empresa, produtos);
            }
            // Items come in product order, the same order in which the stock rows were locked
            // above.
            auto c = AbrirConsulta(QStringLiteral("select nfipprocod, coalesce(nfiuvecod, 0) as nfiuvecod, coalesce(nfipuveun, '') as un, "
                                                  "coalesce(nfiqtde, 0) as nfiqtde, coalesce(nullif(nfipuvemult, 0), 1) as mult from nfi where "
                                                  "nfinfnum = :0 and nfinfserie = :1 and nfinfparcod = :2 and nfinfempparcod = :3 order by nfipprocod, nfiseq"),
                                   k);
            for (c->primeiro(); !c->eof(); c->proximo()) {
                TItemExclusaoPedido i;
                i.produto = c->inteiro(QStringLiteral("nfipprocod"));
                i.embalagem = c->inteiro(QStringLiteral("nfiuvecod"));
                i.unidade = c->texto(QStringLiteral("un"));
                i.qtde = c->decimal(QStringLiteral("nfiqtde"));
                i.mult = c->decimal(QStringLiteral("mult"));
                // An item without a positive quantity creates no movement, but it still goes
                // through the blocked quantity and cost steps below.
                if (i.qtde > Decimal()) {
                    TMovimentoEstoque m;
                    m.empresa = m_empresa;
                    m.produto = i.produto;
                    m.embalagem = i.embalagem;
                    m.unidade = i.unidade;
                    m.multiplicador = i.mult;
                    m.natureza = QStringLiteral("S");
                    // A blank operation status is recorded as "GC"; the lot movements further down
                    // use the same substitute, so both records agree.
                    m.especie = st.isEmpty() ? QStringLiteral("GC") : st;
                    // The movement takes the quantity in packages, with the multiplier in its own
                    // field. The estqtdebloq update below instead needs the product of the two,
                    // which is what base() returns.
                    m.quantidade = i.qtde;
                    m.origem = TEntradaPedidoCompra::Titulo;
                    m.historico = QStringLiteral("EXCLUSAO ENTRADA DE MERCADORIA COM PEDIDO DE COMPRA");
                    m.documento = m_numero;
                    m.funcionario = m_funcionario;
                    m.parceiro = m_parceiro;
                    m.operacao = op.codigo;
                    m.tipo = QStringLiteral("EXCLUSAO ENTRADA");
                    LancarMovimentoEstoque(m);
                }
                // The update of est is put together piece by piece: partes holds the assignments
                // and a their values. Each placeholder number is the position of its value in a,
                // so a piece must be numbered from a.size() before its values are appended.
                QStringList partes;
                QVariantList a;
                // Only an invoice still in "NA" lowers the blocked quantity. For 10 packages of
                // 12, estqtdebloq drops by 120.
                if (gerencial && nfsta == QLatin1String("NA")) {
                    partes << QStringLiteral("estqtdebloq = estqtdebloq - :0");
                    a << xpdec(i.base());
                }
                // Three rows are enough: this invoice and the two behind it, which supply the new
                // current and previous cost. The query must run while the invoice still exists,
                // otherwise eEsta could not find it and the cost would stay as it is.
                if (op.flagVenda) {
                    // the product's latest entries that changed its cost, this one among them
                    auto u = AbrirConsulta(QStringLiteral("select nficre, nfinfnum, nfinfserie, nfinfparcod, nfdemi, coalesce(nfiqtde, 0) * "
                                                          "coalesce(nullif(nfipuvemult, 0), 1) as base from nf join nfi on nfinfnum = nfnum and "
                                                          "nfinfserie = nfserie and nfinfparcod = nfparcod and nfinfempparcod = nfempparcod join opnf on "
                                                          "opnfcod = nfopnfcod and opnfnat = 'E' and opnftopnfcod <> 'AJ' and opnfsta in ('GC', 'G') and "
                                                          "opnfcv = 'S' where nfsta <> 'EX' and nfipprocod = :0 and nfinfempparcod = :1 "
                                                          "order by nfdemi desc, nfcod desc limit 3"),
                                           {i.produto, m_empresa});
                    // Moves the cursor of u as a side effect. The company is not compared because
                    // the query already filters on it.
                    const auto eEsta = [&](int linha) {
                        u->irPara(linha);
                        return u->inteiro(QStringLiteral("nfinfnum")) == m_numero && u->texto(QStringLiteral("nfinfserie")).trimmed() == m_serie &&
                               u->inteiro(QStringLiteral("nfinfparcod")) == m_parceiro;
                    };
                    // Unit cost of one entry, nficre divided by the quantity in stock units and
                    // rounded to four places: 90 over 24 gives 3.75. A row past the end or a zero
                    // quantity gives zero, which avoids both a bad cursor position and a division
                    // by zero.
                    const auto custo = [&](int linha) {
                        if (linha >= u->quantidadeLinhas()) return Decimal();
                        u->irPara(linha);
                        const Decimal b = u->decimal(QStringLiteral("base"));
                        return b.ehZero() ? Decimal() : (u->decimal(QStringLiteral("nficre")) / b).arredondado(4);
                    };
                    const auto semEntrada = [&] {
                        partes << QStringLiteral("estcre = 0, estcustoant = 0, estnfultentr = null, estserieultentr = null, estdtultentr = null, "
                                                 "estqtdeultentr = 0");
                    };
                    const int n = u->quantidadeLinhas();
                    if (n == 0) {
                        semEntrada();
                    } else if (eEsta(0)) {
                        // This invoice is the only entry found, so no earlier one can supply a
                        // cost and the last-entry fields are cleared.
                        if (n < 2) {
                            semEntrada();
                        } else {
                            const Decimal anterior = custo(1), antes = custo(2);
                            // The custo calls moved the cursor, to row 2 if there is one, so it
                            // has to return to row 1 before that entry's number, series, quantity
                            // and date are read.
                            u->irPara(1);
                            const QString base = QString::number(a.size());
                            partes << QStringLiteral("estcre = :%1, estcustoant = :%2, estnfultentr = :%3, estserieultentr = :%4, estqtdeultentr = :%5, "
                                                     "estdtultentr = :%6")
                                          .arg(a.size())
                                          .arg(a.size() + 1)
                                          .arg(a.size() + 2)
                                          .arg(a.size() + 3)
                                          .arg(a.size() + 4)
                                          .arg(a.size() + 5);
                            a << xpdec(anterior) << xpdec(antes) << u->inteiro(QStringLiteral("nfinfnum")) << u->texto(QStringLiteral("nfinfserie")).trimmed()
                              << xpdec(u->decimal(QStringLiteral("base"))) << u->data(QStringLiteral("nfdemi"));
                            Q_UNUSED(base);
                        }
                    } else if (n >= 2 && eEsta(1)) {
                        // A newer entry already set the current cost, so estcre stays and only the
                        // previous cost moves back one entry. Further down the list this invoice
                        // affects neither value, and no branch applies.
                        partes << QStringLiteral("estcustoant = :%1").arg(a.size());
                        a << xpdec(custo(2));
                    }
                }
                // With no assignment collected the statement would read "update est set where",
                // which is not valid SQL.
                if (partes.isEmpty()) continue;
                // Product and company go in last, so their placeholders are the final two. With
                // one blocked quantity and six cost values before them, they become :7 and :8.
                a << i.produto << m_empresa;
                ExecutarComando(QStringLiteral("update est set ") + partes.join(QStringLiteral(", ")) + QStringLiteral(" where estprocod = :") +
                                    QString::number(a.size() - 2) + QStringLiteral(" and estempparcod = :") + QString::number(a.size() - 1),
                                a);
            }
            // lots, in the invoice's company
            auto l = AbrirConsulta(QStringLiteral("select nfiltid, nfiltprocod, nfiltnumero, coalesce(nfiltqtde, 0) as q, coalesce(nullif(nfiltuvemult, 0), 1) "
                                                  "as mult from nfilote where nfiltnfnum = :0 and nfiltnfserie = :1 and nfiltnfparcod = :2 and "
                                                  "nfiltnfempparcod = :3 order by nfiltprocod, nfiltnumero"),
                                   k);
            for (l->primeiro(); !l->eof(); l->proximo()) {
                const Decimal q = l->decimal(QStringLiteral("q")), mult = Decimal(l->inteiro(QStringLiteral("mult")));
                if (q <= Decimal()) continue;
                // The lot balance is kept in stock units, so 3 packages of 12 take off 36. The
                // movement call that follows passes quantity and multiplier separately.
                ExecutarComando(QStringLiteral("update lote set ltqtdeentrada = ltqtdeentrada - :0 where ltnumero = :1 and ltprocod = :2 and ltempparcod = :3"),
                                {xpdec(q * mult), l->texto(QStringLiteral("nfiltnumero")), l->inteiro(QStringLiteral("nfiltprocod")), m_empresa});
                SelecionarValor(QStringLiteral("select f_insert_estlotemv(:0, :1, null, null, null, :2, :3, 'S', :4, :5, :6, :7, :8, :9)"),
                                {m_empresa, l->inteiro(QStringLiteral("nfiltprocod")), xpdec(mult), l->inteiro(QStringLiteral("nfiltid")),
                                 st.isEmpty() ? QStringLiteral("GC") : st, xpdec(q), TEntradaPedidoCompra::Titulo,
                                 QStringLiteral("EXCLUSAO ENTRADA DE MERCADORIA COM PEDIDO DE COMPRA"), m_numero, m_funcionario});
            }
            // The lot lines can go only now, as the loop above read them and passed their nfiltid
            // to the lot movement. The invoice header is deleted last, after the rows that carry
            // its key.
            ExecutarComando(QStringLiteral("delete from nfilote where nfiltnfnum = :0 and nfiltnfserie = :1 and nfiltnfparcod = :2 and nfiltnfempparcod = :3"), k);
            ExcluirContasNotaEntrada(nfcod, m_empresa);
            ExecutarComando(QStringLiteral("delete from nfod where nfodnfnum = :0 and nfodnfserie = :1 and nfodnfparcod = :2 and nfodnfempparcod = :3"), k);
            ExecutarComando(QStringLiteral("delete from nfpg where nfpgnfnum = :0 and nfpgnfserie = :1 and nfpgnfparcod = :2 and nfpgnfempparcod = :3"), k);
            ExecutarComando(QStringLiteral("delete from nfi where nfinfnum = :0 and nfinfserie = :1 and nfinfparcod = :2 and nfinfempparcod = :3"), k);
            ExecutarComando(QStringLiteral("delete from nfs where nfsnfnum = :0 and nfsnfserie = :1 and nfsnfparcod = :2 and nfsnfempparcod = :3"), k);
            ExecutarComando(QStringLiteral("delete from nfe where nfenfcod = :0"), nfcod);
            ExecutarComando(QStringLiteral("delete from nf where nfcod = :0"), nfcod);
            if (pedido > 0) {
                // The order is reset as a whole: the entered totals on its header and the entered
                // quantity of every one of its items return to zero.
                ExecutarComando(QStringLiteral("update pc set pcsta = 'AA', pc_pcsobs = :0, pcfunparcod = :1, pcqtdetitensent = 0, pcvtent = 0 "
                                               "where pccod = :2 and pcempparcod = :3"),
                                {QStringLiteral("Pedido Estornado na Exclusão de nota de compra."), m_funcionario, pedido, m_empresa});
                ExecutarComando(QStringLiteral("update pci set pciqtdeent = 0 where pcipccod = :0 and pcipcempparcod = :1"), {pedido, m_empresa});
            }
            SelecionarValor(QStringLiteral("select f_corrige_bloq(:0)"), m_empresa);
            // the company's marked reservations after the commit, a step of its own (its failure
            // is logged, the deletion stands)
            RecalcularReservaEmpresaAposGravar(m_empresa);
        });
    } catch (const std::exception &x) {
        // An Excecao carries its text in mensagem(), other exceptions in what(). Refusals raised
        // inside the transaction, such as the invoice being already deleted, therefore also reach
        // the user under the general error heading.
        const QString m = dynamic_cast<const Excecao *>(&x) ? static_cast<const Excecao &>(x).mensagem() : QString::fromUtf8(x.what());
        throw Excecao(QStringLiteral("Ocorreu erro ao tentar excluir nota.\r\n") + m);
    }
}

/*
 * Saves an entry invoice typed against a purchase order, with the rows that hang from it, in one
 * transaction. The locks come first, then the header, whose number, series and code are copied
 * into the rows written after it. Other documents, items, stock, instalments, the payable,
 * history, the order and the lots follow in that sequence. Values worked out in one step feed
 * later ones: the line cost becomes the unit cost of the stock row, and the vendor amount summed
 * over the items is spread over the instalments of the payable. The variable etapa follows the
 * progress so that a failure names its step. The XML is archived and the entry reloaded only once
 * the transaction has returned.
 */
#include "purchasing/entry/GravacaoEntradaPedido.h"

#include "framework/business/HistoricoNF.h"
#include "framework/business/LancamentoTitulos.h"
#include "framework/calendar/PrazosParcelas.h"
#include "framework/core/Excecao.h"
#include "framework/db/AcessoServidor.h"
#include "framework/db/Consulta.h"
#include "framework/db/ConsultasSQL.h"
#include "framework/db/ControleTransacao.h"
#include "framework/output/ArquivoGerado.h"
#include "purchasing/entry/EntradaPedidoCompra.h"
#include "purchasing/entry/TravaPedidoCompra.h"
#include "registers/products/records/MovimentoEstoque.h"
#include "registers/products/records/ReservaEstoque.h"
#include "shell/GuardasMenuClassico.h"

#include <QRegularExpression>
#include <algorithm>

namespace {

// Wraps a Decimal so it can be bound as a query value, keeping its own type instead of passing
// through a floating-point number.
QVariant gpdec(const Decimal &d) { return QVariant::fromValue(d); }

// Column names are joined into the SQL text and cannot be bound as values, so inserir lets through
// only lower-case letters, digits and underscores, not starting with a digit. A name with a
// capital, a space or a quote fails here and its value is left out of the insert.
bool colunaValidaPed(const QString &nome)
{
    // Static, so the pattern is built once and not again for each column of each row.
    static const QRegularExpression r(QStringLiteral("^[a-z_][a-z0-9_]*$"));
    return r.match(nome).hasMatch();
}

// the columns of a table, so that only stored columns are written (never typed names)
QStringList colunasTabela(const QString &tabela)
{
    QStringList r;
    // Restricting the search to the current schema keeps a table of the same name in another
    // schema from adding its columns. A table that is not found gives an empty list.
    auto c = AbrirConsulta(QStringLiteral("select column_name from information_schema.columns where table_schema = current_schema() and table_name = :0"),
                           tabela);
    for (c->primeiro(); !c->eof(); c->proximo()) r << c->texto(QStringLiteral("column_name"));
    return r;
}

// Builds one insert from a row map and returns the number of rows written. That count matters to
// the caller that passes an "on conflict do nothing" suffix: 0 means the row was already there.
// Keys that are not columns of the table are dropped without an error, so a row may carry working
// fields that exist only in memory.
int inserir(const QString &tabela, const TLinhaNF &l, const QStringList &colunas, const QString &sufixo = QString())
{
    QStringList nomes, marcas;
    QVariantList valores;
    for (auto i = l.cbegin(); i != l.cend(); ++i) {
        // Null values are skipped and not written as null, so the column's default in the database
        // applies. This is also why a missing key and a null one have the same effect.
        if (!colunas.contains(i.key()) || !colunaValidaPed(i.key()) || !i.value().isValid() || i.value().isNull()) continue;
        nomes << i.key();
        // The marker takes the size of the list before the value is appended, so names, markers
        // and values stay in step. With three keys of which the second is null, the markers are :0
        // and :1 and no number is skipped.
        marcas << QLatin1Char(':') + QString::number(valores.size());
        valores << i.value();
    }
    return ExecutarComando(QStringLiteral("insert into ") + tabela + QStringLiteral(" (") + nomes.join(QStringLiteral(", ")) + QStringLiteral(") values (") +
                               marcas.join(QStringLiteral(", ")) + QStringLiteral(")") + sufixo,
                           valores);
}

// the line's real cost: value and everything that enters its cost, less the discount
Decimal custoRealItem(const TLinhaNF &i)
{
    // The result is the cost of the whole line, not of one unit; the stock step divides it by the
    // quantity. With nfivt 100, nfi_frete 15, nfivipi 10 and nfivdesc 5, the others zero, it gives
    // 120.
    const auto v = [&i](const char *c) { return DecimalLinha(i, c); };
    return v("nfivt") + v("nfi_frete") + v("nfi_seguro") + v("nfivret") + v("nfivipi") + v("nfivodesp") + v("nfivdesprat") + v("nfivdespnrat") -
           v("nfivdesc");
}

// the suggested sale price: the product's price in the company plus its margin; none without a price
Decimal precoSugerido(int produto, int empresa)
{
    auto c = AbrirConsulta(QStringLiteral("select estpp, estmarg from est where estprocod = :0 and estempparcod = :1"), {produto, empresa});
    c->primeiro();
    // A product without a stock row in this company gets zero, the same answer as one whose price
    // is zero.
    if (c->eof()) return Decimal();
    const Decimal preco = c->decimal(QStringLiteral("estpp"));
    if (preco.ehZero()) return Decimal();
    // The margin is a percentage added on top of the price: estpp 10.00 with estmarg 35 gives
    // 10.00 * 1.35 = 13.50, kept to 6 decimals.
    return (preco * (Decimal(1) + c->decimal(QStringLiteral("estmarg")) / Decimal(100))).arredondado(6);
}

} // namespace

// Runs the checks, then the whole save inside the lambda given to TControleTransacao::Executar,
// then the work that must wait for the commit. The order of the steps inside is part of the
// locking and of the data flow, so a step should not be moved without checking what it reads from
// the earlier ones.
void TServicoGravacaoEntradaPedido::Gravar()
{
    // The checks run outside the try block, so a refusal reaches the caller with its own text and
    // field and without the "não foi gravada" prefix. A silent refusal becomes Abortar, which
    // carries no message to show.
    if (Conferir) {
        if (const auto r = m_e.ConferirGravacao()) {
            if (r->Silenciosa) throw Abortar();
            throw ErroCaixaEntrada(r->Mensagem, r->Campo);
        }
    }
    TEntradaPedidoCompra &e = m_e;
    const RegistroOperacaoFiscal &op = e.Operacao;
    const QString status = op.status.trimmed(), tipo = op.tipoOperacao.trimmed();
    const int empresa = e.empresa(), funcionario = e.funcionario(), parceiro = e.parceiro(), pedido = e.pedido();
    // These two flags decide below whether the stock row receives the blocked quantity and the
    // last entry data: the status must be G or GC and the operation type neither AJ nor PA. Type
    // AJ alone also takes its number from the company's own series.
    const bool gerencial = status == QLatin1String("G") || status == QLatin1String("GC");
    const bool ajuste = tipo == QLatin1String("AJ") || tipo == QLatin1String("PA");
    // Declared outside the lambda because the catch block reads it after the lambda has been left
    // by an exception.
    QString etapa;
    try {
        TControleTransacao::Executar(this, [&] {
            // One server time is taken for the whole save, so the NF-e row, the payables, the
            // history and the stock dates agree even when the save runs past midnight.
            const QDateTime t0 = DataHoraServidor();
            etapa = QStringLiteral("pedido de compra");
            // An open stock count refuses the save before any lock is taken or any row is written.
            if (ContagemEstoqueAberta(empresa, false)) throw Excecao(kMensagemGravacaoContagemEstoqueAberta);
            // the company's lock of the quantities on order before any stock row (f_tratar_estoquecompra)
            if (pedido > 0) ExecutarComando(QStringLiteral("select pg_advisory_xact_lock(hashtext('f_tratar_estoquecompra'), :0)"), empresa);
            // the order is served once: its row locked, its status read again under the lock
            if (pedido > 0) TravarPedidoCompraEmAberto(pedido, empresa);
            // an own-issued entry's invoice series next, then the items' stock rows in one sweep
            // in ascending product order (the lock order of every writer of both), before any
            // item moves its own
            if (tipo == QLatin1String("AJ"))
                ExecutarComando(QStringLiteral("select f_travar_serie(:0, array[cast(:1 as integer)])"), {empresa, e.NF.value(QStringLiteral("nfopnfcod"))});
            {
                // The products are gathered from all the lines up front: locking them one by one
                // inside the item loop could make two saves with the same products in a different
                // order wait for each other.
                QList<int> produtos;
                for (const TLinhaNF &l : e.Itens) produtos << InteiroLinha(l, "nfipprocod");
                TravarEstoqueProdutos(empresa, produtos);
            }
            etapa = QStringLiteral("cabeçalho");
            // The header is completed in a copy. Its nfcod is removed so that the insert does not
            // name a code; the one the database gives is read back further down.
            TLinhaNF cab = e.NF;
            cab.remove(QStringLiteral("nfcod"));
            if (tipo == QLatin1String("AJ")) {
                // The function answers with number and series in one text, split at the first
                // semicolon: "123;1" gives nfnum 123 and nfserie "1". It runs after f_travar_serie
                // above, so the series is already locked when the number is taken.
                const QString s = ValorTexto(SelecionarValor(QStringLiteral("select f_elseqserie(:0, :1)"), {empresa, cab.value(QStringLiteral("nfopnfcod"))}));
                cab[QStringLiteral("nfnum")] = s.section(QLatin1Char(';'), 0, 0).toInt();
                cab[QStringLiteral("nfserie")] = s.section(QLatin1Char(';'), 1);
            }
            cab[QStringLiteral("nfempparcod")] = empresa;
            cab[QStringLiteral("nfobs")] = e.Observacao;
            cab[QStringLiteral("nf_html_importacao")] = e.HTMLImportacao;
            const QStringList colNF = colunasTabela(QStringLiteral("nf"));
            QStringList nomes, marcas;
            // Read only after the AJ numbering above, since these two values go into the child
            // rows and must be the ones the header is stored with.
            const int numero = cab.value(QStringLiteral("nfnum")).toInt();
            const QString serie = cab.value(QStringLiteral("nfserie")).toString().trimmed();
            // The trimmed series goes back into the header so that the stored text equals the one
            // used in the search below and in the child rows.
            cab[QStringLiteral("nfserie")] = serie;
            // the natural key of a live invoice is unique: the second of two saves loses
            if (inserir(QStringLiteral("nf"), cab, colNF,
                        QStringLiteral(" on conflict (nfempparcod, nfparcod, nfnum, nfserie) where nfnum > 0 and nfsta is distinct from 'EX' do nothing")) == 0)
                throw Excecao(QStringLiteral("Nota Fiscal já cadastrada."));
            // The insert returns a row count and not the code, so the code is found by the natural
            // key. The conflict rule covers only numbers above zero; for others several live rows
            // may match, and the highest code, the newest, is taken. A null nfsta counts as live
            // here, because "is distinct from" treats null as a value.
            const int nfcod = ValorInteiro(SelecionarValor(QStringLiteral("select nfcod from nf where nfempparcod = :0 and nfparcod = :1 and nfnum = :2 and "
                                                                          "nfserie = :3 and nfsta is distinct from 'EX' order by nfcod desc limit 1"),
                                                           {empresa, parceiro, numero, serie}));
            // the NF-e key also where the rest of the system reads it
            const QString chave = cab.value(QStringLiteral("nfnfechave")).toString().trimmed();
            // Without a key no nfe row is written. The protocol fields are taken from what the
            // header already holds.
            if (!chave.isEmpty())
                ExecutarComando(QStringLiteral("insert into nfe (nfenfcod, nfenfempparcod, nfenfnum, nfenfserie, nfenfparcod, nfechave, nfe_infprot_nprot, "
                                               "nfe_infprot_dhrecbto, nfe_infprot_msg, nfe_infprot_tpamb, nfe_infprot_veraplic, nfe_infprot_digval, "
                                               "nfe_infprot_cstat, nfecadhorario, nfecadusuparcod) values (:0, :1, :2, :3, :4, :5, :6, :7, :8, :9, :10, :11, "
                                               ":12, :13, :14)"),
                                {nfcod, empresa, numero, serie, parceiro, chave, cab.value(QStringLiteral("nfs_ws_retorno_infprot_nprot")),
                                 cab.value(QStringLiteral("nfs_ws_retorno_infprot_dhrecbto")), cab.value(QStringLiteral("nfs_ws_retorno_infprot_msg")),
                                 cab.value(QStringLiteral("nfs_ws_retorno_infprot_tpamb")), cab.value(QStringLiteral("nfs_ws_retorno_infprot_veraplic")),
                                 cab.value(QStringLiteral("nfs_ws_retorno_infprot_digval")), cab.value(QStringLiteral("nfs_ws_retorno_infprot_cstat")), t0,
                                 funcionario});

            etapa = QStringLiteral("outros documentos");
            const QStringList colOD = colunasTabela(QStringLiteral("nfod"));
            // Each document is stored with the identity of the invoice it came with. Whether it
            // also becomes a payable depends on its own operation, not on the operation of the
            // invoice.
            for (const TLinhaNF &d0 : e.Despesas) {
                TLinhaNF d = d0;
                d[QStringLiteral("nfodnfnum")] = numero;
                d[QStringLiteral("nfodnfserie")] = serie;
                d[QStringLiteral("nfodnfparcod")] = parceiro;
                d[QStringLiteral("nfodnfempparcod")] = empresa;
                d[QStringLiteral("nfodnfcod")] = nfcod;
                inserir(QStringLiteral("nfod"), d, colOD);
                const int opDoc = InteiroLinha(d, "nfodopnfcod");
                // The document's row is already inserted at this point; only the payable is
                // skipped when opnfcpr is not S.
                if (ValorTexto(SelecionarValor(QStringLiteral("select opnfcpr from opnf where opnfcod = :0"), opDoc)).trimmed() != QLatin1String("S"))
                    continue;
                TTituloLancamento t;
                t.empresa = empresa;
                t.tipo = QStringLiteral("CPF");
                t.modg = QStringLiteral("OD");
                // The debt is owed to the supplier named on the document, such as a carrier, and
                // not to the supplier of the invoice.
                t.parceiro = t.devedor = InteiroLinha(d, "nfodforparcod");
                t.docnum = InteiroLinha(d, "nfodnum");
                t.docserie = TextoLinha(d, "nfodserie").trimmed();
                t.notaFiscal = QString::number(numero);
                t.nfcod = nfcod;
                t.lancamento = t0;
                t.emissao = cab.value(QStringLiteral("nfdemi")).toDate();
                t.valor = DecimalLinha(d, "nfodvc");
                // Account and cost centre also follow the document's operation, so these expenses
                // can be booked apart from the goods.
                t.conta = ValorInteiro(SelecionarValor(QStringLiteral("select opnf_conta_id from opnf where opnfcod = :0"), opDoc));
                t.centroCusto = ValorInteiro(SelecionarValor(QStringLiteral("select opnf_cc_id from opnf where opnfcod = :0"), opDoc));
                t.observacao = QStringLiteral("Referente a despesas de entrada de Mercadorias");
                t.observacaoDocumento = QStringLiteral("Lancamento automatico ref despesas entrada mercadoria");
                t.documentoPorParcela = true;
                // A single instalment carries the full amount, so the title and its only document
                // have the same value.
                t.parcelas.append({1, InteiroLinha(d, "nfodtccod"), t.valor, d.value(QStringLiteral("nfoddvenc")).toDate()});
                LancamentoTitulos().LancarTitulo(t);
            }

            etapa = QStringLiteral("itens e estoque");
            const QStringList colNFI = colunasTabela(QStringLiteral("nfi"));
            Decimal vendor;
            QList<int> ordem;
            for (int i = 0; i < e.Itens.size(); ++i) ordem << i;
            // Sorts positions and leaves the items where they are. Products 30, 10, 20 give the
            // order 1, 2, 0: the rows are stored in typed order, which nfiseq numbers from 1,
            // while the stock is moved in ascending product order. The stable sort keeps two lines
            // of one product in their typed order.
            std::stable_sort(ordem.begin(), ordem.end(), [&e](int a, int b) {
                return InteiroLinha(e.Itens[a], "nfipprocod") < InteiroLinha(e.Itens[b], "nfipprocod");
            });
            for (int i = 0; i < e.Itens.size(); ++i) {
                TLinhaNF l = e.Itens[i];
                l[QStringLiteral("nfinfnum")] = numero;
                l[QStringLiteral("nfinfserie")] = serie;
                l[QStringLiteral("nfinfparcod")] = parceiro;
                l[QStringLiteral("nfinfempparcod")] = empresa;
                l[QStringLiteral("nfinfcod")] = nfcod;
                l[QStringLiteral("nfiseq")] = i + 1;
                // Rounded to 4 decimals before it is stored; the unit cost of the stock row is
                // later worked out from this rounded value.
                l[QStringLiteral("nficre")] = gpdec(custoRealItem(l).arredondado(4));
                l[QStringLiteral("nfiuvemult")] = l.value(QStringLiteral("nfipuvemult"));
                l[QStringLiteral("nfipuvemult")] = l.value(QStringLiteral("nfipuvemult"));
                l[QStringLiteral("nfivvsug")] = gpdec(precoSugerido(InteiroLinha(l, "nfipprocod"), empresa));
                // nfivendor is a percentage of the line's nfivt: 2 on a line of 500.00 adds 10.00.
                // The sum is not rounded until it is split over the instalments.
                vendor += DecimalLinha(l, "nfivendor") / Decimal(100) * DecimalLinha(l, "nfivt");
                // The completed line goes back into the entry because the stock loop below reads
                // nficre from there.
                e.Itens[i] = l;
                inserir(QStringLiteral("nfi"), l, colNFI);
            }
            for (int i : ordem) {
                const TLinhaNF &l = e.Itens[i];
                const int produto = InteiroLinha(l, "nfipprocod");
                Decimal mult = DecimalLinha(l, "nfipuvemult");
                // A missing or zero multiplier counts as 1, so the quantity is not wiped out. With
                // nfiqtde 5 and a multiplier of 12, q is 60 units.
                if (mult.ehZero()) mult = Decimal(1);
                const Decimal qtde = DecimalLinha(l, "nfiqtde"), q = qtde * mult;
                // A line without a positive quantity makes no movement, yet its stock row may
                // still be updated below. The movement receives the typed quantity and the
                // multiplier separately, not q.
                if (qtde > Decimal()) {
                    TMovimentoEstoque m;
                    m.empresa = empresa;
                    m.produto = produto;
                    m.embalagem = InteiroLinha(l, "nfiuvecod");
                    m.unidade = TextoLinha(l, "nfipuveun");
                    m.multiplicador = mult;
                    m.natureza = QStringLiteral("E");
                    m.especie = status.isEmpty() ? QStringLiteral("GC") : status;
                    m.quantidade = qtde;
                    m.origem = TEntradaPedidoCompra::Titulo;
                    m.historico = QStringLiteral("ENTRADA DE MERCADORIA COM PEDIDO DE COMPRA");
                    m.documento = numero;
                    m.funcionario = funcionario;
                    m.parceiro = parceiro;
                    m.operacao = op.codigo;
                    m.tipo = QStringLiteral("ENTRADA MERCADORIA");
                    LancarMovimentoEstoque(m);
                }
                // one bound update: blocked quantity and last entry, costs
                QStringList partes;
                QVariantList a;
                // Adds one assignment and its value together: %1 becomes the marker of the next
                // free position, taken before the value is appended. Adding to one list without
                // the other would shift every later marker.
                const auto parte = [&partes, &a](const QString &texto, const QVariant &v) {
                    partes << texto.arg(QLatin1Char(':') + QString::number(a.size()));
                    a << v;
                };
                // The blocked quantity is increased in SQL from the value in the row, not from one
                // read earlier, so quantities already there are kept.
                if (gerencial && !ajuste) {
                    parte(QStringLiteral("estqtdebloq = estqtdebloq + %1"), gpdec(q));
                    parte(QStringLiteral("estdtultentr = %1"), t0.date());
                    parte(QStringLiteral("estnfultentr = %1"), numero);
                    parte(QStringLiteral("estserieultentr = %1"), serie);
                    parte(QStringLiteral("estqtdeultentr = %1"), gpdec(q));
                    parte(QStringLiteral("estforparcodultentr = %1"), parceiro);
                }
                // In an SQL update the right-hand sides read the row as it was before, so
                // estcustoant receives the old estcre even though estcre is changed in the same
                // statement.
                if (op.flagVenda) {
                    partes << QStringLiteral("estcustoant = estcre");
                    // Line cost divided by units: 120.00 over 60 units gives 2.0000. The test for
                    // zero avoids a division by zero and stores a cost of zero.
                    parte(QStringLiteral("estcre = %1"), gpdec(q.ehZero() ? Decimal() : (DecimalLinha(l, "nficre") / q).arredondado(4)));
                }
                // With neither condition met there is nothing to set, and an update without
                // assignments would be invalid SQL.
                if (partes.isEmpty()) continue;
                // Product and company are appended last, so their markers are the last two
                // positions. With both blocks above active, :0 to :6 are the new values, :7 is the
                // product and :8 the company.
                a << produto << empresa;
                ExecutarComando(QStringLiteral("update est set ") + partes.join(QStringLiteral(", ")) + QStringLiteral(" where estprocod = :") +
                                    QString::number(a.size() - 2) + QStringLiteral(" and estempparcod = :") + QString::number(a.size() - 1),
                                a);
            }

            etapa = QStringLiteral("parcelas");
            // The vendor amount is rounded to cents before it is split into one share per
            // instalment. The minimum of 1 keeps the split from being asked for zero parts when
            // there are no instalments.
            const QList<Decimal> cotas = DividirValorParcelas(std::max<int>(1, e.Parcelas.size()), vendor.arredondadoPar(2));
            Decimal total;
            // The nfpg rows keep the instalments as typed, while the total also takes in the
            // vendor shares. Two instalments of 100.00 with shares of 5.00 are stored as 100.00
            // each and give a payable of 210.00.
            for (int i = 0; i < e.Parcelas.size(); ++i) {
                const TParcelaNFPg &p = e.Parcelas[i];
                ExecutarComando(QStringLiteral("insert into nfpg (nfpgnfempparcod, nfpgnfparcod, nfpgnfnum, nfpgnfserie, nfpgcod, nfpgv, nfpgdvenc, "
                                               "nfpgtccod) values (:0, :1, :2, :3, :4, :5, :6, :7)"),
                                {empresa, parceiro, numero, serie, p.Cod, gpdec(p.Valor), p.Vencimento, p.Cobranca});
                total += p.Valor + cotas.value(i);
            }
            // An operation that does not generate accounts still has its instalments stored above,
            // but neither the payable nor its split rows.
            if (op.geraContas && !e.Parcelas.isEmpty()) {
                TTituloLancamento t;
                t.empresa = empresa;
                t.tipo = QStringLiteral("CPF");
                t.modg = QStringLiteral("NF");
                t.parceiro = t.devedor = parceiro;
                t.docnum = numero;
                t.docserie = serie;
                t.notaFiscal = QString::number(numero);
                t.nfcod = nfcod;
                t.lancamento = t0;
                t.emissao = cab.value(QStringLiteral("nfdemi")).toDate();
                t.valor = total;
                t.conta = op.conta;
                t.centroCusto = op.centroCusto;
                t.observacao = QStringLiteral("Referente a entrada de Mercadoria");
                t.observacaoDocumento = QStringLiteral("Lancamento automatico ref entrada mercadoria");
                t.documentoPorParcela = true;
                t.diasProrrogacao = InteiroLinha(cab, "nfqtdediasp");
                for (int i = 0; i < e.Parcelas.size(); ++i) {
                    const TParcelaNFPg &p = e.Parcelas[i];
                    // The amount uses the same sum as the total above, so the documents add up to
                    // t.valor; a change to one must be made to the other. Numbering restarts from
                    // 1 here and does not use p.Cod.
                    t.parcelas.append({i + 1, p.Cobranca, p.Valor + cotas.value(i), p.Vencimento});
                }
                const int titulo = LancamentoTitulos().LancarTitulo(t);
                // the split rows not yet written: the payable's code, the company, their number
                etapa = QStringLiteral("rateio do título");
                for (const TRateioContaNF &r : e.Rateio) {
                    if (r.Id != 0) continue;   // stored with the payable already
                    const int id = ValorInteiro(SelecionarValor(QStringLiteral("select nextval('seq_rateio_conta')")));
                    // The split value is worked out by the database from the percentage and the
                    // title's total, vendor shares included: 30 percent of 210.00 is stored as
                    // 63.00. An account or cost centre that is not above zero is written as null.
                    ExecutarComando(QStringLiteral("insert into rateio_conta (rc_id, rc_cprcod, rc_cprempparcod, rc_conta_id, rc_cc_id, rc_perc, rc_vl) "
                                                   "values (:0, :1, :2, :3, :4, :5, round(cast(:6 as numeric) * cast(:7 as numeric) / 100, 2))"),
                                    {id, r.Titulo != 0 ? r.Titulo : titulo, empresa, r.Conta > 0 ? QVariant(r.Conta) : QVariant(QMetaType(QMetaType::Int)),
                                     r.CentroCusto > 0 ? QVariant(r.CentroCusto) : QVariant(QMetaType(QMetaType::Int)), gpdec(r.Percentual),
                                     gpdec(t.valor), gpdec(r.Percentual)});
                }
            }

            etapa = QStringLiteral("histórico");
            RegistrarHistoricoNF(TControleTransacao::ObterDatabase(), empresa, numero, serie, parceiro, TextoLinha(cab, "nfsta").trimmed(), Historico(), t0,
                                 funcionario);

            etapa = QStringLiteral("pedido de compra");
            if (pedido > 0) {
                Decimal servido;
                for (const TItemPedidoEntrada &p : e.ItensPedido) {
                    // The received quantity replaces the stored one and is not added to it; the
                    // lock taken on the order at the start keeps another save from serving it in
                    // between.
                    ExecutarComando(QStringLiteral("update pci set pciqtdeent = :0, pcidue = :1 where pcicod = :2"),
                                    {gpdec(p.qtdeEntrada()), t0.date(), p.Linha.value(QStringLiteral("pcicod"))});
                    servido += DecimalLinha(p.Linha, "pciprcompra");
                }
                // The order takes status FT before f_tratar_estoquecompra is called, and both run
                // under the company lock taken at the start.
                ExecutarComando(QStringLiteral("update pc set pcsta = 'FT', pc_pcsobs = :0, pcfunparcod = :1, pcqtdetitensent = :2, pcvtent = :3, pcdue = :4 "
                                               "where pccod = :5 and pcempparcod = :6"),
                                {QStringLiteral("Pedido Faturado na tela de Entrada de Pedido de compra."), funcionario, int(e.ItensPedido.size()),
                                 gpdec(servido), t0.date(), pedido, empresa});
                // the order invoiced leaves the quantity on order of its products
                ExecutarComando(QStringLiteral("select f_tratar_estoquecompra(:0, :1)"), {empresa, pedido});
            }

            etapa = QStringLiteral("lotes");
            if (e.ControlaLote) {
                // Two passes over the typed lines: the first adds up the lot's total, which the
                // lot row needs, and the second writes the lines, which need the lot's id.
                for (TLoteNF &lote : e.Lotes) {
                    Decimal q;
                    for (const TLinhaLoteNF &ll : e.LinhasLote)
                        if (ll.Numero == lote.Numero && ll.Produto == lote.Produto) q += Decimal(ll.Qtde) * Decimal(std::max(1, ll.Mult));
                    // A lot whose lines add up to zero is skipped as a whole: no lot row, no
                    // nfilote rows and no lot movement. With lines of 2 x 12 and 3 x 0 the total
                    // is 27, since a multiplier below 1 counts as 1.
                    if (q.ehZero()) continue;
                    int id = lote.Id;
                    // Without an id the lot is created with this total as its entry quantity; an
                    // existing lot has the total added to what it already received.
                    if (id <= 0)
                        id = ValorInteiro(SelecionarValor(QStringLiteral("insert into lote (ltnumero, ltprocod, ltempparcod, ltqtdeentrada, ltclassificacao, "
                                                                         "ltvalidade) values (:0, :1, :2, :3, :4, :5) returning ltid"),
                                                          {lote.Numero, lote.Produto, empresa, gpdec(q), lote.Classificacao, lote.Validade}));
                    else
                        ExecutarComando(QStringLiteral("update lote set ltqtdeentrada = ltqtdeentrada + :0 where ltid = :1"), {gpdec(q), id});
                    for (const TLinhaLoteNF &ll : e.LinhasLote) {
                        if (ll.Numero != lote.Numero || ll.Produto != lote.Produto) continue;
                        // The typed quantity and its multiplier are stored side by side here and
                        // passed the same way to the lot's stock movement, not multiplied
                        // together.
                        ExecutarComando(QStringLiteral("insert into nfilote (nfiltnfnum, nfiltnfserie, nfiltnfparcod, nfiltnfempparcod, nfiltprocod, "
                                                       "nfiltuvessegcod, nfiltuvemult, nfiltid, nfiltnumero, nfiltqtde, nfiltclassificacao, nfiltvalidade, "
                                                       "nfilotenfcod) values (:0, :1, :2, :3, :4, :5, :6, :7, :8, :9, :10, :11, :12)"),
                                        {numero, serie, parceiro, empresa, ll.Produto, ll.Embalagem, std::max(1, ll.Mult), id, ll.Numero, ll.Qtde,
                                         ll.Classificacao, ll.Validade, nfcod});
                        // the lot's stock in the company (ltestoque follows it)
                        SelecionarValor(QStringLiteral("select f_insert_estlotemv(:0, :1, null, null, null, :2, :3, 'E', :4, :5, :6, :7, :8, :9)"),
                                        {empresa, ll.Produto, gpdec(Decimal(std::max(1, ll.Mult))), id, status.isEmpty() ? QStringLiteral("GC") : status,
                                         gpdec(Decimal(ll.Qtde)), TEntradaPedidoCompra::Titulo, QStringLiteral("ENTRADA DE MERCADORIA COM PEDIDO DE COMPRA"),
                                         numero, funcionario});
                    }
                    lote.Id = id;
                }
            }
            // The hook runs as the last act inside the transaction, so an exception thrown from it
            // goes through the same handlers as a failed step.
            if (AntesConfirmar) AntesConfirmar();
        });
    } catch (const Abortar &) {
        // Placed before the general handler so that a silent stop leaves as Abortar and is not
        // turned into an error with text.
        throw;
    } catch (const std::exception &x) {
        // The own exception type supplies its message directly; others are read as UTF-8 from
        // what(). A duplicate invoice reads "A nota fiscal não foi gravada (cabeçalho):" and, on
        // the next line, "Nota Fiscal já cadastrada."
        const QString m = dynamic_cast<const Excecao *>(&x) ? static_cast<const Excecao &>(x).mensagem() : QString::fromUtf8(x.what());
        throw Excecao(QStringLiteral("A nota fiscal não foi gravada (") + etapa + QStringLiteral("):\r\n") + m);
    }
    e.ObservacaoCarregada = e.Observacao;
    // Done after the transaction has returned, so no file is written for an invoice that failed to
    // save. A failure to write it only sets a warning and does not undo the save.
    arquivarXML();
    const int numero = e.NF.value(QStringLiteral("nfnum")).toInt();
    e.Carregar(numero, e.serie(), e.parceiro());
}

// Writes the first XML of the list and leaves a warning text when that is not possible. The list
// is emptied before the attempt, so a failed one is not repeated by the next save; the warning
// from an earlier save is cleared first.
void TServicoGravacaoEntradaPedido::arquivarXML()
{
    AvisoArquivoXML.clear();
    if (m_e.XMLs.isEmpty()) return;
    // Taken as a copy, because emptying the list on the next line would leave a reference to its
    // first element dangling.
    const TXMLNFeEntrada x = m_e.XMLs.first();
    m_e.XMLs.clear();
    QString chave;
    // Keeps the digits alone, so an identifier in the form "NFe" plus 44 digits and a bare
    // 44-digit key give the same file name.
    for (const QChar c : x.Identificador)
        if (c.isDigit()) chave += c;
    const QString pasta = PastaXMLEntrada(x.Emissao);
    // A key of any other length makes no file, so the name written is always that of a full access
    // key.
    if (pasta.isEmpty() || chave.size() != 44) {
        AvisoArquivoXML = QStringLiteral("A nota foi gravada, mas o XML não pôde ser arquivado na pasta:\r\n") + pasta;
        return;
    }
    // the shared folder: a link at the file's name is replaced, never written through
    if (!GravarArquivoGerado(pasta + QLatin1Char('/') + chave + QStringLiteral("-nfe.xml"), x.Conteudo))
        AvisoArquivoXML = QStringLiteral("A nota foi gravada, mas o XML não pôde ser arquivado na pasta:\r\n") + pasta;
}

/*
 * Saves an entered purchase invoice in one transaction, so its header, key record, other
 * documents, items, stock, linked order and payables are written together or not at all. Gravar
 * checks what can refuse the save, then draws the invoice code and inserts the header before the
 * rows that carry that code. Items are first built in memory with their costs, and that one list
 * then feeds the item inserts, the price suggestions and the stock updates, in that order. The XML
 * is archived after the transaction, so a failure there only sets a warning and the invoice stays
 * saved.
 */
#include "purchasing/entry/GravacaoEntrada.h"

#include "framework/business/CalculoPreco.h"
#include "framework/business/LancamentoTitulos.h"
#include "framework/db/AcessoServidor.h"
#include "framework/db/Consulta.h"
#include "framework/db/ConsultasSQL.h"
#include "framework/db/ControleTransacao.h"
#include "framework/db/FiltroSQL.h"
#include "framework/db/TextoValorSQL.h"
#include "framework/output/ArquivoGerado.h"
#include "purchasing/entry/AtualizacaoEntrada.h"
#include "purchasing/entry/EntradaCega.h"
#include "purchasing/entry/LancamentoEntrada.h"
#include "purchasing/entry/PedidoEntrada.h"
#include "purchasing/entry/SugestaoPreco.h"
#include "purchasing/entry/TravaPedidoCompra.h"
#include "registers/products/records/MovimentoEstoque.h"
#include "registers/products/records/ReservaEstoque.h"
#include "shell/GuardasMenuClassico.h"

#include <QMap>
#include <QRegularExpression>
#include <algorithm>
#include <memory>
#include <optional>

namespace {

using TLinhaTabela = QMap<QString, QVariant>;

// Wraps the Decimal in its own type for row maps and bound values, with no detour through double.
QVariant gdec(const Decimal &d) { return QVariant::fromValue(d); }
// A zero divisor gives zero, so an item without quantity gets a zero unit value instead of a
// failed division. Otherwise the quotient keeps four decimals: 10 / 3 gives 3.3333.
Decimal gpor(const Decimal &valor, const Decimal &divisor) { return divisor.ehZero() ? Decimal() : (valor / divisor).arredondado(4); }

// Column names are joined into the SQL text because a name cannot be bound, so only lower-case
// letters, digits and underscores are accepted, with no digit in front: nfivl passes, NFIVL and
// 1col do not.
bool colunaValida(const QString &nome)
{
    static const QRegularExpression r(QStringLiteral("^[a-z_][a-z0-9_]*$"));
    return r.match(nome).hasMatch();
}

// the dataset's stored columns (its own columns, never typed text), checked once for all its rows
std::vector<const TCampo *> ColunasGravadas(const TDataSet &ds, const QStringList &excluir = {})
{
    // Holds pointers to the dataset's own fields, so the list is usable only while those fields
    // exist. A field whose name fails the check is left out without an error.
    std::vector<const TCampo *> colunas;
    for (const TCampo *c : ds.campos())
        if (!c->calculado() && !excluir.contains(c->nome()) && colunaValida(c->nome())) colunas.push_back(c);
    return colunas;
}

// the row's stored columns with a value
TLinhaTabela LerLinha(const TDataSet &ds, int posicao, const std::vector<const TCampo *> &colunas)
{
    TLinhaTabela l;
    for (const TCampo *c : colunas) {
        // A negative position means the current record, read through the field itself; zero or
        // more names a row.
        const QVariant v = posicao < 0 ? c->valor() : ds.valorNaPosicao(posicao, *c);
        // Null values are dropped rather than bound as null, so two rows of one dataset can end up
        // with different columns. The item batches in Gravar compare the keys for this reason.
        if (v.isValid() && !v.isNull()) l.insert(c->nome(), v);
    }
    return l;
}

// For callers that read a single row. It resolves the column list on each call, which the item
// loop avoids by building the list once and passing it in.
TLinhaTabela LerLinha(const TDataSet &ds, int posicao, const QStringList &excluir = {}) { return LerLinha(ds, posicao, ColunasGravadas(ds, excluir)); }

// One INSERT of rows that all carry the same columns, their values bound in the rows' order
// (a column a row leaves out takes its default, as in a statement of its own)
int InserirLinhas(const QString &tabela, const std::vector<const TLinhaTabela *> &linhas, const QString &sufixo = QString())
{
    // The list must hold at least one row. The first row names the columns, and since QMap
    // iterates in key order, the other rows' values fall under the right names only if their keys
    // are identical.
    const TLinhaTabela &primeira = *linhas.front();
    // the text built in one buffer (an item has some 60 columns)
    QString sql;
    // Only an estimate, 32 characters a column name and 6 a placeholder; a short guess costs a
    // reallocation and changes nothing in the statement.
    sql.reserve(32 + tabela.size() + int(primeira.size()) * (32 + 6 * int(linhas.size())) + sufixo.size());
    QVariantList valores;
    valores.reserve(primeira.size() * qsizetype(linhas.size()));
    sql += QStringLiteral("insert into ") + tabela + QStringLiteral(" (");
    for (auto i = primeira.cbegin(); i != primeira.cend(); ++i) {
        if (i != primeira.cbegin()) sql += QStringLiteral(", ");
        sql += i.key();
    }
    sql += QStringLiteral(") values ");
    for (size_t r = 0; r < linhas.size(); ++r) {
        sql += r == 0 ? QStringLiteral("(") : QStringLiteral(", (");
        for (auto i = linhas[r]->cbegin(); i != linhas[r]->cend(); ++i) {
            if (i != linhas[r]->cbegin()) sql += QStringLiteral(", ");
            sql += QLatin1Char(':');
            // The number is taken before the value is appended, so it equals the value's index and
            // runs on across rows: two rows of three columns give (:0, :1, :2), (:3, :4, :5).
            sql += QString::number(valores.size());
            valores << i.value();
        }
        sql += QLatin1Char(')');
    }
    sql += sufixo;
    // The count goes back to the caller because a suffix such as "on conflict do nothing" can
    // leave the row out without raising an error; zero is then the only sign of it.
    return ExecutarComando(sql, valores);
}

int Inserir(const QString &tabela, const TLinhaTabela &l, const QString &sufixo = QString()) { return InserirLinhas(tabela, {&l}, sufixo); }

// The column name is joined into the statement, so callers pass literals from the code; only the
// operation code is bound. The trim lets a padded flag compare equal to "S".
QString textoOperacao(const char *coluna, int operacao)
{
    return ValorTexto(SelecionarValor(QStringLiteral("select ") + QLatin1String(coluna) + QStringLiteral(" from opnf where opnfcod = :0"), operacao))
        .trimmed();
}

// One item between its calculation and its writing. linha is the full row for the insert; the
// other fields are copies that the stock steps use without searching the map. pendente stays zero
// when the operation moves no stock.
struct TItemGravado {
    int seq = 0, produto = 0, embalagem = 0;
    QString descricaoEmbalagem, unidade;
    Decimal qtde, mult, pendente;
    TLinhaTabela linha;
};

} // namespace

TServicoGravacaoEntrada::TServicoGravacaoEntrada(TLancamentoEntrada &lancamento) : m_l(lancamento) {}

// Returns the new invoice code. Refusals leave by exception, so a returned code means a saved
// invoice, even when AvisoArquivoXML has been filled.
int TServicoGravacaoEntrada::Gravar()
{
    // With Conferir off the check is skipped and the save goes straight on. A silent refusal
    // aborts without a text; any other carries its message and the field it concerns.
    if (const auto recusa = Conferir ? m_l.ConferirPostagem() : std::nullopt) {
        if (recusa->Silenciosa) throw Abortar();
        throw ErroCaixaEntrada(recusa->Mensagem, recusa->Campo);
    }
    const RegistroOperacaoFiscal &op = m_l.Operacao;
    const QString status = op.status.trimmed(), tipo = op.tipoOperacao.trimmed();
    const int empresa = m_l.empresa(), funcionario = m_l.funcionario();
    // A caller can replace the order comparison through ValidarPedido; without one the standard
    // comparison runs.
    const auto validar = [this] { return ValidarPedido ? ValidarPedido() : ValidarEntradaPedidoCompra(m_l); };
    // the order comparison, asked once: a refused one stops the save before anything is written;
    // an accepted one invoices the order
    if (op.flagPedido && !validar()) throw Excecao(QStringLiteral("Corrija as pendências da nota fiscal."));
    // Past the throw above, flagPedido alone proves that the comparison was accepted, so there is
    // no second question to ask.
    const bool pedidoConfere = op.flagPedido;
    // an entry linked to an order receives it: locked and found still open, whatever the operation
    const int pedidoVinculado = m_l.pedido();
    TDataSet &nf = m_l.QueryNF;
    const auto h = [&nf](const char *c) -> TCampo & { return nf.campo(QLatin1String(c)); };
    const bool geraPendente = textoOperacao("opnfestpend", m_l.operacao()) == QLatin1String("S");
    // Both conditions are needed: type EF moves no stock even if the operation's own flag says
    // that it does.
    const bool movimenta = tipo != QLatin1String("EF") && op.naoMovimentaEstoque.trimmed() == QLatin1String("N");
    const bool entraGerencial = status == QLatin1String("G") || status == QLatin1String("GC");
    const bool aprovacao = ValorTexto(SelecionarValor(QStringLiteral("select confusaautorizacaocpag from conf where confempparcod = :0"), empresa))
                               .trimmed() == QLatin1String("S");

    int nfcod = 0;
    // The progress callbacks are optional, so each is tested before the call and a save without a
    // window runs the same path.
    const auto avancar = [this] {
        if (AvancarProgresso) AvancarProgresso();
    };
    TControleTransacao::Executar(this, [&] {
        // One step an item plus the two taken after the payables: 10 items make 12 steps.
        if (IniciarProgresso) IniciarProgresso(m_l.QueryNFI.quantidadeRegistros() + 2);
        // a full stock count opened since the window was: nothing moves into the company
        if (ContagemEstoqueAberta(empresa, false)) throw Excecao(kMensagemGravacaoContagemEstoqueAberta);
        // the order is received once: its row locked and its status read again under the lock
        if (pedidoVinculado > 0) TravarPedidoCompraEmAberto(pedidoVinculado, empresa);
        // The server's clock is read once, so the defaults filled into the header and the
        // last-entry date in stock share one moment, whatever the workstation's clock says.
        const QDateTime t0 = DataHoraServidor();
        // code and own-issue number drawn here: a failed save consumes neither
        nfcod = ValorInteiro(SelecionarValor(QStringLiteral("select nextval('nf_nfcod_seq')")));
        // -1 reads the current header record. The keys set below replace what was typed, so they
        // must come after this read.
        TLinhaTabela cab = LerLinha(nf, -1);
        cab[QStringLiteral("nfcod")] = nfcod;
        cab[QStringLiteral("nfempparcod")] = empresa;
        // A registration time or user already present is kept. Items, key record and payables
        // later copy these from cab, not from the dataset, so they match the header in either
        // case.
        if (h("nfcadhorario").nulo()) cab[QStringLiteral("nfcadhorario")] = t0;
        if (h("nfcadusuparcod").nulo()) cab[QStringLiteral("nfcadusuparcod")] = funcionario;
        if (op.tipoEmissaoNF.trimmed() == QLatin1String("P")) {
            // The two columns arrive as a list; value() on a list that is too short gives an
            // invalid variant instead of failing, so the number test below also covers an empty
            // answer.
            const QVariantList s = SelecionarValor(QStringLiteral("select numero, serie from f_seqnf(:0, :1)"), {empresa, m_l.operacao()}).toList();
            if (ValorInteiro(s.value(0)) <= 0) throw Excecao(QStringLiteral("Layout de impressão não informado na operação."));
            cab[QStringLiteral("nfnum")] = ValorInteiro(s.value(0));
            cab[QStringLiteral("nfserie")] = ValorTexto(s.value(1)).trimmed();
        }
        // Summed from the item values, but used only for type AJ, whose header totals are not
        // taken from what was typed.
        Decimal somaItens;
        for (int i = 0; i < m_l.QueryNFI.quantidadeRegistros(); ++i)
            somaItens += ValorDecimal(m_l.QueryNFI.valorNaPosicao(i, m_l.QueryNFI.campo(QStringLiteral("nfivl"))));
        // Type AJ builds its own header: items of 100.00 and 50.50 give 150.50 both as product
        // value and as total, and the listed taxes and charges become zero so that nothing typed
        // contradicts that sum.
        if (tipo == QLatin1String("AJ")) {
            cab[QStringLiteral("nfserie")] = QStringLiteral("AJ");
            cab[QStringLiteral("nfdtemi")] = t0;
            cab[QStringLiteral("nfdtsai")] = t0;
            cab[QStringLiteral("nfvlpro")] = gdec(somaItens);
            cab[QStringLiteral("nfvl")] = gdec(somaItens);
            for (const char *c : {"nfbcicms", "nfvlicms", "nfbcicmsst", "nfvlicmsst", "nfvlfrete", "nfvlseguro", "nfvloutrasdesp", "nfvlipi", "nfvldesc"})
                cab[QLatin1String(c)] = gdec(Decimal());
        }
        if (!m_l.Observacao.isEmpty()) cab[QStringLiteral("nfobs")] = m_l.Observacao;
        // Read back from cab and not from the dataset, because the number and series may have been
        // replaced above. The dependent rows repeat these two values.
        const int numero = cab.value(QStringLiteral("nfnum")).toInt();
        const QString serie = cab.value(QStringLiteral("nfserie")).toString().trimmed();
        // The where clause limits the conflict to the live invoices: one without a positive
        // number, or with nfsta 'EX', never collides. Zero inserted rows therefore means a
        // duplicate, and the throw undoes the transaction before any dependent row is written.
        const int parceiro = m_l.parceiro();
        // the natural key of a live invoice is unique: the second of two saves at once loses
        if (Inserir(QStringLiteral("nf"), cab,
                    QStringLiteral(" on conflict (nfempparcod, nfparcod, nfnum, nfserie) where nfnum > 0 and nfsta is distinct from 'EX' do nothing")) ==
            0)
            throw Excecao(QStringLiteral("Nota Fiscal já cadastrada."));
        TServicoLancarSugestaoPreco sugestoes(nfcod);

        // the NF-e key record
        TDataSet &nfe = m_l.QueryNFE;
        // A blank key writes no key record, even when the dataset is open and has a row.
        if (nfe.ativo() && !nfe.vazio() && !nfe.campo(QStringLiteral("nfechave")).texto().trimmed().isEmpty()) {
            TLinhaTabela k = LerLinha(nfe, -1);
            k[QStringLiteral("nfenfcod")] = nfcod;
            k[QStringLiteral("nfenfempparcod")] = empresa;
            k[QStringLiteral("nfenfnum")] = numero;
            k[QStringLiteral("nfenfserie")] = serie;
            k[QStringLiteral("nfenfparcod")] = parceiro;
            k[QStringLiteral("nfecadhorario")] = cab.value(QStringLiteral("nfcadhorario"));
            k[QStringLiteral("nfecadusuparcod")] = cab.value(QStringLiteral("nfcadusuparcod"));
            if (h("nftipoemissao").texto().trimmed() == QLatin1String("T")) k[QStringLiteral("nfesituacao")] = QStringLiteral("AUTORIZADO");
            Inserir(QStringLiteral("nfe"), k);
        }

        // other documents and their expense payables
        TDataSet &od = m_l.QueryNFOD;
        for (int i = 0; i < od.quantidadeRegistros(); ++i) {
            // nfodobs_1 is kept out of the insert; it is read from the dataset below as the note
            // of the payable's document.
            TLinhaTabela d = LerLinha(od, i, {QStringLiteral("nfodobs_1")});
            d[QStringLiteral("nfodnfnum")] = numero;
            d[QStringLiteral("nfodnfserie")] = serie;
            d[QStringLiteral("nfodnfparcod")] = parceiro;
            d[QStringLiteral("nfodnfcod")] = nfcod;
            d[QStringLiteral("nfodnfempparcod")] = empresa;
            Inserir(QStringLiteral("nfod"), d);
            const int opDoc = d.value(QStringLiteral("nfodopnfcod")).toInt();
            // The document is stored in any case. Its payable depends on the document's own
            // operation, not on the invoice's, so one entry can mix documents with and without
            // one.
            if (textoOperacao("opnfcpr", opDoc) != QLatin1String("S")) continue;
            TTituloLancamento t;
            t.empresa = empresa;
            t.tipo = QStringLiteral("CPF");
            t.modg = QStringLiteral("OD");
            // The debt is to the document's supplier, which may differ from the invoice's partner;
            // notaFiscal and nfcod still tie the title to this invoice.
            t.parceiro = t.devedor = d.value(QStringLiteral("nfodforparcod")).toInt();
            t.docnum = d.value(QStringLiteral("nfodnum")).toInt();
            t.docserie = d.value(QStringLiteral("nfodserie")).toString().trimmed();
            t.notaFiscal = QString::number(numero);
            t.nfcod = nfcod;
            t.lancamento = cab.value(QStringLiteral("nfcadhorario")).toDateTime();
            t.emissao = d.value(QStringLiteral("nfoddemi")).toDate();
            t.valor = ValorDecimal(d.value(QStringLiteral("nfodvc")));
            t.conta = ValorInteiro(SelecionarValor(QStringLiteral("select opnf_conta_id from opnf where opnfcod = :0"), opDoc));
            t.centroCusto = ValorInteiro(SelecionarValor(QStringLiteral("select opnf_cc_id from opnf where opnfcod = :0"), opDoc));
            t.observacao = QStringLiteral("Referente a despesas de entrada de Mercadorias");
            t.observacaoDocumento = ValorTexto(od.valorNaPosicao(i, od.campo(QStringLiteral("nfodobs_1"))));
            t.documentoPorParcela = true;
            // One instalment for the whole value, so the document and its title add up to the same
            // amount.
            t.parcelas.append({1, d.value(QStringLiteral("nfodtccod")).toInt(), t.valor, d.value(QStringLiteral("nfoddvenc")).toDate()});
            LancamentoTitulos().LancarTitulo(t);
        }

        // items, in the typed order
        TDataSet &itens = m_l.QueryNFI;
        std::vector<TItemGravado> gravados;
        QList<TItemSugestaoPreco> sugeridos;
        const std::vector<const TCampo *> colunasItem = ColunasGravadas(itens);
        // the supplier's cost rules for all the products at once, not twice for each item
        QList<int> produtos;
        // One entry an item, in item order and with repeats. The same list later names the stock
        // rows to lock.
        for (int i = 0; i < itens.quantidadeRegistros(); ++i)
            produtos << ValorInteiro(itens.valorNaPosicao(i, itens.campo(QStringLiteral("nfiprocod"))));
        // The handle is never read: it is held for its lifetime, which must span the cost calls of
        // the item loop and ends at the reset after it.
        std::shared_ptr<void> regrasCusto = LerRegrasCustoEntradaRegistrada(parceiro, produtos);
        // The loop moves the dataset's cursor, which the window shares, so the position is
        // remembered and restored once the loop is done.
        const qint64 marcador = itens.marcador();
        for (int i = 0; i < itens.quantidadeRegistros(); ++i) {
            avancar();
            // The cost calculation below receives the datasets and no row number, so the cursor
            // has to stand on item i before it is called.
            itens.irParaPosicao(i);
            TItemGravado g;
            g.seq = i + 1;
            g.linha = LerLinha(itens, i, colunasItem);
            TLinhaTabela &l = g.linha;
            // The sequence and header values overwrite what the item's dataset carried, so an item
            // cannot keep the code or number of another invoice.
            l[QStringLiteral("nfiseq")] = g.seq;
            l[QStringLiteral("nfinfcod")] = nfcod;
            l[QStringLiteral("nfinfnum")] = numero;
            l[QStringLiteral("nfinfserie")] = serie;
            l[QStringLiteral("nfinfparcod")] = parceiro;
            l[QStringLiteral("nfinfempparcod")] = empresa;
            l[QStringLiteral("nficadhorario")] = cab.value(QStringLiteral("nfcadhorario"));
            l[QStringLiteral("nficadusuparcod")] = cab.value(QStringLiteral("nfcadusuparcod"));
            const auto v = [&l](const char *c) { return ValorDecimal(l.value(QLatin1String(c))); };
            g.produto = l.value(QStringLiteral("nfiprocod")).toInt();
            g.embalagem = l.value(QStringLiteral("nfiuvecod")).toInt();
            g.descricaoEmbalagem = l.value(QStringLiteral("nfiuvedes")).toString();
            g.unidade = l.value(QStringLiteral("nfiuveun")).toString();
            g.qtde = v("nfiqtde");
            // A missing or zero multiplier counts as 1; otherwise the base quantity, quantity
            // times multiplier, would be zero and the stock updates would change nothing.
            g.mult = v("nfiuvemult").ehZero() ? Decimal(1) : v("nfiuvemult");
            std::vector<Decimal> custos;
            // Fills custos by position, purchase cost first and real cost second. A shorter answer
            // leaves the absent cost at zero.
            CalcularCustoItemNFRegistrado(&nf, &itens, nfcod, g.produto, QStringLiteral("T"), false, custos);
            const Decimal custoCompra = custos.size() > 0 ? custos[0] : Decimal(), custoReal = custos.size() > 1 ? custos[1] : Decimal();
            l[QStringLiteral("nficustocompra")] = gdec(custoCompra);
            l[QStringLiteral("nficustoreal")] = gdec(custoReal);
            if (movimenta) {
                if (geraPendente) l[QStringLiteral("nfiqtdedevolpend")] = gdec(g.qtde);
                // v reads the row as it stands now: with geraPendente it finds the full quantity
                // stored just above, otherwise the value that came with the item.
                g.pendente = v("nfiqtdedevolpend");
                // With a zero quantity the column keeps what the item brought instead of being
                // overwritten with zero. A real cost of 120 for 2 packs gives 60.0000.
                if (!g.qtde.ehZero()) l[QStringLiteral("nfivlvensug")] = gdec(gpor(custoReal, g.qtde));
            }
            if (op.flagVenda) {
                // The initialiser is positional, so these values must stay in the order of the
                // structure's fields. The results are stored in the item row, from where the stock
                // update takes them again.
                const TCustoUnitarioEntrada u = CalcularCustoUnitarioEntradaRegistrado(
                    {g.produto, parceiro, v("nfivl"), g.qtde, g.mult, v("nfivlfrete"), v("nfivlipi"), v("nfivlicmsst"), v("nfivloutrasdesp"),
                     v("nfivldespnrat"), v("nfivlseguro"), v("nfivloutrasdespforn")});
                l[QStringLiteral("nfivlfretecusto")] = gdec(u.frete.arredondado(4));
                l[QStringLiteral("nfivlipicusto")] = gdec(u.ipi.arredondado(4));
                l[QStringLiteral("nfivlicmsstcusto")] = gdec(u.st.arredondado(4));
                l[QStringLiteral("nfivloutrasdespcusto")] = gdec(u.outrasDespesas.arredondado(4));
                l[QStringLiteral("nfivloutrasdespforncusto")] = gdec(u.outrasDespesasFornecedor.arredondado(4));
            }
            // The suggestion needs the cost of one base unit: a real cost of 120 for 2 packs of 12
            // gives 120 / 24 = 5.0000.
            sugeridos.append({g.seq, g.produto, g.embalagem, gpor(custoReal, g.qtde * g.mult)});
            // The item is moved away here, so neither g nor its alias l may be used after this
            // line.
            gravados.push_back(std::move(g));
        }
        itens.irParaMarcador(marcador);
        regrasCusto.reset();
        // the items' rows in the typed order, a few statements of many rows instead of one round
        // trip an item: consecutive items with the same columns go together, within the
        // protocol's parameter limit
        for (size_t i = 0; i < gravados.size();) {
            // A batch opens with row i, whatever its columns, so the outer loop advances even when
            // no other row can join.
            std::vector<const TLinhaTabela *> lote{&gravados[i].linha};
            const QList<QString> colunas = gravados[i].linha.keys();
            qsizetype parametros = colunas.size();
            // The keys must match because the insert names only the first row's columns: with A
            // and B alike and C lacking one, the statements are A with B, then C. At 60 columns
            // the 200-row limit is met first, with 12000 values; the value limit takes over above
            // 150 columns.
            for (++i; i < gravados.size() && lote.size() < 200 && parametros + colunas.size() <= 30000 && gravados[i].linha.keys() == colunas; ++i) {
                lote.push_back(&gravados[i].linha);
                parametros += colunas.size();
            }
            InserirLinhas(QStringLiteral("nfi"), lote);
        }
        // the price suggestions read the stock rows as they were before the entry
        sugestoes.LancarItens(sugeridos, empresa);

        // stock: movements and the stock rows in product order, so two saves cannot deadlock;
        // the movements in one statement, the stock rows' updates in one more (a product on
        // several items keeps one relative update an item, in that order)
        if (movimenta) {
            // the items' stock rows first, in one sweep in ascending product order (the lock
            // order of every writer of est): the movements and updates below reach held rows
            TravarEstoqueProdutos(empresa, produtos);
            // Pointers into gravados, which must not grow or be reordered from here on. Sorting
            // them leaves the items themselves in typed order.
            std::vector<const TItemGravado *> ordem;
            for (const auto &g : gravados) ordem.push_back(&g);
            // Stable, so items of the same product and pack keep their typed order, and with it
            // the order in which their updates are applied.
            std::stable_sort(ordem.begin(), ordem.end(), [](const TItemGravado *a, const TItemGravado *b) {
                return std::tie(a->produto, a->embalagem) < std::tie(b->produto, b->embalagem);
            });
            QList<TMovimentoEstoque> movimentos;
            movimentos.reserve(qsizetype(ordem.size()));
            for (const TItemGravado *g : ordem) {
                TMovimentoEstoque m;
                m.empresa = empresa;
                m.produto = g->produto;
                m.embalagem = g->embalagem;
                m.descricaoEmbalagem = g->descricaoEmbalagem;
                m.unidade = g->unidade;
                m.multiplicador = g->mult;
                m.natureza = op.natureza.trimmed();
                m.especie = status;
                m.quantidade = g->qtde;
                m.origem = Origem;
                m.historico = QStringLiteral("LANCAMENTO ENTRADA DE MERCADORIA");
                m.documento = numero;
                m.funcionario = funcionario;
                m.parceiro = parceiro;
                m.operacao = m_l.operacao();
                m.tipo = QStringLiteral("ENTRADA MERCADORIA");
                movimentos.append(m);
            }
            LancarMovimentosEstoque(movimentos);
            // Only a positive pending quantity is registered. The casts give the parameters the
            // types by which the server picks the function.
            for (const TItemGravado *g : ordem)
                if (g->pendente > Decimal())
                    SelecionarValor(QStringLiteral("select f_insert_estpendmv(:0, :1, :2, cast(:3 as text), cast(:4 as text), cast(:5 as numeric), "
                                                   "cast(:6 as text), cast(:7 as text), cast(:8 as numeric), cast(:9 as text), cast(:10 as text), :11, :12)"),
                                    {empresa, g->produto, g->embalagem, g->descricaoEmbalagem, g->unidade, gdec(g->mult), op.natureza.trimmed(), status,
                                     gdec(g->pendente), Origem, QStringLiteral("LANCAMENTO ENTRADA DE MERCADORIA"), numero, funcionario});
            // the stock row by one relative update in base units, with the last entry's values
            const bool compra = entraGerencial && op.flagPedido;
            // Entered goods go to the blocked quantity except for types AJ and PA. This flag and
            // compra both need status G or GC; where one is false, its column is changed by zero.
            const bool bloqueia = entraGerencial && tipo != QLatin1String("AJ") && tipo != QLatin1String("PA");
            // Paired by index with the values of ultima and with tiposUltima, so a column added
            // here needs its value and its type at the same position. The assertion further down
            // compares only the number of types.
            static const char *const colunasUltima[] = {
                "estdtultentr", "estnfultentr", "estforparcodultentr", "estserieultentr", "estqtdeultentr", "estvlnfultentr",
                "estvldescultentr", "estvlfreteultentr", "estvlipiultentr", "estvlstultentr", "estvloutrosultentr", "estvloutrosdespfornultentr",
                "estperccredicmsultentr", "estvlcredicmsultentr", "estperccredicmsefetultentr",
                // by the base quantity like its siblings
                "estvlcredicmsefetultentr", "estperccredpiscofinsultentr", "estvlcredpiscofinsultentr"};
            // q is the base quantity. Item totals are divided by it, so a value of 240 for 2 packs
            // of 12 is stored as 10.0000; the cost columns are copied undivided from the item row,
            // where they are already unit values.
            const auto ultima = [&](const TItemGravado *g, const Decimal &q) -> QVariantList {
                const TLinhaTabela &l = g->linha;
                const auto v = [&l](const char *c) { return ValorDecimal(l.value(QLatin1String(c))); };
                return {t0.date(),
                        numero,
                        parceiro,
                        serie,
                        gdec(q),
                        gdec(gpor(v("nfivl"), q)),
                        gdec(gpor(v("nfivldesc"), q)),
                        l.value(QStringLiteral("nfivlfretecusto")),
                        l.value(QStringLiteral("nfivlipicusto")),
                        l.value(QStringLiteral("nfivlicmsstcusto")),
                        l.value(QStringLiteral("nfivloutrasdespcusto")),
                        l.value(QStringLiteral("nfivloutrasdespforncusto")),
                        gdec(v("nfialiqicms")),
                        gdec(gpor(v("nfivlicms"), q)),
                        gdec(v("nfialiqicmsefet")),
                        gdec(gpor(v("nfivlicmsefet"), q)),
                        gdec(v("nfialiqpis") + v("nfialiqcofins")),
                        gdec(gpor(v("nfivlpis") + v("nfivlcofins"), q))};
            };
            QList<int> produtosUnicos;
            QStringList compras, bloqueios;
            // One list a column, each growing in step with produtosUnicos: the same index in every
            // list must belong to the same product, since unnest pairs the arrays by position.
            std::vector<QStringList> valoresUltima(std::size(colunasUltima));
            for (size_t k = 0; k < ordem.size(); ++k) {
                const TItemGravado *g = ordem[k];
                const Decimal q = g->qtde * g->mult;
                // Without flagVenda the list is empty. The test on its texts then holds trivially,
                // so the item can still join the joint update with its two quantities alone.
                const QVariantList u = op.flagVenda ? ultima(g, q) : QVariantList();
                std::vector<std::optional<QString>> textos;
                for (const QVariant &x : u) textos.push_back(TextoValorSQL(x));
                // a product on several items, or a value to write as null, keeps its own update
                const bool repetido = (k > 0 && ordem[k - 1]->produto == g->produto) || (k + 1 < ordem.size() && ordem[k + 1]->produto == g->produto);
                // Comparing neighbours is enough because ordem is sorted by product. A repeated
                // product must stay out of the joint update: PostgreSQL applies only one matching
                // source row to each target row, so the other items' quantities would be lost.
                if (!repetido && std::all_of(textos.cbegin(), textos.cend(), [](const auto &t) { return t.has_value(); })) {
                    produtosUnicos << g->produto;
                    // A zero is added where the flag is off, because skipping it would shift the
                    // later products against their quantities.
                    compras << (compra ? q : Decimal()).paraTexto();
                    bloqueios << (bloqueia ? q : Decimal()).paraTexto();
                    for (size_t c = 0; c < textos.size(); ++c) valoresUltima[c] << *textos[c];
                    continue;
                }
                // These two values take :0 and :1, so the last-entry columns start at :2.
                QVariantList a{gdec(compra ? q : Decimal()), gdec(bloqueia ? q : Decimal())};
                QString sql = QStringLiteral("update est set estqtdecompra = estqtdecompra - :0, estqtdebloq = estqtdebloq + :1");
                if (op.flagVenda) {
                    for (size_t c = 0; c < std::size(colunasUltima); ++c) {
                        sql += QStringLiteral(", ") + QLatin1String(colunasUltima[c]) + QStringLiteral(" = :") + QString::number(a.size());
                        a << u.value(qsizetype(c));
                    }
                }
                a << g->produto << empresa;
                // The keys were appended last, so they are the final two parameters: :20 and :21
                // with the 18 last-entry columns, :2 and :3 without them.
                sql += QStringLiteral(" where estprocod = :") + QString::number(a.size() - 2) + QStringLiteral(" and estempparcod = :") +
                       QString::number(a.size() - 1);
                ExecutarComando(sql, a);
            }
            if (!produtosUnicos.isEmpty()) {
                // the products on one item each: every row's update in one statement, the values
                // bound as arrays of the columns' types
                static const char *const tiposUltima[] = {"date", "integer", "integer", "text", "numeric", "numeric", "numeric", "numeric", "numeric",
                                                          "numeric", "numeric", "numeric", "numeric", "numeric", "numeric", "numeric", "numeric", "numeric"};
                static_assert(std::size(tiposUltima) == std::size(colunasUltima));
                // The three fixed arrays take :0 to :2; the last-entry arrays follow from :3 and
                // are known as u0, u1 and so on in the source table.
                QVariantList a{ArrayInteirosSQL(produtosUnicos), ArrayTextosSQL(compras), ArrayTextosSQL(bloqueios)};
                QString sql = QStringLiteral("update est set estqtdecompra = estqtdecompra - x.compra, estqtdebloq = estqtdebloq + x.bloqueio");
                QString arrays = QStringLiteral("cast(:0 as integer[]), cast(:1 as numeric[]), cast(:2 as numeric[])");
                QString nomes = QStringLiteral("produto, compra, bloqueio");
                if (op.flagVenda)
                    for (size_t c = 0; c < std::size(colunasUltima); ++c) {
                        sql += QStringLiteral(", ") + QLatin1String(colunasUltima[c]) + QStringLiteral(" = x.u") + QString::number(c);
                        arrays += QStringLiteral(", cast(:") + QString::number(a.size()) + QStringLiteral(" as ") + QLatin1String(tiposUltima[c]) +
                                  QStringLiteral("[])");
                        nomes += QStringLiteral(", u") + QString::number(c);
                        a << ArrayTextosSQL(valoresUltima[c]);
                    }
                sql += QStringLiteral(" from unnest(") + arrays + QStringLiteral(") as x (") + nomes +
                       QStringLiteral(") where estprocod = x.produto and estempparcod = :") + QString::number(a.size());
                // Appended after the text was built, so the size used there is this value's index:
                // :21 with the last-entry columns, :3 without.
                a << empresa;
                ExecutarComando(sql, a);
            }
        }

        // the order invoiced; its products' quantity on order recomputed from the orders still open
        if (pedidoConfere && pedidoVinculado > 0) {
            // The status must change before the function runs, or this order would still count as
            // open in the recomputed quantities.
            ExecutarComando(QStringLiteral("update pc set pcsta = 'FT' where pccod = :0 and pcempparcod = :1"), {pedidoVinculado, empresa});
            SelecionarValor(QStringLiteral("select f_tratar_estoquecompra(:0, :1)"), {empresa, pedidoVinculado});
        }

        // the invoice's payable: one title, one document per instalment (none awaiting approval)
        TDataSet &parcelas = m_l.QueryCPRPg;
        // Summed even when no payable is generated, because the customer return below compares it
        // with the invoice total.
        Decimal somaParcelas;
        for (int i = 0; i < parcelas.quantidadeRegistros(); ++i)
            somaParcelas += ValorDecimal(parcelas.valorNaPosicao(i, parcelas.campo(QStringLiteral("cprpgv"))));
        if (op.geraContas && !parcelas.vazio()) {
            TTituloLancamento t;
            t.empresa = empresa;
            t.tipo = QStringLiteral("CPF");
            t.modg = QStringLiteral("NF");
            t.parceiro = t.devedor = parceiro;
            t.docnum = numero;
            t.docserie = serie;
            t.notaFiscal = QString::number(numero);
            t.nfcod = nfcod;
            t.lancamento = cab.value(QStringLiteral("nfcadhorario")).toDateTime();
            t.emissao = cab.value(QStringLiteral("nfdtemi")).toDate();
            // The title takes the sum of its instalments and not the invoice total, so the title
            // and its documents always agree.
            t.valor = somaParcelas;
            t.conta = m_l.Conta;
            t.centroCusto = m_l.CentroCusto;
            t.observacao = QStringLiteral("Referente a entrada de Mercadoria");
            t.observacaoDocumento = QStringLiteral("Lancamento automatico ref despesas entrada mercadoria");
            t.documentoPorParcela = !aprovacao;
            t.situacao = aprovacao ? QStringLiteral("P") : QStringLiteral("A");
            t.parcelaDoTotal = true;
            for (int i = 0; i < parcelas.quantidadeRegistros(); ++i) {
                const auto pv = [&](const char *c) { return parcelas.valorNaPosicao(i, parcelas.campo(QLatin1String(c))); };
                t.parcelas.append({pv("cprpgcod").toInt(), pv("cprpgtccod").toInt(), ValorDecimal(pv("cprpgv")), pv("cprpgdvenc").toDate()});
            }
            LancamentoTitulos().LancarTitulo(t);
        }
        // The two steps counted beyond the items when the progress was opened.
        avancar();
        avancar();

        // a customer return credits what its instalments do not cover
        if (tipo == QLatin1String("DC")) {
            const Decimal nfvl = ValorDecimal(cab.value(QStringLiteral("nfvl")));
            // A return of 500.00 with instalments of 300.00 credits 200.00; without instalments
            // the whole value is credited, and a sum equal to or above the total credits nothing.
            if (nfvl > somaParcelas) {
                // The credit goes to the invoice named in nfdevolnfcod when the operation's flag
                // is "N", otherwise to the invoice being saved.
                const int destino = textoOperacao("opnfnaovalidanfentrada", m_l.operacao()) == QLatin1String("N")
                                        ? cab.value(QStringLiteral("nfdevolnfcod")).toInt()
                                        : nfcod;
                // Added to any credit already there; the coalesce matters because null plus a
                // value would stay null.
                ExecutarComando(QStringLiteral("update nf set nfvlcreddevol = coalesce(nfvlcreddevol, 0) + :0 where nfcod = :1"),
                                {gdec(nfvl - somaParcelas), destino});
            }
        }

        // the entry update: here unless the company updates entries in their own step (returns always)
        const bool atualizacaoSeparada =
            ValorTexto(SelecionarValor(QStringLiteral("select confusaratualizentrada from conf where confempparcod = :0"), empresa)).trimmed() ==
            QLatin1String("S");
        // Still inside the transaction, so an update that throws takes the whole entry back with
        // it.
        if (!atualizacaoSeparada || tipo == QLatin1String("DC")) {
            TServicoAtualizacaoEntrada atualizacao(empresa);
            atualizacao.AdicionarNota({nfcod, numero, serie, parceiro, m_l.operacao(), tipo, TNFEInfo()});
            atualizacao.Atualizar(true, true);
        }
        if (ValorTexto(SelecionarValor(QStringLiteral("select confusaentradacega from conf where confempparcod = :0"), empresa)).trimmed() ==
            QLatin1String("S"))
            TServicoLancarEntradaCega(nfcod).Lancar();
        // Runs last, once the return's items are stored and its entry update is done.
        if (tipo == QLatin1String("DC")) SelecionarValor(QStringLiteral("select f_atualizar_nfidet(:0)"), nfcod);
    });
    // Outside the transaction because a written file cannot be rolled back; a save that throws
    // never gets here and so leaves no file behind.
    arquivarXMLNFe();
    return nfcod;
}

// Archives the first XML of the entry and reports only through AvisoArquivoXML, which stays empty
// when the file was written or there was nothing to archive.
void TServicoGravacaoEntrada::arquivarXMLNFe()
{
    // Cleared before the early return, so a warning from a previous save is not shown for this
    // one.
    AvisoArquivoXML.clear();
    if (XMLs.isEmpty()) return;
    // Copied before the list is emptied, and emptied so that a second save with the same service
    // does not archive this XML again.
    const TXMLNFeEntrada x = XMLs.first();
    XMLs.clear();
    // the key names the file: only its digits, never a path
    QString chave;
    // A prefix such as "NFe" falls away here. What remains must be 44 digits, the length of an
    // NF-e key, or nothing is written and the warning is set.
    for (const QChar c : x.Identificador)
        if (c.isDigit()) chave += c;
    const QString pasta = PastaXMLEntrada(x.Emissao);
    // The text says first that the invoice is saved, so the user does not enter it again because
    // of a folder problem.
    const auto falhou = [this](const QString &onde) {
        AvisoArquivoXML = QStringLiteral("A nota foi gravada, mas o XML não pôde ser arquivado na pasta:\r\n") + onde;
    };
    // An empty folder name means there is nowhere to write; the warning then names the place under
    // the company's installation folder.
    if (pasta.isEmpty()) {
        falhou(PastaInstalacaoEmpresa(m_l.empresa()) + QStringLiteral("/XML_AUTOMATICO"));
        return;
    }
    // the original bytes, unchanged
    // the shared folder: a link at the file's name is replaced, never written through
    if (chave.size() != 44 || !GravarArquivoGerado(pasta + QLatin1Char('/') + chave + QStringLiteral("-nfe.xml"), x.Conteudo)) falhou(pasta);
}

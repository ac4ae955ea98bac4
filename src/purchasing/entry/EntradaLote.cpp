/*
 * Records which lots make up the lot-controlled items of an entry invoice and moves the lot stock
 * to match. Carregar fills the header, the items and the stored lots; IncluirLote and ExcluirLote
 * then change just the list in memory. Gravar checks that the lots add up to the items and, in one
 * transaction, takes the stored lots out of stock, brings the listed ones in and rewrites the
 * rows. The old lots are read again under the invoice lock, the new ones come from memory, and
 * after the commit everything is loaded again.
 */
#include "purchasing/entry/EntradaLote.h"

#include "framework/data/FormatoCampo.h"
#include "framework/db/AcessoServidor.h"
#include "framework/db/Consulta.h"
#include "framework/db/ConsultasSQL.h"
#include "framework/db/ControleTransacao.h"
#include "framework/text/TextoParaValor.h"
#include "registers/products/records/ReservaEstoque.h"

#include <QDateTime>
#include <QHash>

namespace {

QVariant decLote(const Decimal &d) { return QVariant::fromValue(d); }

// %1 takes the name of the database function, so the total and the pending movement share one
// call. The fourteen values are bound by position in the order built by mover in Gravar; the casts
// fix the types of the text and numeric arguments.
const QString kSqlMovimentoLote = QStringLiteral(
    "select %1(:0, :1, :2, cast(:3 as text), cast(:4 as text), cast(:5 as numeric), :6, cast(:7 as text), cast(:8 as text), "
    "cast(:9 as numeric), cast(:10 as text), cast(:11 as text), :12, :13)");

// The left join keeps a stored row whose lot is no longer registered, which matters because Gravar
// must still take its quantity out.
const QString kSqlLotesGravados = QStringLiteral(
    "select nfiloteprocod, nfiloteuvecod, nfiloteuvedes, nfiloteuveun, nfiloteuvemult, nfilotelotecod, nfiloteqtde, nfiloteqtdedevolpend, "
    "lotedes, lotepartida from nfilote left join lote on lotecod = nfilotelotecod where nfilotenfcod = :0 "
    "order by nfiloteprocod, nfiloteuvecod, nfilotelotecod");

// Serves Carregar for the list shown and Gravar for the quantities to reverse, so both see the
// same columns.
QList<TLoteEntrada> lerLotesGravados(int nfcod)
{
    QList<TLoteEntrada> r;
    auto q = AbrirConsulta(kSqlLotesGravados, nfcod);
    for (q->primeiro(); !q->eof(); q->proximo()) {
        TLoteEntrada l;
        l.Produto = q->inteiro(QStringLiteral("nfiloteprocod"));
        l.Embalagem = q->inteiro(QStringLiteral("nfiloteuvecod"));
        l.EmbalagemDes = q->texto(QStringLiteral("nfiloteuvedes"));
        l.UN = q->texto(QStringLiteral("nfiloteuveun"));
        l.Mult = q->decimal(QStringLiteral("nfiloteuvemult"));
        l.Lote = q->inteiro(QStringLiteral("nfilotelotecod"));
        l.Qtde = q->decimal(QStringLiteral("nfiloteqtde"));
        l.QtdePend = q->decimal(QStringLiteral("nfiloteqtdedevolpend"));
        l.LoteDes = q->texto(QStringLiteral("lotedes"));
        l.Partida = q->texto(QStringLiteral("lotepartida"));
        r << l;
    }
    return r;
}

// Text for the messages only; ConferirTotais compares the full values, not these two decimals.
QString qtdeLote(const Decimal &d) { return FormatarNumero(QStringLiteral("#,##0.00"), d); }

} // namespace

TEntradaLote::TEntradaLote(int empresa, int funcionario) : m_empresa(empresa), m_funcionario(funcionario) {}

// Entry invoices of company :1 still in status NA, with at least one product under lot control in
// that company. :0 is a LIKE pattern over the code as text: "12%" finds 12, 120 and 1234. Highest
// codes come first, up to 200.
QString TEntradaLote::SQLPesquisaNotas()
{
    return QStringLiteral(
        "select nfcod, nfnum, nfserie, nfparcod as Parceiro, pardes as Razao, cast(nfcadhorario as date) as Dt_Lanc, nfvl as valor "
        "from nf join par on parcod = nfparcod join opnf on opnfcod = nfopnfcod and opnfnat = 'E' and opnftopnfcod <> 'AJ' "
        "where cast(nfcod as varchar(100)) like :0 and nfempparcod = :1 and nftipoemissao = 'T' and nfsta = 'NA' "
        "and exists (select 1 from nfi join est on estprocod = nfiprocod and estempparcod = nfempparcod and estusacontrolelote = 'S' "
        "where nfinfcod = nfcod) order by nfcod desc limit 200;");
}

// Type 1 finds the description of an exact lot code; other values search by a LIKE pattern on the
// description. Both are bound to product :1, the same restriction IncluirLote applies.
QString TEntradaLote::SQLPesquisaLote(int tipo)
{
    if (tipo == 1) return QStringLiteral("select lotedes from lote where lotecod = :0 and loteprocod = :1");
    return QStringLiteral("select lotecod as Código, lotedes as Descrição, lotepartida as Partida, lotedtfab as Fabricacao, lotedtvenc as Vencimento "
                          "from lote where cast(lotedes as varchar(100)) like :0 and loteprocod = :1 order by lotedes");
}

// With the code back at zero, Gravar refuses to run until an invoice is loaded.
void TEntradaLote::Limpar()
{
    m_nfcod = 0;
    m_cab = {};
    Itens.clear();
    Lotes.clear();
}

// Returns false when the invoice does not exist or belongs to another company, and the object is
// then left empty, since the previous content is cleared first. The invoice status is not tested
// here; Gravar tests it under the lock.
bool TEntradaLote::Carregar(int nfcod)
{
    Limpar();
    auto c = AbrirConsulta(QStringLiteral("select nfcod, nfnum, nfserie, nfparcod, nfopnfcod, nfdtemi, nfdtsai, nfcadhorario, parcnpjcpf, pardes, "
                                          "opnfdes, opnfsta, opnftopnfcod from nf join par on parcod = nfparcod join opnf on opnfcod = nfopnfcod "
                                          "where nfcod = :0 and nfempparcod = :1"),
                           {nfcod, m_empresa});
    if (c->vazia()) return false;
    m_nfcod = nfcod;
    m_cab.Numero = c->inteiro(QStringLiteral("nfnum"));
    m_cab.Serie = c->texto(QStringLiteral("nfserie")).trimmed();
    m_cab.Parceiro = c->inteiro(QStringLiteral("nfparcod"));
    m_cab.Operacao = c->inteiro(QStringLiteral("nfopnfcod"));
    m_cab.Emissao = c->valor(QStringLiteral("nfdtemi")).toDate();
    m_cab.Saida = c->valor(QStringLiteral("nfdtsai")).toDate();
    m_cab.Lancamento = c->valor(QStringLiteral("nfcadhorario")).toDateTime();
    m_cab.CNPJ = c->texto(QStringLiteral("parcnpjcpf"));
    m_cab.Nome = c->texto(QStringLiteral("pardes"));
    m_cab.OperacaoDes = c->texto(QStringLiteral("opnfdes"));
    m_cab.StatusOperacao = c->texto(QStringLiteral("opnfsta")).trimmed();
    m_cab.TipoOperacao = c->texto(QStringLiteral("opnftopnfcod")).trimmed();
    // The join with est drops the products without lot control, so ConferirTotais does not ask
    // lots for them.
    auto i = AbrirConsulta(QStringLiteral("select nfiprocod, nfiuvecod, nfiuvedes, nfiuveun, proref, prodes, nfiuvemult, nfiqtde, nfiqtdedevolpend "
                                          "from nfi join pro on procod = nfiprocod join est on estprocod = nfiprocod and estempparcod = nfinfempparcod "
                                          "and estusacontrolelote = 'S' where nfinfcod = :0 order by nfiseq, nfiprocod, nfiuvecod"),
                           nfcod);
    for (i->primeiro(); !i->eof(); i->proximo()) {
        TItemLoteEntrada t;
        t.Produto = i->inteiro(QStringLiteral("nfiprocod"));
        t.Embalagem = i->inteiro(QStringLiteral("nfiuvecod"));
        t.EmbalagemDes = i->texto(QStringLiteral("nfiuvedes"));
        t.UN = i->texto(QStringLiteral("nfiuveun"));
        t.Referencia = i->texto(QStringLiteral("proref"));
        t.Descricao = i->texto(QStringLiteral("prodes"));
        t.Mult = i->decimal(QStringLiteral("nfiuvemult"));
        t.Qtde = i->decimal(QStringLiteral("nfiqtde"));
        t.QtdePend = i->decimal(QStringLiteral("nfiqtdedevolpend"));
        Itens << t;
    }
    Lotes = lerLotesGravados(nfcod);
    return true;
}

// Product and packaging must both match: the same product received in boxes and in units has
// separate lots. The result is a copy, so changing it does not change Lotes.
QList<TLoteEntrada> TEntradaLote::LotesDoItem(int produto, int embalagem) const
{
    QList<TLoteEntrada> r;
    for (const TLoteEntrada &l : Lotes)
        if (l.Produto == produto && l.Embalagem == embalagem) r << l;
    return r;
}

std::optional<TLoteEntrada> TEntradaLote::LoteDoItem(int produto, int embalagem, int lote) const
{
    for (const TLoteEntrada &l : Lotes)
        if (l.Produto == produto && l.Embalagem == embalagem && l.Lote == lote) return l;
    return std::nullopt;
}

// Puts a lot in the list in memory, or replaces it there; nothing is written before Gravar. Each
// refusal carries the name of the input field concerned, and all of them come before Lotes is
// touched, so a refused entry leaves the list as it was.
void TEntradaLote::IncluirLote(const TItemLoteEntrada &item, const QString &lote, const QString &qtde, const QString &pendente)
{
    if (lote.trimmed().isEmpty()) throw ErroLoteEntrada(QStringLiteral("Informe o Lote."), QStringLiteral("EditLoteCod"));
    if (qtde.trimmed().isEmpty()) throw ErroLoteEntrada(QStringLiteral("Informe a Quantidade."), QStringLiteral("EditQtde"));
    const Decimal q = TextoParaValor(qtde);
    const Decimal p = TextoParaValor(pendente);
    // Pending is a part of the quantity, not an addition to it: 10 with 10 pending passes, 10 with
    // 11 is refused.
    if (p > q) throw ErroLoteEntrada(QStringLiteral("A quantidade pendente não pode ser maior do que a quantidade."), QStringLiteral("EditQtde"));
    bool ok = false;
    // Text that is not a whole number, such as "12a", clears ok, and the register is then not
    // queried at all.
    const int codigo = lote.trimmed().toInt(&ok);
    // a lot of another product would move that product's lot stock under this item
    if (!ok || !ExisteRegistro(QStringLiteral("select 1 from lote where lotecod = :0 and loteprocod = :1"), {codigo, item.Produto}))
        throw ErroLoteEntrada(QStringLiteral("O lote ") + lote.trimmed() + QStringLiteral(" não é um lote deste produto."), QStringLiteral("EditLoteCod"));
    TLoteEntrada l;
    l.Produto = item.Produto;
    l.Embalagem = item.Embalagem;
    l.EmbalagemDes = item.EmbalagemDes;
    l.UN = item.UN;
    l.Mult = item.Mult;
    l.Lote = ok ? codigo : 0;
    l.Qtde = q;
    l.QtdePend = p;
    auto d = AbrirConsulta(QStringLiteral("select lotedes, lotepartida from lote where lotecod = :0"), l.Lote);
    if (!d->vazia()) {
        l.LoteDes = d->texto(QStringLiteral("lotedes"));
        l.Partida = d->texto(QStringLiteral("lotepartida"));
    }
    // A repeated lot replaces the earlier entry instead of adding to it: lot 7 entered with 10 and
    // then with 4 ends with 4. This keeps one entry per product, packaging and lot, which
    // ExcluirLote and the stamp lookup in Gravar count on.
    for (TLoteEntrada &e : Lotes)
        if (e.Produto == l.Produto && e.Embalagem == l.Embalagem && e.Lote == l.Lote) {
            e = l;
            return;
        }
    Lotes << l;
}

// Takes the lot out of the list in memory; a lot not found changes nothing. The stored row and its
// stock go at the next Gravar, which rewrites all rows of the invoice.
void TEntradaLote::ExcluirLote(int produto, int embalagem, int lote)
{
    for (int i = 0; i < Lotes.size(); ++i)
        if (Lotes[i].Produto == produto && Lotes[i].Embalagem == embalagem && Lotes[i].Lote == lote) {
            // Returning right after the removal also avoids going on with an index that the
            // removal has shifted.
            Lotes.removeAt(i);
            return;
        }
}

// Returns the message of the first item whose lots do not add up, or nothing when all agree.
// Quantity and pending are checked apart: an item of 100 with 20 pending accepts lots of 60 (15
// pending) and 40 (5 pending), while 60 and 30 are refused as 90. An item without lots sums to
// zero, so it is refused unless its own quantities are zero.
std::optional<QString> TEntradaLote::ConferirTotais() const
{
    for (const TItemLoteEntrada &i : Itens) {
        Decimal qtde, pend;
        for (const TLoteEntrada &l : LotesDoItem(i.Produto, i.Embalagem)) {
            qtde += l.Qtde;
            pend += l.QtdePend;
        }
        if (qtde != i.Qtde)
            return QStringLiteral("A quantidade em lotes lançada difere com a quantidade do item.\r\nQtde Item: ") + qtdeLote(i.Qtde) +
                   QStringLiteral("\r\nQtde Lotes: ") + qtdeLote(qtde);
        if (pend != i.QtdePend)
            return QStringLiteral("A quantidade pendente em lotes lançada difere com a quantidade pendente do item.\r\nQtde Pend. Item: ") +
                   qtdeLote(i.QtdePend) + QStringLiteral("\r\nQtde Pend. Lotes: ") + qtdeLote(pend);
    }
    return std::nullopt;
}

// Replaces the stored lots of the invoice with the list in memory and corrects the lot stock. An
// exception inside the transaction undoes movements and rows together, and the list in memory
// stays as typed because the reload is not reached.
void TEntradaLote::Gravar()
{
    if (m_nfcod <= 0) throw Excecao(QStringLiteral("Selecione a entrada."));
    if (const auto recusa = ConferirTotais()) throw Excecao(*recusa);
    const int nfcod = m_nfcod;
    // Read again from the operation instead of using the status kept by Carregar, which may be
    // older; it goes along with each stock movement.
    const QString sta = ValorTexto(SelecionarValor(QStringLiteral("Select opnfsta from opnf where opnfcod = :0"), m_cab.Operacao)).trimmed();
    TControleTransacao::Executar(this, [&] {
        // the invoice locked: a second station saving its lots waits here and then reads what
        // this one stored
        auto nota = AbrirConsulta(QStringLiteral("select nfempparcod, nfnum, nfparcod, nfserie, nfsta from nf where nfcod = :0 for update"), nfcod);
        if (nota->vazia()) throw Excecao(QStringLiteral("A entrada %1 não existe mais.").arg(nfcod));
        // Tested after the lock, so an invoice updated since Carregar is caught here and the
        // status cannot change before this transaction ends.
        if (nota->texto(QStringLiteral("nfsta")).trimmed() != QLatin1String("NA"))
            throw Excecao(QStringLiteral("A entrada %1 já foi atualizada: seus lotes não mudam mais.").arg(nfcod));
        const int empresa = nota->inteiro(QStringLiteral("nfempparcod"));
        const int numero = nota->inteiro(QStringLiteral("nfnum"));
        // the lots' stock rows in one sweep, in ascending product order (the lock order of every
        // writer of est): each product's batches then move only under its held stock row
        const auto gravadosAntes = lerLotesGravados(nfcod);
        {
            // Both lists are needed: a product whose lots were all removed is only among the
            // stored ones, a newly added one only in memory, and both have stock moved below.
            QList<int> produtos;
            for (const TLoteEntrada &l : gravadosAntes) produtos << l.Produto;
            for (const TLoteEntrada &l : Lotes) produtos << l.Produto;
            TravarEstoqueProdutos(empresa, produtos);
        }
        // Moves one lot in the given direction, "S" out or "E" in. The full quantity goes to one
        // function and the pending part, when above zero, to the other: a lot of 60 with 15
        // pending makes a call with 60 and a call with 15.
        const auto mover = [&](const TLoteEntrada &l, const char *direcao, const QString &historico) {
            // These nine values are :0 to :8 of kSqlMovimentoLote and are common to both calls;
            // the five appended after them are :9 to :13. Changing the order here means changing
            // the SQL too.
            const QVariantList base{empresa, l.Produto, l.Embalagem, l.EmbalagemDes, l.UN, decLote(l.Mult), l.Lote, QString::fromLatin1(direcao), sta};
            QVariantList a = base;
            a << decLote(l.Qtde) << TituloPainel << historico << numero << m_funcionario;
            SelecionarValor(kSqlMovimentoLote.arg(QStringLiteral("f_insert_estlotemv")), a);
            if (l.QtdePend > Decimal()) {
                QVariantList p = base;
                p << decLote(l.QtdePend) << TituloPainel << historico << numero << m_funcionario;
                SelecionarValor(kSqlMovimentoLote.arg(QStringLiteral("f_insert_estlotependmv")), p);
            }
        };
        // The stored lots leave in full before the listed ones enter, so no difference has to be
        // worked out: a lot going from 60 to 40 moves out 60 and in 40, net 20 less. An unchanged
        // lot also makes both movements, with a net of zero.
        for (const TLoteEntrada &l : gravadosAntes)
            if (l.Qtde > Decimal()) mover(l, "S", QStringLiteral("BAIXANDO LOTE - LANCAMENTO DE ENTRADA DE LOTE"));
        for (const TLoteEntrada &l : Lotes) mover(l, "E", QStringLiteral("ALIMENTANDO LOTE - LANCAMENTO DE ENTRADA DE LOTE"));
        // a lot saved again as it was keeps who recorded it and when; one added or changed is
        // stamped with the logged employee and the server time
        struct TCarimboLote {
            // The quantities are kept beside the stamp to tell later whether the lot was changed.
            QVariant usuario, horario;
            Decimal qtde, pend;
        };
        QHash<QString, TCarimboLote> carimbos;
        // The slashes keep the keys apart: product 12, packaging 3, lot 45 gives "12/3/45" and
        // product 1, packaging 23, lot 45 gives "1/23/45", which would both be "12345" without
        // them.
        const auto chaveLote = [](int produto, int embalagem, int lote) { return QStringLiteral("%1/%2/%3").arg(produto).arg(embalagem).arg(lote); };
        // Has to be read before the delete below, which removes the old stamps with the rows.
        auto gravados = AbrirConsulta(QStringLiteral("select nfiloteprocod, nfiloteuvecod, nfilotelotecod, nfiloteqtde, nfiloteqtdedevolpend, "
                                                     "nfilotecadusuparcod, nfilotecadhorario from nfilote where nfilotenfcod = :0"),
                                      nfcod);
        for (gravados->primeiro(); !gravados->eof(); gravados->proximo())
            carimbos.insert(chaveLote(gravados->inteiro(QStringLiteral("nfiloteprocod")), gravados->inteiro(QStringLiteral("nfiloteuvecod")),
                                      gravados->inteiro(QStringLiteral("nfilotelotecod"))),
                            {gravados->valor(QStringLiteral("nfilotecadusuparcod")), gravados->valor(QStringLiteral("nfilotecadhorario")),
                             gravados->decimal(QStringLiteral("nfiloteqtde")), gravados->decimal(QStringLiteral("nfiloteqtdedevolpend"))});
        const QDateTime agora = DataHoraServidor();
        // Deleting all rows and inserting the list again covers added, changed and removed lots
        // alike.
        ExecutarComando(QStringLiteral("delete from nfilote where nfilotenfcod = :0"), nfcod);
        for (const TLoteEntrada &l : Lotes) {
            QVariant usuario = m_funcionario, horario = agora;
            const auto c = carimbos.constFind(chaveLote(l.Produto, l.Embalagem, l.Lote));
            // Both quantities must be equal for the old stamp to stay: a lot stored as 60 with 15
            // pending and saved as 60 with 10 gets a new one.
            if (c != carimbos.constEnd() && c->qtde == l.Qtde && c->pend == l.QtdePend) {
                usuario = c->usuario;
                horario = c->horario;
            }
            // The invoice's columns come from the row locked above, not from the header loaded
            // earlier. The fifteen values follow the column list by position.
            ExecutarComando(QStringLiteral("insert into nfilote (nfilotecadusuparcod, nfilotecadhorario, nfilotenfempparcod, nfilotenfparcod, "
                                           "nfilotenfnum, nfilotenfserie, nfilotenfcod, nfiloteprocod, nfiloteuvecod, nfiloteuvedes, nfiloteuveun, "
                                           "nfiloteuvemult, nfilotelotecod, nfiloteqtde, nfiloteqtdedevolpend) "
                                           "values (:0, :1, :2, :3, :4, :5, :6, :7, :8, :9, :10, :11, :12, :13, :14)"),
                            {usuario, horario, empresa, nota->inteiro(QStringLiteral("nfparcod")), numero, nota->texto(QStringLiteral("nfserie")),
                             nfcod, l.Produto, l.Embalagem, l.EmbalagemDes, l.UN, decLote(l.Mult), l.Lote, decLote(l.Qtde), decLote(l.QtdePend)});
        }
    });
    // Runs after the transaction, so the object ends with what was stored, in the order of the
    // query, rather than with what was typed.
    Carregar(nfcod);
}

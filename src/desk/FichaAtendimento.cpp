/*
 * Checks, totals, stores, loads and deletes a service ticket held in a plain TFichaAtendimento
 * that the caller owns. AdicionarItem and ExcluirItem edit the rows in memory and keep the total
 * in step; Gravar runs Validar first, then writes the header to fa and the rows to fai in one
 * transaction. Ler rebuilds the same structure from both tables, and Excluir removes it from both.
 * Refusals reach the caller as a TRecusaFicha from Validar or as an Excecao from AdicionarItem and
 * Gravar.
 */
#include "desk/FichaAtendimento.h"

#include "framework/core/Excecao.h"
#include "framework/db/ConsultasSQL.h"
#include "framework/db/ControleTransacao.h"
#include "framework/session/Sessao.h"

#include <algorithm>

namespace {

QVariant fichaDec(const Decimal &d) { return QVariant::fromValue(d); }

// A typed number greater than zero ("1,5" reads as 1.5).
bool numeroPositivo(const QString &texto)
{
    Decimal d;
    return Decimal::tentarLer(texto.trimmed().replace(QLatin1Char(','), QLatin1Char('.')), d) && d > Decimal();
}

} // namespace

// Tests run from top to bottom and the first failure returns, so a ticket lacking both customer
// and invoice is refused for the customer. An empty mensagem means accepted, which is what Gravar
// tests.
TRecusaFicha TServicoFichaAtendimento::Validar(const TFichaAtendimento &f)
{
    if (!numeroPositivo(f.protocolo)) return {QStringLiteral("Informe o protocolo."), QStringLiteral("protocolo")};
    if (f.cliente <= 0) return {QStringLiteral("Informe o cliente."), QStringLiteral("cliente")};
    if (f.consumidor <= 0) return {QStringLiteral("Informe o consumidor final."), QStringLiteral("consumidor")};
    if (!numeroPositivo(f.nota)) return {QStringLiteral("Informe a nota."), QStringLiteral("nota")};
    if (!numeroPositivo(f.serie)) return {QStringLiteral("Informe a serie da nota."), QStringLiteral("serie")};
    if (f.departamento <= 0) return {QStringLiteral("Informe qual o departamento responsável."), QStringLiteral("departamento")};
    if (f.reclamante.trimmed().isEmpty()) return {QStringLiteral("Informe o reclamante."), QStringLiteral("reclamante")};
    if (f.canal.trimmed().isEmpty()) return {QStringLiteral("Informe o canal de atendimento."), QStringLiteral("canal")};
    if (f.itens.empty()) return {QStringLiteral("Informe o produto."), QStringLiteral("produto")};
    return {};
}

void TServicoFichaAtendimento::AdicionarItem(TFichaAtendimento &f, const TItemFichaAtendimento &item)
{
    // The three checks come before the ticket is touched, so a refused item leaves both the list
    // and the total as they were.
    if (item.produto <= 0) throw Excecao(QStringLiteral("Informe o produto"));
    if (item.valor <= Decimal()) throw Excecao(QStringLiteral("Informe o valor do produto"));
    if (item.defeito.trimmed().isEmpty()) throw Excecao(QStringLiteral("Informe o defeito do produto"));
    auto it = std::find_if(f.itens.begin(), f.itens.end(), [&](const auto &i) { return i.produto == item.produto; });
    if (it != f.itens.end()) {
        // The old row's value leaves the total before the row is overwritten. With a total of 100
        // and a row of 30 replaced by one of 45, the total goes to 70 here and to 115 at the end.
        f.total -= it->valor;
        *it = item;
    } else {
        f.itens.push_back(item);
    }
    f.total += item.valor;
}

void TServicoFichaAtendimento::ExcluirItem(TFichaAtendimento &f, int produto)
{
    auto it = std::find_if(f.itens.begin(), f.itens.end(), [&](const auto &i) { return i.produto == produto; });
    if (it == f.itens.end()) return;
    f.total -= it->valor;
    f.itens.erase(it);
}

int TServicoFichaAtendimento::Gravar(TFichaAtendimento &f)
{
    const TRecusaFicha r = Validar(f);
    if (!r.mensagem.isEmpty()) throw Excecao(r.mensagem);
    // The work is done on a copy that goes back to f after the transaction has ended without an
    // exception. A failed save therefore leaves the caller's ticket unchanged, with code 0 if it
    // was new.
    TFichaAtendimento g = f;
    g.empresa = EmpresaAtual;
    g.lancamento = SelecionarValor(QStringLiteral("select current_date")).toDate();
    if (g.finalizado) {
        g.status = QStringLiteral("FA");
        // A closing date already on the ticket is kept; without one, a finished ticket closes on
        // the day of this save.
        if (!g.fechamento.isValid()) g.fechamento = g.lancamento;
    }
    // The total is summed again from the rows, so what is stored matches them whatever f.total
    // held.
    g.total = Decimal();
    for (const auto &i : g.itens) g.total += i.valor;
    TControleTransacao::Executar(this, [&] {
        // Decided before nextval fills the code, because afterwards a new ticket could no longer
        // be told from a stored one.
        const bool nova = g.codigo <= 0;
        if (nova) g.codigo = ValorInteiro(SelecionarValor(QStringLiteral("select nextval ('seq_fa')")));
        // The positions match :0 to :17 in both statements, so a new column has to enter this list
        // and both texts at the same place; the code is last because the update uses it in its
        // where. An unfinished ticket binds a null closing date, and the update's coalesce then
        // keeps the date already stored.
        const QVariantList valores = {g.empresa,
                                      ParceiroUsuarioLogado,
                                      g.protocolo.trimmed(),
                                      g.lancamento,
                                      g.finalizado ? QVariant(g.fechamento) : QVariant(QMetaType(QMetaType::QDate)),
                                      g.cliente,
                                      g.consumidor,
                                      g.nota.trimmed().toInt(),
                                      g.serie.trimmed(),
                                      fichaDec(g.total),
                                      g.canal.trimmed(),
                                      g.encaminhamento.isValid() ? QVariant(g.encaminhamento) : QVariant(QMetaType(QMetaType::QDate)),
                                      g.departamento,
                                      g.reclamante.trimmed(),
                                      g.finalizado ? QStringLiteral("S") : QStringLiteral("N"),
                                      g.status,
                                      g.url.trimmed(),
                                      g.codigo};
        if (nova)
            ExecutarComando(QStringLiteral("insert into fa (faempparcod, facadusuparcod, faprotocolo, fadtlanc, fadtfech, facliparcod, facfparcod, "
                                           "fanfnum, fanfserie, favl, facanal, fadtencaminhamento, fadepecod, fareclamante, fafinalizado, fasta, "
                                           "faurl, facod) values (:0, :1, :2, :3, :4, :5, :6, :7, :8, :9, :10, :11, :12, :13, :14, :15, :16, :17)"),
                            valores);
        else
            ExecutarComando(QStringLiteral("update fa set faempparcod = :0, facadusuparcod = :1, faprotocolo = :2, fadtlanc = :3, "
                                           "fadtfech = coalesce(:4, fadtfech), facliparcod = :5, facfparcod = :6, fanfnum = :7, fanfserie = :8, "
                                           "favl = :9, facanal = :10, fadtencaminhamento = :11, fadepecod = :12, fareclamante = :13, "
                                           "fafinalizado = :14, fasta = :15, faurl = :16 where facod = :17"),
                            valores);
        // The rows are replaced as a whole, which covers added, changed and removed products
        // alike; for a new ticket the delete finds nothing.
        ExecutarComando(QStringLiteral("delete from fai where faifacod = :0"), g.codigo);
        for (const auto &i : g.itens)
            ExecutarComando(QStringLiteral("insert into fai (faifacod, faiprocod, faiprovl, faidefeito, faiobs) values (:0, :1, :2, :3, :4)"),
                            {g.codigo, i.produto, fichaDec(i.valor), i.defeito.left(254), i.observacao.left(254)});
    });
    f = g;
    return f.codigo;
}

TFichaAtendimento TServicoFichaAtendimento::Ler(int facod)
{
    TFichaAtendimento f;
    auto q = AbrirConsulta(QStringLiteral("select * from fa where facod = :0"), facod);
    // Returning before the code is set is what gives the caller code 0 for an unknown ticket.
    if (q->vazia()) return f;
    f.codigo = facod;
    f.empresa = q->inteiro(QStringLiteral("faempparcod"));
    f.protocolo = q->texto(QStringLiteral("faprotocolo")).trimmed();
    f.cliente = q->inteiro(QStringLiteral("facliparcod"));
    f.consumidor = q->inteiro(QStringLiteral("facfparcod"));
    f.nota = q->texto(QStringLiteral("fanfnum"));
    f.serie = q->texto(QStringLiteral("fanfserie")).trimmed();
    f.reclamante = q->texto(QStringLiteral("fareclamante")).trimmed();
    f.canal = q->texto(QStringLiteral("facanal")).trimmed();
    f.departamento = q->inteiro(QStringLiteral("fadepecod"));
    f.encaminhamento = q->data(QStringLiteral("fadtencaminhamento"));
    f.lancamento = q->data(QStringLiteral("fadtlanc"));
    f.finalizado = q->texto(QStringLiteral("fafinalizado")).trimmed() == QLatin1String("S");
    f.fechamento = q->data(QStringLiteral("fadtfech"));
    f.status = q->texto(QStringLiteral("fasta")).trimmed();
    f.url = q->texto(QStringLiteral("faurl")).trimmed();
    f.total = q->decimal(QStringLiteral("favl"));
    // The description comes from pro and isn't stored in fai. Rows come back in product order, not
    // in the order they were typed.
    auto i = AbrirConsulta(QStringLiteral("select faiprocod, prodes, faiprovl, faidefeito, faiobs from fai join pro on procod = faiprocod "
                                          "where faifacod = :0 order by faiprocod"),
                           facod);
    for (i->primeiro(); !i->eof(); i->proximo())
        f.itens.push_back({i->inteiro(QStringLiteral("faiprocod")), i->texto(QStringLiteral("prodes")), i->decimal(QStringLiteral("faiprovl")),
                           i->texto(QStringLiteral("faidefeito")).trimmed(), i->texto(QStringLiteral("faiobs")).trimmed()});
    return f;
}

void TServicoFichaAtendimento::Excluir(int facod)
{
    TControleTransacao::Executar(this, [&] {
        // The rows go before the ticket they point to through faifacod, an order that also holds
        // if the database enforces that reference.
        ExecutarComando(QStringLiteral("delete from fai where faifacod = :0"), facod);
        ExecutarComando(QStringLiteral("delete from fa where facod = :0"), facod);
    });
}

QString SqlBuscaFichaAtendimento()
{
    return QStringLiteral("select facod,faempparcod , parcod as Clicod, pardes as Descrição, faprotocolo as Protocolo,fadtlanc as DtLançamento,  "
                          "fadtfech as DtFechamento, fasta as Status from fa join par on facliparcod = parcod where faprotocolo like :0 "
                          "and (faempparcod in (select usuempempparcod from usuemp where usuempfunparcod = :1) or faempparcod = :2) order by faprotocolo desc");
}

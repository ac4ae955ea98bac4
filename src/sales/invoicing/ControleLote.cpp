/*
 * Loads an outgoing invoice with its items, saves the batch text typed for each item and prints
 * the batch-control sheet. Printing runs in two halves: Imprimir chooses the report by item count
 * and hands over the invoice key, the company and ready-made text lines as named parameters, and
 * the drawing function registered under that name loads the invoice again through Carregar. The
 * reports must therefore be registered before the first print, and a parameter renamed in one half
 * must be renamed in the other. Saving is independent of both and addresses rows by invoice and
 * item key.
 */
#include "sales/invoicing/ControleLote.h"

#include "framework/core/Excecao.h"
#include "framework/data/FormatoCampo.h"
#include "framework/db/ConsultasSQL.h"
#include "framework/db/TransacaoAtomica.h"
#include "framework/documents/CPFCNPJ.h"
#include "framework/forms/Mensagem.h"
#include "framework/output/ImpressaoRAV.h"
#include "sales/orders/RelatorioPV.h"

#include <QTextDocument>

namespace {

// The page is built as HTML, so a text from the database has to be escaped first: a description
// such as "A<B" would otherwise be read as the start of a tag and spoil the row.
QString HtmlCtrlLote(const QString &t) { return t.toHtmlEscaped(); }

// The page: issuer lines, the invoice, its items with their batches and the date line. The
// second layout (more than 12 items) prints the items in a smaller type so they fit.
std::unique_ptr<QTextDocument> DocumentoCtrlLote(const TParametrosRAV &p, bool compacto)
{
    // The parameters arrive as text and are turned back into numbers here. The invoice is read at
    // drawing time, so the sheet shows the batches stored in the database, not texts still being
    // typed in a window.
    const NotaControleLote n = ControleLote::Carregar(p.Valor(QStringLiteral("NFCOD")).toInt(), p.Valor(QStringLiteral("EMP")).toInt());
    // All four lines go into a single arg call, which replaces the places in one pass: a "%2"
    // inside a company name stays as it is, while chained calls would put the next text into it.
    QString html = QStringLiteral("<p><b>%1</b><br/>%2<br/>%3<br/>%4</p><h3 align=\"center\">CONTROLE DE LOTE</h3>")
                       .arg(HtmlCtrlLote(p.Valor(QStringLiteral("Linha1"))), HtmlCtrlLote(p.Valor(QStringLiteral("Linha2"))),
                            HtmlCtrlLote(p.Valor(QStringLiteral("Linha3"))), HtmlCtrlLote(p.Valor(QStringLiteral("Linha4"))));
    // An invoice without an exit date prints a blank there, because an invalid QDate formats to an
    // empty text, and loading 0 is likewise left blank instead of printing "0". The freight kind
    // needs no escaping: Carregar sets it to one of two fixed words.
    html += QStringLiteral("<table width=\"100%\"><tr><td><b>Nota Fiscal:</b> %1 / %2</td><td><b>Dt. Emis.:</b> %3</td><td><b>Dt. Saída:</b> %4</td></tr>"
                           "<tr><td colspan=\"2\"><b>Cliente:</b> %5 - %6</td><td><b>Carregamento:</b> %7</td></tr>"
                           "<tr><td colspan=\"2\"><b>Transportadora:</b> %8</td><td><b>Tipo de Frete:</b> %9</td></tr></table>")
                .arg(QString::number(n.numero), HtmlCtrlLote(n.serie), n.emissao.toString(QStringLiteral("dd/MM/yyyy")),
                     n.saida.toString(QStringLiteral("dd/MM/yyyy")), QString::number(n.cliente), HtmlCtrlLote(n.nomeCliente),
                     n.carregamento > 0 ? QString::number(n.carregamento) : QString(), HtmlCtrlLote(n.nomeTransportadora), n.tipoFrete);
    // The "%" of "100%" is followed by a quote, not a digit, so arg leaves it alone. The "%1"
    // after it receives the smaller type of the compact layout, or nothing.
    html += QStringLiteral("<hr/><table width=\"100%\"%1><tr><th align=\"left\">Código</th><th align=\"left\">Referência</th>"
                           "<th align=\"left\">Descrição</th><th align=\"left\">Un.</th><th align=\"right\">Qtde</th><th align=\"left\">Lote</th></tr>")
                .arg(compacto ? QStringLiteral(" style=\"font-size:7pt\"") : QString());
    for (const ItemControleLote &i : n.itens)
        html += QStringLiteral("<tr><td>%1</td><td>%2</td><td>%3</td><td>%4</td><td align=\"right\">%5</td><td>%6</td></tr>")
                    .arg(QString::number(i.produto), HtmlCtrlLote(i.referencia), HtmlCtrlLote(i.descricao), HtmlCtrlLote(i.unidade),
                         FormatarNumero(QStringLiteral("#,##0.###"), i.quantidade), HtmlCtrlLote(i.lote));
    html += QStringLiteral("</table><hr/><p>%1</p>").arg(HtmlCtrlLote(p.Valor(QStringLiteral("Data"))));
    auto doc = std::make_unique<QTextDocument>();
    doc->setHtml(html);
    return doc;
}

} // namespace

namespace ControleLote {

// The company is a number and goes straight into the text, which leaves ":0" as the one value for
// the caller to bind, wildcards included: "12%" finds 12, 120 and 1234. With a wide filter the
// limit keeps the 200 lowest numbers.
QString SqlPesquisa(int empresa)
{
    // the number compared as text: "like" on an integer column fails
    return QStringLiteral("select nfcod, nfnum, nfserie, nfparcod, pardes, nfcadhorario, nfvl from nf "
                          "join par on cast(nfnum as varchar(254)) like :0 and nfempparcod = %1 and parcod = nfparcod "
                          "join opnf on opnfcod = nfopnfcod and opnfnat = 'S' order by nfnum limit 200")
        .arg(empresa);
}

// An entry invoice and an invoice of another company end in the same "not found" as a key that
// does not exist, because nature and company are part of the query. A missing customer, carrier or
// seller does not stop the load: those are left joins and give empty names.
NotaControleLote Carregar(int nfcod, int empresa)
{
    // The columns are read below by position, so this list and the valor(n) numbers must change
    // together; a column added in the middle shifts every field after it.
    auto c = AbrirConsulta(QStringLiteral("select nfcod, nfnum, coalesce(nfserie, ''), coalesce(nfparcod, 0), nfdtemi, nfdtsai, "
                                          "coalesce(nfopnfcod, 0), coalesce(nftipofrete, ''), coalesce(nfpesobruto, 0), "
                                          "coalesce(nfpesoliq, 0), coalesce(nfvol, 0), coalesce(nfcarcod, 0), coalesce(nftranspcod, 0), "
                                          "coalesce(nfrcaparcod, 0), coalesce(cli.pardes, ''), coalesce(opnfdes, ''), "
                                          "coalesce(tr.pardes, ''), coalesce(rca.pardes, '') from nf "
                                          "join opnf on opnfcod = nfopnfcod and opnfnat = 'S' "
                                          "left join par cli on cli.parcod = nfparcod left join par tr on tr.parcod = nftranspcod "
                                          "left join par rca on rca.parcod = nfrcaparcod where nfcod = :0 and nfempparcod = :1"),
                           {nfcod, empresa});
    if (c->eof()) throw Excecao(QStringLiteral("Nota fiscal não encontrada."));
    NotaControleLote n;
    n.nfcod = c->valor(0).toInt();
    n.numero = c->valor(1).toInt();
    n.serie = c->valor(2).toString();
    n.cliente = c->valor(3).toInt();
    n.emissao = c->valor(4).toDate();
    n.saida = c->valor(5).toDate();
    n.operacao = c->valor(6).toInt();
    // "F" gives FOB and everything else, an empty freight kind included, gives CIF.
    n.tipoFrete = c->valor(7).toString().trimmed() == QLatin1String("F") ? QStringLiteral("FOB") : QStringLiteral("CIF");
    n.pesoBruto = ValorDecimal(c->valor(8));
    n.pesoLiquido = ValorDecimal(c->valor(9));
    n.volumes = ValorDecimal(c->valor(10));
    n.carregamento = c->valor(11).toInt();
    n.transportadora = c->valor(12).toInt();
    n.vendedor = c->valor(13).toInt();
    n.nomeCliente = c->valor(14).toString();
    n.nomeOperacao = c->valor(15).toString();
    n.nomeTransportadora = c->valor(16).toString();
    n.nomeVendedor = c->valor(17).toString();
    // The description is segment plus subsegment. If both are missing, the joined text trims to
    // empty, nullif makes it null and the product's own description is used. The item key as
    // second sort field keeps items with equal sequence in a steady order.
    auto i = AbrirConsulta(QStringLiteral("select nficod, coalesce(nfiprocod, 0), coalesce(proref, ''), "
                                          "cast(coalesce(nullif(trim(coalesce(segdes, '') || ' ' || coalesce(ssegdes, '')), ''), prodes, '') "
                                          "as varchar(254)), coalesce(nfipuveun, ''), coalesce(nfiqtde, 0), coalesce(nfi_lote, '') from nfi "
                                          "left join pro on procod = nfiprocod left join seg on segcod = prosegcod "
                                          "left join uve on uvecod = nfiuvecod left join sseg on ssegcod = uvessegcod "
                                          "where nfinfcod = :0 order by nfiseq, nficod"),
                           nfcod);
    for (; !i->eof(); i->proximo()) {
        ItemControleLote t;
        t.nficod = i->valor(0).toInt();
        t.produto = i->valor(1).toInt();
        t.referencia = i->valor(2).toString();
        t.descricao = i->valor(3).toString();
        t.unidade = i->valor(4).toString();
        t.quantidade = ValorDecimal(i->valor(5));
        t.lote = i->valor(6).toString();
        n.itens << t;
    }
    return n;
}

// An empty text is a valid batch and clears the stored one; an empty list changes nothing.
void GravarLotes(int nfcod, const QList<ItemControleLote> &itens)
{
    TTransacaoAtomica transacao;
    for (const ItemControleLote &i : itens) {
        // 254 characters pass and 255 raise. Items earlier in the list may already be updated at
        // this point, but without confirmar those updates are not kept.
        if (i.lote.size() > 254) throw Excecao(QStringLiteral("O lote do produto %1 excede 254 caracteres.").arg(i.produto));
        // The invoice is part of the condition, so an item key belonging to another invoice
        // updates no row. A count other than 1 raises, which also catches an item removed since it
        // was loaded.
        if (ExecutarComando(QStringLiteral("update nfi set nfi_lote = :0 where nfinfcod = :1 and nficod = :2"), {i.lote, nfcod, i.nficod}) != 1)
            throw Excecao(QStringLiteral("Item da nota fiscal não encontrado."));
    }
    transacao.confirmar();
}

// 12 items give "CtrlLote" and 13 give "CtrlLote2". Both names must match the ones registered
// below.
QString RelatorioControleLote(int quantidadeItens) { return quantidadeItens > 12 ? QStringLiteral("CtrlLote2") : QStringLiteral("CtrlLote"); }

// Both entries share one drawing function and one title; the flag passed by each lambda is the
// whole difference between them.
void RegistrarRelatoriosControleLote()
{
    RegistrarRelatorioRAV(QStringLiteral("CtrlLote"), {QStringLiteral("Controle de Lote"), QPageLayout::Portrait,
                                                       [](const TParametrosRAV &p) { return DocumentoCtrlLote(p, false); }});
    RegistrarRelatorioRAV(QStringLiteral("CtrlLote2"), {QStringLiteral("Controle de Lote"), QPageLayout::Portrait,
                                                        [](const TParametrosRAV &p) { return DocumentoCtrlLote(p, true); }});
}

void Imprimir(int nfcod, int empresa)
{
    // A key of zero or less means that no invoice is shown, so the user is told and no SQL runs.
    if (nfcod <= 0) {
        MostrarMensagem(QStringLiteral("Nestas condições não há o que ser impresso."), tmInformacao);
        return;
    }
    const int itens = ValorInteiro(SelecionarValor(QStringLiteral("select count(*) from nfi where nfinfcod = :0"), nfcod));
    // Ten columns read by position through t(0) to t(9) below. The left join keeps an issuer
    // without a municipality.
    const QVariantList e = SelecionarValor(QStringLiteral("select pardes, coalesce(parcnpjcpf, ''), coalesce(parierg, ''), coalesce(parrua, ''), "
                                                          "coalesce(parbai, ''), coalesce(mundes, ''), coalesce(munufsigla, ''), "
                                                          "coalesce(parcep, ''), coalesce(parfone, ''), coalesce(parfax, '') "
                                                          "from par left join mun on parmuncod = muncod where parcod = :0"),
                                           empresa)
                               .toList();
    // value(i) gives an invalid QVariant when the list is too short, so an issuer that is not
    // found does not cause an access out of range.
    const auto t = [&e](int i) { return ValorTexto(e.value(i)); };
    // Names and values are paired by position, seven of each. The address line comes out as
    // "street, district, city-state".
    ImprimirRAV(QStringLiteral("\\RAV\\") + RelatorioControleLote(itens) + QStringLiteral(".RAV"),
                {QStringLiteral("NFCOD"), QStringLiteral("EMP"), QStringLiteral("Data"), QStringLiteral("Linha1"), QStringLiteral("Linha2"),
                 QStringLiteral("Linha3"), QStringLiteral("Linha4")},
                {QString::number(nfcod), QString::number(empresa), DataPorExtensoPedido(empresa), t(0),
                 QStringLiteral("CNPJ:") + FormatarCPFCNPJ(t(1)) + QStringLiteral("  Inscr.Est.:") + t(2),
                 t(3) + QStringLiteral(", ") + t(4) + QStringLiteral(", ") + t(5) + QStringLiteral("-") + t(6),
                 t(7) + QStringLiteral(" Fone: ") + t(8) + QStringLiteral(", Fax: ") + t(9)});
}

} // namespace ControleLote

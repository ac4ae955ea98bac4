/*
 * Prints an order of the support desk by building an HTML page and loading it into a
 * QTextDocument. ParametrosPedidoApoio turns the window's values into two parallel lists of names
 * and values, the report engine receives them under the report's name, and DocumentoPedido reads
 * them back by name and adds what it queries: the stored order, its lines, the customer,
 * references and banks. RegistrarRelatorioPedidoApoio ties the name to that builder, so it has to
 * run before a print or a preview. The company is EmpresaAtual throughout.
 */
#include "desk/ImpressaoPedidoApoio.h"

#include "framework/data/FormatoCampo.h"
#include "framework/db/ConsultasSQL.h"
#include "framework/documents/CPFCNPJ.h"
#include "framework/forms/Mensagem.h"
#include "framework/output/ImpressaoRAV.h"
#include "framework/session/Sessao.h"
#include "desk/LinhasApoio.h"
#include "sales/orders/RelatorioPV.h"

#include <QTextDocument>

namespace {

// The same constant registers the report and requests it, so the two sides cannot drift apart.
const QString kRelatorio = QStringLiteral("Pedido");

// Stored or typed text must pass through here before it joins the page: a name such as "A & B
// <Filial>" would otherwise be read as markup and print incomplete.
QString h(const QString &t) { return t.toHtmlEscaped(); }
// Escapes first and adds the breaks afterwards; in the other order the <br/> tags would be escaped
// too and print as text.
QString multilinha(const QString &t) { return h(t).replace(QLatin1Char('\n'), QStringLiteral("<br/>")); }
QString dinheiro(const Decimal &d) { return FormatarNumero(QStringLiteral("#,##0.00"), d); }

// Builds one table row with a cell for each label and value pair, escaping both. The labels are
// char literals with accents, hence fromUtf8. Both texts go into a single arg call, so a "%1"
// typed inside a value is not taken for a placeholder.
QString linhaRotulos(std::initializer_list<std::pair<const char *, QString>> campos)
{
    QString r = QStringLiteral("<tr>");
    for (const auto &[rotulo, valor] : campos)
        r += QStringLiteral("<td><b>%1</b> %2</td>").arg(h(QString::fromUtf8(rotulo)), h(valor));
    return r + QStringLiteral("</tr>");
}

std::unique_ptr<QTextDocument> DocumentoPedido(const TParametrosRAV &p)
{
    // A missing or non-numeric PVCOD becomes 0 here, which the test below refuses together with an
    // order that is not found in the current company.
    const int pedido = p.Valor(QStringLiteral("PVCOD")).toInt();
    auto cab = AbrirConsulta(QStringLiteral("select pvcod, pvdlanc, pvdprog, pvpedcli, pvsta, pvvt, pvvtate, pvfrete, pv_seguro, pvdesc "
                                            "from pv where pvcod = :0 and pvempparcod = :1"),
                             {pedido, EmpresaAtual});
    if (pedido <= 0 || cab->vazia()) {
        MostrarMensagem(QStringLiteral("Nestas condições não há o que ser impresso."), tmInformacao);
        // A null document is the sign that there is nothing to print; the user has already seen
        // the message.
        return nullptr;
    }
    const auto v = [&p](const char *nome) { return p.Valor(QString::fromLatin1(nome)); };
    // The number is padded with zeros to eight digits: order 1234 prints as 00001234. A longer
    // number is not cut.
    QString html = QStringLiteral("<table width=\"100%\"><tr><td><b>%1</b><br/>%2<br/>%3<br/>%4</td><td align=\"right\"><h2>Pedido %5</h2></td></tr></table>")
                       .arg(h(v("Emitente1")), h(v("Emitente2")), h(v("Emitente3")), h(v("Emitente4")),
                            QStringLiteral("%1").arg(pedido, 8, 10, QLatin1Char('0')));
    html += QStringLiteral("<p>%1</p><hr/>").arg(h(v("Data")));
    html += QStringLiteral("<table width=\"100%\" cellspacing=\"2\">");
    html += linhaRotulos({{"Lançamento:", cab->dataHora(QStringLiteral("pvdlanc")).toString(QStringLiteral("dd/MM/yyyy hh:mm"))},
                          {"Programado:", cab->dataHora(QStringLiteral("pvdprog")).toString(QStringLiteral("dd/MM/yyyy"))},
                          {"Status:", cab->texto(QStringLiteral("pvsta"))}});
    html += linhaRotulos({{"Vendedor:", v("Vendedor")}, {"Forma Pag.:", v("FormaPag")}, {"Tipo Cob.:", v("TipoCob")}});
    html += linhaRotulos({{"Operação:", v("Operacao")}, {"Ped. Cliente:", cab->texto(QStringLiteral("pvpedcli"))}, {"Benefício:", v("Beneficio")}});
    html += QStringLiteral("</table><hr/>");

    // the customer's register
    const int cliente = p.Valor(QStringLiteral("CLIENTE")).toInt();
    // The left join keeps the party's own data on the page even when it has no cli row; the
    // delivery and collection columns are then null.
    auto c = AbrirConsulta(QStringLiteral("select parcod, pardes, parfan, parcnpjcpf, parierg, par_inscr_produtor, parrua, parbai, parcep, parfone, parfax, "
                                          "parcel, paremail, clicontato, cliruaent, clibaient, clicepent, clifoneent, clicontent, cliruacob, clibaicob, "
                                          "clicepcob, clifonecob, clicontcob from par left join cli on cliparcod = parcod where parcod = :0"),
                           cliente);
    // what the window shows wins over what is stored: unsaved typing prints as typed
    const auto t = [&c, &p](const char *col) {
        const QString nome = QStringLiteral("cad:") + QString::fromLatin1(col);
        // Tests whether the parameter is present, not whether it has text. A phone cleared on
        // screen arrives as an empty "cad:parfone" and prints blank, instead of bringing the
        // stored number back.
        if (p.Contem(nome)) return p.Valor(nome).trimmed();
        return c->vazia() ? QString() : c->texto(QString::fromLatin1(col)).trimmed();
    };
    html += QStringLiteral("<h4>Cliente</h4><table width=\"100%\" cellspacing=\"2\">");
    html += linhaRotulos({{"Código:", QString::number(cliente)}, {"Razão Social / Nome:", t("pardes")}});
    // Only a number that passes the check gets the CNPJ or CPF punctuation; one that is incomplete
    // or mistyped prints just as it stands.
    html += linhaRotulos({{"Fantasia:", t("parfan")}, {"C.N.P.J./C.P.F.:", ValidarCPFCNPJ(t("parcnpjcpf"), u'A') ? FormatarCPFCNPJ(t("parcnpjcpf")) : t("parcnpjcpf")}});
    html += linhaRotulos({{"Insc. Estadual:", t("parierg")}, {"Insc. Produtor Rural:", t("par_inscr_produtor")}});
    // The street comes from the register through t, but the city and state come as parameters,
    // since the query above does not read the municipality. The delivery and collection addresses
    // below do the same.
    html += linhaRotulos({{"Endereço:", t("parrua") + QStringLiteral(", ") + t("parbai")}, {"Cidade:", v("municipio") + QStringLiteral("-") + v("UF")}});
    html += linhaRotulos({{"C.E.P.:", t("parcep")}, {"Fone:", t("parfone") + QStringLiteral("  Fax: ") + t("parfax") + QStringLiteral("  Celular: ") + t("parcel")}});
    html += linhaRotulos({{"Contato:", t("clicontato")}, {"e-mail:", t("paremail")}});
    // The empty second pair keeps the row at two cells, like the others of this table.
    html += linhaRotulos({{"Ramo de Atividade:", v("RamoAtividade")}, {"", QString()}});
    html += QStringLiteral("</table><h4>Endereço de Entrega</h4><table width=\"100%\" cellspacing=\"2\">");
    html += linhaRotulos({{"Endereço:", t("cliruaent") + QStringLiteral(", ") + t("clibaient")}, {"Cidade:", v("municipioent") + QStringLiteral("-") + v("UFent")}});
    html += linhaRotulos({{"C.E.P.:", t("clicepent")}, {"Fone:", t("clifoneent")}, {"Contato:", t("clicontent")}});
    // References may run over several lines, so they go through multilinha in a paragraph of their
    // own; linhaRotulos would lose the line breaks.
    html += QStringLiteral("</table><p><b>Referência:</b> %1</p>").arg(multilinha(v("RefEnt")));
    html += QStringLiteral("<h4>Endereço de Cobrança</h4><table width=\"100%\" cellspacing=\"2\">");
    html += linhaRotulos({{"Endereço:", t("cliruacob") + QStringLiteral(", ") + t("clibaicob")}, {"Cidade:", v("municipiocob") + QStringLiteral("-") + v("UFcob")}});
    html += linhaRotulos({{"C.E.P.:", t("clicepcob")}, {"Fone:", t("clifonecob")}, {"Contato:", t("clicontcob")}});
    html += QStringLiteral("</table><p><b>Referência:</b> %1</p><hr/>").arg(multilinha(v("RefCob")));

    // the order's lines with the values of the window's grid: the unit value is the sale value
    // of the packaging over its units, the total the ordered quantity at the sale value and the
    // served total, a column of its own, the served quantity at it; the totals add up to pvvt
    html += QStringLiteral("<table width=\"100%\" cellspacing=\"2\"><tr><th align=\"left\">Código</th><th align=\"left\">Descrição</th>"
                           "<th align=\"left\">Un</th><th align=\"right\">Qtde</th><th align=\"right\">Qtde Ate</th><th align=\"right\">Vl. Unit.</th>"
                           "<th align=\"right\">Vl. Total</th><th align=\"right\">Vl. Total Ate.</th></tr>");
    // The left join keeps a line whose product is no longer in pro, with its code and no
    // description. The null quantities and values become 0, so the calculations below have a
    // number to work with.
    auto itens = AbrirConsulta(QStringLiteral("select pviprocod, prodes, coalesce(pviuveun, '') as un, coalesce(pviqtde, 0) as qtde, "
                                              "coalesce(pviqtdeate, 0) as ate, coalesce(pvivlven, 0) as venda, coalesce(pviuvemult, 0) as mult "
                                              "from pvi left join pro on procod = pviprocod where pvipvcod = :0 order by pviseq"),
                               pedido);
    for (; !itens->eof(); itens->proximo()) {
        // The line object is filled only with what its calculations use, so the printed figures
        // come from the same methods as the desk's lines. Example: a packaging of 12 units sold at
        // 24,00, with 3 ordered and 2 served, gives a unit value of 2,00, a total of 72,00 and a
        // served total of 48,00.
        TLinhaApoio l;
        l.multiplicador = itens->decimal(QStringLiteral("mult"));
        l.quantidade = itens->decimal(QStringLiteral("qtde"));
        l.atendida = itens->decimal(QStringLiteral("ate"));
        l.venda = itens->decimal(QStringLiteral("venda"));
        html += QStringLiteral("<tr><td>%1</td><td>%2</td><td>%3</td><td align=\"right\">%4</td><td align=\"right\">%5</td><td align=\"right\">%6</td>"
                               "<td align=\"right\">%7</td><td align=\"right\">%8</td></tr>")
                    .arg(QString::number(itens->inteiro(QStringLiteral("pviprocod"))), h(itens->texto(QStringLiteral("prodes"))),
                         h(itens->texto(QStringLiteral("un"))), l.quantidade.paraTextoBR(2, false), l.atendida.paraTextoBR(2, false),
                         dinheiro(l.valorUnitario()), dinheiro(l.valorTotal().arredondado(2)), dinheiro(l.valorTotalAtendido().arredondado(2)));
    }
    // Freight, insurance and both totals are the ones stored in the order's header; they are not
    // summed from the lines printed above.
    html += QStringLiteral("</table><p align=\"right\">Frete: %1 &nbsp; Seguro: %2 &nbsp; <b>Valor Total: %3 &nbsp; Valor Atendido: %4</b></p><hr/>")
                .arg(dinheiro(cab->decimal(QStringLiteral("pvfrete"))), dinheiro(cab->decimal(QStringLiteral("pv_seguro"))),
                     dinheiro(cab->decimal(QStringLiteral("pvvt"))), dinheiro(cab->decimal(QStringLiteral("pvvtate"))));

    // notes as shown on screen
    const struct {
        // Pairs each printed title with the parameter that carries its text. A new note needs an
        // entry here and a parameter of the same name in ParametrosPedidoApoio.
        const char *titulo, *parametro;
    } notas[] = {{"Observações do Cliente", "ObsCli"},        {"Observação para a Nota Fiscal", "ObsPed"}, {"Comentário do Pedido", "ObsPedCom"},
                 {"Observação do Mapa de Separação", "ObsPedMap"}, {"Dados de Cobrança", "ObsCob"}};
    for (const auto &n : notas)
        if (!v(n.parametro).trimmed().isEmpty())
            html += QStringLiteral("<p><b>%1:</b><br/>%2</p>").arg(h(QString::fromUtf8(n.titulo)), multilinha(v(n.parametro)));

    // references
    auto refs = AbrirConsulta(QStringLiteral("select clirtipo, clircontato, clirfone, clircel, cliremail from clir where clircliparcod = :0 order by clircod"),
                              cliente);
    // The heading and the table appear only when there are rows, so a customer without references
    // leaves no empty section. The bank references follow the same rule.
    if (!refs->vazia()) {
        html += QStringLiteral("<h4>Referências Comerciais / Pessoais</h4><table width=\"100%\"><tr><th align=\"left\">Tipo</th><th align=\"left\">Contato</th>"
                               "<th align=\"left\">Fone</th><th align=\"left\">Celular</th><th align=\"left\">e-mail</th></tr>");
        for (; !refs->eof(); refs->proximo())
            html += QStringLiteral("<tr><td>%1</td><td>%2</td><td>%3</td><td>%4</td><td>%5</td></tr>")
                        .arg(refs->texto(QStringLiteral("clirtipo")).trimmed() == QLatin1String("P") ? QStringLiteral("Pessoal") : QStringLiteral("Comercial"),
                             h(refs->texto(QStringLiteral("clircontato"))), h(refs->texto(QStringLiteral("clirfone"))),
                             h(refs->texto(QStringLiteral("clircel"))), h(refs->texto(QStringLiteral("cliremail"))));
        html += QStringLiteral("</table>");
    }
    // The left join keeps an account whose bank code has no row in ban; the code still prints,
    // without a name.
    auto bancos = AbrirConsulta(QStringLiteral("select clibanbancod, bandes, clibanag, clibancc, clibanfone, clibancontato from cliban "
                                               "left join ban on bancod = clibanbancod where clibancliparcod = :0 order by clibanid"),
                                cliente);
    if (!bancos->vazia()) {
        html += QStringLiteral("<h4>Referências Bancárias</h4><table width=\"100%\"><tr><th align=\"left\">Banco</th><th align=\"left\">Agência</th>"
                               "<th align=\"left\">Conta</th><th align=\"left\">Fone</th><th align=\"left\">Contato</th></tr>");
        for (; !bancos->eof(); bancos->proximo())
            html += QStringLiteral("<tr><td>%1 - %2</td><td>%3</td><td>%4</td><td>%5</td><td>%6</td></tr>")
                        .arg(QString::number(bancos->inteiro(QStringLiteral("clibanbancod"))), h(bancos->texto(QStringLiteral("bandes"))),
                             h(bancos->texto(QStringLiteral("clibanag"))), h(bancos->texto(QStringLiteral("clibancc"))),
                             h(bancos->texto(QStringLiteral("clibanfone"))), h(bancos->texto(QStringLiteral("clibancontato"))));
        html += QStringLiteral("</table>");
    }
    // The document belongs to the caller through the unique_ptr. It takes its content from the
    // finished HTML and keeps no link to the queries, which close when this function ends.
    auto doc = std::make_unique<QTextDocument>();
    doc->setHtml(html);
    return doc;
}

} // namespace

// Gives the engine the report's title, its portrait page and the function that builds it. Nothing
// is queried at this point; DocumentoPedido works only when a report is requested.
void RegistrarRelatorioPedidoApoio()
{
    RegistrarRelatorioRAV(kRelatorio, {QStringLiteral("Pedido - Apoio"), QPageLayout::Portrait, &DocumentoPedido});
}

// Fills the lists so that the value at a position belongs to the name at the same position. Both
// are emptied first, so lists used before carry nothing over.
void ParametrosPedidoApoio(const TImpressaoPedidoApoio &p, QStringList &nomes, QStringList &valores)
{
    nomes.clear();
    valores.clear();
    // Adds to both lists together, which keeps them the same length; a name added without its
    // value would shift the ones after it.
    const auto par = [&](const char *nome, const QString &valor) {
        nomes << QString::fromLatin1(nome);
        valores << valor;
    };
    // The municipality is an inner join: if the company's parmuncod matches no mun row, nothing
    // comes back and its name and address print blank, leaving only the fixed labels.
    auto e = AbrirConsulta(QStringLiteral("select pardes,parcnpjcpf,parierg,parrua,parbai,mundes,munufsigla,parcep,parfone,parfax from par "
                                          "join mun on parcod=:0 and parmuncod=muncod"),
                           EmpresaAtual);
    const auto t = [&e](const char *col) { return e->vazia() ? QString() : e->texto(QString::fromLatin1(col)).trimmed(); };
    par("Emitente1", t("pardes"));
    par("Emitente2", QStringLiteral("CNPJ:") + FormatarCPFCNPJ(t("parcnpjcpf")) + QStringLiteral("  Inscr.Est.:") + t("parierg"));
    par("Emitente3", t("parrua") + QStringLiteral(", ") + t("parbai") + QStringLiteral(", ") + t("mundes") + QStringLiteral("-") + t("munufsigla"));
    par("Emitente4", t("parcep") + QStringLiteral(" Fone: ") + t("parfone") + QStringLiteral(", Fax: ") + t("parfax"));
    par("Data", DataPorExtensoPedido(EmpresaAtual));
    // Codes travel as text and DocumentoPedido turns them back with toInt. The names used here
    // have to match those it asks for.
    par("PVCOD", QString::number(p.pedido));
    par("CLIENTE", QString::number(p.cliente));
    par("Vendedor", p.vendedor);
    par("FormaPag", p.formaPag);
    par("TipoCob", p.tipoCob);
    par("Operacao", p.operacao);
    par("municipio", p.municipio);
    par("UF", p.uf);
    par("municipioent", p.municipioEnt);
    par("UFent", p.ufEnt);
    par("RefEnt", p.refEnt);
    par("municipiocob", p.municipioCob);
    par("UFcob", p.ufCob);
    par("RefCob", p.refCob);
    par("ObsCli", p.obsCli);
    par("ObsPed", p.obsPed);
    par("ObsPedCom", p.obsPedCom);
    par("ObsPedMap", p.obsPedMap);
    par("ObsCob", p.obsCob);
    par("RamoAtividade", p.ramoAtividade);
    par("Beneficio", p.beneficio);
    // The keys are column names of the customer's register, such as "pardes". The "cad:" prefix is
    // the one DocumentoPedido looks for, and a column absent from the map prints its stored value.
    for (auto it = p.cadastro.cbegin(); it != p.cadastro.cend(); ++it) {
        nomes << QStringLiteral("cad:") + it.key();
        valores << it.value();
    }
}

void ImprimirPedidoApoio(const TImpressaoPedidoApoio &p)
{
    // An order not yet saved has no code, and the page reads its lines from the database, so it
    // stops here before any query.
    if (p.pedido <= 0) {
        MostrarMensagem(QStringLiteral("Nestas condições não há o que ser impresso."), tmInformacao);
        return;
    }
    QStringList nomes, valores;
    ParametrosPedidoApoio(p, nomes, valores);
    ImprimirRAV(kRelatorio, nomes, valores);
}

// Takes the same parameters and report name as ImprimirPedidoApoio but hands the document back, so
// both show the same content. The caller owns the result and must expect null, as for an order
// without a code.
std::unique_ptr<QTextDocument> DocumentoPedidoApoio(const TImpressaoPedidoApoio &p)
{
    if (p.pedido <= 0) {
        MostrarMensagem(QStringLiteral("Nestas condições não há o que ser impresso."), tmInformacao);
        return nullptr;
    }
    QStringList nomes, valores;
    ParametrosPedidoApoio(p, nomes, valores);
    return GerarRelatorioRAV(kRelatorio, nomes, valores);
}

/*
 * Lists the boletos of the logged company by due date, debtor, loading and printed state, and
 * prints the marked ones as a listing with count and total. Selecionar turns the filters into a
 * query whose rows arrive already marked; Imprimir collects the marked documents, prints them and
 * flags them only if the print went out. A report builder receives only text parameters, so the
 * rows reach it through a static data set pointer that must be set before printing. One page
 * builder serves two reports whose data sets use different column names.
 */
#include "finance/cash/FrmRelBol.h"

#include "finance/cash/ControlesFiltro.h"
#include "finance/cash/SelecaoBaixa.h"
#include "finance/cash/ServicoListagemCobranca.h"
#include "framework/core/Aplicacao.h"
#include "framework/data/DataSet.h"
#include "framework/db/ConsultasSQL.h"
#include "framework/forms/Mensagem.h"
#include "framework/output/ImpressaoRAV.h"
#include "framework/search/EscolhaSimples.h"
#include "framework/session/Sessao.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QTextDocument>

// Builds the query and its values together. Each optional filter adds its condition and its value
// in the same step, so the two stay matched.
TFiltroSQL SQLListagemBoletos(const TFiltrosListagemBoletos &f, int empresa)
{
    TFiltroSQL r;
    // The constant 'X' in "check" makes every row arrive marked; the user unmarks what should stay
    // out. The left joins keep a document whose debtor has no customer record or municipality,
    // with those columns null.
    r.sql = QStringLiteral("select docdvenc, cast(docnum as varchar(18)) as docnum, docv, parcod, cast('X' as varchar(1)) as \"check\", pardes, parcnpjcpf,"
                           " parierg, cliruacob, clibaicob, clicepcob, mundes, munufsigla, tcdes, docdlan, doccod, docempparcod"
                           " from doc join tc on doctccod = tccod left join par on parcod = docdevparcod left join cli on cliparcod = docdevparcod"
                           " left join mun on muncod = climuncodcob where docempparcod = :e and docsta = 'LA' and tctdoc = 'BO'");
    r.valores << empresa;
    // A null docimpresso counts as not printed, so documents that were never flagged appear under
    // "Não Impressos".
    r.sql += f.impressos ? QStringLiteral(" and docimpresso = 'S'") : QStringLiteral(" and coalesce(docimpresso, 'N') = 'N'");
    if (!f.qualquerData) AcrescentarPeriodo(r, QStringLiteral("docdvenc"), f.de, f.ate);
    // Zero means no debtor was typed, and the listing then covers all of them.
    if (f.devedor > 0) AcrescentarCondicao(r, QStringLiteral(" and docdevparcod = :dev"), f.devedor);
    // the loading of the document's invoice
    if (f.carregamento > 0)
        AcrescentarCondicao(r, QStringLiteral(" and exists (select 1 from nf where nfempparcod = docempparcod and cast(nfnum as varchar(254)) = doc_notafiscal"
                                              " and nfpvcarcod = :car)"),
                            f.carregamento);
    // Added last, because the optional conditions above still extend the where clause. The code at
    // the end gives a fixed order to documents of the same debtor and due date.
    r.sql += QStringLiteral(" order by pardes, docdvenc, doccod");
    return r;
}

// Builds the page from the rows marked "X" in the column marca. The positions in colunas are
// fixed: 0 due date, 1 document, 2 debtor, 3 boleto type, 4 value; the callers must pass the names
// in that order.
std::unique_ptr<QTextDocument> PaginaListagemBoletos(const TParametrosRAV &p, TDataSet *ds, const QString &marca, const QStringList &colunas)
{
    // Without a data set there is no page; the caller receives null.
    if (!ds) return nullptr;
    QString html = QStringLiteral("<h3>%1</h3><p>LISTAGEM DE BOLETOS &nbsp; %2</p><table width=\"100%\" cellspacing=\"2\"><tr><td><b>Vencimento</b></td>"
                                  "<td><b>Documento</b></td><td><b>Devedor</b></td><td><b>Boleto</b></td><td align=\"right\"><b>Valor</b></td></tr>")
                       .arg(p.Valor(QStringLiteral("EMPRESA")).toHtmlEscaped(), p.Valor(QStringLiteral("Data")).toHtmlEscaped());
    Decimal total;
    int linhas = 0;
    for (int i = 0; i < ds->quantidadeRegistros(); ++i) {
        // Rows are read by position, without stepping the data set's current record. The field
        // found is dereferenced at once, so each name passed in must exist in the data set.
        const auto campo = [&](const QString &nome) { return ds->valorNaPosicao(i, *ds->localizarCampo(nome)); };
        if (ValorTexto(campo(marca)).trimmed() != QLatin1String("X")) continue;
        // The total adds the exact values and only the text is formatted. Marked rows of 100,50
        // and 200,25 give a count of 2 and a total of 300,75.
        const Decimal v = ValorDecimal(campo(colunas.value(4)));
        total += v;
        ++linhas;
        // Texts are escaped so that a name with "&" or "<" prints as written and does not break
        // the table. All five values go into a single arg call, so a "%1" inside a name is not
        // taken for a placeholder.
        html += QStringLiteral("<tr><td>%1</td><td>%2</td><td>%3</td><td>%4</td><td align=\"right\">%5</td></tr>")
                    .arg(campo(colunas.value(0)).toDate().toString(QStringLiteral("dd/MM/yyyy")), ValorTexto(campo(colunas.value(1))).trimmed().toHtmlEscaped(),
                         ValorTexto(campo(colunas.value(2))).trimmed().toHtmlEscaped(), ValorTexto(campo(colunas.value(3))).trimmed().toHtmlEscaped(),
                         v.paraTextoBR(2));
    }
    // The count and total cover the marked rows only; with none marked, the page still has its
    // headings and shows 0 boletos.
    html += QStringLiteral("</table><p>Qtde de Boletos: %1 &nbsp; Total: %2</p>").arg(linhas).arg(total.paraTextoBR(2));
    auto doc = std::make_unique<QTextDocument>();
    doc->setHtml(html);
    return doc;
}

namespace {

// Holds the list being printed for the "ListBolDoc" report. It is returned by reference so that
// Imprimir can hand the pointer itself to TDataSetEmImpressao; while it is null, no page is built.
TDataSet *&ListagemEmImpressao()
{
    static TDataSet *ds = nullptr;
    return ds;
}

// Gives the page builder the column names of SQLListagemBoletos; renaming an alias there requires
// the same change here.
std::unique_ptr<QTextDocument> DocumentoListagemBoletos(const TParametrosRAV &p)
{
    return PaginaListagemBoletos(p, ListagemEmImpressao(), QStringLiteral("check"),
                                 {QStringLiteral("docdvenc"), QStringLiteral("docnum"), QStringLiteral("pardes"), QStringLiteral("tcdes"), QStringLiteral("docv")});
}

} // namespace

// Composes the place and date line: the company's municipality, a comma and the day in words.
// Without a municipality the comma is left out too.
QString DataListagemBoletos()
{
    const QString municipio = ValorTexto(SelecionarValor(QStringLiteral("select mundes from par join mun on muncod = parmuncod where parcod = :0"),
                                                         EmpresaAtual))
                                  .trimmed();
    // The fixed locale gives Portuguese month names whatever the workstation's language. The
    // quotes around "de" keep its "d" from being read as the day.
    return (municipio.isEmpty() ? QString() : municipio + QStringLiteral(", ")) +
           QLocale(QLocale::Portuguese, QLocale::Brazil)
               .toString(SelecionarValor(QStringLiteral("select current_date")).toDate(), QStringLiteral("dd 'de' MMMM 'de' yyyy"));
}

// The counterpart of ListagemEmImpressao for the "ListBol" report. It is visible outside this unit
// because it has to be pointed at a data set before that report is printed.
TDataSet *&BoletosEmListagem()
{
    static TDataSet *ds = nullptr;
    return ds;
}

// Must run before either listing is printed, since the reports are found by the names registered
// here.
void RegistrarRelatorioListagemBoletos()
{
    // This report reads a data set with other names: its mark is "chk", and due date, document and
    // value come from cprpgdvenc, documento and cprpgv. The layout is the same.
    RegistrarRelatorioRAV(QStringLiteral("ListBol"), {QStringLiteral("Listagem de Boletos"), QPageLayout::Portrait, [](const TParametrosRAV &p) {
                              return PaginaListagemBoletos(p, BoletosEmListagem(), QStringLiteral("chk"),
                                                           {QStringLiteral("cprpgdvenc"), QStringLiteral("documento"), QStringLiteral("pardes"),
                                                            QStringLiteral("tcdes"), QStringLiteral("cprpgv")});
                          }});
    RegistrarRelatorioRAV(QStringLiteral("ListBolDoc"), {QStringLiteral("Listagem de Boletos"), QPageLayout::Portrait, DocumentoListagemBoletos});
}

TFrmRelBol::TFrmRelBol(QWidget *pai)
    : TFormSelecaoCobranca(QStringLiteral("FrmRelBol"), QStringLiteral("Imprimir Listagem de boletos"), QStringLiteral("LISTAGEM DE BOLETOS"), pai)
{
    Lista.Q.nome = QStringLiteral("QBolDoc");
    // Must equal the mark's alias in SQLListagemBoletos, since the marks are kept in that column
    // and the printed page filters by it.
    Lista.CampoMarca = QStringLiteral("check");
    EditCar = EditFiltro(QStringLiteral("EditCar"), corpo(), false, 80);
    EditDev = EditFiltro(QStringLiteral("EditDev"), corpo(), false, 70);
    EditDevDes = EditFiltro(QStringLiteral("EditDevDes"), corpo(), true);
    const QDate hoje = SelecionarValor(QStringLiteral("select current_date")).toDate();
    Dti = DataFiltro(QStringLiteral("Dti"), corpo(), hoje);
    Dtf = DataFiltro(QStringLiteral("Dtf"), corpo(), hoje);
    CheckQualquerData = new QCheckBox(QStringLiteral("Qualquer Data"), corpo());
    CheckQualquerData->setObjectName(QStringLiteral("CheckQualquerData"));
    ComboImpresso = new QComboBox(corpo());
    ComboImpresso->setObjectName(QStringLiteral("ComboImpresso"));
    ComboImpresso->addItems({QStringLiteral("Impressos"), QStringLiteral("Não Impressos")});
    // Starts on "Não Impressos", the boletos still to be listed. Selecionar takes index 0 as
    // printed, so the order of the two items matters.
    ComboImpresso->setCurrentIndex(1);
    const auto rotulo = [this](const char *t) { return new QLabel(QString::fromUtf8(t), corpo()); };
    Filtro->addLayout(LinhaControles({rotulo("Carregamento"), EditCar, rotulo("Devedor"), EditDev, EditDevDes, rotulo("Vencimento"), Dti, rotulo("a"), Dtf,
                                      CheckQualquerData, ComboImpresso}),
                      0, 0);
    VincularLookupCodigo(EditDev, nullptr, QStringLiteral("select pardes as Descrição from par where parcod=:0"),
                         QStringLiteral("select parcod as Código, pardes as Descrição from par where pardes like :0 order by pardes"), {EditDevDes});
    // The keys are the column aliases of the query. doccod is read but not shown; Imprimir needs
    // it to identify the documents.
    DefinirColunas({{QStringLiteral("docdvenc"), QStringLiteral("Vencimento")}, {QStringLiteral("docnum"), QStringLiteral("Documento")},
                    {QStringLiteral("docv"), QStringLiteral("Valor")}, {QStringLiteral("parcod"), QStringLiteral("Devedor")},
                    {QStringLiteral("check"), QStringLiteral("X"), 20}, {QStringLiteral("pardes"), QStringLiteral("Razão"), 180},
                    {QStringLiteral("parcnpjcpf"), QStringLiteral("CNPJ/CPF")}, {QStringLiteral("parierg"), QStringLiteral("Inscr. Est.")},
                    {QStringLiteral("cliruacob"), QStringLiteral("Rua")}, {QStringLiteral("clibaicob"), QStringLiteral("Bairro")},
                    {QStringLiteral("clicepcob"), QStringLiteral("CEP")}, {QStringLiteral("mundes"), QStringLiteral("Município")},
                    {QStringLiteral("munufsigla"), QStringLiteral("UF")}, {QStringLiteral("tcdes"), QStringLiteral("Boleto")},
                    {QStringLiteral("docdlan"), QStringLiteral("Data de Lançamento")}},
                   {QStringLiteral("docv")});
    connect(tbSelecionar, &QPushButton::clicked, this, [this] { ExecutarTratandoExcecao([this] { Selecionar(); }); });
    connect(tbImprimir, &QPushButton::clicked, this, [this] { ExecutarTratandoExcecao([this] { Imprimir(); }); });
    // Switching the period on or off reads the list again at once, whereas this constructor
    // connects no such reading to the other filters, which wait for "Selecionar".
    connect(CheckQualquerData, &QCheckBox::toggled, this, [this] { ExecutarTratandoExcecao([this] { Selecionar(); }); });
}

// Reads the list again from the filters on screen. The marks come from the query, so rows unmarked
// earlier are marked again.
void TFrmRelBol::Selecionar()
{
    TFiltrosListagemBoletos f;
    // An empty or non-numeric edit converts to 0, which SQLListagemBoletos treats as no filter;
    // the same holds for the debtor below.
    f.carregamento = EditCar->text().trimmed().toInt();
    f.devedor = EditDev->text().trimmed().toInt();
    f.qualquerData = CheckQualquerData->isChecked();
    f.de = Dti->date();
    f.ate = Dtf->date();
    f.impressos = ComboImpresso->currentIndex() == 0;
    AbrirSelecao(SQLListagemBoletos(f, EmpresaAtual), true);
    // Counts every row read. It matches the marked rows at this point because they all arrive
    // marked, while the printed count follows the marks.
    LabelQtde->setText(QStringLiteral("Qtde de Boletos: %1").arg(Lista.Q.quantidadeRegistros()));
}

// Prints the marked boletos and then flags them, working on the list as it stands, without reading
// it again.
void TFrmRelBol::Imprimir()
{
    QList<int> documentos;
    // The codes are collected before printing, so the documents flagged afterwards are those
    // marked when the print was asked for. A list not opened yet leaves this empty and ends in the
    // message below.
    if (Lista.Q.ativo())
        for (Lista.Q.primeiro(); !Lista.Q.eof(); Lista.Q.proximo())
            if (Lista.Marcado()) documentos << Lista.Q.campo(QStringLiteral("doccod")).inteiro();
    if (documentos.isEmpty()) {
        MostrarMensagem(QStringLiteral("Nestas condições não há o que ser impresso."), tmInformacao);
        return;
    }
    const QString data = DataListagemBoletos();
    // Set inside the lambda, which captures it by reference, and read after it; it stays false
    // unless the print is confirmed.
    bool impresso = false;
    ComControleDesabilitado(tbImprimir, [&] {
        // Must live until the print call returns, because the page is built from the list this
        // object was given. It stands in the same scope as the call for that reason.
        const TDataSetEmImpressao emImpressao(ListagemEmImpressao(), Lista.Q);
        impresso = ImprimirRAVConfirmado(QStringLiteral("ListBolDoc.RAV"), {QStringLiteral("Data"), QStringLiteral("Qtde")},
                                         {data, QString::number(documentos.size())});
    });
    // only a listing that went out flags its documents, all of them or none
    if (impresso) MarcarBoletosListados(documentos, EmpresaAtual);
}

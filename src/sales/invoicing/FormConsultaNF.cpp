/*
 * Searches the invoices by the criteria on the first tab and shows, on the second, the list found
 * and the details of the invoice under the cursor. The constructor builds both tabs and binds the
 * datasets to their grids; Filtros turns the widgets into a plain record, from which
 * MontarConsultaNF gives Selecionar the SQL and parameters of m_nf. When m_nf reports a change,
 * mostrarDetalhes reopens the seven detail datasets with the keys of the current row. Printing
 * reads the filters anew, while exporting and saving as an order work on the open m_nf and so need
 * a search first. A representative's restriction is decided once, in the constructor, and imposed
 * in Filtros, which search and print share.
 */
#include "sales/invoicing/FormConsultaNF.h"

#include "framework/core/Excecao.h"
#include "framework/data/Campo.h"
#include "framework/data/DataSet.h"
#include "framework/data/FonteDados.h"
#include "framework/db/Consulta.h"
#include "framework/db/ConsultasSQL.h"
#include "framework/db/AcessoServidor.h"
#include "framework/forms/Mensagem.h"
#include "framework/grid/ModeloDataSet.h"
#include "framework/grid/PintorGrade.h"
#include "framework/output/FonteDataSet.h"
#include "framework/output/FormExportaArq.h"
#include "framework/output/RelatorioJasper.h"
#include "framework/search/BuscarCodigoDigitado.h"
#include "framework/search/CriadorLookup.h"
#include "framework/search/EscolhaSimples.h"
#include "framework/session/RegistroUsuarioLogado.h"
#include "framework/session/Sessao.h"
#include "shell/ModeloPrivAcaoUsuario.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHash>
#include <QStyledItemDelegate>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QTabWidget>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// The table value and the discount are worked out per line: a table price of 10.00, a quantity of
// 3 and an item value of 27.00 give nfivltab 30.00 and desconto 3.00. The packaging is matched by
// product and code together through a left join, so an item without one still appears, with an
// empty bar code; the product is an inner join and has to exist. The alias names are what the
// grid's columns bind to.
const QString SqlItensConsultaNF = QStringLiteral(
    "select nfinfcod, nfinfempparcod, nfinfnum, nfinfserie, nfinfparcod, nfiprocod, proref, proncm, nfiuvecod, prodes, nfiuvedes, nfiuveun, "
    "nfiqtde, nfiuvemult, uvecodbar, nfivltabunit, nfivltabunit * nfiqtde as nfivltab, nfivlunit, nfivl, (nfivltabunit * nfiqtde - nfivl) as desconto, "
    "nficstcod, nficfopcod, nfibcicms, nfialiqicms, nfivlicms, nfibcicmsst, nfialiqicmsst, nfivlicmsst, nficsosncod, nfialiqcredsn, "
    "nfivlcredicmssn, nficstipicod, nfivlipi, nficstpiscofinscod, nfialiqpis, nfialiqcofins, nfivlfrete, nfivlseguro, nfivldesc, "
    "nfivloutrasdesp, nfivldespnrat, nfivlisento, nfivloutros, nficustoreal, nficustocompra "
    "from nfi join pro on nfiprocod = procod left join marcas on promarcascod = marcascod "
    "left join uve on uveprocod = nfiprocod and uvecod = nfiuvecod where nfinfcod = :0 order by nfiseq");

// The history has no link by nfcod: it is found by number, series, partner and company, in that
// order. mostrarDetalhes fills the four parameters by position, so a change of order here has to
// be made there too.
const QString SqlHistoricoConsultaNF = QStringLiteral(
    "select nfsnfnum, nfsnfserie, nfsnfsta, nfsdhi, nfsdhf, pardes, parcod, cast(nfsobs as varchar(254)) as nfsobs "
    "from nfs join par on parcod = nfsparcod where nfsnfnum = :0 and nfsnfserie = :1 and nfsnfparcod = :2 and nfsnfempparcod = :3 order by nfsdhi");
// The value shown is net of the discount: an instalment of 100.00 with 5.00 off appears as 95.00,
// under the original name cprpgv. Statuses X and D are shut out in the join condition, which for
// an inner join has the same effect as a condition in the where. The company takes part in the
// join as well as the code, so both have to be supplied.
const QString SqlParcelasConsultaNF = QStringLiteral(
    "select cprpgdvenc, cprpgsta, cprpgdbai, (cprpgv - cprpgdescv) as cprpgv, cprpgtccod, tcdes, cprpgparc from cpr "
    "join cprpg on cprpgcprcod = cprcod and cprpgcprempparcod = cprempparcod join tc on tccod = cprpgtccod and cprpgsta not in ('X','D') "
    "where cprnfcod = :0 and cprempparcod = :1 order by cprpgcod");
// "Efetivadas - Atuais": the documents that settle the invoice's instalments
const QString SqlDocumentosConsultaNF = QStringLiteral(
    "select distinct doccod, docdvenc, docdbai, docsta, (docv - docdesc) as docv, doctccod, tcdes, parcod, pardes, docparc, docdlan, docefetdt "
    "from cpr join cde on cdecprpgcprcod = cprcod and cdecprpgcprempparcod = cprempparcod "
    "join doc on cdedoccod = doccod and cdecprpgcprempparcod = docempparcod and docsta not in ('EX','RN') join tc on tccod = doctccod "
    "join par on docfunparcod = parcod where cprnfcod = :0 and cprempparcod = :1 order by doccod");
// "Histórico": the documents that name the invoice's number in the company
const QString SqlHistoricoDocumentosConsultaNF = QStringLiteral(
    "select distinct doccod, docnum, docdvenc, docsta, (docv - docdesc) as docv, doctccod, tcdes, parcod, pardes, docefetdt, docparc, doctipo, "
    "docfunparcod from doc join tc on tccod = doctccod join par on docfunparcod = parcod "
    "where docsta in ('EX','RN','BA','LA') and doc_notafiscal = :0 and docempparcod = :1 order by doccod");
// The author of the letter comes through a left join, so a letter whose user has no partner row is
// still listed. The nfccecod column brought by the asterisk is the key mostrarTextoSugerido uses
// to read the text.
const QString SqlCartasConsultaNF = QStringLiteral("select nfcce.*, pardes from nfcce left join par on parcod = nfccecadusuparcod where nfccenfcod = :0");
// Brings the batches of the whole invoice in one query; filtrarLotes then narrows them to the
// product of the current item without going back to the database. For that, nfiloteprocod has to
// stay among the columns although the grid does not show it.
const QString SqlLotesConsultaNF = QStringLiteral(
    "select lotecod, lotedes, lotepartida, nfiloteprocod, nfiloteqtde, nfiloteuvemult from nfilote join lote on lotecod = nfilotelotecod "
    "where nfilotenfcod = :0 order by nfiloteprocod, lotecod");

// The invoice grid's rows by the NF-e situation; an invoice with returns in purple.
class PintorConsultaNF : public QStyledItemDelegate {
public:
    // The delegate belongs to the parent given here, while the dataset is merely borrowed: it has
    // to stay alive as long as the grid can paint.
    PintorConsultaNF(TDataSet &ds, QObject *pai) : QStyledItemDelegate(pai), m_ds(ds) {}
    void paint(QPainter *p, const QStyleOptionViewItem &opcao, const QModelIndex &indice) const override
    {
        // The row number of the view is used directly as the position in the dataset, which holds
        // as long as the grid shows the records in dataset order, with no sorting model in
        // between.
        PintarCelulaGrade(p, opcao, indice, CorNotaConsultaNF(m_ds, indice.row()));
    }

private:
    TDataSet &m_ds;
};

// A detail grid's rows coloured by a status column.
class PintorStatusConsultaNF : public QStyledItemDelegate {
public:
    // The same painter serves different grids: the caller says which column holds the status and
    // which colour each status has. The column need not be among those displayed, since it is read
    // from the dataset and not from the grid's model.
    PintorStatusConsultaNF(TDataSet &ds, QString campo, QHash<QString, QColor> cores, QObject *pai)
        : QStyledItemDelegate(pai), m_ds(ds), m_campo(std::move(campo)), m_cores(std::move(cores))
    {
    }
    void paint(QPainter *p, const QStyleOptionViewItem &opcao, const QModelIndex &indice) const override
    {
        PintarCelulaGrade(p, opcao, indice, CorStatusConsultaNF(m_ds, indice.row(), m_campo, m_cores));
    }

private:
    TDataSet &m_ds;
    QString m_campo;
    QHash<QString, QColor> m_cores;
};

// The items' order matters beyond the screen: Filtros passes on the current index of most of these
// lists, and ParametrosRelatorio sends many of them to the reports as numbers. Inserting or
// reordering an item changes the meaning of the indexes after it.
QComboBox *comboConsultaNF(const char *nome, const QStringList &itens, QWidget *pai)
{
    auto *c = new QComboBox(pai);
    c->setObjectName(QString::fromLatin1(nome));
    c->addItems(itens);
    return c;
}

} // namespace

// Returns the colour of one invoice row, falling back to black when there is no answer: dataset
// closed, row out of range, or either of the two columns absent from the query.
QColor CorNotaConsultaNF(TDataSet &ds, int linha)
{
    // Neither column is guaranteed by this function, so both are looked up first and tested below
    // before being dereferenced.
    TCampo *devolvidas = ds.localizarCampo(QStringLiteral("notas_devolvidas"));
    TCampo *situacao = ds.localizarCampo(QStringLiteral("nfesituacao"));
    if (!ds.ativo() || linha < 0 || linha >= ds.quantidadeRegistros() || !devolvidas || !situacao) return Qt::black;
    // The test for returns comes before the situation, so an authorised invoice with something in
    // notas_devolvidas is purple and not green. A text made of blanks counts as no returns.
    if (!ds.valorNaPosicao(linha, *devolvidas).toString().trimmed().isEmpty()) return QColor(128, 0, 128);
    // The keys are in capitals and without outer blanks because the value is trimmed and
    // upper-cased before the lookup: " Autorizado " becomes "AUTORIZADO" and gives green. An empty
    // or unlisted situation takes the black given as default.
    static const QHash<QString, QColor> cores = {{QStringLiteral("AUTORIZADO"), QColor(0, 128, 0)},
                                                 {QStringLiteral("REJEITADO"), QColor(128, 128, 0)},
                                                 {QStringLiteral("DENEGADO"), QColor(255, 0, 0)},
                                                 {QStringLiteral("CANCELADO"), QColor(128, 0, 0)},
                                                 {QStringLiteral("INUTILIZADO"), QColor(128, 128, 128)}};
    return cores.value(ds.valorNaPosicao(linha, *situacao).toString().trimmed().toUpper(), QColor(Qt::black));
}

// The counterpart of CorNotaConsultaNF for the detail grids, with column and colours supplied by
// the caller. The status is trimmed and upper-cased before the lookup, so the keys of the table
// passed in have to be in capitals; a status missing from it is painted black.
QColor CorStatusConsultaNF(TDataSet &ds, int linha, const QString &campo, const QHash<QString, QColor> &cores)
{
    TCampo *c = ds.localizarCampo(campo);
    if (!ds.ativo() || !c || linha < 0 || linha >= ds.quantidadeRegistros()) return Qt::black;
    return cores.value(ds.valorNaPosicao(linha, *c).toString().trimmed().toUpper(), QColor(Qt::black));
}

// Built on the first call and kept until the program ends, so the reference returned stays valid.
// Just one status stands out: with "E" the instalment is green, with another it is black.
const QHash<QString, QColor> &CoresParcelasConsultaNF()
{
    static const QHash<QString, QColor> cores = {{QStringLiteral("E"), QColor(0, 128, 0)}};
    return cores;
}

const QHash<QString, QColor> &CoresDocumentosConsultaNF()
{
    // "LA" has the same black as the default and is listed to make the four statuses of the
    // historical query complete: BA, LA, RN and EX are the ones SqlHistoricoDocumentosConsultaNF
    // lets through.
    static const QHash<QString, QColor> cores = {{QStringLiteral("BA"), QColor(0, 128, 0)},
                                                 {QStringLiteral("LA"), QColor(Qt::black)},
                                                 {QStringLiteral("RN"), QColor(128, 0, 128)},
                                                 {QStringLiteral("EX"), QColor(255, 0, 0)}};
    return cores;
}

// The detail datasets receive their fixed SQL here but are not opened: their parameters come from
// the current invoice, in mostrarDetalhes. The main dataset starts without SQL, because its text
// depends on the filters and is set at each search. The datasets exist before the body runs, as
// grids, painters and data sources created in it take pointers or references to them.
TFormConsultaNF::TFormConsultaNF(QWidget *pai)
    : TFormBase(pai), m_nf(std::make_unique<TDataSet>()), m_itens(std::make_unique<TDataSet>(SqlItensConsultaNF)),
      m_historico(std::make_unique<TDataSet>(SqlHistoricoConsultaNF)), m_parcelas(std::make_unique<TDataSet>(SqlParcelasConsultaNF)),
      m_documentos(std::make_unique<TDataSet>(SqlDocumentosConsultaNF)), m_cartas(std::make_unique<TDataSet>(SqlCartasConsultaNF)),
      m_lotes(std::make_unique<TDataSet>(SqlLotesConsultaNF)), m_historicoDocumentos(std::make_unique<TDataSet>(SqlHistoricoDocumentosConsultaNF))
{
    setObjectName(QStringLiteral("FormConsultaNF"));
    setWindowTitle(QStringLiteral("Consultar Nota Fiscal"));
    // Closing the form destroys it, so it has to be created with new and the caller must not use
    // its pointer after the close.
    setAttribute(Qt::WA_DeleteOnClose);
    definirKeyPreview(true);
    resize(1100, 680);
    m_nf->nome = QStringLiteral("QueryNF");
    m_itens->nome = QStringLiteral("QueryItens");
    // Kept in a member because the end of the constructor connects to its signal; the sources of
    // the detail grids are created where they are bound and need no name. The form is their Qt
    // parent and frees them.
    m_fonteNF = new TFonteDados(m_nf.get(), this);
    auto *fonteItens = new TFonteDados(m_itens.get(), this);

    auto *layout = new QVBoxLayout(corpo());
    auto *titulo = new QLabel(QStringLiteral("CONSULTAR NOTA FISCAL"), corpo());
    layout->addWidget(titulo);
    auto *barra = new QHBoxLayout;
    // Shared by the top bar and by the print buttons of the result tab, which is why parent and
    // layout are arguments.
    auto botao = [&](const char *nome, const QString &texto, QWidget *pai, QHBoxLayout *l) {
        auto *b = new QPushButton(texto, pai);
        b->setObjectName(QString::fromLatin1(nome));
        // In a dialog, a button with auto-default on can be pressed by Enter typed in an edit;
        // turning it off keeps Enter in a filter from starting an action.
        b->setAutoDefault(false);
        l->addWidget(b);
        return b;
    };
    tbSelecionar = botao("tbSelecionar", QStringLiteral("&Selecionar"), corpo(), barra);
    ToolButton5 = botao("ToolButton5", QStringLiteral("Exportar"), corpo(), barra);
    ToolButton3 = botao("ToolButton3", QStringLiteral("&Salvar como"), corpo(), barra);
    tbSair = botao("tbSair", QStringLiteral("&Sair"), corpo(), barra);
    barra->addStretch();
    layout->addLayout(barra);
    PageControl = new QTabWidget(corpo());
    layout->addWidget(PageControl, 1);

    // "Filtros"
    auto *rolagem = new QScrollArea(PageControl);
    rolagem->setWidgetResizable(true);
    auto *filtros = new QWidget(rolagem);
    auto *g = new QGridLayout(filtros);
    int n = 0;
    // Lays the filters out three to a row, each taking two columns, label and widget. The fifth
    // filter (n = 4) goes to row 1, with its label in column 2 and its widget in column 3. The
    // counter advances with each call, so the order of the calls is the order on the screen and a
    // filter inserted in the middle pushes the following ones along.
    auto colocar = [&](const QString &rotulo, QWidget *w) {
        g->addWidget(new QLabel(rotulo, filtros), n / 3, (n % 3) * 2);
        g->addWidget(w, n / 3, (n % 3) * 2 + 1);
        ++n;
    };
    auto edit = [&](const char *nome, const QString &rotulo) {
        auto *e = new QLineEdit(filtros);
        e->setObjectName(QString::fromLatin1(nome));
        colocar(rotulo, e);
        return e;
    };
    // Used for the invoice value and for the invoice numbers, so both comparisons share the same
    // indexes: 0 for greater or equal, 1 for less, 2 for between. The second edit of each pair,
    // Edit3 or Edit5, is the upper end that "Entre" speaks of.
    const QStringList comparacoes = {QStringLiteral("Maior ou igual a :"), QStringLiteral("Inferior a   :"), QStringLiteral("Entre :")};
    EditEmp = edit("EditEmp", QStringLiteral("Empresa"));
    rdNatureza = comboConsultaNF("rdNatureza", {QStringLiteral("Entrada"), QStringLiteral("Saída"), QStringLiteral("Todas")}, filtros);
    // The search starts on exit invoices; index 1 is "Saída" in the list just above.
    rdNatureza->setCurrentIndex(1);
    colocar(QStringLiteral("Natureza"), rdNatureza);
    ComboData = comboConsultaNF("ComboData", {QStringLiteral("Dt. Lançamento"), QStringLiteral("Dt. Emissão"), QStringLiteral("Dt. Saída")}, filtros);
    colocar(QStringLiteral("Data"), ComboData);
    Dti = new QDateEdit(filtros);
    Dtf = new QDateEdit(filtros);
    for (QDateEdit *d : {Dti, Dtf}) {
        d->setCalendarPopup(true);
        d->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
        // The date comes from the server and not from the workstation's clock. Both ends start on
        // the same day, so an untouched period covers one day.
        d->setDate(DataHoraServidor().date());
    }
    colocar(QStringLiteral("De"), Dti);
    colocar(QStringLiteral("Até"), Dtf);
    CheckQData = new QCheckBox(QStringLiteral("Qualquer Data"), filtros);
    colocar(QString(), CheckQData);
    ComboFlagV = comboConsultaNF("ComboFlagV", comparacoes, filtros);
    colocar(QStringLiteral("Valor da Nota Fiscal"), ComboFlagV);
    Edit1 = edit("Edit1", QStringLiteral("Valor"));
    Edit3 = edit("Edit3", QStringLiteral("e"));
    RGEx = comboConsultaNF("RGEx", {QStringLiteral("Não Excluídas"), QStringLiteral("Excluídas"), QStringLiteral("Todas")}, filtros);
    colocar(QStringLiteral("Mostrar"), RGEx);
    EditCarCod = edit("EditCarCod", QStringLiteral("Carregamento"));
    Editnfnum = edit("Editnfnum", QStringLiteral("Número"));
    EditSerie = edit("EditSerie", QStringLiteral("Série"));
    Editpar = edit("Editpar", QStringLiteral("Parceiro"));
    EditOpnfCod = edit("EditOpnfCod", QStringLiteral("Operação"));
    EditTipoOpnfCod = edit("EditTipoOpnfCod", QStringLiteral("Tipo Operação"));
    EditNFEspecie = edit("EditNFEspecie", QStringLiteral("Espécie"));
    EditGrupoCliCod = edit("EditGrupoCliCod", QStringLiteral("Grupo Cliente"));
    EditAVCod = edit("EditAVCod", QStringLiteral("Área Venda"));
    EditPedido = edit("EditPedido", QStringLiteral("Pedido"));
    EditRcaCod = edit("EditRcaCod", QStringLiteral("R.C.A."));
    EditRcaAltCod = edit("EditRcaAltCod", QStringLiteral("R.C.A. Alt."));
    // a representative who may not see other representatives' sales sees his own invoices only
    m_rcaFixo = !ModeloPrivAcaoUsuario::VisualizarVendaDeTerceiros();
    // The edit is filled and locked for show; the restriction itself is enforced in Filtros, which
    // ignores the edit's content when the flag is set. The lookup of this edit is created further
    // down, so its button and description are dealt with after that.
    if (m_rcaFixo) {
        EditRcaCod->setText(QString::number(ParceiroUsuarioLogado));
        EditRcaCod->setReadOnly(true);
    }
    EditProCod = edit("EditProCod", QStringLiteral("Produto"));
    EditUveCod = edit("EditUveCod", QStringLiteral("Embalagem"));
    EditLoteCod = edit("EditLoteCod", QStringLiteral("Lote"));
    EditNfDevNum = edit("EditNfDevNum", QStringLiteral("Nf devolvida: Número"));
    EditNfDevSerie = edit("EditNfDevSerie", QStringLiteral("Nf devolvida: Série"));
    EditTCCod = edit("EditTCCod", QStringLiteral("Cobrança"));
    EditPPCod = edit("EditPPCod", QStringLiteral("Plano"));
    EditCFOPCod = edit("EditCFOPCod", QStringLiteral("CFOP"));
    cbInstituicao = comboConsultaNF("cbInstituicao", {QStringLiteral("Todos")}, filtros);
    cbInvestidor = comboConsultaNF("cbInvestidor", {QStringLiteral("Todos")}, filtros);
    for (QComboBox *c : {cbInstituicao, cbInvestidor}) c->setEditable(true);
    for (const auto &[combo, coluna] : {std::pair<QComboBox *, QString>{cbInstituicao, QStringLiteral("cliendinstituicao")},
                                       {cbInvestidor, QStringLiteral("cliendinvestidor")}}) {
        // the column is one of the two fixed names above
        TDataSet lista(QStringLiteral("select distinct %1 as valor from cliend where %1 is not null order by 1").arg(coluna));
        lista.abrir();
        for (lista.primeiro(); !lista.eof(); lista.proximo()) combo->addItem(lista.campo(QStringLiteral("valor")).texto());
    }
    colocar(QStringLiteral("Instituição"), cbInstituicao);
    colocar(QStringLiteral("Investidor"), cbInvestidor);
    EditTranspCod = edit("EditTranspCod", QStringLiteral("Transportadora"));
    CBSitReceita = comboConsultaNF("CBSitReceita",
                                   {QStringLiteral("Todas"), QStringLiteral("Não autorizada"), QStringLiteral("Autorizada"), QStringLiteral("Canceladas"),
                                    QStringLiteral("Denegada"), QStringLiteral("Inutilizadas"), QStringLiteral("Contingência - FSDA"),
                                    QStringLiteral("Contingência - DPEC")},
                                   filtros);
    colocar(QStringLiteral("NFe - Situação na Receita"), CBSitReceita);
    ComboSta = comboConsultaNF("ComboSta",
                               {QStringLiteral("Todas"), QStringLiteral("GC e C"), QStringLiteral("GC e G"), QStringLiteral("G e C"), QStringLiteral("G"),
                                QStringLiteral("GC"), QStringLiteral("C")},
                               filtros);
    colocar(QStringLiteral("Status das Operações"), ComboSta);
    ComboNfDevol = comboConsultaNF("ComboNfDevol", {QStringLiteral("Todas"), QStringLiteral("Sim"), QStringLiteral("Não")}, filtros);
    colocar(QStringLiteral("Nf Devolvida"), ComboNfDevol);
    ComboNotas = comboConsultaNF("ComboNotas", comparacoes, filtros);
    colocar(QStringLiteral("Notas"), ComboNotas);
    Edit4 = edit("Edit4", QStringLiteral("Nota"));
    Edit5 = edit("Edit5", QStringLiteral("e"));
    EditFornCod = edit("EditFornCod", QStringLiteral("Fornecedor"));
    cbTipoForn = comboConsultaNF("cbTipoForn", {QStringLiteral("Principal"), QStringLiteral("Alternativo")}, filtros);
    colocar(QStringLiteral("Tipo Fornecedor"), cbTipoForn);
    ComboUF = comboConsultaNF("ComboUF", {QStringLiteral("Todas"), QStringLiteral("Igual a "), QStringLiteral("Diferente de ")}, filtros);
    colocar(QStringLiteral("UF"), ComboUF);
    EditUF = edit("EditUF", QString());
    ComboBox1 = comboConsultaNF("ComboBox1",
                                {QStringLiteral("Dt. Lançamento"), QStringLiteral("Dt. Emissão"), QStringLiteral("Dt. Saída"), QStringLiteral("Parceiro"),
                                 QStringLiteral("Carregamento")},
                                filtros);
    colocar(QStringLiteral("Ordenar por"), ComboBox1);
    CheckBox1 = new QCheckBox(QStringLiteral("Crescente"), filtros);
    CheckBox1->setChecked(true);
    colocar(QString(), CheckBox1);
    // the code filters' lookups: a list button and a description beside each code; the
    // companies, operations and operation types take several codes ("VÁRIOS")
    const auto lookup = [this, g, filtros](QLineEdit *codigo, const QString &descrever, const QString &listar, bool varios = false,
                                           bool numeros = true) {
        // Finds the cell the edit occupies before taking it out, so that the box with code, button
        // and description can take the same place. The edit must already have been placed by the
        // edit helper above: for a widget outside the grid indexOf gives -1, the four numbers stay
        // zero and the box would land on the first cell.
        int linha = 0, coluna = 0, linhas = 0, colunas = 0;
        g->getItemPosition(g->indexOf(codigo), &linha, &coluna, &linhas, &colunas);
        g->removeWidget(codigo);
        auto *caixa = new QWidget(filtros);
        auto *h = new QHBoxLayout(caixa);
        h->setContentsMargins(0, 0, 0, 0);
        h->setSpacing(2);
        auto *botao = new QToolButton(caixa);
        // The names are derived from the edit's by dropping its first four letters, those of
        // "Edit": EditEmp gives the button bbEmp, and the description below is named EditEmpDes.
        // An edit whose name has another prefix would yield a garbled button name.
        botao->setObjectName(QStringLiteral("bb") + codigo->objectName().mid(4));
        botao->setText(QStringLiteral("..."));
        // Neither the button nor the description takes the focus, so Tab goes from one code to the
        // next and does not stop at them.
        botao->setFocusPolicy(Qt::NoFocus);
        auto *descricao = new QLineEdit(caixa);
        descricao->setObjectName(codigo->objectName() + QStringLiteral("Des"));
        descricao->setReadOnly(true);
        descricao->setFocusPolicy(Qt::NoFocus);
        codigo->setMaximumWidth(80);
        h->addWidget(codigo);
        h->addWidget(botao);
        h->addWidget(descricao, 1);
        g->addWidget(caixa, linha, coluna);
        // The first query describes the code typed and the second lists the choices, with the
        // search text as :0. The object is returned so that the caller can adjust it, as the
        // company, loading and packaging filters do.
        TCriadorLookup *l = VincularLookupCodigo(codigo, botao, descrever, listar, {descricao});
        l->MultiplaSelecao = varios;
        l->SomenteNumeros = numeros;
        // Filtros needs the description as well as the code for the filters that take several
        // codes, and the locked representative needs both widgets; these two maps are the way back
        // to them from the edit.
        m_descricoes.insert(codigo, descricao);
        m_botoes.insert(codigo, botao);
        return l;
    };
    // The extra parameter fills :1 in both queries with the employee logged in, so a company can
    // be described or listed only when active and linked to that employee in usuemp. Whoever
    // changes one query has to keep :1 in the other, because the list of extra parameters is
    // common to them.
    lookup(EditEmp,
           QStringLiteral("select pardes from par join emp on empparcod = parcod where parcod = :0 and parsit = 'A' "
                          "and exists (select 1 from usuemp where usuempempparcod = empparcod and usuempfunparcod = :1)"),
           QStringLiteral("select parcod, pardes as Descrição, parcnpjcpf as CNPJ, parfan as Fantasia from emp join par on empparcod = parcod "
                          "and parsit = 'A' where pardes like :0 and exists (select 1 from usuemp where usuempempparcod = empparcod "
                          "and usuempfunparcod = :1) order by pardes"),
           true)
        ->ParametrosAdicionais = {FuncionarioUsuarioLogado()};
    lookup(Editpar, QStringLiteral("select pardes from par where parcod = :0 and parsit <> 'I'"),
           QStringLiteral("select parcod, pardes as Descrição, parcnpjcpf as CPF, parfan as Fantasia from par where pardes like :0 "
                          "and parsit <> 'I' order by pardes"));
    lookup(EditLoteCod, QStringLiteral("select lotedes from lote where lotecod = :0"),
           QStringLiteral("select lotecod as Codigo, lotedes as Descricao from lote where lotedes like :0 order by lotedes"));
    // Takes several codes, and not just digits: operation type codes may contain letters, which is
    // why ParametrosRelatorio later quotes and upper-cases them.
    lookup(EditTipoOpnfCod, QStringLiteral("select topnfdes from topnf where topnfcod = :0"),
           QStringLiteral("select topnfcod, topnfdes from topnf where topnfdes like :0 order by topnfdes"), true, false);
    lookup(EditGrupoCliCod, QStringLiteral("select cg_descricao from cliente_grupo where cg_codigo = :0"),
           QStringLiteral("select cg_codigo, cg_descricao from cliente_grupo where cg_descricao like :0 order by cg_descricao"));
    lookup(EditAVCod, QStringLiteral("select av_descricao from area_venda where av_codigo = :0"),
           QStringLiteral("select av_codigo, av_descricao from area_venda where av_descricao like :0 order by av_descricao"));
    // the loading is only listed
    TCriadorLookup *carregamento = lookup(
        EditCarCod, QStringLiteral("select carnum from car where carcod = :0"),
        QStringLiteral("select nfcarcod as Carregamento, carempparcod as Empresa, carnum as Numero, pardes as Motorista from nf "
                       "join car on nfcarcod = carcod left join par on carparcod = parcod where cast(carcod as varchar(254)) like :0 "
                       "group by nfcarcod, carempparcod, carnum, pardes order by nfcarcod desc"));
    // The list shows the driver and the number, and its search compares the text with the loading
    // code cast to characters, since a like needs text on both sides.
    carregamento->DescreverCodigo = false;
    // The description joins the operation's name and status, as in "Venda - G", and the list
    // searches and sorts by that joined text, so a search can also match the status. Several codes
    // may be chosen.
    lookup(EditOpnfCod,
           QStringLiteral("select cast(opnfdes || ' - ' || cast(opnfsta as varchar(2)) as varchar(254)) as Descrição from opnf where opnfcod = :0"),
           QStringLiteral("select opnfcod, cast(opnfdes || ' - ' || cast(opnfsta as varchar(2)) as varchar(254)) as Descrição from opnf "
                          "where cast(opnfdes || ' - ' || cast(opnfsta as varchar(2)) as varchar(254)) like :0 order by 2"),
           true);
    for (QLineEdit *e : {EditRcaCod, EditRcaAltCod})
        lookup(e, QStringLiteral("select pardes as rca from par join rca on rcaparcod = parcod and rcaparcod = :0"),
               QStringLiteral("select distinct rcaparcod, pardes as rca from par join rca on rcaparcod = parcod and pardes like :0 order by rca"));
    for (QLineEdit *e : {EditFornCod, EditTranspCod})
        lookup(e, QStringLiteral("select pardes from par join forn on forparcod = parcod where parcod = :0"),
               QStringLiteral("select forparcod, pardes, parfan from par join forn on forparcod = parcod where pardes like :0 order by pardes"));
    // The list stops at 100 products in order of description; a product beyond these is reached by
    // typing more of the text.
    lookup(EditProCod, QStringLiteral("select prodes from pro where procod = :0"),
           QStringLiteral("select procod, prodes from pro where prodes like :0 order by prodes limit 100"));
    // the packagings of the product typed, or of any
    {
        TCriadorLookup *embalagem = lookup(EditUveCod, QStringLiteral("select uvedes from uve where uvecod = :0"),
                                           QStringLiteral("select uvecod, uvedes, uveprocod as Produto from uve where uvedes like :0 order by uvedes"));
        // The SQL is built on demand because it depends on the product edit at that moment. With
        // product 15 typed, both queries gain "and uveprocod = :1" and the list drops the Produto
        // column, which would repeat the same number; with the edit empty or not a number, toInt
        // gives 0, there is no :1 and the column helps to tell the packagings apart.
        embalagem->ProvedorSQL = [this](QWidget *, int tipo, QString &sql) {
            const bool produto = EditProCod->text().trimmed().toInt() > 0;
            const QString doProduto = produto ? QStringLiteral(" and uveprocod = :1") : QString();
            sql = tipo == slDescricao ? QStringLiteral("select uvedes from uve where uvecod = :0") + doProduto
                                      : QStringLiteral("select uvecod, uvedes") + (produto ? QString() : QStringLiteral(", uveprocod as Produto")) +
                                            QStringLiteral(" from uve where uvedes like :0") + doProduto + QStringLiteral(" order by uvedes");
        };
        // Keeps the extra parameters in step with the SQL above: 15 typed gives one value for :1,
        // and an empty or non-numeric edit gives none. Both places have to use the same test,
        // greater than zero, or the number of parameters would no longer match the text.
        connect(EditProCod, &QLineEdit::textChanged, this, [this, embalagem] {
            const int produto = EditProCod->text().trimmed().toInt();
            embalagem->ParametrosAdicionais = produto > 0 ? QVariantList{produto} : QVariantList{};
        });
    }
    // The two flags of the collection type are turned into words for the list: "S" reads as BAIXA
    // AUTOMATICA or LANC NO CAIXA, and other values, null included, as a dash.
    lookup(EditTCCod, QStringLiteral("select tcdes from tc where tccod = :0"),
           QStringLiteral("select tccod, tcdes, (case when tcbaidoc = 'S' then cast('BAIXA AUTOMATICA' as char(20)) else cast('-' as char(20)) end) "
                          "as tcbaidoc, (case when tclancx = 'S' then cast('LANC NO CAIXA' as char(20)) else cast('-' as char(20)) end) as tclancx "
                          "from tc where tcdes like :0 order by tcdes"));
    lookup(EditPPCod, QStringLiteral("select plpgdes from plpg where plpgcod = :0"),
           QStringLiteral("select plpgcod, plpgdes from plpg where plpgdes like :0 order by plpgdes"));
    lookup(EditCFOPCod, QStringLiteral("select cast(cfopdes as varchar(100)) from cfop where cfopcod = :0"),
           QStringLiteral("select cfopcod as Codigo, cast(cfopdes as varchar(100)) as Descricao from cfop where cfopdes like :0 order by cfopdes"));
    // Has to come after the lookups, since it is lookup that puts the button and the description
    // of this edit into the maps; before that, value would return a null pointer.
    if (m_rcaFixo) {
        // the representative's own code, described, neither typed nor listed
        m_botoes.value(EditRcaCod)->setEnabled(false);
        m_descricoes.value(EditRcaCod)->setText(ValorTexto(SelecionarValor(QStringLiteral("select pardes from par where parcod = :0"), ParceiroUsuarioLogado)));
    }
    rolagem->setWidget(filtros);
    PageControl->addTab(rolagem, QStringLiteral("Filtros"));
    EditEmp->setText(QString::number(EmpresaAtual));
    // the NF-e situation and the returned filter choose which invoices "Mostrar" shows
    const auto ajustarMostrar = [this] { RGEx->setCurrentIndex(CBSitReceita->currentIndex() == 3 ? 1 : 0); };
    // Index 3 of the situation is "Canceladas" and turns "Mostrar" to "Excluídas"; another choice
    // puts it back on "Não Excluídas", even if the user had picked "Todas". The activated signal
    // comes from a choice by the user and not from setCurrentIndex, and "Mostrar" itself has no
    // such connection, so it can still be changed afterwards.
    connect(CBSitReceita, &QComboBox::activated, this, ajustarMostrar);
    connect(ComboNfDevol, &QComboBox::activated, this, ajustarMostrar);

    // "Resultado"
    auto *resultado = new QWidget(PageControl);
    auto *lr = new QVBoxLayout(resultado);
    GridNF = new QTableView(resultado);
    GridNF->setObjectName(QStringLiteral("GridNF"));
    // The query built by MontarConsultaNF must supply more than these columns: the painter reads
    // nfesituacao and mostrarDetalhes reads nfobs, neither of which is displayed.
    VincularGrade(GridNF, m_fonteNF,
                  {{QStringLiteral("nfempparcod"), QStringLiteral("Empresa"), 55}, {QStringLiteral("nfcod"), QStringLiteral("Código"), 60},
                   {QStringLiteral("nfpvcod"), QStringLiteral("Ped. Venda"), 65},  {QStringLiteral("nfnum"), QStringLiteral("Núm.NF"), 65},
                   {QStringLiteral("nfserie"), QStringLiteral("Série"), 40},       {QStringLiteral("nfparcod"), QStringLiteral("Parceiro"), 60},
                   {QStringLiteral("pardes"), QStringLiteral("Parceiro"), 200},    {QStringLiteral("parfan"), QStringLiteral("Fantasia"), 120},
                   {QStringLiteral("nfopnfcod"), QStringLiteral("Operação"), 60},  {QStringLiteral("opnfdes"), QStringLiteral("."), 150},
                   {QStringLiteral("nfsta"), QStringLiteral("Sta"), 35},           {QStringLiteral("nfdtemi"), QStringLiteral("Dt Emi"), 75},
                   {QStringLiteral("nfvl"), QStringLiteral("Valor"), 85},          {QStringLiteral("nfvlpro"), QStringLiteral("Vl Produtos"), 85},
                   {QStringLiteral("nfechave"), QStringLiteral("Chave NFe"), 150},
                   {QStringLiteral("notas_devolvidas"), QStringLiteral("Nf(s) de Referência"), 120}});
    // A view does not take ownership of its delegate, hence the grid passed as parent.
    GridNF->setItemDelegate(new PintorConsultaNF(*m_nf, GridNF));
    lr->addWidget(GridNF, 2);
    auto *legenda = new QLabel(QStringLiteral("<span style=\"color:black\">Não Enviada</span>  <span style=\"color:green\">Autorizada</span>  "
                                              "<span style=\"color:purple\">Com Devolução</span>  <span style=\"color:red\">Canceladas</span>  "
                                              "<span style=\"color:grey\">Inutilizadas</span>"),
                               resultado);
    lr->addWidget(legenda);
    auto *impr = new QHBoxLayout;
    bbImprimirNFItens = botao("bbImprimirNFItens", QStringLiteral(" &Impr. Analítico"), resultado, impr);
    bbImprimirNF = botao("bbImprimirNF", QStringLiteral(" &Imprimir Sintético"), resultado, impr);
    impr->addStretch();
    lr->addLayout(impr);
    PageDetalhes = new QTabWidget(resultado);
    GridItens = new QTableView(PageDetalhes);
    GridItens->setObjectName(QStringLiteral("GridItens"));
    VincularGrade(GridItens, fonteItens,
                  {{QStringLiteral("proref"), QStringLiteral("Ref"), 70},
                   {QStringLiteral("nfiprocod"), QStringLiteral("Cód.Prod"), 60},
                   {QStringLiteral("prodes"), QStringLiteral("Produto"), 200},
                   {QStringLiteral("proncm"), QStringLiteral("NCM"), 70},
                   {QStringLiteral("uvecodbar"), QStringLiteral("Cod. Barras"), 100},
                   {QStringLiteral("nfiuveun"), QStringLiteral("Unid"), 40},
                   {QStringLiteral("nfiqtde"), QStringLiteral("Qtde"), 60},
                   {QStringLiteral("nfiuvemult"), QStringLiteral("Mult"), 45},
                   {QStringLiteral("nfivltabunit"), QStringLiteral("Vl.Unit.Tab"), 75},
                   {QStringLiteral("nfivltab"), QStringLiteral("V.Tab"), 75},
                   {QStringLiteral("desconto"), QStringLiteral("Vl.Unit.Vend"), 75},
                   {QStringLiteral("nfivlunit"), QStringLiteral("Vl.Vend"), 70},
                   {QStringLiteral("nfivl"), QStringLiteral("Valor"), 80},
                   {QStringLiteral("nficfopcod"), QStringLiteral("CFOP"), 45},
                   {QStringLiteral("nficstcod"), QStringLiteral("CST de ICMS"), 50},
                   {QStringLiteral("nfibcicms"), QStringLiteral("BC.ICMS"), 75},
                   {QStringLiteral("nfialiqicms"), QStringLiteral("Aliq.ICMS"), 55},
                   {QStringLiteral("nfivlicms"), QStringLiteral("Vl ICMS"), 70},
                   {QStringLiteral("nfibcicmsst"), QStringLiteral("BC.ICMS.ST"), 75},
                   {QStringLiteral("nfialiqicmsst"), QStringLiteral("Alíq ICMS ST"), 60},
                   {QStringLiteral("nfivlicmsst"), QStringLiteral("Vl.ICMS.ST"), 70},
                   {QStringLiteral("nficsosncod"), QStringLiteral("CSOSN"), 50},
                   {QStringLiteral("nfialiqcredsn"), QStringLiteral("% Cred SN"), 55},
                   {QStringLiteral("nfivlcredicmssn"), QStringLiteral("Vl Cred ICMS SN"), 70},
                   {QStringLiteral("nficstipicod"), QStringLiteral("CST do IPI"), 50},
                   {QStringLiteral("nfivlipi"), QStringLiteral("Vl.IPI"), 65},
                   {QStringLiteral("nficstpiscofinscod"), QStringLiteral("CST Pis/Cofins"), 60},
                   {QStringLiteral("nfialiqpis"), QStringLiteral("Alíq Pis"), 55},
                   {QStringLiteral("nfialiqcofins"), QStringLiteral("Alíq Cofins"), 55},
                   {QStringLiteral("nfivlfrete"), QStringLiteral("Frete"), 65},
                   {QStringLiteral("nfivlseguro"), QStringLiteral("Seguro"), 65},
                   {QStringLiteral("nfivldesc"), QStringLiteral("Vl.Desc"), 65},
                   {QStringLiteral("nfivloutrasdesp"), QStringLiteral("Outras Desp."), 65},
                   {QStringLiteral("nfivldespnrat"), QStringLiteral("Desp N. Rat"), 65},
                   {QStringLiteral("nfivlisento"), QStringLiteral("Vl.ISENTO"), 65},
                   {QStringLiteral("nfivloutros"), QStringLiteral("Vl.Outros"), 65},
                   {QStringLiteral("nficustocompra"), QStringLiteral("Custo Compra"), 70},
                   {QStringLiteral("nficustoreal"), QStringLiteral("Custo Real"), 70}});
    PageDetalhes->addTab(GridItens, QStringLiteral("Itens"));
    // Makes the tabs that consist of just one grid: creates the view, binds it to the dataset
    // through a source of its own and adds the tab. The tabs with something beside the grid are
    // put together by hand below.
    const auto detalhe = [this](TDataSet *ds, const QString &titulo, const QList<TColunaGrade> &colunas) {
        auto *g = new QTableView(PageDetalhes);
        VincularGrade(g, new TFonteDados(ds, this), colunas);
        PageDetalhes->addTab(g, titulo);
        return g;
    };
    detalhe(m_historico.get(), QStringLiteral("Histórico "),
            {{QStringLiteral("nfsnfnum"), QStringLiteral("Nota"), 60},        {QStringLiteral("nfsnfserie"), QStringLiteral("Série"), 40},
             {QStringLiteral("nfsnfsta"), QStringLiteral("Sta"), 35},         {QStringLiteral("nfsdhi"), QStringLiteral("Data de inicio"), 120},
             {QStringLiteral("nfsdhf"), QStringLiteral("Data final"), 120},   {QStringLiteral("pardes"), QStringLiteral("Funcionário"), 160},
             {QStringLiteral("nfsobs"), QStringLiteral("Obs"), 200}});
    MemoObs = new QPlainTextEdit(PageDetalhes);
    MemoObs->setReadOnly(true);
    PageDetalhes->addTab(MemoObs, QStringLiteral("Observação"));
    {
        // the instalments of the invoice, the documents settling them now, and every document
        // naming the invoice
        auto *parcelas = new QWidget(PageDetalhes);
        auto *lp = new QHBoxLayout(parcelas);
        // Puts a titled grid beside the previous ones in the same tab; the equal stretch shares
        // the width among the three groups. The grid is returned so that name and painter can be
        // set on it.
        const auto grupo = [this, parcelas, lp](const QString &titulo, TDataSet *ds, const QList<TColunaGrade> &colunas) {
            auto *caixa = new QGroupBox(titulo, parcelas);
            auto *l = new QVBoxLayout(caixa);
            auto *g = new QTableView(caixa);
            VincularGrade(g, new TFonteDados(ds, this), colunas);
            l->addWidget(g);
            lp->addWidget(caixa, 1);
            return g;
        };
        GridParcelas = grupo(QStringLiteral("Originais"), m_parcelas.get(),
                             {{QStringLiteral("cprpgdvenc"), QStringLiteral("Dt.Venc"), 80}, {QStringLiteral("cprpgv"), QStringLiteral("Valor"), 80},
                              {QStringLiteral("cprpgtccod"), QStringLiteral("Cob"), 40},     {QStringLiteral("cprpgparc"), QStringLiteral("Nº da Parcela"), 70},
                              {QStringLiteral("tcdes"), QStringLiteral("."), 120}});
        GridParcelas->setObjectName(QStringLiteral("GridParcelas"));
        // The status is not a column of this grid, so the colour is the one sign of it: green for
        // "E".
        GridParcelas->setItemDelegate(new PintorStatusConsultaNF(*m_parcelas, QStringLiteral("cprpgsta"), CoresParcelasConsultaNF(), GridParcelas));
        GridDocumentos = grupo(QStringLiteral("Efetivadas - Atuais"), m_documentos.get(),
                               {{QStringLiteral("doccod"), QStringLiteral("Documento"), 70},    {QStringLiteral("docdvenc"), QStringLiteral("Dt.Venc"), 80},
                                {QStringLiteral("docsta"), QStringLiteral("Sta"), 35},          {QStringLiteral("docv"), QStringLiteral("Valor"), 80},
                                {QStringLiteral("doctccod"), QStringLiteral("Cob"), 40},        {QStringLiteral("docparc"), QStringLiteral("Nº da Parcela"), 70},
                                {QStringLiteral("tcdes"), QStringLiteral("."), 100},            {QStringLiteral("docefetdt"), QStringLiteral("Dt. Efetivação"), 120},
                                {QStringLiteral("pardes"), QStringLiteral("Funcionário"), 150}});
        GridDocumentos->setObjectName(QStringLiteral("GridDocumentos"));
        GridHistoricoDocumentos =
            grupo(QStringLiteral("Histórico"), m_historicoDocumentos.get(),
                  {{QStringLiteral("doccod"), QStringLiteral("Documento"), 70}, {QStringLiteral("docdvenc"), QStringLiteral("Dt.Vencimento"), 80},
                   {QStringLiteral("doctccod"), QStringLiteral("Cód"), 40},     {QStringLiteral("tcdes"), QStringLiteral("Cobrança"), 100},
                   {QStringLiteral("docparc"), QStringLiteral("Parcela"), 60},  {QStringLiteral("docv"), QStringLiteral("Valor"), 80},
                   {QStringLiteral("doctipo"), QStringLiteral("Tipo"), 40},     {QStringLiteral("docefetdt"), QStringLiteral("Dt.Efetivação"), 120},
                   {QStringLiteral("docfunparcod"), QStringLiteral("Cód"), 50}, {QStringLiteral("pardes"), QStringLiteral("Funcionário"), 150}});
        GridHistoricoDocumentos->setObjectName(QStringLiteral("GridHistoricoDocumentos"));
        // Here too the status shows through the colour alone, while the grid of current documents
        // displays docsta as a column and needs no painter.
        GridHistoricoDocumentos->setItemDelegate(
            new PintorStatusConsultaNF(*m_historicoDocumentos, QStringLiteral("docsta"), CoresDocumentosConsultaNF(), GridHistoricoDocumentos));
        PageDetalhes->addTab(parcelas, QStringLiteral("Parcelas"));
    }
    {
        // the letters, and under them the suggested text of the one under the cursor
        auto *cartas = new QWidget(PageDetalhes);
        auto *lc = new QVBoxLayout(cartas);
        auto *g = new QTableView(cartas);
        VincularGrade(g, new TFonteDados(m_cartas.get(), this), {});
        lc->addWidget(g, 1);
        lc->addWidget(new QLabel(QStringLiteral("Texto Sugerido"), cartas));
        MemoTextoSugerido = new QPlainTextEdit(cartas);
        MemoTextoSugerido->setObjectName(QStringLiteral("MemoTextoSugerido"));
        MemoTextoSugerido->setReadOnly(true);
        lc->addWidget(MemoTextoSugerido);
        PageDetalhes->addTab(cartas, QStringLiteral("Cartas de Correção"));
    }
    // Moving through the items or the letters refreshes what hangs on them. The hooks can run
    // while mostrarDetalhes is still reopening the datasets, so both methods test what they read
    // for being open.
    m_itens->aposRolar = [this](TDataSet &) { filtrarLotes(); };
    m_cartas->aposRolar = [this](TDataSet &) { mostrarTextoSugerido(); };
    detalhe(m_lotes.get(), QStringLiteral("Lotes"),
            {{QStringLiteral("lotecod"), QStringLiteral("Código"), 60},   {QStringLiteral("lotedes"), QStringLiteral("Descrição"), 160},
             {QStringLiteral("lotepartida"), QStringLiteral("Partida"), 100}, {QStringLiteral("nfiloteqtde"), QStringLiteral("Qtde"), 60},
             {QStringLiteral("nfiloteuvemult"), QStringLiteral("Mult"), 50}});
    lr->addWidget(PageDetalhes, 1);
    LabelTotais = new QLabel(resultado);
    LabelTotais->setObjectName(QStringLiteral("LabelTotais"));
    lr->addWidget(LabelTotais);
    PageControl->addTab(resultado, QStringLiteral("Resultado"));

    connect(tbSelecionar, &QPushButton::clicked, this, [this] { Selecionar(); });
    connect(ToolButton5, &QPushButton::clicked, this, &TFormConsultaNF::Exportar);
    connect(ToolButton3, &QPushButton::clicked, this, &TFormConsultaNF::SalvarComo);
    connect(tbSair, &QPushButton::clicked, this, &QWidget::close);
    // "Salvar como" makes a new order out of the invoice: the right to insert
    protegerAcao(ToolButton3, TDireito::Incluir);
    connect(bbImprimirNF, &QPushButton::clicked, this, [this] { Imprimir(QStringLiteral("zb_consulta_nf")); });
    connect(bbImprimirNFItens, &QPushButton::clicked, this, [this] { Imprimir(QStringLiteral("zb_consulta_nf_itens")); });
    // The details are reloaded when the signal names no field. A change confined to one field
    // brings that field along and is ignored, which spares seven queries.
    connect(m_fonteNF, &TFonteDados::dadosMudaram, this, [this](TCampo *c) {
        if (!c) mostrarDetalhes();
    });
}

TFormConsultaNF::~TFormConsultaNF() = default;

// Takes a picture of the filter widgets without judging it: texts go as typed and lists as indexes
// or text. Validation is left to MontarConsultaNF, which Selecionar and Imprimir call inside a
// try. A new filter has to be read here to reach the search, and also be passed on in
// ParametrosRelatorio to reach the prints.
TFiltrosConsultaNF TFormConsultaNF::Filtros() const
{
    TFiltrosConsultaNF f;
    // Companies, operations and operation types can hold several codes, so the selection is worked
    // out from the edit together with its description; the other code filters are read straight
    // from the edit.
    f.empresas = CodigosDaSelecao(EditEmp, m_descricoes.value(EditEmp));
    f.natureza = rdNatureza->currentIndex();
    f.tipoData = ComboData->currentIndex();
    f.de = Dti->date();
    f.ate = Dtf->date();
    f.qualquerData = CheckQData->isChecked();
    f.comparacaoValor = ComboFlagV->currentIndex();
    f.valor1 = Edit1->text();
    f.valor2 = Edit3->text();
    f.mostrar = RGEx->currentIndex();
    f.carregamento = EditCarCod->text();
    f.numero = Editnfnum->text();
    f.serie = EditSerie->text();
    f.parceiro = Editpar->text();
    f.operacoes = CodigosDaSelecao(EditOpnfCod, m_descricoes.value(EditOpnfCod));
    f.tiposOperacao = CodigosDaSelecao(EditTipoOpnfCod, m_descricoes.value(EditTipoOpnfCod));
    f.especie = EditNFEspecie->text();
    f.grupoCliente = EditGrupoCliCod->text();
    f.areaVenda = EditAVCod->text();
    f.pedido = EditPedido->text();
    // fixed whatever the edit holds: every query and print of such a user stays on his invoices
    f.rca = m_rcaFixo ? QString::number(ParceiroUsuarioLogado) : EditRcaCod->text();
    f.rcaAlt = EditRcaAltCod->text();
    f.produto = EditProCod->text();
    f.embalagem = EditUveCod->text();
    f.lote = EditLoteCod->text();
    f.devolNumero = EditNfDevNum->text();
    f.devolSerie = EditNfDevSerie->text();
    f.cobranca = EditTCCod->text();
    f.plano = EditPPCod->text();
    f.cfop = EditCFOPCod->text();
    f.instituicao = cbInstituicao->currentText();
    f.investidor = cbInvestidor->currentText();
    f.transportadora = EditTranspCod->text();
    f.situacaoReceita = CBSitReceita->currentIndex();
    f.statusOperacoes = ComboSta->currentIndex();
    f.nfDevolvida = ComboNfDevol->currentIndex();
    f.comparacaoNotas = ComboNotas->currentIndex();
    f.nota1 = Edit4->text();
    f.nota2 = Edit5->text();
    f.fornecedor = EditFornCod->text();
    f.tipoFornecedor = cbTipoForn->currentIndex();
    f.comboUF = ComboUF->currentIndex();
    f.uf = EditUF->text();
    f.ordem = ComboBox1->currentIndex();
    f.crescente = CheckBox1->isChecked();
    return f;
}

// Returns true when the search ran, even if it found nothing, and false when the filters were
// refused or the query failed, after telling the user why.
bool TFormConsultaNF::Selecionar()
{
    try {
        // The SQL is built before the current result is closed: if the filters are refused, the
        // exception leaves the previous list open and on display. An error from here on, when
        // opening or totalling, finds m_nf already closed or replaced.
        const TFiltroSQL sql = MontarConsultaNF(Filtros(), ParceiroUsuarioLogado);
        m_nf->fechar();
        m_nf->definirSQL(sql.sql);
        m_nf->definirParametros(sql.valores);
        m_nf->abrir();
        // Added up inside the try, so that an error while reading the rows is also reported as a
        // message and does not escape the click.
        m_totais = TotalizarConsultaNF(*m_nf);
    } catch (const Excecao &e) {
        MostrarMensagem(e.mensagem(), tmAdvertencia);
        return false;
    }
    LabelTotais->setText(m_totais.texto());
    mostrarDetalhes();
    // Tab 1 is "Resultado", the second one added in the constructor; a tab inserted before it
    // would require another index here.
    PageControl->setCurrentIndex(1);
    return true;
}

// Reopens the detail datasets for the current invoice and then refreshes the note, the batches and
// the letter text. It also serves when there is no invoice, since the details of the previous one
// would otherwise stay on the screen.
void TFormConsultaNF::mostrarDetalhes()
{
    const bool tem = m_nf->ativo() && !m_nf->vazio();
    auto campo = [&](const char *nome) { return tem ? m_nf->campo(QString::fromLatin1(nome)).valor() : QVariant(); };
    // Without a current row the keys become zero, and empty text where the column is textual, so
    // the detail queries still run with valid parameters and m_nf is not asked for a field it may
    // not have.
    const QVariant nfcod = tem ? campo("nfcod") : QVariant(0), empresa = tem ? campo("nfempparcod") : QVariant(0);
    // Each list follows the order of the :0, :1... of its own SQL at the top. The historical
    // documents get the invoice number as text, because doc_notafiscal is compared as such; an
    // invoice 1234 of company 2 gives "1234" and 2.
    const QList<std::pair<TDataSet *, QVariantList>> detalhes = {
        {m_itens.get(), {nfcod}},
        {m_historico.get(), {tem ? campo("nfnum") : QVariant(0), tem ? campo("nfserie") : QVariant(QString()), tem ? campo("nfparcod") : QVariant(0), empresa}},
        {m_parcelas.get(), {nfcod, empresa}},
        {m_documentos.get(), {nfcod, empresa}},
        {m_historicoDocumentos.get(), {tem ? QVariant(campo("nfnum").toString()) : QVariant(QString()), empresa}},
        {m_cartas.get(), {nfcod}},
        {m_lotes.get(), {nfcod}}};
    // The dataset is closed before it receives the new values and opened after, since an open one
    // would go on showing the rows of the previous keys.
    for (const auto &[ds, valores] : detalhes) {
        ds->fechar();
        ds->definirParametros(valores);
        ds->abrir();
    }
    MemoObs->setPlainText(tem ? m_nf->campo(QStringLiteral("nfobs")).texto() : QString());
    // Called again after the loop, because the items are opened before the batches: a filter
    // applied while the items were opening would have used the old batches or none. The last call
    // sees both datasets of the same invoice.
    filtrarLotes();
    mostrarTextoSugerido();
}

void TFormConsultaNF::filtrarLotes()
{
    // the batches of the item under the cursor's product
    if (!m_itens->ativo() || m_itens->vazio() || !m_lotes->ativo()) return;
    // The product is copied into the filter, which therefore stays on that product until this
    // method runs again. It is the aposRolar hook of the items that brings it up to date when the
    // cursor moves.
    const int produto = m_itens->campo(QStringLiteral("nfiprocod")).inteiro();
    m_lotes->definirFiltro([produto](TDataSet &d) { return d.campo(QStringLiteral("nfiloteprocod")).inteiro() == produto; });
    m_lotes->definirFiltrado(true);
}

// Reads the items of the current letter with a query of its own and joins their descriptions, one
// per line, in the order of nfcceicod. With no letter the list stays empty and the memo is
// cleared, so the text of a previous invoice does not linger.
void TFormConsultaNF::mostrarTextoSugerido()
{
    QStringList linhas;
    if (m_cartas->ativo() && !m_cartas->vazio()) {
        auto q = AbrirConsulta(QStringLiteral("select nfcceidescricao from nfccei where nfcceinfccecod = :0 order by nfcceicod"),
                               m_cartas->campo(QStringLiteral("nfccecod")).valor());
        for (q->primeiro(); !q->eof(); q->proximo()) linhas << q->texto(QStringLiteral("nfcceidescricao"));
    }
    MemoTextoSugerido->setPlainText(linhas.join(u'\n'));
}

// Exports the result of the last search and not the filters as they stand now. The source wraps
// m_nf by reference and lives until the end of the method, so the export has to finish with it
// within the call.
void TFormConsultaNF::Exportar()
{
    if (!m_nf->ativo() || m_nf->vazio()) {
        MostrarMensagem(QStringLiteral("Não há o que ser Exportado!"), tmAdvertencia);
        return;
    }
    TFonteDataSet fonte(*m_nf);
    ExportarDados(fonte, NomeBaseExportacao(QStringLiteral("Consulta de notas fiscais")));
}

void TFormConsultaNF::SalvarComo()
{
    // The right is demanded here as well as on the button, so it also holds when the method is
    // reached by another way.
    if (!exigirDireito(TDireito::Incluir)) return;
    // With no invoice found there is nothing to reuse, and the method leaves without a message,
    // unlike Exportar.
    if (!m_nf->ativo() || m_nf->vazio()) return;
    const QString pergunta = QStringLiteral("Deseja reaproveitar a nota fiscal: %1\r\ndo cliente: %2?")
                                 .arg(m_nf->campo(QStringLiteral("nfnum")).texto(), m_nf->campo(QStringLiteral("pardes")).texto());
    // An answer other than Yes, closing the question included, leaves without creating the order.
    if (MostrarMensagem(pergunta, tmConfirmacao) != mrYes) return;
    try {
        const TResultadoSalvarComo r = SalvarNotaComoPedido(m_nf->campo(QStringLiteral("nfcod")).inteiro(), ParceiroUsuarioLogado);
        // The success message depends on an order number above zero: with order 5012 the user
        // reads the service's message followed by "- Novo pedido: 5012". A result without an order
        // shows nothing here; errors arrive as an exception.
        if (r.pedido > 0) MostrarMensagem(QStringLiteral("%1 - Novo pedido: %2").arg(r.mensagem).arg(r.pedido), tmInformacao);
    } catch (const Excecao &e) {
        MostrarMensagem(e.mensagem(), tmAdvertencia);
    }
}

// Translates the filters into the parameters of the reports, as trimmed text even for numbers and
// indexes. The two reports printed by this form get the same set. As the values come from Filtros,
// P_RCA already carries the fixed representative for whoever is restricted.
void TFormConsultaNF::ParametrosRelatorio(TRelatorioJasper &r) const
{
    const TFiltrosConsultaNF f = Filtros();
    auto p = [&r](const char *nome, const QString &valor) { r.AdicionarParametro(QString::fromLatin1(nome), valor.trimmed()); };
    auto i = [&p](const char *nome, int valor) { p(nome, QString::number(valor)); };
    QStringList tipos;
    // Breaks the list of types at the commas and turns each into a quoted literal in capitals: "v,
    // dev" becomes 'V' and 'DEV'. Apostrophes inside a code are removed, because one left there
    // would end the literal early.
    for (const QString &t : f.tiposOperacao.split(QLatin1Char(','), Qt::SkipEmptyParts)) tipos << QStringLiteral("'%1'").arg(t.trimmed().toUpper().remove(QLatin1Char('\'')));
    auto semBrancos = [](QString t) { return t.trimmed().isEmpty() || t.trimmed() == QLatin1String("Todos") ? QStringLiteral("0") : t.trimmed().replace(QLatin1Char(' '), QLatin1Char('_')); };
    p("P_EMP", f.empresas);
    p("P_DTQD", f.qualquerData ? QStringLiteral("S") : QStringLiteral("N"));
    i("P_TPDT", f.tipoData);
    // The dates go in year-month-day form, whatever the format on the screen: 05/03/2024 is sent
    // as 2024-03-05. Both are sent even with "Qualquer Data" checked, in which case P_DTQD is "S".
    p("P_DTDE", f.de.toString(QStringLiteral("yyyy-MM-dd")));
    p("P_DTATE", f.ate.toString(QStringLiteral("yyyy-MM-dd")));
    p("P_CLI", f.parceiro);
    p("P_GRUPOCLI", f.grupoCliente);
    p("P_RCA", f.rca);
    p("P_RCAALT", f.rcaAlt);
    p("P_PRO", f.produto);
    p("P_OPNF", f.operacoes);
    // The flag and the list go together: with no type chosen, "S" and the literal '0'; with types
    // chosen, "N" and the list.
    p("P_TOPNFA", tipos.isEmpty() ? QStringLiteral("S") : QStringLiteral("N"));
    // One type is sent with '0' before it, so "v" gives '0','V', while "v,dev" gives 'V','DEV'
    // without the zero. The result is already in the form of a list of SQL literals and should not
    // be quoted again.
    p("P_TOPNF", tipos.isEmpty() ? QStringLiteral("'0'") : tipos.size() == 1 ? QStringLiteral("'0',") + tipos.first() : tipos.join(QLatin1Char(',')));
    p("P_TC", f.cobranca);
    i("P_NFSTA", f.mostrar);
    p("P_NF", f.numero);
    p("P_SERIE", f.serie);
    p("P_ESPECIE", f.especie);
    p("P_CARR", f.carregamento);
    p("P_AV", f.areaVenda);
    p("P_PLPG", f.plano);
    p("P_UVE", f.embalagem);
    p("P_CFOP", f.cfop);
    p("P_FORN", f.fornecedor);
    p("P_LOTE", f.lote);
    i("P_STAOPNF", f.statusOperacoes);
    i("P_NAT", f.natureza);
    i("P_CBUF", f.comboUF);
    p("P_UF", f.uf);
    i("P_SITREC", f.situacaoReceita);
    i("P_CBVLNF", f.comparacaoValor);
    p("P_VLININF", f.valor1);
    p("P_VLFIMNF", f.valor2);
    i("P_CBQTDENF", f.comparacaoNotas);
    p("P_QTDEININF", f.nota1);
    p("P_QTDEFIMNF", f.nota2);
    p("P_NFDEVOL", f.devolNumero);
    p("P_NFDEVOLSERIE", f.devolSerie);
    i("P_ORDEM", f.ordem);
    p("P_INVESTIDOR", semBrancos(f.investidor));
    p("P_INSTITUICAO", semBrancos(f.instituicao));
    p("P_TRANSP", f.transportadora);
    i("P_COMBONFDEVOL", f.nfDevolvida);
}

// Prints from the filters as they stand on the first tab and not from the list on display: if they
// were changed after the last search, the print follows the change. No previous search is needed.
void TFormConsultaNF::Imprimir(const QString &relatorio)
{
    try {
        // the filters are checked as "&Selecionar" checks them before anything leaves
        MontarConsultaNF(Filtros(), ParceiroUsuarioLogado);
        // What MontarConsultaNF returned is discarded, as the report does its own reading from the
        // parameters; the call counts for the exception it raises, which skips the report and ends
        // in the message below.
        TRelatorioVisualizador r(relatorio);
        ParametrosRelatorio(r);
        r.Visualizar(0);
    } catch (const Excecao &e) {
        MostrarMensagem(e.mensagem(), tmAdvertencia);
    }
}

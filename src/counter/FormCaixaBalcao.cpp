/*
 * Runs the counter cash desk window: it lists orders waiting to be invoiced, turns one into an
 * invoice and then settles that invoice's instalments. QueryPV feeds the queue grid and Fila holds
 * the same orders by the same index, so LinhaFila ties the cursor to an order; Itens holds the
 * items of that order and goes to the invoicing with it. A double click invoices, loads the new
 * invoice into Desdobramento and moves to the settlement tab, where documents are typed and
 * EfetivarParcelas settles. NotaAtual links the two halves: while it is set, and the settlement is
 * configured for the cash desk, TrocarPagina holds the user on that tab. The flags m_preenchendo,
 * m_conferindoFila and m_conferindo stop field handlers from re-entering while code writes the
 * lists.
 */
#include "counter/FormCaixaBalcao.h"
#include "counter/PaineisEfetivacao.h"
#include "framework/text/TextoVariant.h"
#include "framework/db/AcessoServidor.h"
#include "counter/BuscaPVBalcao.h"
#include "framework/search/PesquisarCodigo.h"
#include "framework/search/ControlesCodigo.h"
#include "framework/search/BuscarCodigoDigitado.h"
#include "framework/crud/EventosForm.h"

#include "finance/cash/PesquisaCodigosEfetivacao.h"
#include "framework/grid/BuscaColuna.h"
#include "framework/business/RotinasCaixa.h"
#include "framework/data/Campo.h"
#include "counter/DocumentoCaixaBalcao.h"
#include "framework/core/Excecao.h"
#include "framework/db/ConsultasSQL.h"
#include "framework/forms/AberturaJanelas.h"
#include "framework/forms/Mensagem.h"
#include "framework/forms/ConfirmacaoSaida.h"
#include "framework/data/FonteDados.h"
#include "framework/grid/CriadorLookupGrid.h"
#include "framework/grid/GradeAutoEdicao.h"
#include "framework/grid/GridCustomizado.h"
#include "framework/grid/ModeloDataSet.h"
#include "framework/grid/PintorGrade.h"
#include "framework/input/RotinaTecla.h"
#include "framework/search/EscolhaSimples.h"
#include "framework/search/EventoSQLLookup.h"
#include "framework/session/Sessao.h"
#include "shell/ModeloPrivAcaoUsuario.h"

#include <QAbstractItemModel>
#include <QCheckBox>
#include <QCloseEvent>
#include <QDateEdit>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QInputDialog>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

// The text and the hint are read as UTF-8 because they carry accents, while the object name is
// plain Latin-1. The parent owns the button, so the caller keeps a pointer it does not delete.
QPushButton *BotaoCaixaBalcao(QWidget *pai, const char *nome, const char *texto, const char *dica)
{
    auto *b = new QPushButton(QString::fromUtf8(texto), pai);
    b->setObjectName(QString::fromLatin1(nome));
    b->setToolTip(QString::fromUtf8(dica));
    return b;
}

// The grid starts with no rows and takes its column count from the titles, so the code that fills
// it must produce its cells in the order of the titles given here.
QTableWidget *GradeCaixaBalcao(QWidget *pai, const char *nome, const QStringList &titulos)
{
    auto *g = new QTableWidget(0, int(titulos.size()), pai);
    g->setObjectName(QString::fromLatin1(nome));
    g->setHorizontalHeaderLabels(titulos);
    g->verticalHeader()->hide();
    g->verticalHeader()->setDefaultSectionSize(20);
    g->setSelectionBehavior(QAbstractItemView::SelectRows);
    g->setSelectionMode(QAbstractItemView::SingleSelection);
    return g;
}

// Reads a yes/no setting of the current company. A null column reads as 'N', and just a capital S
// counts as yes once blanks are trimmed: 'S ' gives true, 's' gives false.
bool ConfBalcaoSim(const char *coluna)
{
    // the column name is one of this file's fixed names, never input
    return ValorTexto(SelecionarValor(QStringLiteral("select coalesce(%1, 'N') from conf where confempparcod = :0").arg(QLatin1String(coluna)), EmpresaAtual))
               .trimmed()
        == QLatin1String("S");
}

// Money in the item and invoice grids goes through here so that it shows two decimals in the
// Brazilian format.
QString ValorCaixa(const Decimal &d) { return d.paraTextoBR(2); }

// The queue grid, in the order of TFormCaixaBalcao::ColunaFila; only the code columns are
// ever edited (AplicarPermissoesColunas).
const QList<TColunaGrade> &ColunasFilaCaixa()
{
    // Columns start read-only through the closing true; the code columns are unlocked later,
    // according to the user's privileges.
    const auto c = [](const char *campo, const char *titulo, int largura = 0) {
        return TColunaGrade{QString::fromLatin1(campo), QString::fromUtf8(titulo), largura, {}, true};
    };
    // Positions matter here: ConfigurarFila looks up field names by ColunaFila index, so inserting
    // or moving a column without changing that enumeration would bind a lookup to the wrong field.
    static const QList<TColunaGrade> colunas = {
        c("pvempparcod", "Empresa", 55), c("pvcliparcod", "Cód.Cli", 60),     c("cliente", "Cliente", 200),   c("pvcadhorario", "Dt.Lan", 110),
        c("pvcod", "Número", 70),        c("subtotal", "Sub Total", 80),      c("pvvlfrete", "Vl. Frete", 70), c("pvvltotal", "Total", 80),
        c("pvvltotalate", "Vl.Atendido", 80), c("tccod", "Cód.Cob", 60),      c("cob", "Cob", 40),            c("tcdes", "Cobrança", 120),
        c("plpgcod", "Cód.Pl.Pg.", 70),  c("plpg", "Pl.Pg.", 110),            c("pvcarcod", "Carreg", 60),    c("pvsta", "Sta", 35),
        c("opnfcod", "Cod. Operação", 85), c("opnfdes", "Operação", 150),     c("fantasia", "Fantasia", 150), c("rca", "Vendedor", 150),
        c("localidade", "Localidade", 120), c("cidade", "Cidade", 120),       c("uf", "UF", 30),              c("pvcadusuparcod", "Cód.Func", 60),
        c("funcionario", "Funcionário", 150)};
    return colunas;
}

// Font colour of the queue's rows by the legend.
class TPintorFilaCaixa : public QStyledItemDelegate {
public:
    // Holds a reference to the window and is parented to the grid, so it lives inside the window
    // whose queue it reads.
    TPintorFilaCaixa(const TFormCaixaBalcao &janela, QObject *pai) : QStyledItemDelegate(pai), m_janela(janela) {}
    void paint(QPainter *pintor, const QStyleOptionViewItem &opcao, const QModelIndex &indice) const override
    {
        // The colour is asked for by row number on each paint, which works because a grid row, a
        // QueryPV position and a Fila index are the same number.
        PintarCelulaGrade(pintor, opcao, indice, m_janela.CorLinhaFila(indice.row()));
    }

private:
    // Not owned; it is used to read the colour of a row.
    const TFormCaixaBalcao &m_janela;
};

// The settlement documents grid; the descriptions are filled from the code cells.
const QList<TColunaGrade> &ColunasDocumentosCaixa()
{
    // The closing true marks the description columns as read-only. The title "Troco" is also a
    // key: MostrarTroco finds the column by that text, so renaming it here alone would stop the
    // column from being hidden or shown.
    static const QList<TColunaGrade> c = {
        {QStringLiteral("docdvenc"), QStringLiteral("D.Venc")},           {QStringLiteral("doctccod"), QStringLiteral("Cod.Cob")},
        {QStringLiteral("cobranca"), QStringLiteral("Cobrança"), 0, {}, true}, {QStringLiteral("docv"), QStringLiteral("Valor")},
        {QStringLiteral("doclanccredcli"), QStringLiteral("Lanc. Crédito")}, {QStringLiteral("docbaicredcli"), QStringLiteral("Bai. Crédito")},
        {QStringLiteral("doc_notafiscal"), QStringLiteral("N.Fiscal")},    {QStringLiteral("doctroco"), QStringLiteral("Troco")},
        {QStringLiteral("docnum"), QStringLiteral("Doc/Cheque")},          {QStringLiteral("docbancod"), QStringLiteral("Cód.Ban")},
        {QStringLiteral("banco"), QStringLiteral("Banco"), 0, {}, true},   {QStringLiteral("docag"), QStringLiteral("Agência")},
        {QStringLiteral("doccc"), QStringLiteral("C.Corr")},               {QStringLiteral("docnn"), QStringLiteral("N.Número")},
        {QStringLiteral("doc_cart_codigo"), QStringLiteral("Carteira")},   {QStringLiteral("doc_conta_id"), QStringLiteral("Cód.Conta")},
        {QStringLiteral("conta"), QStringLiteral("Conta"), 0, {}, true},   {QStringLiteral("doc_cc_id"), QStringLiteral("Cód.CC")},
        {QStringLiteral("centro_custo"), QStringLiteral("Centro Custo"), 0, {}, true}, {QStringLiteral("docdemi"), QStringLiteral("Dt. Emi")},
        {QStringLiteral("doc_arq_remessa"), QStringLiteral("Arq.Remessa")}};
    return c;
}

// The instalments grid: the mark, the instalment and its debtor, charge type, payment, bank
// data, account and cost centre, bank number, issue, debtor's code, kind and seller. The
// loading, the issue date and the names filled from the codes are not typed.
const QList<TColunaGrade> &ColunasParcelasCaixa()
{
    // The mark has to stay in the first position, since the header click and the marking column
    // are wired to column 0.
    static const QList<TColunaGrade> c = {
        {QStringLiteral("check"), QStringLiteral(" ")},                   {QStringLiteral("cprpgdvenc"), QStringLiteral("Dt.Venc.")},
        {QStringLiteral("parcela"), QStringLiteral("Numero")},            {QStringLiteral("nfcarcod"), QStringLiteral("Carregamento"), 0, {}, true},
        {QStringLiteral("devdes"), QStringLiteral("Parceiro"), 0, {}, true}, {QStringLiteral("devfan"), QStringLiteral("Fantasia"), 0, {}, true},
        {QStringLiteral("cprpgtccod"), QStringLiteral("Cód.Cob")},        {QStringLiteral("tcdes"), QStringLiteral("Cobrança"), 0, {}, true},
        {QStringLiteral("cprpgdpag"), QStringLiteral("Dt.Pag")},          {QStringLiteral("cprpgv"), QStringLiteral("Valor")},
        {QStringLiteral("cprpgbancod"), QStringLiteral("Cód.Banco")},     {QStringLiteral("cprpgag"), QStringLiteral("Cód.Ban.")},
        {QStringLiteral("cprpgcc"), QStringLiteral("C.C.")},              {QStringLiteral("cprpgnumdoc"), QStringLiteral("Doc / Cheque")},
        {QStringLiteral("cpr_conta_id"), QStringLiteral("Cód.Conta")},    {QStringLiteral("contades"), QStringLiteral("Conta"), 0, {}, true},
        {QStringLiteral("cpr_cc_id"), QStringLiteral("Cód.CC")},          {QStringLiteral("ccdes"), QStringLiteral("Centro Custo"), 0, {}, true},
        {QStringLiteral("cprpgnn"), QStringLiteral("N.Número")},          {QStringLiteral("cprdemi"), QStringLiteral("Dt.Emi"), 0, {}, true},
        {QStringLiteral("cprdevparcod"), QStringLiteral("Cód.Parceiro")}, {QStringLiteral("cprtipo"), QStringLiteral("Tipo")},
        {QStringLiteral("cprrcaparcod"), QStringLiteral("Cód.RCA")}};
    return c;
}

// Turns a field name into its column position, so lookups survive a reordering of the documents
// grid. For example "docdvenc" gives 0 and "doctccod" gives 1; a name not in the list gives -1.
int ColunaDocumentoCaixa(const char *campo)
{
    const QList<TColunaGrade> &cs = ColunasDocumentosCaixa();
    for (int i = 0; i < cs.size(); ++i)
        if (cs[i].campo == QLatin1String(campo)) return i;
    return -1;
}

} // namespace

// The build order matters. The widgets come first, then the grids are bound to their data, and the
// signals are connected last, so the tab pages being added do not run handlers that expect a
// finished window.
TFormCaixaBalcao::TFormCaixaBalcao(QWidget *pai) : TFormBase(pai)
{
    setObjectName(QStringLiteral("FormCaixaBalcao"));
    setWindowTitle(QStringLiteral("Caixa Balcão"));
    setWindowState(windowState() | Qt::WindowMaximized);   // opens maximised
    auto *v = new QVBoxLayout(corpo());
    PanelTitulo = new QLabel(QStringLiteral("CAIXA BALCÃO [v26.09.01.02]"), this);
    PanelTitulo->setObjectName(QStringLiteral("PanelTitulo"));
    v->addWidget(PanelTitulo);
    auto *barra = new QHBoxLayout;
    tbSelecionar = BotaoCaixaBalcao(this, "tbSelecionar", "&Selecionar", "Selecionar");
    tbGravar = BotaoCaixaBalcao(this, "tbGravar", "&Gravar", "Grava as alterações");
    // Saving stays off until HabilitarGravar finds a list with something in it.
    tbGravar->setEnabled(false);
    // The object name is ToolButton4 while the member is tbDevolver, so a search by object name
    // has to use the former.
    tbDevolver = BotaoCaixaBalcao(this, "ToolButton4", "&Devolver", "Devolver pedido para o balcão");
    tbSair = BotaoCaixaBalcao(this, "tbSair", "&Sair", "Retorna");
    for (QPushButton *b : {tbSelecionar, tbGravar, tbDevolver, tbSair}) barra->addWidget(b);
    barra->addStretch();
    v->addLayout(barra);

    // The handlers refer to these pages by number (0 queue, 1 settlement, 2 statement), so the
    // order of the addTab calls is part of the logic.
    PageControl = new QTabWidget(this);
    PageControl->setObjectName(QStringLiteral("PageControl"));
    v->addWidget(PageControl, 1);

    // tab 0: the queue, the current order's items and its cashier note
    auto *pendentes = new QWidget(PageControl);
    auto *vp = new QVBoxLayout(pendentes);
    vp->addWidget(new QLabel(QStringLiteral("Pedidos ainda não faturados"), pendentes));
    DBGridB = new QTableView(pendentes);
    DBGridB->setObjectName(QStringLiteral("DBGridB"));
    DBGridB->verticalHeader()->hide();
    DBGridB->verticalHeader()->setDefaultSectionSize(20);
    DBGridB->setSelectionBehavior(QAbstractItemView::SelectRows);
    DBGridB->setSelectionMode(QAbstractItemView::SingleSelection);
    // a double click invoices: it never opens a cell
    DBGridB->setEditTriggers(QAbstractItemView::AnyKeyPressed | QAbstractItemView::EditKeyPressed);
    vp->addWidget(DBGridB, 3);
    auto *legenda = new QLabel(QStringLiteral("Legenda das Cores do Pedidos: <font color=red>Bloqueado</font> <font color=purple>Em Promoção</font> "
                                              "<font color=green>Pedido - NF</font> <font color=blue>Pedido - CF</font>"),
                               pendentes);
    vp->addWidget(legenda);
    vp->addWidget(new QLabel(QStringLiteral("Itens"), pendentes));
    DBGrid3 = GradeCaixaBalcao(pendentes, "DBGrid3",
                               {QStringLiteral("Ref."), QStringLiteral("Produto"), QStringLiteral("."), QStringLiteral("Embalagem"), QStringLiteral("UN"),
                                QStringLiteral("Cod. Barras"), QStringLiteral("Qtde Pedido"), QStringLiteral("Qtde At."), QStringLiteral("Qtde At Car."),
                                QStringLiteral("Valor Tabela"), QStringLiteral("Valor Venda"), QStringLiteral("Vl. Frete"), QStringLiteral("Valor Total")});
    DBGrid3->setEditTriggers(QAbstractItemView::NoEditTriggers);
    vp->addWidget(DBGrid3, 2);
    vp->addWidget(new QLabel(QStringLiteral("Observação"), pendentes));
    // The note is only displayed here: MostrarItens reads it again whenever the current order
    // changes.
    MemoObsCX = new QPlainTextEdit(pendentes);
    MemoObsCX->setObjectName(QStringLiteral("MemoObsCX"));
    MemoObsCX->setReadOnly(true);
    MemoObsCX->setMaximumHeight(60);
    vp->addWidget(MemoObsCX);
    PageControl->addTab(pendentes, QStringLiteral("Faturamento Pendente"));

    // tab 1: settlement of the invoice's instalments
    auto *efetivacao = new QWidget(PageControl);
    auto *ve = new QVBoxLayout(efetivacao);
    auto *filtros = new QHBoxLayout;
    EditCxCod = new QLineEdit(efetivacao);
    EditCxCod->setObjectName(QStringLiteral("EditCxCod"));
    auto *cxDes = new QLineEdit(efetivacao);
    cxDes->setObjectName(QStringLiteral("EditCxDes"));
    cxDes->setReadOnly(true);
    EditDev = new QLineEdit(efetivacao);
    EditDev->setObjectName(QStringLiteral("EditDev"));
    EditDevDes = new QLineEdit(efetivacao);
    EditDevDes->setObjectName(QStringLiteral("EditDevDes"));
    EditDevDes->setReadOnly(true);
    filtros->addWidget(new QLabel(QStringLiteral("Caixa"), efetivacao));
    filtros->addWidget(EditCxCod);
    filtros->addWidget(cxDes);
    EditDevFan = CriarEditDescricao(efetivacao, QStringLiteral("EditDevFan"));
    filtros->addWidget(new QLabel(QStringLiteral("Cliente"), efetivacao));
    filtros->addWidget(EditDev);
    filtros->addWidget(EditDevDes);
    filtros->addWidget(EditDevFan);
    // Takes the member pointer by reference, so the call both creates the edit and stores it in
    // the member. The label is added before the edit to sit at its left.
    const auto filtroNumero = [&](QLineEdit *&e, const char *nome, const char *rotulo) {
        e = new QLineEdit(efetivacao);
        e->setObjectName(QString::fromLatin1(nome));
        e->setMaximumWidth(90);
        filtros->addWidget(new QLabel(QString::fromUtf8(rotulo), efetivacao));
        filtros->addWidget(e);
    };
    filtroNumero(EditCarCod, "EditCarCod", "Carregamento");
    filtros->addWidget(new QLabel(QStringLiteral("Motorista"), efetivacao));
    EditCarMotDes = CriarEditDescricao(efetivacao, QStringLiteral("EditCarMotDes"));
    filtros->addWidget(EditCarMotDes);
    filtroNumero(EditRca, "EditRca", "Vendedor");
    EditRcaDes = CriarEditDescricao(efetivacao, QStringLiteral("EditRcaDes"));
    filtros->addWidget(EditRcaDes);
    filtroNumero(EditNota, "EditNota", "Nota");
    // These are the three filters with a description beside them. EditNota has none, so it needs
    // neither lookup nor event filter.
    for (QLineEdit *codigo : {EditDev, EditCarCod, EditRca}) {
        codigo->installEventFilter(this);
        connect(codigo, &QLineEdit::editingFinished, this, [this, codigo] {
            // The modified flag is true just after typing; setText clears it. Leaving a field that
            // the code filled, as FaturarPedidoAtual does with the customer, therefore runs no
            // lookup.
            if (codigo->isModified()) DescreverFiltro(codigo);
            // Cleared after the check so that passing through the field again without typing does
            // not repeat the search.
            codigo->setModified(false);
        });
        // The old name goes at the first keystroke, so a half-typed code is not shown beside the
        // name of another record. textEdited does not fire on setText, so names set by code stay.
        connect(codigo, &QLineEdit::textEdited, this, [this, codigo] {
            const QList<QLineEdit *> nomes = codigo == EditDev ? QList<QLineEdit *>{EditDevDes, EditDevFan}
                                             : codigo == EditCarCod ? QList<QLineEdit *>{EditCarMotDes}
                                                                    : QList<QLineEdit *>{EditRcaDes};
            for (QLineEdit *n : nomes) n->clear();
        });
    }
    ve->addLayout(filtros);
    auto *periodo = new QHBoxLayout;
    // The same default period is applied again by showEvent; both must come from
    // FiltroParcelasCaixaPadrao to agree.
    const TFiltroParcelasCaixa padrao = FiltroParcelasCaixaPadrao(QDate::currentDate());
    const auto dataFiltro = [&](QDateEdit *&e, const char *nome, const QDate &d) {
        e = new QDateEdit(d, efetivacao);
        e->setObjectName(QString::fromLatin1(nome));
        e->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
        e->setCalendarPopup(true);
        periodo->addWidget(e);
    };
    periodo->addWidget(new QLabel(QStringLiteral("Período"), efetivacao));
    dataFiltro(DTPVenc1, "DTPVenc1", padrao.inicio);
    dataFiltro(DTPVenc2, "DTPVenc2", padrao.fim);
    CheckQData = new QCheckBox(QStringLiteral("Qualquer Data"), efetivacao);
    CheckQData->setObjectName(QStringLiteral("CheckQData"));
    periodo->addWidget(CheckQData);
    periodo->addStretch();
    ve->addLayout(periodo);
    // Inner page 0 holds invoices with titles and page 1 those without. The select, save and
    // enable logic all test this index.
    PageControlNotas = new QTabWidget(efetivacao);
    PageControlNotas->setObjectName(QStringLiteral("PageControlNotas"));
    ve->addWidget(PageControlNotas, 1);
    auto *comContas = new QWidget(PageControlNotas);
    auto *vc = new QVBoxLayout(comContas);
    DBGridCPRPG = new QTableView(comContas);
    DBGridCPRPG->setObjectName(QStringLiteral("DBGridCPRPG"));
    vc->addWidget(DBGridCPRPG, 1);
    auto *barraDoc = new QHBoxLayout;
    barraDoc->addWidget(new QLabel(QStringLiteral("Parceiro padrão"), comContas));
    EditParceiroPadrao = new QLineEdit(comContas);
    EditParceiroPadrao->setObjectName(QStringLiteral("EditParceiroPadrao"));
    // Filled by MostrarParceiroPadrao from the current instalment; without focus it stays out of
    // the tab order between the grids.
    EditParceiroPadrao->setReadOnly(true);
    EditParceiroPadrao->setFocusPolicy(Qt::NoFocus);
    barraDoc->addWidget(EditParceiroPadrao, 1);
    barraDoc->addWidget(new QLabel(QStringLiteral("Documentos"), comContas));
    bbInserirDoc = BotaoCaixaBalcao(comContas, "bbInserirDoc", "&Inserir", "Novo documento para a parcela atual");
    barraDoc->addWidget(bbInserirDoc);
    barraDoc->addStretch();
    vc->addLayout(barraDoc);
    DBGridDoc = new QTableView(comContas);
    DBGridDoc->setObjectName(QStringLiteral("DBGridDoc"));
    vc->addWidget(DBGridDoc, 1);
    LabelTotais = new QLabel(comContas);
    LabelTotais->setObjectName(QStringLiteral("LabelTotais"));
    LabelTotaisDoc = new QLabel(comContas);
    LabelTotaisDoc->setObjectName(QStringLiteral("LabelTotaisDoc"));
    LabelDiferencas = new QLabel(comContas);
    LabelDiferencas->setObjectName(QStringLiteral("LabelDiferencas"));
    auto *paineis = new QHBoxLayout;
    for (QLabel *l : {LabelTotais, LabelTotaisDoc, LabelDiferencas}) paineis->addWidget(l);
    paineis->addStretch();
    vc->addLayout(paineis);
    PageControlNotas->addTab(comContas, QStringLiteral("Notas com Contas"));
    auto *semContas = new QWidget(PageControlNotas);
    auto *vs = new QVBoxLayout(semContas);
    DBGridNF = GradeCaixaBalcao(semContas, "DBGridNF",
                                {QString(), QStringLiteral("Dt. Emi."), QStringLiteral("Valor"), QStringLiteral("Número"), QStringLiteral("Cliente"),
                                 QStringLiteral("Nome"), QStringLiteral("Rca"), QStringLiteral("Car.")});
    DBGridNF->setEditTriggers(QAbstractItemView::NoEditTriggers);
    vs->addWidget(DBGridNF, 1);
    LabelTotaisNF = new QLabel(semContas);
    LabelTotaisNF->setObjectName(QStringLiteral("LabelTotaisNF"));
    vs->addWidget(LabelTotaisNF);
    PageControlNotas->addTab(semContas, QStringLiteral("Notas sem Contas"));
    PageControl->addTab(efetivacao, QStringLiteral("Desdobramento"));

    // tab 2: report of the day's settlements
    auto *demonstrativo = new QWidget(PageControl);
    auto *hd = new QHBoxLayout(demonstrativo);
    DtEfet = new QDateEdit(QDate::currentDate(), demonstrativo);
    DtEfet->setObjectName(QStringLiteral("DtEfet"));
    DtEfet->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    // Starts with the current company, but the user may type another before printing.
    EditEmp = new QLineEdit(QString::number(EmpresaAtual), demonstrativo);
    EditEmp->setObjectName(QStringLiteral("EditEmp"));
    tbImprimir = BotaoCaixaBalcao(demonstrativo, "tbImprimir", "&Imprimir", "Imprimir o demonstrativo");
    hd->addWidget(new QLabel(QStringLiteral("Data"), demonstrativo));
    hd->addWidget(DtEfet);
    hd->addWidget(new QLabel(QStringLiteral("Empresa"), demonstrativo));
    hd->addWidget(EditEmp);
    hd->addWidget(tbImprimir);
    hd->addStretch();
    PageControl->addTab(demonstrativo, QStringLiteral("Demonstrativo de desdobramento"));

    // cash box of the employee; another only with the privilege
    PreencherCaixaFuncionario(EditCxCod, cxDes);
    EditCxCod->setReadOnly(!ModeloPrivAcaoUsuario::PermitirSelecionarCaixaEfetivacao());
    // the box typed is described on leaving (an unknown one opens the list), as one set is
    VincularLookupCodigo(EditCxCod, nullptr, QStringLiteral("select cxdes from cx where cxcod = :0"),
                         QStringLiteral("select cxcod as \"Código\", cxdes as \"Descrição\" from cx where cxdes like :0 order by cxdes"), {cxDes});
    // Decides when an invoice is handed on: if set, EfetivarParcelas does it after the settlement;
    // if not, FaturarPedidoAtual does it right after invoicing.
    m_desdobramentoNoCaixa = ConfBalcaoSim("confusadesdobramentocxbalcao");
    // Passed to ValidarTrocaPlanoCobranca, which decides whether a promotional order may change
    // its charge type or plan.
    m_promocaoPodeTrocar = ConfBalcaoSim("confalterarcobplpgpedidopromocaocxbalcao");
    // Needs DBGridB to exist already, and has to run before the first showing, which opens the
    // queue with the formats and handlers set there.
    ConfigurarFila();
    AlargarColunasAosTitulos(DBGridCPRPG, VincularGrade(DBGridCPRPG, Desdobramento.FonteParcelas(), ColunasParcelasCaixa()));
    AlargarColunasAosTitulos(DBGridDoc, VincularGrade(DBGridDoc, Desdobramento.FonteDocumentos(), ColunasDocumentosCaixa()));
    // Created without columns; ConfigurarDocumentos adds them once the documents list is open and
    // its fields exist.
    LookupDocumentos = new TCriadorLookupGrid(DBGridDoc);
    DBGridCPRPG->installEventFilter(this);
    // "Parceiro padrão" follows the current instalment
    connect(DBGridCPRPG->selectionModel(), &QItemSelectionModel::currentRowChanged, this, [this] { MostrarParceiroPadrao(); });

    // The same button serves three lists, chosen by the outer page and then the inner one. On the
    // statement page it does nothing.
    connect(tbSelecionar, &QPushButton::clicked, this, [this] {
        if (PageControl->currentIndex() == 0) SelecionarPedidosPendentes();
        else if (PageControl->currentIndex() == 1 && PageControlNotas->currentIndex() == 1) SelecionarNotasSemContas();
        else if (PageControl->currentIndex() == 1) SelecionarDesdobramento();
    });
    // The right is tested here as well as on the button, before either save path is entered.
    connect(tbGravar, &QPushButton::clicked, this, [this] {
        if (!exigirDireito(TDireito::Alterar)) return;
        if (PageControlNotas->currentIndex() == 1) GravarNotasSemContas();
        else EfetivarParcelas();
    });
    // Each inner page has its own list, so whether saving is possible has to be worked out again
    // on every switch.
    connect(PageControlNotas, &QTabWidget::currentChanged, this, [this](int) { HabilitarGravar(); });
    // The first header marks or unmarks all the invoices; the others search in their column. The
    // instalments grid follows the same pattern.
    connect(DBGridNF->horizontalHeader(), &QHeaderView::sectionClicked, this, [this](int c) {
        if (c == 0) MarcarTodasNotasSemContas();
        else BuscarNaColunaTabela(DBGridNF, c, QStringLiteral("Busca de Notas"), QStringLiteral("Nota não encontrada."));
    });
    connect(DBGridCPRPG->horizontalHeader(), &QHeaderView::sectionClicked, this, [this](int c) {
        if (c == 0) MarcarTodasParcelas();
        else BuscarNaColuna(DBGridCPRPG, c, QStringLiteral("Busca de Parcelas"), QStringLiteral("Parcela não encontrada."));
    });
    // the marks: a double click or Space flips the row once, no editor opens on the mark
    TGridCustomizado::DaGrade(DBGridNF)->DefinirColunaMarcacao(0, [this](int l) { MarcarNotaSemContas(l); },
                                                               [this] { MarcarTodasNotasSemContas(); });
    TGridCustomizado::DaGrade(DBGridCPRPG)->DefinirColunaMarcacao(0, [this](int) { MarcarParcelaAtual(); }, [this] { MarcarTodasParcelas(); });
    connect(tbDevolver, &QPushButton::clicked, this, [this] { DevolverPedidoAtual(); });
    connect(tbSair, &QPushButton::clicked, this, &QWidget::close);
    connect(tbImprimir, &QPushButton::clicked, this, [this] { ImprimirDemonstrativo(); });
    connect(bbInserirDoc, &QPushButton::clicked, this, [this] { InserirDocumento(); });
    // Invoicing has no button of its own; this double click is the way in, so FaturarPedidoAtual
    // tests the right itself.
    connect(DBGridB, &QAbstractItemView::doubleClicked, this, [this] { FaturarPedidoAtual(); });
    connect(PageControl, &QTabWidget::currentChanged, this, [this](int p) { TrocarPagina(p); });
    // invoicing (a double click in the queue) makes the invoice; sending an order back, the
    // settlement and its documents alter what exists; the statement print writes nothing
    protegerAcao(tbGravar, TDireito::Alterar);
    protegerAcao(tbDevolver, TDireito::Alterar);
    protegerAcao(bbInserirDoc, TDireito::Alterar);
    declararSemGravacao(tbImprimir);
}

TFormCaixaBalcao::~TFormCaixaBalcao()
{
    // the code-cell lookups read the lists: they go before the lists do
    delete LookupDocumentos;
    delete LookupFila;
    // Detaches the scroll handler so that closing the dataset during destruction cannot call
    // MostrarItens on a window already being taken apart.
    QueryPV.aposRolar = nullptr;
}

// Prepares the queue before it is first opened: what QueryPV refuses, how its values look, which
// fields are checked on change and which cells open a list.
void TFormCaixaBalcao::ConfigurarFila()
{
    // the queue is never added to nor deleted from
    QueryPV.antesInserir = [](TDataSet &) { throw Abortar(); };
    QueryPV.antesExcluir = [](TDataSet &) { throw Abortar(); };
    // While the queue is being filled the cursor moves through rows that Fila does not hold yet,
    // so the items are not read until SelecionarPedidosPendentes has finished.
    QueryPV.aposRolar = [this](TDataSet &) {
        if (!m_preenchendo) MostrarItens();
    };
    for (const char *nome : {"subtotal", "pvvlfrete", "pvvltotal", "pvvltotalate"})
        QueryPV.definirCampo(QLatin1String(nome)).definirFormatoExibicao(QStringLiteral("#,##0.00"));
    QueryPV.definirCampo(QStringLiteral("pvcadhorario")).definirFormatoExibicao(QStringLiteral("dd/mm/yyyy hh:nn"));
    const struct {
        const char *campo;
        TCodigoFilaCaixa codigo;
    } codigos[] = {{"pvcliparcod", TCodigoFilaCaixa::Cliente}, {"tccod", TCodigoFilaCaixa::Cobranca},
                   {"plpgcod", TCodigoFilaCaixa::Plano},       {"opnfcod", TCodigoFilaCaixa::Operacao}};
    // Each code field reports its own kind, so a single handler serves all four. The kind is
    // copied into a local first because the lambda outlives the loop.
    for (const auto &c : codigos) {
        const TCodigoFilaCaixa codigo = c.codigo;
        QueryPV.definirCampo(QLatin1String(c.campo)).aoMudar = [this, codigo](TCampo &campo) { CodigoFilaAlterado(campo, codigo); };
    }
    m_fonteFila = new TFonteDados(&QueryPV, this);
    m_modeloFila = VincularGrade(DBGridB, m_fonteFila, ColunasFilaCaixa());
    AlargarColunasAosTitulos(DBGridB, m_modeloFila);
    DBGridB->setItemDelegate(new TPintorFilaCaixa(*this, DBGridB));
    // the window keeps the column changes and the keys: a code is checked when its field
    // changes (however the cell is left), a blank opens the list after the promotion lock
    connect(DBGridB->selectionModel(), &QItemSelectionModel::currentColumnChanged, this, [](const QModelIndex &, const QModelIndex &) {});
    InstalarRotinaTecla(DBGridB, [this](QChar &tecla) { TeclaFila(tecla); });
    LookupFila = new TCriadorLookupGrid(DBGridB);
    // Pairs each code column with the columns that its lookup fills. CodigoFilaAlterado searches
    // these entries by column and uses the result directly, so a new TCodigoFilaCaixa value also
    // needs an entry here.
    const struct {
        int coluna;
        QList<int> destinos;
        TCodigoFilaCaixa codigo;
    } lookups[] = {{ColCliente, {ColNome}, TCodigoFilaCaixa::Cliente},
                   {ColCobranca, {ColCob, ColCobrancaDes}, TCodigoFilaCaixa::Cobranca},
                   {ColPlano, {ColPlanoDes}, TCodigoFilaCaixa::Plano},
                   {ColOperacao, {ColOperacaoDes}, TCodigoFilaCaixa::Operacao}};
    for (const auto &l : lookups) {
        QList<TCampo *> destinos;
        // Destinations are given as column numbers and turned into dataset fields by name, in the
        // order listed: for the charge type, the short text first and then the description.
        for (int d : l.destinos) destinos << &QueryPV.definirCampo(ColunasFilaCaixa()[d].campo);
        const TCodigoFilaCaixa codigo = l.codigo;
        const int coluna = l.coluna;
        // Supplies the SQL for the order under the cursor. For another column, or with no current
        // order, sql stays as it came. CodigoFilaAlterado calls this same provider to check typed
        // codes.
        LookupFila->AdicionarColuna(coluna, destinos, [this, coluna, codigo](QTableView *, int c, int tipo, QString &sql) {
            const int linha = LinhaFila();
            if (c == coluna && linha >= 0) sql = SQLPesquisaFilaCaixa(codigo, tipo, Fila[size_t(linha)], EmpresaAtual);
        });
    }
    AplicarPermissoesColunas();
}

void TFormCaixaBalcao::AplicarPermissoesColunas()
{
    const struct {
        int coluna;
        bool editavel;
    } colunas[] = {{ColCliente, ModeloPrivAcaoUsuario::AlterarClienteCaixaBalcao()},
                   {ColCobranca, ModeloPrivAcaoUsuario::AlterarCobrancaCaixaBalcao()},
                   {ColPlano, ModeloPrivAcaoUsuario::AlterarPlpgCaixaBalcao()},
                   {ColOperacao, ModeloPrivAcaoUsuario::AlterarOpnfCaixaBalcao()}};
    // Locked columns get CorInfoBk as background and open ones white, so the user can see which
    // codes may be changed.
    for (const auto &c : colunas) m_modeloFila->definirColunaSomenteLeitura(c.coluna, !c.editavel, c.editavel ? QColor(Qt::white) : CorInfoBk);
}

// Gives the Fila index of the current order, or -1 when the dataset is closed, has no position or
// is ahead of Fila. With three orders held, positions 0 to 2 are accepted and position 3 gives -1.
// Callers rely on this before indexing Fila.
int TFormCaixaBalcao::LinhaFila() const
{
    const int l = QueryPV.ativo() ? QueryPV.posicao() : -1;
    return l >= 0 && l < int(Fila.size()) ? l : -1;
}

// A row outside Fila, as can be painted during a refill, is drawn black instead of reading past
// the end; so is an order for which the legend gives no colour.
QColor TFormCaixaBalcao::CorLinhaFila(int linha) const
{
    if (linha < 0 || linha >= int(Fila.size())) return QColor(Qt::black);
    const QString cor = CorLinhaCaixa(Fila[size_t(linha)]);
    return cor.isEmpty() ? QColor(Qt::black) : QColor(cor);
}

// Resets the window for a fresh start when it is shown by the program, and leaves it alone when
// the window system brings it back.
void TFormCaixaBalcao::showEvent(QShowEvent *e)
{
    QWidget::showEvent(e);
    // restored from minimised: everything stays as it was
    if (e->spontaneous()) return;
    // Taken from the server again at each opening, so the time does not depend on the clock of the
    // workstation.
    DataHoraCaixa = DataHoraServidor();
    m_desdobramentoNoCaixa = ConfBalcaoSim("confusadesdobramentocxbalcao");
    // each showing starts over: nothing loaded to settle and zero totals, tab 0 and the first
    // inner tab, the launch dates of the settlement's default, the queue read again
    NotaAtual = 0;
    EspecieAtual.clear();
    Desdobramento.Parcelas.Q.fechar();
    Desdobramento.Documentos.fechar();
    // Set before the page changes and after NotaAtual is zeroed, so TrocarPagina does not take
    // this reset for an attempt to leave an unsettled invoice.
    m_paginaAnterior = 0;
    PageControl->setCurrentIndex(0);
    PageControlNotas->setCurrentIndex(0);
    const TFiltroParcelasCaixa padrao = FiltroParcelasCaixaPadrao(QDate::currentDate());
    DTPVenc1->setDate(padrao.inicio);
    DTPVenc2->setDate(padrao.fim);
    // nothing to save over lists emptied
    HabilitarGravar();
    AtualizarTotais();
    SelecionarPedidosPendentes();
}

// Number of the current order, or 0 when the queue has none.
int TFormCaixaBalcao::PedidoAtual() const
{
    const int l = LinhaFila();
    return l >= 0 ? Fila[size_t(l)].pedido : 0;
}

// Reads the queue again and rebuilds Fila from it. Code changes and recalculated prices that were
// not invoiced are dropped, because they exist only in memory.
void TFormCaixaBalcao::SelecionarPedidosPendentes()
{
    // Silences both the scroll handler and CodigoFilaAlterado while the dataset is loading; either
    // would otherwise work with a Fila that does not match it.
    m_preenchendo = true;
    m_itensRecalculados.clear();
    try {
        AbrirFilaCaixaBalcao(QueryPV, EmpresaAtual, ModeloPrivAcaoUsuario::VisualizarVendaDeOutrasEmpresasCaixa());
    } catch (const Excecao &e) {
        // A failed read leaves the dataset closed, so the loop below adds nothing and the window
        // shows an empty queue.
        QueryPV.fechar();
        m_preenchendo = false;
        MostrarMensagem(e.mensagem(), tmAdvertencia);
    }
    Fila.clear();
    // Copies the rows by position so that Fila[i] is record i of QueryPV, the rule on which
    // LinhaFila and the row colours depend.
    for (int i = 0; QueryPV.ativo() && i < QueryPV.quantidadeRegistros(); ++i) Fila.push_back(PedidoCaixaNaPosicao(QueryPV, i));
    m_preenchendo = false;
    // std::max guards against a negative position, and the cursor goes to the name column, which
    // is not one of the code columns.
    if (!Fila.empty()) DBGridB->setCurrentIndex(m_modeloFila->index(std::max(0, QueryPV.posicao()), ColNome));
    MostrarItens();
    // Focus is taken just when the queue is in front, so a refresh made from another page would
    // not pull the cursor away.
    if (PageControl->currentIndex() == 0) DBGridB->setFocus();
}

// Loads the items and the note of the current order. Itens is also what FaturarPedidoAtual sends
// to be invoiced, so it has to match the cursor at all times and not merely fill the grid.
void TFormCaixaBalcao::MostrarItens()
{
    const int l = LinhaFila();
    // Emptied first, so that without a current order the grid ends with no rows and no items of
    // the previous one remain.
    Itens.clear();
    MemoObsCX->clear();
    if (l >= 0) {
        const TPedidoCaixa &p = Fila[size_t(l)];
        const auto recalculados = m_itensRecalculados.find({p.pedido, p.empresa});
        // Prices recalculated after a plan change take precedence over the stored ones. The key
        // joins order and company because the queue may show orders of other companies, whose
        // numbers could coincide.
        Itens = recalculados != m_itensRecalculados.end() ? recalculados->second : ItensPedidoCaixa(p.pedido, p.empresa);
        MemoObsCX->setPlainText(ValorTexto(SelecionarValor(QStringLiteral("select pvobscx from pv where pvcod = :0 and pvempparcod = :1"), {p.pedido, p.empresa})));
    }
    DBGrid3->setRowCount(int(Itens.size()));
    for (int i = 0; i < int(Itens.size()); ++i) {
        const TItemCaixa &it = Itens[size_t(i)];
        const QStringList t{it.referencia,           QString::number(it.produto),      it.descricao,           it.embalagemDescricao, it.unidade,
                            it.codigoBarras,         it.quantidade.paraTextoBR(2),     it.atendida.paraTextoBR(2), it.atendidaCarga.paraTextoBR(2),
                            ValorCaixa(it.tabela),   ValorCaixa(it.venda),             ValorCaixa(it.frete),   ValorCaixa(it.total)};
        // setItem takes ownership of the new cell and deletes the one it replaces, so refilling
        // the grid does not leak.
        for (int c = 0; c < int(t.size()); ++c) DBGrid3->setItem(i, c, new QTableWidgetItem(t[c]));
    }
}

// Returns true when the change must be stopped, after telling the user why. Columns other than
// charge type and plan, or a queue without a current order, are not locked.
bool TFormCaixaBalcao::TravaPromocao(int coluna)
{
    const int l = LinhaFila();
    if ((coluna != ColCobranca && coluna != ColPlano) || l < 0) return false;
    try {
        ValidarTrocaPlanoCobranca(Fila[size_t(l)], m_promocaoPodeTrocar);
        return false;
    } catch (const Excecao &e) {
        MostrarMensagem(e.mensagem(), tmAdvertencia);
        return true;
    }
}

void TFormCaixaBalcao::TeclaFila(QChar &tecla)
{
    // a blank in the charge type or plan of a promotional order: refused before the list
    if (tecla == u' ' && !m_modeloFila->colunas().value(DBGridB->currentIndex().column()).somenteLeitura
        && TravaPromocao(DBGridB->currentIndex().column())) {
        // Clearing the character consumes the key, so neither the list nor an editor sees the
        // blank. The test sits behind the read-only check because a locked column opens no list to
        // refuse.
        tecla = QChar();
        return;
    }
    LookupFila->TratarTecla(tecla);
}

// Writes the order held in memory back into its row. Both uses come from CodigoFilaAlterado with
// m_conferindoFila set, which keeps these writes from being checked as if the user had typed them.
void TFormCaixaBalcao::MostrarCodigosFila(const TPedidoCaixa &p)
{
    if (!QueryPV.editando()) QueryPV.editar();
    const struct {
        const char *campo;
        QVariant valor;
    } campos[] = {{"pvcliparcod", p.cliente},   {"cliente", p.clienteNome}, {"tccod", p.cobranca},         {"cob", p.cobrancaDoc},
                  {"tcdes", p.cobrancaDes},     {"plpgcod", p.plano},       {"plpg", p.planoDes},          {"opnfcod", p.operacao},
                  {"opnfdes", p.operacaoDes},   {"opnfesp", p.opnfesp},     {"opnfsta", p.opnfsta},        {"pvvltotal", QVariant::fromValue(p.total)},
                  {"pvvltotalate", QVariant::fromValue(p.atendido)},        {"pvvltotalatecar", QVariant::fromValue(p.atendidoCarregamento)},
                  {"pvvldesc", QVariant::fromValue(p.desconto)}};
    for (const auto &c : campos) {
        TCampo &f = QueryPV.campo(QLatin1String(c.campo));
        // The stored value is converted to the field's type before comparing, so equal values of
        // different types do not count as a change, and fields already right do not fire their
        // change event.
        if (!ValoresIguais(f.valor(), f.converter(c.valor))) f.definirValor(c.valor);
    }
}

// Checks a code as soon as its field changes, however it was changed, and either accepts it into
// Fila or puts the row back. For example, with customer 120 accepted and 135 typed, a successful
// lookup leaves p.cliente at 135, while an unknown code closed without a choice returns the cell
// to 120.
void TFormCaixaBalcao::CodigoFilaAlterado(TCampo &campo, TCodigoFilaCaixa codigo)
{
    const int l = LinhaFila();
    // Ignores changes made by loading the queue or by this method itself, which writes
    // descriptions and totals into the same row.
    if (m_preenchendo || m_conferindoFila || l < 0) return;
    TPedidoCaixa &p = Fila[size_t(l)];
    // A pointer to member selects which code of the order is being changed, so the comparison and
    // the assignment below are written once for all four.
    int TPedidoCaixa::*alvo = codigo == TCodigoFilaCaixa::Cliente ? &TPedidoCaixa::cliente
                              : codigo == TCodigoFilaCaixa::Cobranca ? &TPedidoCaixa::cobranca
                              : codigo == TCodigoFilaCaixa::Plano   ? &TPedidoCaixa::plano
                                                                    : &TPedidoCaixa::operacao;
    const int coluna = codigo == TCodigoFilaCaixa::Cliente ? ColCliente
                       : codigo == TCodigoFilaCaixa::Cobranca ? ColCobranca
                       : codigo == TCodigoFilaCaixa::Plano   ? ColPlano
                                                             : ColOperacao;
    // Typing the accepted code again ends here, without a lookup or a price recalculation. A null
    // cell goes on, to be undone below.
    if (!campo.nulo() && campo.inteiro() == p.*alvo) return;
    // A full copy, because accepting a plan or an operation may alter more of the order than its
    // code before something fails.
    const TPedidoCaixa antes = p;
    m_conferindoFila = true;
    // a refusal puts the row back as it was accepted last
    const auto restaurar = [&](const QString &mensagem) {
        p = antes;
        MostrarCodigosFila(p);
        m_conferindoFila = false;
        if (!mensagem.isEmpty()) MostrarMensagem(mensagem, tmAdvertencia);
    };
    // the order keeps a customer, charge type, plan and operation: an empty cell is undone
    if (campo.nulo() || campo.inteiro() <= 0) return restaurar({});
    try {
        // Checked here too, because a code typed directly does not pass through the blank key test
        // in TeclaFila.
        if (codigo == TCodigoFilaCaixa::Cobranca || codigo == TCodigoFilaCaixa::Plano) ValidarTrocaPlanoCobranca(p, m_promocaoPodeTrocar);
        const TColunaLookup *lookup = nullptr;
        // Finds the entry registered by ConfigurarFila for this column; its provider and
        // destination fields are used without a further test.
        for (const TColunaLookup &c : std::as_const(LookupFila->Colunas))
            if (c.Coluna == coluna) lookup = &c;
        QString descricao, lista;
        lookup->ProvedorSQL(DBGridB, coluna, slDescricao, descricao);
        lookup->ProvedorSQL(DBGridB, coluna, slLista, lista);
        // found, or chosen from the list (closing the list without a choice raises Abortar)
        SairCelulaCodigo(DBGridB, lookup->CamposDestino, descricao, lista, true, coluna);
        // Tested a second time because the lookup may have changed the field itself.
        if (campo.nulo() || campo.inteiro() <= 0) return restaurar({});
        // Assigned only after the lookup succeeded, so Fila keeps codes that were found. The
        // descriptions below are read from the row the lookup has just filled.
        p.*alvo = campo.inteiro();
        switch (codigo) {
        case TCodigoFilaCaixa::Cliente:
            p.clienteNome = QueryPV.campo(QStringLiteral("cliente")).texto();
            // The trade name is not a destination of the lookup, so it is read separately.
            // FaturarPedidoAtual later puts it in the settlement's customer filter.
            p.fantasia = ValorTexto(SelecionarValor(QStringLiteral("select coalesce(parfan, '') from par where parcod = :0"), p.cliente));
            break;
        case TCodigoFilaCaixa::Cobranca:
            p.cobrancaDoc = QueryPV.campo(QStringLiteral("cob")).texto().trimmed();
            p.cobrancaDes = QueryPV.campo(QStringLiteral("tcdes")).texto();
            break;
        case TCodigoFilaCaixa::Plano:
            p.planoDes = QueryPV.campo(QStringLiteral("plpg")).texto();
            // Without the NaoRecalcularPrecoTrocaPlano privilege the prices are recalculated with
            // no question; with it the user is asked, and an answer other than Yes keeps the
            // prices. An order without items skips both.
            if (!Itens.empty()
                && (!ModeloPrivAcaoUsuario::NaoRecalcularPrecoTrocaPlano()
                    || MostrarMensagem(QStringLiteral("Deseja recalcular os preços dos itens de acordo com o plano de pagamento selecionado?"), tmConfirmacao)
                        == mrYes)) {
                // The recalculation works on a copy, which is stored just when it succeeds. If it
                // throws, Itens and the stored prices are as before, and the handlers below
                // restore the order.
                std::vector<TItemCaixa> itens = Itens;
                RecalcularPrecosPedido(p, itens);
                m_itensRecalculados[{p.pedido, p.empresa}] = itens;
            }
            break;
        case TCodigoFilaCaixa::Operacao:
            p.operacaoDes = QueryPV.campo(QStringLiteral("opnfdes")).texto();
            // The operation brings more data than its description, so the order is completed from
            // it before the row is rewritten.
            CarregarDadosOperacao(p);
            break;
        }
    } catch (const Abortar &) {
        // Closing the list without a choice is the user's own cancel, so the row goes back without
        // a message. The two handlers below show the reason.
        return restaurar({});
    } catch (const Excecao &e) {
        return restaurar(e.mensagem());
    } catch (const std::exception &e) {
        return restaurar(QString::fromUtf8(e.what()));
    }
    // the header totals shown follow; the item prices wait for the invoicing
    MostrarCodigosFila(p);
    m_conferindoFila = false;
    // Fetches the items again through the map, so new prices appear in the grid and in Itens,
    // ready for invoicing.
    MostrarItens();
    // The legend colour depends on the order's data, which has just changed, so the whole view is
    // repainted and not just the edited cell.
    DBGridB->viewport()->update();
}

// Works in two stages with separate error handling: first the invoice is made, then the settlement
// is prepared. A failure in the second stage is reported but does not undo the invoice.
void TFormCaixaBalcao::FaturarPedidoAtual()
{
    if (!exigirDireito(TDireito::Incluir)) return;
    const int l = LinhaFila();
    if (l < 0) {
        MostrarMensagem(QStringLiteral("Selecione um pedido."), tmAdvertencia);
        return;
    }
    // Copied by value, since SelecionarPedidosPendentes empties Fila below and a reference into it
    // would dangle.
    const TPedidoCaixa p = Fila[size_t(l)];
    if (p.bloqueado) {
        MostrarMensagem(QStringLiteral("Pedido pendente de autorização de desconto!"), tmAdvertencia);
        return;
    }
    if (MostrarMensagem(QStringLiteral("Tem certeza que deseja FATURAR pedido %1 do cliente %2?").arg(p.pedido).arg(p.clienteNome), tmConfirmacao) != mrYes)
        return;
    // Handed to the invoicing, which calls it if it needs an authorisation number. Cancel returns
    // an empty string; an answer of blanks alone asks again, so empty always means cancel.
    const auto pedirNumero = [this]() -> QString {
        // Cancel ends the invoicing silently; an empty answer asks again
        for (;;) {
            bool ok = false;
            const QString t = QInputDialog::getText(this, QStringLiteral("Aplicação"), QStringLiteral("Informe o número de autorização."), QLineEdit::Normal,
                                                    QString(), &ok);
            if (!ok) return {};
            if (!t.trimmed().isEmpty()) return t;
        }
    };
    ResultadoFaturamentoCaixa r;
    try {
        // Itens goes along with the order, so prices recalculated for a new plan are the ones
        // invoiced.
        r = FaturarPedidoCaixa(p, Itens, pedirNumero);
    } catch (const Excecao &e) {
        MostrarMensagem(e.mensagem(), tmAdvertencia);
        // The queue is read again after a failure, so the list shows what the database holds and
        // not the codes that were being tried.
        SelecionarPedidosPendentes();
        return;
    }
    // No invoice number means that nothing was made, as after a cancel; the queue and the
    // settlement page stay as they are.
    if (r.notaFiscal <= 0) return;
    try {
        // From here on the invoice counts as pending, and EspecieAtual keeps its kind for the
        // later hand-off. NotaAtual returns to 0 after the settlement or when the window is shown
        // anew.
        NotaAtual = r.notaFiscal;
        EspecieAtual = r.especie;
        EditDev->setText(QString::number(p.cliente));
        EditDevDes->setText(p.clienteNome);
        // the settlement's customer filter is the invoiced order's in all its fields
        EditDevFan->setText(p.fantasia);
        SelecionarPedidosPendentes();
        // The other half of this choice is in EfetivarParcelas, which hands the invoice on when
        // the settlement is done at the cash desk. Changing one side alone would send it twice or
        // not at all.
        if (!m_desdobramentoNoCaixa) EncaminharNotaFiscal(r.especie, r.notaFiscal);
        TDocumentoMarcado nota;
        nota.tipo = QStringLiteral("NF");
        nota.empresa = p.empresa;
        nota.codigo = r.notaFiscal;
        nota.numero = r.numero;
        // Titles are looked for by the new invoice's number; finding them decides between loading
        // the settlement and emptying it.
        if (ExisteRegistro(QStringLiteral("select 1 from cpr where cprnfcod = :0"), r.notaFiscal)) {
            Desdobramento.Carregar(OrigemNotaFiscal, {nota});
            Desdobramento.MarcarTodos(true);
            // Has to follow Carregar: the fields of the documents list are created on opening, and
            // the handlers and lookups attach to them.
            ConfigurarDocumentos();
        } else {
            // an invoice without titles has nothing to split: the lists of the one settled
            // before it (another customer's instalments, credit and documents) go
            Desdobramento.Parcelas.Q.fechar();
            Desdobramento.Documentos.fechar();
        }
        // Recorded before the switch, so the settlement page already counts as the one the user is
        // on.
        m_paginaAnterior = 1;
        PageControlNotas->setCurrentIndex(0);
        PageControl->setCurrentIndex(1);
        HabilitarGravar();
        AtualizarTotais();
    } catch (const Excecao &e) {
        MostrarMensagem(e.mensagem(), tmAdvertencia);
    }
}

// Sends the order back to the seller. After the confirmation the queue is read again whatever the
// result, because another desk may have changed it meanwhile.
void TFormCaixaBalcao::DevolverPedidoAtual()
{
    if (!exigirDireito(TDireito::Alterar)) return;
    const int l = LinhaFila();
    if (l < 0) {
        MostrarMensagem(QStringLiteral("Selecione o pedido!"), tmInformacao);
        return;
    }
    const TPedidoCaixa p = Fila[size_t(l)];
    if (p.status == QLatin1String("FT")) {
        MostrarMensagem(QStringLiteral("Não é possível devolver pedido já faturado!"), tmInformacao);
        return;
    }
    if (MostrarMensagem(QStringLiteral("Tem certeza que deseja devolver o pedido do cliente \"%1\" para o vendedor?").arg(p.clienteNome), tmConfirmacao) != mrYes)
        return;
    try {
        // A false result is not an error: the order had already left the cash desk, and the user
        // is told so.
        if (DevolverPedidoCaixa(p)) MostrarMensagem(QStringLiteral("Pedido devolvido com sucesso."), tmInformacao);
        else MostrarMensagem(QStringLiteral("O pedido %1 não está mais no caixa.").arg(p.pedido), tmInformacao);
    } catch (const Excecao &e) {
        MostrarMensagem(e.mensagem(), tmAdvertencia);
    }
    SelecionarPedidosPendentes();
}

// Settles the marked instalments and then, if configured so, hands the invoice on. The order is
// essential: the hand-off waits for a settlement that succeeded, and the data it needs is read
// before the lists are reloaded.
void TFormCaixaBalcao::EfetivarParcelas()
{
    if (!exigirDireito(TDireito::Alterar)) return;
    // the box the settlement goes to must be one of the register's
    const QString caixa = EditCxCod->text().trimmed();
    // An empty box is let through and reaches Efetivar as 0. Text that is not a number also
    // becomes 0, but is looked up in the table first.
    if (!caixa.isEmpty() && !ExisteRegistro(QStringLiteral("select 1 from cx where cxcod = :0"), caixa.toInt())) {
        MostrarMensagem(QStringLiteral("Código \"Caixa\" inexistente!"), tmAdvertencia);
        EditCxCod->setFocus();
        return;
    }
    if (!Desdobramento.Carregado() || Desdobramento.Parcelas.Q.vazio()) {
        MostrarMensagem(QStringLiteral("Selecione pelo menos uma parcela."), tmAdvertencia);
        return;
    }
    // With documents typed the settlement goes ahead at once; with none the user has to confirm,
    // and && keeps the question from appearing in the first case.
    if (Desdobramento.QuantidadeDocumentos() == 0 && MostrarMensagem(QStringLiteral("Deseja efetivar estas parcelas?"), tmConfirmacao) != mrYes) return;
    int nota = 0;
    QString especie;
    try {
        // the invoice of the current instalment: its loading, else its order's own counter
        // loading, and its special kind for the hand-off
        nota = ValorInteiro(Desdobramento.Parcelas.Q.campo(QStringLiteral("origem")).valor());
        // nullif turns a zero loading into null so that coalesce moves on to the order's. An
        // invoice with 0 whose order has 15 gives 15; an invoice with 8 gives 8; neither gives 0.
        auto q = AbrirConsulta(QStringLiteral("select coalesce(nullif(n.nfcarcod, 0), p.pvcarcod, 0) as carregamento, coalesce(o.opnfesp, '') as especie "
                                              "from nf n left join pv p on p.pvcod = n.nfpvcod and p.pvempparcod = n.nfempparcod "
                                              "left join opnf o on o.opnfcod = n.nfopnfcod where n.nfcod = :0"),
                               {nota});
        const int carregamento = q->eof() ? 0 : q->inteiro(QStringLiteral("carregamento"));
        // For the invoice just made, the kind returned by the invoicing wins; for another one, the
        // kind comes from its operation, or is empty if the invoice was not found.
        especie = nota == NotaAtual && !EspecieAtual.isEmpty() ? EspecieAtual : q->eof() ? QString() : q->texto(QStringLiteral("especie")).trimmed();
        Desdobramento.Efetivar(EditCxCod->text().trimmed().toInt(), carregamento);
    } catch (const Excecao &e) {
        MostrarMensagem(e.mensagem(), tmAdvertencia);
        // The lists are not reloaded on failure, so the documents typed stay there for another
        // try.
        return;
    }
    // The settlement is already recorded at this point, so a failed hand-off gives a warning and
    // the method still finishes normally.
    try {
        if (m_desdobramentoNoCaixa && nota > 0) EncaminharNotaFiscal(especie, nota);
    } catch (const Excecao &e) {
        MostrarMensagem(e.mensagem(), tmAdvertencia);
    }
    // Releases the hold in TrocarPagina, so the user may leave the settlement page again.
    NotaAtual = 0;
    // the lists are read again, nothing marked
    SelecionarDesdobramento();
    MostrarMensagem(QStringLiteral("Efetivação gravada com sucesso."), tmInformacao);
}

// Reached by the button and by the Insert key on the instalments. Without a loaded settlement it
// does nothing.
void TFormCaixaBalcao::InserirDocumento()
{
    if (!exigirDireito(TDireito::Alterar)) return;
    if (!Desdobramento.Carregado()) return;
    try {
        Desdobramento.NovoDocumento();
        // The result of AjustarTrocoCheque decides whether the change column is visible, and has
        // to be asked for again because the new document may alter it.
        MostrarTroco(AjustarTrocoCheque(Desdobramento.Documentos));
        DBGridDoc->setFocus();
    } catch (const Excecao &e) {
        MostrarMensagem(e.mensagem(), tmInformacao);
    }
    AtualizarTotais();
}

// Passes the filters as one text of name=value pairs joined by &, for example
// P_DT=dd/MM/yyyy&P_EMP=3 with the chosen day in place of the pattern.
void TFormCaixaBalcao::ImprimirDemonstrativo()
{
    try {
        AbrirGerenciadorImpressao(QStringLiteral("CAIXA_BALCAO"),
                                  QStringLiteral("P_DT=") + DtEfet->date().toString(QStringLiteral("dd/MM/yyyy")) + QStringLiteral("&P_EMP=") + EditEmp->text().trimmed());
    } catch (const Excecao &e) {
        MostrarMensagem(e.mensagem(), tmAdvertencia);
    }
}

// The signal arrives after the page has changed, so leaving cannot be prevented, just reversed.
// The hold applies while the new invoice has loaded instalments and the settlement belongs to the
// cash desk.
void TFormCaixaBalcao::TrocarPagina(int pagina)
{
    // the invoice just made is settled here before anything else
    if (m_paginaAnterior == 1 && pagina != 1 && m_desdobramentoNoCaixa && NotaAtual > 0 && Desdobramento.Carregado()
        && !Desdobramento.Parcelas.Q.vazio()) {
        MostrarMensagem(QStringLiteral("Realize o desdobramento atual."), tmAdvertencia);
        // This raises the signal again with page 1, which passes the test above and simply records
        // the page, so the call does not loop.
        PageControl->setCurrentIndex(1);
        return;
    }
    m_paginaAnterior = pagina;
}

// To be called after each change to instalments, marks or documents, since the panels are computed
// from Desdobramento at that moment and do not follow it by themselves.
void TFormCaixaBalcao::AtualizarTotais()
{
    const TPaineisEfetivacao p = PaineisEfetivacao(Desdobramento);
    LabelTotais->setText(p.parcelas);
    LabelTotaisDoc->setText(p.documentos);
    LabelDiferencas->setText(p.diferencas);
    MostrarParceiroPadrao();
}

void TFormCaixaBalcao::MostrarParceiroPadrao()
{
    QString nome;
    // With no current cell in the grid the first instalment is used, so a list just loaded already
    // shows a partner.
    const int linha = DBGridCPRPG->currentIndex().isValid() ? DBGridCPRPG->currentIndex().row() : 0;
    if (Desdobramento.Carregado() && !Desdobramento.Parcelas.Q.vazio())
        if (const TCampo *c = Desdobramento.Parcelas.Q.localizarCampo(QStringLiteral("devdes")))
            nome = ValorTexto(Desdobramento.Parcelas.Q.valorNaPosicao(linha, *c)).trimmed();
    EditParceiroPadrao->setText(nome);
}

// Describes the code typed in a filter. The customer fills two fields, name and trade name; the
// loading fills the driver, and the remaining case is the seller.
bool TFormCaixaBalcao::DescreverFiltro(QLineEdit *codigo)
{
    const QString campo = codigo == EditDev ? QStringLiteral("cliente") : codigo == EditCarCod ? QStringLiteral("carregamento") : QStringLiteral("rca");
    const QList<QWidget *> descricoes = codigo == EditDev ? QList<QWidget *>{EditDevDes, EditDevFan}
                                        : codigo == EditCarCod ? QList<QWidget *>{EditCarMotDes}
                                                               : QList<QWidget *>{EditRcaDes};
    // A loading may exist without a driver. It is accepted with the name left blank, where the
    // common search would treat the missing description as an unknown code.
    if (codigo == EditCarCod && CarregamentoSemMotoristaBuscaPV(codigo->text())) {
        EditCarMotDes->clear();
        return true;
    }
    const TSQLFiltroBuscaPV sql = SQLFiltroBuscaPV(campo);
    return BuscarCodigoDigitado(nullptr, codigo, descricoes, sql.descricao, sql.lista, nullptr);
}

// Opens the list straight away, without first trying the typed code as DescreverFiltro does. Both
// must pair the same filter with the same description fields.
bool TFormCaixaBalcao::ListarFiltro(QLineEdit *codigo)
{
    const QString campo = codigo == EditDev ? QStringLiteral("cliente") : codigo == EditCarCod ? QStringLiteral("carregamento") : QStringLiteral("rca");
    const QList<QWidget *> descricoes = codigo == EditDev ? QList<QWidget *>{EditDevDes, EditDevFan}
                                        : codigo == EditCarCod ? QList<QWidget *>{EditCarMotDes}
                                                               : QList<QWidget *>{EditRcaDes};
    return PesquisarCodigoSemFonte({codigo}, descricoes, SQLFiltroBuscaPV(campo).lista);
}

// Call it after each load of Desdobramento and not before: it asks for fields of the documents
// list that exist once the list is open.
void TFormCaixaBalcao::ConfigurarDocumentos()
{
    for (const char *nome : {"doctccod", "docv", "doclanccredcli", "docbaicredcli", "doctroco", "docnum"})
        Desdobramento.Documentos.campo(QLatin1String(nome)).aoMudar = [this](TCampo &c) { CelulaDocumentoAlterada(c); };
    // A freshly opened list starts with the change column hidden, until a charge type or a new
    // document calls for it.
    MostrarTroco(false);
    // the fields are new on every opening of the list: the code cells are bound again
    TDataSet &d = Desdobramento.Documentos;
    // The previous columns point to fields of the list that was replaced, so they are removed
    // before the new ones are added.
    LookupDocumentos->Colunas.clear();
    AdicionarPesquisaCodigoEfetivacao(*LookupDocumentos, ColunaDocumentoCaixa("doctccod"), d.campo(QStringLiteral("cobranca")), CodigoCobranca);
    AdicionarPesquisaCodigoEfetivacao(*LookupDocumentos, ColunaDocumentoCaixa("docbancod"), d.campo(QStringLiteral("banco")), CodigoBanco);
    AdicionarPesquisaCodigoEfetivacao(*LookupDocumentos, ColunaDocumentoCaixa("doc_conta_id"), d.campo(QStringLiteral("conta")), CodigoConta);
    AdicionarPesquisaCodigoEfetivacao(*LookupDocumentos, ColunaDocumentoCaixa("doc_cc_id"), d.campo(QStringLiteral("centro_custo")), CodigoCentroCusto);
}

// Runs when one of the watched document fields changes. The guard matters because the check may
// write other watched fields, each of which would come back here.
void TFormCaixaBalcao::CelulaDocumentoAlterada(TCampo &campo)
{
    if (m_conferindo) return;
    m_conferindo = true;
    try {
        SairCampoDocumentoCaixa(Desdobramento, campo);
    } catch (const Abortar &) {
    } catch (const Excecao &e) {
        MostrarMensagem(e.mensagem(), tmAdvertencia);
    }
    // The charge type decides whether change applies. This happens before the guard is lowered, so
    // values adjusted here do not start another check.
    if (campo.nome() == QLatin1String("doctccod")) MostrarTroco(AjustarTrocoCheque(Desdobramento.Documentos));
    m_conferindo = false;
    AtualizarTotais();
}

// Goes by the column's title and not its position, so the documents grid can be rearranged freely.
// Without a model there is nothing to hide yet.
void TFormCaixaBalcao::MostrarTroco(bool visivel)
{
    QAbstractItemModel *m = DBGridDoc->model();
    if (!m) return;
    for (int c = 0; c < m->columnCount(); ++c)
        if (m->headerData(c, Qt::Horizontal).toString() == QLatin1String("Troco")) DBGridDoc->setColumnHidden(c, !visivel);
}

// An empty or non-numeric code becomes 0 through toInt, so clearing a field removes its number
// from the filter.
TFiltroParcelasCaixa TFormCaixaBalcao::FiltroParcelas() const
{
    TFiltroParcelasCaixa f;
    f.cliente = EditDev->text().trimmed().toInt();
    f.carregamento = EditCarCod->text().trimmed().toInt();
    f.vendedor = EditRca->text().trimmed().toInt();
    f.nota = EditNota->text().trimmed().toInt();
    f.inicio = DTPVenc1->date();
    f.fim = DTPVenc2->date();
    f.qualquerData = CheckQData->isChecked();
    return f;
}

// Also used after a settlement to refresh the lists. On failure the message is shown and the
// remaining steps still run, so the button and the totals match what is loaded.
void TFormCaixaBalcao::SelecionarDesdobramento()
{
    try {
        SelecionarParcelasCaixa(Desdobramento, EmpresaAtual, FiltroParcelas());
        ConfigurarDocumentos();
    } catch (const Excecao &e) {
        MostrarMensagem(e.mensagem(), tmAdvertencia);
    }
    // A new list makes the next header click mark everything, and the header loses the X of the
    // previous list.
    m_marcaParcelas = true;
    if (QAbstractItemModel *m = DBGridCPRPG->model()) m->setHeaderData(0, Qt::Horizontal, QString());
    DBGridCPRPG->setFocus();
    HabilitarGravar();
    AtualizarTotais();
}

void TFormCaixaBalcao::MarcarParcelaAtual()
{
    if (!Desdobramento.Carregado()) return;
    try {
        Desdobramento.MarcarDesmarcar();
    } catch (const Excecao &e) {
        MostrarMensagem(e.mensagem(), tmAdvertencia);
    }
    AtualizarTotais();
}

// Alternates between marking and unmarking. After a load the first click marks all and puts X in
// the header; the second unmarks all and clears it.
void TFormCaixaBalcao::MarcarTodasParcelas()
{
    if (!Desdobramento.Carregado()) return;
    try {
        Desdobramento.MarcarTodos(m_marcaParcelas);
    } catch (const Excecao &e) {
        MostrarMensagem(e.mensagem(), tmAdvertencia);
    }
    if (QAbstractItemModel *m = DBGridCPRPG->model())
        m->setHeaderData(0, Qt::Horizontal, m_marcaParcelas ? QStringLiteral("X") : QString());
    m_marcaParcelas = !m_marcaParcelas;
    AtualizarTotais();
}

// Uses the same code fields as the instalments but not the period, so the dates and "Qualquer
// Data" have no effect on this list.
void TFormCaixaBalcao::SelecionarNotasSemContas()
{
    TFiltroNotasCaixa f;
    f.carregamento = EditCarCod->text().trimmed().toInt();
    f.vendedor = EditRca->text().trimmed().toInt();
    f.cliente = EditDev->text().trimmed().toInt();
    f.numero = EditNota->text().trimmed().toInt();
    try {
        NotasSemContas = NotasSemContasCaixa(EmpresaAtual, f);
    } catch (const Excecao &e) {
        // An old list is not kept after a failed read, which also turns saving off through
        // HabilitarGravar.
        NotasSemContas.clear();
        MostrarMensagem(e.mensagem(), tmAdvertencia);
    }
    m_marcaNotas = true;
    MostrarNotasSemContas();
    DBGridNF->setFocus();
    HabilitarGravar();
}

// Rebuilds the grid from NotasSemContas, where the marks really live. The X is display only, so
// changes go to the vector first and then through here.
void TFormCaixaBalcao::MostrarNotasSemContas()
{
    DBGridNF->setRowCount(int(NotasSemContas.size()));
    for (int l = 0; l < int(NotasSemContas.size()); ++l) {
        const TNotaSemContas &n = NotasSemContas[size_t(l)];
        const QStringList t{n.marcada ? QStringLiteral("X") : QString(), n.emissao.toString(QStringLiteral("dd/MM/yyyy")), ValorCaixa(n.valor),
                            QString::number(n.numero), QString::number(n.cliente), n.clienteNome, QString::number(n.vendedor),
                            QString::number(n.carregamento)};
        for (int c = 0; c < int(t.size()); ++c) DBGridNF->setItem(l, c, new QTableWidgetItem(t[c]));
    }
    // The count is padded to two digits with a leading zero: 3 shows as 03 and 12 as 12. Count and
    // total consider marked invoices alone.
    LabelTotaisNF->setText(QStringLiteral("Qtde.: %1   Total: %2")
                               .arg(QuantidadeNotasMarcadas(NotasSemContas), 2, 10, QLatin1Char('0'))
                               .arg(ValorCaixa(TotalNotasMarcadas(NotasSemContas))));
}

void TFormCaixaBalcao::MarcarNotaSemContas(int linha)
{
    if (linha < 0 || linha >= int(NotasSemContas.size())) return;
    NotasSemContas[size_t(linha)].marcada = !NotasSemContas[size_t(linha)].marcada;
    MostrarNotasSemContas();
    // Puts the cursor on the flipped row after the refill, so Space can be pressed again on the
    // same invoice.
    DBGridNF->setCurrentCell(linha, 0);
}

void TFormCaixaBalcao::MarcarTodasNotasSemContas()
{
    for (TNotaSemContas &n : NotasSemContas) n.marcada = m_marcaNotas;
    // Reset to true on each reading, so the first click on the header always marks and the next
    // one unmarks.
    m_marcaNotas = !m_marcaNotas;
    MostrarNotasSemContas();
}

void TFormCaixaBalcao::GravarNotasSemContas()
{
    // An empty list gives a warning, while a list with nothing marked gives a plain notice with
    // the same text.
    if (NotasSemContas.empty()) {
        MostrarMensagem(QStringLiteral("Selecione pelo menos uma nota."), tmAdvertencia);
        return;
    }
    if (QuantidadeNotasMarcadas(NotasSemContas) == 0) {
        MostrarMensagem(QStringLiteral("Selecione pelo menos uma nota."), tmInformacao);
        return;
    }
    // nothing is recorded for invoices without titles: the list is read again
    SelecionarNotasSemContas();
}

// Has to be called whenever a list is loaded or the inner page changes. The Insert key relies on
// the result too, since eventFilter tests the button before creating a document.
void TFormCaixaBalcao::HabilitarGravar()
{
    tbGravar->setEnabled(PageControlNotas->currentIndex() == 1 ? !NotasSemContas.empty()
                                                                : Desdobramento.Carregado() && !Desdobramento.Parcelas.Q.vazio());
}

// Installed on the three code filters and on the instalments grid. Returning true consumes the
// key, so the blank is not typed into the filter.
bool TFormCaixaBalcao::eventFilter(QObject *objeto, QEvent *evento)
{
    if (evento->type() == QEvent::KeyPress) {
        const int tecla = static_cast<QKeyEvent *>(evento)->key();
        // a blank in a filter code opens its list
        if (tecla == Qt::Key_Space && (objeto == EditDev || objeto == EditCarCod || objeto == EditRca)) {
            ListarFiltro(static_cast<QLineEdit *>(objeto));
            return true;
        }
        // Insert on the instalments: a document for the current one, while the save is open
        if (tecla == Qt::Key_Insert && objeto == DBGridCPRPG) {
            if (tbGravar->isEnabled()) InserirDocumento();
            return true;
        }
    }
    return TFormBase::eventFilter(objeto, evento);
}

// Three kinds of pending work can keep the window open: instalments still open in the filtered
// loading, a row being edited, and documents listed but not settled.
void TFormCaixaBalcao::closeEvent(QCloseEvent *e)
{
    bool aberto = false;
    try {
        // With no loading typed the check receives 0. If it fails, aberto stays false and closing
        // continues after the message.
        aberto = CarregamentoComParcelasAbertas(EditCarCod->text().trimmed().toInt());
    } catch (const Excecao &x) {
        MostrarMensagem(x.mensagem(), tmAdvertencia);
    }
    if (aberto
        && MostrarMensagem(QStringLiteral("Carregamento ainda possui parcelas não efetivadas. Continuar mesmo assim?"), tmConfirmacao) != mrYes) {
        e->ignore();
        return;
    }
    // an instalment or a document being typed: the save question
    if (!ConfirmarSaidaForm(this, &Desdobramento.Parcelas.Q) || !ConfirmarSaidaDocumentos()
        || !ConfirmarSaidaForm(this, &Desdobramento.Documentos)) {
        e->ignore();
        return;
    }
    QWidget::closeEvent(e);
}

// An editor open in one of the grids: Esc belongs to it and gives up only that cell.
bool TFormCaixaBalcao::CelulaEmEdicao() const
{
    // An open cell editor is a descendant of its grid and holds the focus, while the grid with
    // plain selection holds it itself. That difference tells editing from browsing.
    const QWidget *foco = focusWidget();
    if (!foco) return false;
    for (const QWidget *g : {static_cast<const QWidget *>(DBGridB), static_cast<const QWidget *>(DBGridCPRPG),
                             static_cast<const QWidget *>(DBGridDoc), static_cast<const QWidget *>(DBGridNF)})
        if (g && foco != g && g->isAncestorOf(foco)) return true;
    return false;
}

void TFormCaixaBalcao::FormKeyDown(QObject *sender, int &tecla, Qt::KeyboardModifiers shift)
{
    if (tecla == Qt::Key_Escape) {
        // Tested first: if the cell's Esc went on, it would discard the whole document or reach
        // the window's own handling.
        if (CelulaEmEdicao()) return;   // the cell's own Esc
        // a document being typed is given up after the question, never closed with the window
        TDataSet &d = Desdobramento.Documentos;
        // Applies while the documents list has a row in edition. When Esc is dealt with here the
        // base class does not see it; the totals are redone because the cancelled row no longer
        // counts.
        if (EscDesisteDaEdicao(tecla, d.ativo() && d.editando(), [this, &d] {
                d.cancelar();
                AtualizarTotais();
            }))
            return;
    }
    TFormBase::FormKeyDown(sender, tecla, shift);
}

// Documents typed (posted to the list but not settled) are not lost with the window: Yes
// settles them, No gives them up, Cancel keeps the window.
bool TFormCaixaBalcao::ConfirmarSaidaDocumentos()
{
    TDataSet &d = Desdobramento.Documentos;
    // A row still being edited is left to the question that follows in closeEvent, so the user is
    // not asked twice about the same document.
    if (!d.ativo() || d.editando() || Desdobramento.QuantidadeDocumentos() == 0) return true;
    const int r = MostrarMensagem(QStringLiteral("Deseja salvar alterações antes de sair?"), tmGravacao);
    if (r == mrCancel) return false;
    if (r == mrYes) {
        // Saves through the button, so the rights, checks and messages are the usual ones.
        tbGravar->click();
        // A successful settlement reloads the lists and leaves no documents. If some remain,
        // because the save failed or was declined, the window stays open.
        return Desdobramento.QuantidadeDocumentos() == 0;
    }
    return true;
}

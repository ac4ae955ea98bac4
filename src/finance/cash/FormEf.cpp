/*
 * Takes a loading from the list of loadings to its effectivation, over four tabs: loadings,
 * documents of one loading, split of their instalments, and a report query. The code in EditCarCod
 * carries the chosen loading to the document tab, where marks in QueryNF pick the documents; those
 * without accounts are settled from there, while those with accounts are loaded into Desdobramento
 * and settled from the split tab. Page changes made by code are wrapped in m_trocandoPagina,
 * because MudouPagina loads data when the user changes tabs. After an effectivation the list of
 * loadings is reread before the documents, since the totals are taken from its current row.
 */
#include "finance/cash/FormEf.h"

#include "finance/cash/ConsultasEfetivacao.h"
#include "finance/cash/ControlesFiltro.h"
#include "finance/cash/PesquisaCodigosEfetivacao.h"
#include "finance/cash/ServicoEfetivacaoSemContas.h"
#include "finance/titles/model/NumeroCheque.h"
#include "framework/business/RotinasCaixa.h"
#include "framework/core/Aplicacao.h"
#include "framework/core/Excecao.h"
#include "framework/data/FonteDados.h"
#include "framework/db/ConsultasSQL.h"
#include "framework/forms/AberturaJanelas.h"
#include "framework/forms/LetrasAlt.h"
#include "framework/forms/Mensagem.h"
#include "framework/grid/GridCustomizado.h"
#include "framework/grid/BuscaColuna.h"
#include "framework/grid/CriadorLookupGrid.h"
#include "framework/grid/GradeDados.h"
#include "framework/grid/ModeloDataSet.h"
#include "framework/grid/PintorGrade.h"
#include "framework/input/RotinaTecla.h"
#include "framework/output/RelatorioJasper.h"
#include "framework/search/CriadorLookup.h"
#include "framework/search/EscolhaSimples.h"
#include "framework/search/RotinasCadastroPesquisa.h"
#include "framework/session/Sessao.h"
#include "shell/FormMensSenha.h"
#include "shell/ModeloPrivAcaoUsuario.h"

#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyledItemDelegate>
#include <QTabWidget>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

const QString kVersaoEf = QStringLiteral("v25.04.23.01");

QToolButton *BotaoListaEf(const QString &nome, QWidget *pai)
{
    auto *b = new QToolButton(pai);
    b->setObjectName(nome);
    b->setText(QStringLiteral("..."));
    return b;
}

QComboBox *ComboEf(const QString &nome, const QStringList &itens, QWidget *pai)
{
    auto *c = new QComboBox(pai);
    c->setObjectName(nome);
    c->addItems(itens);
    return c;
}

// Keys and focus of a grid the window follows: the Insert key, and focus coming and going.
class TEventosGradeEf : public QObject {
public:
    // The filter becomes a child of the grid and is destroyed with it, so the callers create it
    // without keeping a pointer. Either function may be empty, and the matching events are then
    // left to the grid.
    TEventosGradeEf(QWidget *grade, std::function<void()> inserir, std::function<void(bool)> foco)
        : QObject(grade), m_inserir(std::move(inserir)), m_foco(std::move(foco))
    {
        grade->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *objeto, QEvent *evento) override
    {
        // Returning true consumes the Insert key, so the grid does not handle it as well.
        if (evento->type() == QEvent::KeyPress && m_inserir && static_cast<QKeyEvent *>(evento)->key() == Qt::Key_Insert) {
            m_inserir();
            return true;
        }
        // Focus changes are reported and still passed on, since the grid needs them for its own
        // state. Gaining focus reports true, losing it false.
        if (m_foco && (evento->type() == QEvent::FocusIn || evento->type() == QEvent::FocusOut)) m_foco(evento->type() == QEvent::FocusIn);
        return QObject::eventFilter(objeto, evento);
    }

private:
    std::function<void()> m_inserir;
    std::function<void(bool)> m_foco;
};

// An editable grid keeps Qt's default edit triggers and selects single cells; a read-only one
// selects whole rows. The split grids need the cell, because Space acts according to the selected
// column.
QTableView *GradeEf(const QString &nome, QWidget *pai, bool somenteLeitura)
{
    auto *g = new QTableView(pai);
    g->setObjectName(nome);
    g->verticalHeader()->hide();
    g->verticalHeader()->setDefaultSectionSize(20);
    if (somenteLeitura) {
        g->setEditTriggers(QAbstractItemView::NoEditTriggers);
        g->setSelectionBehavior(QAbstractItemView::SelectRows);
    }
    return g;
}

// Rows drawn by a text column: the colour of each value, black otherwise.
class TPintorEfetivacao : public QStyledItemDelegate {
public:
    // The data set is held by reference and must outlive the painting. The colour function gets
    // the trimmed value, the data set and the row, so it can also look at other fields of the same
    // row.
    TPintorEfetivacao(TDataSet &ds, QString campo, std::function<QColor(const QString &, TDataSet &, int)> cor, QObject *pai)
        : QStyledItemDelegate(pai), m_ds(ds), m_campo(std::move(campo)), m_cor(std::move(cor))
    {
    }
    void paint(QPainter *pintor, const QStyleOptionViewItem &opcao, const QModelIndex &indice) const override
    {
        // The field is looked up by name at each painting, so no pointer is kept across a
        // reopening of the query. The value is read by row position, as the row being painted is
        // usually not the current record. A missing field gives an empty text and the colour
        // function still decides.
        const TCampo *c = m_ds.localizarCampo(m_campo);
        const QString v = c ? m_ds.valorNaPosicao(indice.row(), *c).toString().trimmed() : QString();
        PintarCelulaGrade(pintor, opcao, indice, m_cor(v, m_ds, indice.row()));
    }

private:
    TDataSet &m_ds;
    QString m_campo;
    std::function<QColor(const QString &, TDataSet &, int)> m_cor;
};

QString TextoValor(const Decimal &d) { return d.paraTextoBR(2); }

const QList<TColunaGrade> &ColunasCarregamentos()
{
    static const QList<TColunaGrade> c = {
        {QStringLiteral("carempparcod"), QStringLiteral("Empresa")}, {QStringLiteral("carcod"), QStringLiteral("Carreg")},
        {QStringLiteral("carcadhorario"), QStringLiteral("Horário")}, {QStringLiteral("carsta"), QStringLiteral("Sta")},
        {QStringLiteral("qttit"), QStringLiteral("Qt.Tít")}, {QStringLiteral("qttitefet"), QStringLiteral("Qt.Tít.Efet")},
        {QStringLiteral("vl"), QStringLiteral("Vl.Total")}, {QStringLiteral("vlefet"), QStringLiteral("Vl.Efetivado")},
        {QStringLiteral("situacao"), QStringLiteral("Situação")}, {QStringLiteral("parfan"), QStringLiteral("Motorista"), 160},
        {QStringLiteral("carobs"), QStringLiteral("Observação"), 300}};
    return c;
}

// The mark column must stay first: the header click, the change of the header title and the
// marking by double click or Space all address column 0.
const QList<TColunaGrade> &ColunasDocumentosCarregamento()
{
    static const QList<TColunaGrade> c = {
        {QStringLiteral("chk"), QStringLiteral(" "), 20, {}, true},      {QStringLiteral("tipo"), QStringLiteral("Tipo"), 0, {}, true},
        {QStringLiteral("empparcod"), QStringLiteral("Empresa"), 0, {}, true}, {QStringLiteral("dtemi"), QStringLiteral("Dt.Emissão"), 0, {}, true},
        {QStringLiteral("numero"), QStringLiteral("N.Fiscal"), 0, {}, true}, {QStringLiteral("natureza"), QStringLiteral("Natureza"), 0, {}, true},
        {QStringLiteral("tctdoc"), QStringLiteral("Cob"), 0, {}, true},  {QStringLiteral("parcod"), QStringLiteral("Cód.Cliente"), 0, {}, true},
        {QStringLiteral("parfan"), QStringLiteral("Cliente"), 160, {}, true}, {QStringLiteral("plpgdes"), QStringLiteral("Pl.Pagamento"), 120, {}, true},
        {QStringLiteral("qttit"), QStringLiteral("Qt.Tít"), 0, {}, true}, {QStringLiteral("vl"), QStringLiteral("Vl.Total"), 0, {}, true},
        {QStringLiteral("vlefet"), QStringLiteral("Vl.Efet"), 0, {}, true}, {QStringLiteral("creddevol"), QStringLiteral("Vl. Devol."), 0, {}, true},
        {QStringLiteral("situacao"), QStringLiteral("Situação"), 0, {}, true}};
    return c;
}

// The mark column must stay at index 0 here too, for the header click that marks all instalments.
// The code columns are found by field name through ColunaDe, so they can move without touching the
// lookups.
const QList<TColunaGrade> &ColunasParcelasEf()
{
    static const QList<TColunaGrade> c = {
        {QStringLiteral("check"), QStringLiteral(" "), 20, {}, true},   {QStringLiteral("cprpgdvenc"), QStringLiteral("Dt.Venc")},
        {QStringLiteral("cprdocnum"), QStringLiteral("N.Fiscal"), 0, {}, true}, {QStringLiteral("cprpgparc"), QStringLiteral("Parcela"), 0, {}, true},
        {QStringLiteral("devdes"), QStringLiteral("Cliente"), 160, {}, true}, {QStringLiteral("devfan"), QStringLiteral("Fantasia"), 120, {}, true},
        {QStringLiteral("cprpgtccod"), QStringLiteral("Cob")},           {QStringLiteral("tcdes"), QStringLiteral("Cobrança"), 0, {}, true},
        {QStringLiteral("cprpgdpag"), QStringLiteral("Dt.Pag")},         {QStringLiteral("cprpgv"), QStringLiteral("Valor"), 0, {}, true},
        {QStringLiteral("cprpgbancod"), QStringLiteral("Banco")},        {QStringLiteral("cprpgag"), QStringLiteral("Agência")},
        {QStringLiteral("cprpgcc"), QStringLiteral("C.Corr")},           {QStringLiteral("cprpgnumdoc"), QStringLiteral("Doc/Cheque")},
        {QStringLiteral("cpr_conta_id"), QStringLiteral("Cód.Conta")},   {QStringLiteral("contades"), QStringLiteral("Conta"), 0, {}, true},
        {QStringLiteral("cpr_cc_id"), QStringLiteral("Cód.C.Custo")},    {QStringLiteral("ccdes"), QStringLiteral("Centro de Custo"), 0, {}, true},
        {QStringLiteral("cprpgnn"), QStringLiteral("N.Número")},         {QStringLiteral("cprdemi"), QStringLiteral("Dt.Emi"), 0, {}, true},
        {QStringLiteral("cprdevparcod"), QStringLiteral("Cod.Parceiro"), 0, {}, true}, {QStringLiteral("cprtipo"), QStringLiteral("Tipo"), 0, {}, true},
        {QStringLiteral("cprrcaparcod"), QStringLiteral("RCA"), 0, {}, true}};
    return c;
}

const QList<TColunaGrade> &ColunasDocumentosEf()
{
    static const QList<TColunaGrade> c = {
        {QStringLiteral("docdvenc"), QStringLiteral("Dt.Venc")},          {QStringLiteral("doctccod"), QStringLiteral("Cob")},
        {QStringLiteral("cobranca"), QStringLiteral("Cobrança"), 0, {}, true}, {QStringLiteral("docv"), QStringLiteral("Valor")},
        {QStringLiteral("doclanccredcli"), QStringLiteral("Lanç.Créd")},  {QStringLiteral("docbaicredcli"), QStringLiteral("Baixa.Créd")},
        {QStringLiteral("doc_notafiscal"), QStringLiteral("N.Fiscal")},   {QStringLiteral("docnum"), QStringLiteral("Doc/Cheque")},
        {QStringLiteral("docbancod"), QStringLiteral("Banco")},           {QStringLiteral("banco"), QStringLiteral("Nome do Banco"), 0, {}, true},
        {QStringLiteral("docag"), QStringLiteral("Agência")},             {QStringLiteral("doccc"), QStringLiteral("C.Corr")},
        {QStringLiteral("docnn"), QStringLiteral("N.Número")},            {QStringLiteral("doc_cart_codigo"), QStringLiteral("Carteira")},
        {QStringLiteral("doc_conta_id"), QStringLiteral("Cód.Conta")},    {QStringLiteral("conta"), QStringLiteral("Conta"), 0, {}, true},
        {QStringLiteral("doc_cc_id"), QStringLiteral("Cód.C.Custo")},     {QStringLiteral("centro_custo"), QStringLiteral("Centro de Custo"), 0, {}, true},
        {QStringLiteral("docdemi"), QStringLiteral("Dt.Emi")},            {QStringLiteral("doc_arq_remessa"), QStringLiteral("Arq.Remessa")},
        {QStringLiteral("docparc"), QStringLiteral("Parcela")}};
    return c;
}

const QList<TColunaGrade> &ColunasResumoCobranca()
{
    static const QList<TColunaGrade> c = {{QStringLiteral("tipo"), QStringLiteral("Tipo")},       {QStringLiteral("tctdoc"), QStringLiteral("Cob")},
                                          {QStringLiteral("tcdes"), QStringLiteral("Cobrança"), 160}, {QStringLiteral("qttit"), QStringLiteral("Qt.Tít")},
                                          {QStringLiteral("qttitefet"), QStringLiteral("Qt.Efet")}, {QStringLiteral("vl"), QStringLiteral("Vl.Total")},
                                          {QStringLiteral("vlefet"), QStringLiteral("Vl.Efet")}};
    return c;
}

const QList<TColunaGrade> &ColunasResumoDesdobrado()
{
    static const QList<TColunaGrade> c = {{QStringLiteral("tipo"), QStringLiteral("Tipo")}, {QStringLiteral("tctdoc"), QStringLiteral("Cob")},
                                          {QStringLiteral("tcdes"), QStringLiteral("Cobrança"), 160}, {QStringLiteral("qtdoc"), QStringLiteral("Qt.Doc")},
                                          {QStringLiteral("vl"), QStringLiteral("Vl.Total")}};
    return c;
}

const QList<TColunaGrade> &ColunasResumoOperacao()
{
    static const QList<TColunaGrade> c = {{QStringLiteral("natureza"), QStringLiteral("Natureza"), 120}, {QStringLiteral("qttit"), QStringLiteral("Qt.Tít")},
                                          {QStringLiteral("qttitefet"), QStringLiteral("Qt.Efet")}, {QStringLiteral("vl"), QStringLiteral("Vl.Total")},
                                          {QStringLiteral("vlefet"), QStringLiteral("Vl.Efet")}};
    return c;
}

// Turns a field name into its grid column, so that the lookups follow a reordered list. In
// ColunasParcelasEf "cprpgtccod" gives 6, counting from 0; a name that is not in the list gives
// -1.
int ColunaDe(const QList<TColunaGrade> &colunas, const char *campo)
{
    for (int i = 0; i < colunas.size(); ++i)
        if (colunas[i].campo == QLatin1String(campo)) return i;
    return -1;
}

// Names the query does not return are skipped, so a shared list of fields can serve queries with
// different columns. The format belongs to the fields of the opened data set, hence the calls from
// the aposAbrir handlers.
void FormatarValores(TDataSet &ds, std::initializer_list<const char *> campos)
{
    for (const char *c : campos)
        if (TCampo *f = ds.localizarCampo(QLatin1String(c))) f->definirFormatoExibicao(QStringLiteral("#,##0.00"));
}

// The warning of a refused check; a quiet abort shows nothing.
template <typename F>
void ConferirEf(F &&conferir)
{
    // Handlers are tried in order, so the quiet abort is caught before the one that shows a
    // message. Both kinds end here, which lets the callers go on to the line that clears
    // m_conferindo.
    try {
        conferir();
    } catch (const Abortar &) {
    } catch (const Excecao &e) {
        MostrarMensagem(e.mensagem(), tmAdvertencia);
    }
}

} // namespace

// Builds the tabs first, then the data bindings, the lookups and the connections. The order of the
// tabs is fixed: 0 loadings, 1 documents, 2 split, 3 report; Selecionar, Efetivar, MudouPagina and
// the print button compare these numbers.
TFormEf::TFormEf(QWidget *pai) : TFormBase(pai)
{
    setObjectName(QStringLiteral("FormEf"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Efetivação de Carregamento"));
    QueryCar.nome = QStringLiteral("QueryCar");
    QueryNF.Q.nome = QStringLiteral("QueryNF");
    QueryNF.CampoMarca = QStringLiteral("chk");
    QueryNFResCobOrig.nome = QStringLiteral("QueryNFResCobOrig");
    QueryNFResCobEfet.nome = QStringLiteral("QueryNFResCobEfet");
    QueryNFResOp.nome = QStringLiteral("QueryNFResOp");
    // Without the right to alter the charge type, the charge lookup of the document page is
    // limited to public types. It is read here because the SQL of that lookup is composed once,
    // further down.
    SomentePublicas = !ModeloPrivAcaoUsuario::PermitirAlterarCobrancaEfetivacao();
    const QDate hoje = SelecionarValor(QStringLiteral("select current_date")).toDate();

    auto *layout = new QVBoxLayout(corpo());
    layout->setContentsMargins(4, 4, 4, 4);
    auto *topo = new QHBoxLayout;
    PanelTitulo = new QLabel(QStringLiteral("EFETIVAÇÃO DE CARREGAMENTO [") + kVersaoEf + u']', corpo());
    PanelTitulo->setObjectName(QStringLiteral("PanelTitulo"));
    QFont negrito = PanelTitulo->font();
    negrito.setBold(true);
    PanelTitulo->setFont(negrito);
    topo->addWidget(PanelTitulo, 1);
    const auto botao = [this](const char *nome, const char *texto) {
        auto *b = new QPushButton(QString::fromUtf8(texto), corpo());
        b->setObjectName(QLatin1String(nome));
        return b;
    };
    tbSelecionar = botao("tbSelecionar", "&Selecionar");
    tbGravar = botao("tbGravar", "&Efetivar");
    tbImprimir = botao("tbImprimir", "&Imprimir");
    tbSair = botao("tbSair", "&Sair");
    for (QPushButton *b : {tbSelecionar, tbGravar, tbImprimir, tbSair}) topo->addWidget(b);
    layout->addLayout(topo);
    EditCXCod = EditFiltro(QStringLiteral("EditCXCod"), corpo(), false, 70);
    EditCXDes = EditFiltro(QStringLiteral("EditCXDes"), corpo(), true);
    bbCx = BotaoListaEf(QStringLiteral("bbCx"), corpo());
    auto *caixa = LinhaControles({new QLabel(QStringLiteral("Caixa"), corpo()), EditCXCod, bbCx, EditCXDes});
    caixa->addStretch();
    layout->addLayout(caixa);

    PageControl1 = new QTabWidget(corpo());
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    layout->addWidget(PageControl1, 1);

    // ---- page 0: loadings
    auto *p0 = new QWidget(PageControl1);
    auto *l0 = new QVBoxLayout(p0);
    // The position of the chosen text, not the text itself, goes to the query as the situation
    // filter, so the order of these texts must agree with what the query expects.
    CBCarSituacao = ComboEf(QStringLiteral("CBCarSituacao"), TextosSituacaoCarregamento(), p0);
    EditFCarEmpCod = EditFiltro(QStringLiteral("EditFCarEmpCod"), p0, false, 70);
    EditFCarEmpDes = EditFiltro(QStringLiteral("EditFCarEmpDes"), p0, true);
    EdtNota = EditFiltro(QStringLiteral("EdtNota"), p0, false, 90);
    // Digits only, because the text is turned into a number when the loadings are selected; an
    // empty edit gives 0.
    EdtNota->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), EdtNota));
    EditFCarCliCod = EditFiltro(QStringLiteral("EditFCarCliCod"), p0, false, 70);
    EditFCarCliDes = EditFiltro(QStringLiteral("EditFCarCliDes"), p0, true);
    const auto rot = [](const char *t, QWidget *pai) { return new QLabel(QString::fromUtf8(t), pai); };
    auto *f0 = LinhaControles({rot("Situação", p0), CBCarSituacao, rot("Empresa", p0), EditFCarEmpCod, EditFCarEmpDes, rot("Nota", p0), EdtNota,
                               rot("Cliente", p0), EditFCarCliCod, EditFCarCliDes});
    l0->addLayout(f0);
    DBGridCar = GradeEf(QStringLiteral("DBGridCar"), p0, true);
    l0->addWidget(DBGridCar, 1);
    auto *s5 = new QHBoxLayout;
    for (int i = 0; i < 2; ++i) {
        StatusBar5[i] = new QLabel(p0);
        StatusBar5[i]->setObjectName(QStringLiteral("StatusBar5_%1").arg(i));
        s5->addWidget(StatusBar5[i]);
    }
    s5->addStretch();
    l0->addLayout(s5);
    PageControl1->addTab(p0, QStringLiteral("Carregamentos não efetivados"));

    // ---- page 1: documents of a loading
    auto *p1 = new QWidget(PageControl1);
    auto *l1 = new QVBoxLayout(p1);
    EditCarCod = EditFiltro(QStringLiteral("EditCarCod"), p1, false, 90);
    bbCar = BotaoListaEf(QStringLiteral("bbCar"), p1);
    CBSituacao = ComboEf(QStringLiteral("CBSituacao"), TextosSituacaoDocumento(), p1);
    cbTipo = ComboEf(QStringLiteral("cbTipo"), TextosTipoDocumento(), p1);
    EditTCCod = EditFiltro(QStringLiteral("EditTCCod"), p1, false, 70);
    EditTCTDoc = EditFiltro(QStringLiteral("EditTCTDoc"), p1, true, 50);
    EditTCDes = EditFiltro(QStringLiteral("EditTCDes"), p1, true);
    bbTC = BotaoListaEf(QStringLiteral("bbTC"), p1);
    l1->addLayout(LinhaControles({rot("Carregamento", p1), EditCarCod, bbCar, rot("Situação", p1), CBSituacao, rot("Tipo", p1), cbTipo,
                                  rot("Cobrança", p1), EditTCCod, bbTC, EditTCTDoc, EditTCDes}));
    DBGrid3 = GradeEf(QStringLiteral("DBGrid3"), p1, true);
    l1->addWidget(DBGrid3, 3);
    auto *tot = new QHBoxLayout;
    LabelTotal = new QLabel(p1);
    LabelTotalEfet = new QLabel(p1);
    LabelTotalPendente = new QLabel(p1);
    for (QLabel *l : {LabelTotal, LabelTotalEfet, LabelTotalPendente}) tot->addWidget(l);
    tot->addStretch();
    tot->addWidget(new QLabel(QStringLiteral("<font color=blue>Notas Sem Contas</font> <font color=red>Documento não efetivado total ou "
                                             "parcialmente.</font> <font color=gray>Notas canceladas</font>"),
                              p1));
    l1->addLayout(tot);
    auto *dica = new QLabel(QStringLiteral("Dica: Selecione a nota com duplo clique e clique no botão Efetivar para efetivação automática. Para "
                                           "desdobrar o título clique em desdobramento."),
                            p1);
    dica->setWordWrap(true);
    l1->addWidget(dica);
    auto *resumos = new QTabWidget(p1);
    auto *cobranca = new QTabWidget(resumos);
    DBGridResCobOrig = GradeEf(QStringLiteral("DBGridResCobOrig"), cobranca, true);
    DBGridResCobEfet = GradeEf(QStringLiteral("DBGridResCobEfet"), cobranca, true);
    cobranca->addTab(DBGridResCobOrig, QStringLiteral("Original"));
    cobranca->addTab(DBGridResCobEfet, QStringLiteral("Desdobrado"));
    DBGridResOp = GradeEf(QStringLiteral("DBGridResOp"), resumos, true);
    resumos->addTab(cobranca, QStringLiteral("Resumo - Cobrança"));
    resumos->addTab(DBGridResOp, QStringLiteral("Resumo - Operação"));
    l1->addWidget(resumos, 2);
    PageControl1->addTab(p1, QStringLiteral("Efetivação Carregamento"));

    // ---- page 2: split
    auto *p2 = new QWidget(PageControl1);
    auto *l2 = new QVBoxLayout(p2);
    l2->addWidget(new QLabel(QStringLiteral("Títulos a efetivar"), p2));
    // Editable, unlike the grids of the first two pages: the user corrects instalment data in the
    // cells before effectivating.
    DBGridCPRPG = GradeEf(QStringLiteral("DBGridCPRPG"), p2, false);
    l2->addWidget(DBGridCPRPG, 3);
    // Creates the labels and stores them in the caller's array, so the count must not exceed the
    // array's size. The object names are numbered from 0: "StatusBar3" with 4 gives StatusBar3_0
    // to StatusBar3_3.
    const auto barra = [p2](QLabel **paineis, int n, const char *nome) {
        auto *h = new QHBoxLayout;
        for (int i = 0; i < n; ++i) {
            paineis[i] = new QLabel(p2);
            paineis[i]->setObjectName(QStringLiteral("%1_%2").arg(QLatin1String(nome)).arg(i));
            h->addWidget(paineis[i]);
        }
        h->addStretch();
        return h;
    };
    l2->addLayout(barra(StatusBar2, 3, "StatusBar2"));
    auto *docTopo = new QHBoxLayout;
    docTopo->addWidget(new QLabel(QStringLiteral("Documentos"), p2));
    docTopo->addStretch();
    bbImprExtPro = new QPushButton(QStringLiteral("&Inserir"), p2);
    bbImprExtPro->setObjectName(QStringLiteral("bbImprExtPro"));
    ManterLetraAlt(bbImprExtPro);   // Alt+I inserts on its page; the bar's Imprimir takes another letter
    docTopo->addWidget(bbImprExtPro);
    l2->addLayout(docTopo);
    DBGridDoc = GradeEf(QStringLiteral("DBGridDoc"), p2, false);
    l2->addWidget(DBGridDoc, 2);
    l2->addLayout(barra(StatusBar3, 4, "StatusBar3"));
    l2->addLayout(barra(StatusBar4, 3, "StatusBar4"));
    PageControl1->addTab(p2, QStringLiteral("Desdobramento"));

    // ---- page 3: report
    auto *p3 = new QWidget(PageControl1);
    auto *l3 = new QGridLayout(p3);
    DTPDe = DataFiltro(QStringLiteral("DTPDe"), p3, hoje);
    DTPAte = DataFiltro(QStringLiteral("DTPAte"), p3, hoje);
    EditMotCod = EditFiltro(QStringLiteral("EditMotCod"), p3, false, 60);
    EditMotCod->setMaxLength(3);
    EditMotDes = EditFiltro(QStringLiteral("EditMotDes"), p3, true);
    EditFiltroCarCod = EditFiltro(QStringLiteral("EditFiltroCarCod"), p3, false, 90);
    EditFiltroCarCod->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), EditFiltroCarCod));
    // Consultar sends the position plus one to the report, so the order of the items in this combo
    // and in the next one is part of the report's parameters.
    cbGrupo = ComboEf(QStringLiteral("cbGrupo"), {QStringLiteral("Carregamento"), QStringLiteral("Motorista"), QStringLiteral("Geral")}, p3);
    CbFiltroSit = ComboEf(QStringLiteral("CbFiltroSit"),
                          {QStringLiteral("Todas"), QStringLiteral("Somente Efetivadas"), QStringLiteral("Somente Não Efetivadas")}, p3);
    bbSelAb = new QPushButton(QStringLiteral("&Selecionar"), p3);
    bbSelAb->setObjectName(QStringLiteral("bbSelAb"));
    l3->addWidget(rot("Período", p3), 0, 0);
    l3->addLayout(LinhaControles({DTPDe, DTPAte}), 0, 1);
    l3->addWidget(rot("Motorista", p3), 1, 0);
    l3->addLayout(LinhaControles({EditMotCod, EditMotDes}), 1, 1);
    l3->addWidget(rot("Carregamento", p3), 2, 0);
    l3->addWidget(EditFiltroCarCod, 2, 1);
    l3->addWidget(rot("Grupo", p3), 3, 0);
    l3->addWidget(cbGrupo, 3, 1);
    l3->addWidget(rot("Situação", p3), 4, 0);
    l3->addWidget(CbFiltroSit, 4, 1);
    l3->addWidget(bbSelAb, 5, 1);
    l3->setRowStretch(6, 1);
    l3->setColumnStretch(2, 1);
    PageControl1->addTab(p3, QStringLiteral("Consulta"));

    // ---- data
    m_fonteCar = new TFonteDados(&QueryCar, this);
    m_fonteCar->definirAutoEdicao(false);
    // Assigned before the first opening and run again after each one, so a new selection gets its
    // formats back.
    QueryCar.aposAbrir = [](TDataSet &ds) { FormatarValores(ds, {"vl", "vlefet", "vlaberto"}); };
    VincularGrade(DBGridCar, m_fonteCar, ColunasCarregamentos());
    DBGridCar->setItemDelegate(new TPintorEfetivacao(QueryCar, QStringLiteral("situacao"),
                                                     [](const QString &v, TDataSet &, int) { return v == QLatin1String("PENDENTE") ? QColor(Qt::red) : QColor(Qt::black); },
                                                     DBGridCar));
    m_fonteNF = new TFonteDados(&QueryNF.Q, this);
    QueryNF.Q.aposAbrir = [](TDataSet &ds) { FormatarValores(ds, {"vl", "vlefet", "creddevol", "vltotal", "vlaberto"}); };
    VincularGrade(DBGrid3, m_fonteNF, ColunasDocumentosCarregamento());
    DBGrid3->setItemDelegate(new TPintorEfetivacao(QueryNF.Q, QStringLiteral("situacao"),
                                                   [](const QString &v, TDataSet &ds, int linha) {
                                                       // Looked up for the row being drawn; when the query
                                                       // has no such field, the test for documents without
                                                       // accounts is skipped.
                                                       const TCampo *conta = ds.localizarCampo(QStringLiteral("temconta"));
                                                       // The order of the tests decides the colour:
                                                       // cancelled wins over "no account", which wins over
                                                       // pending. A pending document without an account is
                                                       // therefore blue, not red, in line with the legend
                                                       // under the grid.
                                                       if (v == QLatin1String("CANCELADO")) return QColor(Qt::gray);
                                                       if (conta && ds.valorNaPosicao(linha, *conta).toString() == QLatin1String("N")) return QColor(Qt::blue);
                                                       return v == QLatin1String("PENDENTE") ? QColor(Qt::red) : QColor(Qt::black);
                                                   },
                                                   DBGrid3));
    // The three summaries differ only in grid, query and columns, so they are wired alike. The
    // column lists have static storage, which keeps the pointers to them valid.
    for (auto [grade, ds, colunas] : {std::tuple{DBGridResCobOrig, &QueryNFResCobOrig, &ColunasResumoCobranca()},
                                      std::tuple{DBGridResCobEfet, &QueryNFResCobEfet, &ColunasResumoDesdobrado()},
                                      std::tuple{DBGridResOp, &QueryNFResOp, &ColunasResumoOperacao()}}) {
        auto *fonte = new TFonteDados(ds, this);
        fonte->definirAutoEdicao(false);
        ds->aposAbrir = [](TDataSet &d) { FormatarValores(d, {"vl", "vlefet"}); };
        VincularGrade(grade, fonte, *colunas);
    }
    VincularGrade(DBGridCPRPG, Desdobramento.FonteParcelas(), ColunasParcelasEf());
    VincularGrade(DBGridDoc, Desdobramento.FonteDocumentos(), ColunasDocumentosEf());
    // The field handlers and formats are set at the opening of the documents, because the fields
    // are reached through the opened data set.
    Desdobramento.Documentos.aposAbrir = [this](TDataSet &ds) { ConfigurarDocumentos(ds); };
    // Saving, deleting and cancelling a document all change the sums in the status panels, so the
    // three events recompute them.
    Desdobramento.Documentos.aposGravar = [this](TDataSet &) { AtualizarPaineis(); };
    Desdobramento.Documentos.aposExcluir = [this](TDataSet &) { AtualizarPaineis(); };
    Desdobramento.Documentos.aposCancelar = [this](TDataSet &) { AtualizarPaineis(); };
    // Runs at each opening of the instalments and ties the formats, the lookups and the cheque
    // check to the fields just opened.
    Desdobramento.Parcelas.Q.aposAbrir = [this](TDataSet &ds) {
        FormatarValores(ds, {"cprpgv", "total_vl"});
        // the instalments' code cells: charge type, account and cost centre
        if (m_lookupParcelas) {
            // Cleared first, or each reopening would register the three code columns once more.
            // They are rebuilt rather than kept because they refer to fields of this opening.
            m_lookupParcelas->Colunas.clear();
            const QList<TColunaGrade> &cp = ColunasParcelasEf();
            AdicionarPesquisaCodigoEfetivacao(*m_lookupParcelas, ColunaDe(cp, "cprpgtccod"), ds.campo(QStringLiteral("tcdes")), CodigoCobranca);
            AdicionarPesquisaCodigoEfetivacao(*m_lookupParcelas, ColunaDe(cp, "cpr_conta_id"), ds.campo(QStringLiteral("contades")), CodigoConta);
            AdicionarPesquisaCodigoEfetivacao(*m_lookupParcelas, ColunaDe(cp, "cpr_cc_id"), ds.campo(QStringLiteral("ccdes")), CodigoCentroCusto);
        }
        // Checks a cheque number typed into an instalment against the charge type, bank, branch
        // and account of the same row.
        ds.campo(QStringLiteral("cprpgnumdoc")).aoMudar = [this](TCampo &c) {
            // Leaves out changes made during a running check, numbers filled in by Desdobramento
            // itself and a cleared cell. Without the first test, a validation that writes to the
            // field would call this handler again.
            if (m_conferindo || Desdobramento.PreenchendoNumero || c.texto().trimmed().isEmpty()) return;
            m_conferindo = true;
            TDataSet &p = *c.dataSet();
            // Keeps what the user typed, cut to 35 characters, before the validation receives the
            // field and can alter it: an entry of 40 characters is stored as its first 35.
            NumeroChequeDigitado = c.texto().left(35);
            ConferirEf([&] {
                ValidarNumeroCheque(c, p.campo(QStringLiteral("cprpgtccod")).inteiro(), p.campo(QStringLiteral("cprpgbancod")),
                                    p.campo(QStringLiteral("cprpgag")), p.campo(QStringLiteral("cprpgcc")));
            });
            m_conferindo = false;
        };
    };
    m_lookupDocumentos = new TCriadorLookupGrid(DBGridDoc);
    // the instalment grid: a space on a code cell lists its register, elsewhere it marks the
    // row; Insert adds a document; while the document grid has the focus only the marked
    // instalments are shown
    InstalarRotinaTecla(DBGridCPRPG, [this](QChar &tecla) {
        if (tecla == u' ') {
            const int coluna = ColunaSelecionada(DBGridCPRPG);
            // The columns registered in the lookup decide what Space means: on one of them the key
            // goes on to the lookup, on others it marks the row.
            const bool codigo = std::any_of(m_lookupParcelas->Colunas.cbegin(), m_lookupParcelas->Colunas.cend(),
                                            [coluna](const TColunaLookup &l) { return l.Coluna == coluna; });
            if (!codigo) {
                // The key is blanked so that the space is not also typed into the cell or searched
                // for.
                tecla = QChar();
                MarcarParcela();
                return;
            }
        }
        m_lookupParcelas->TratarTecla(tecla);
    });
    // The key handler above reads this member when a key arrives, not when it is installed, so
    // creating the object afterwards is enough. Nothing in the constructor opens the instalments
    // before this point.
    m_lookupParcelas = new TCriadorLookupGrid(DBGridCPRPG);
    // Insert passes true, which stores the new document at once; the "Inserir" button uses the
    // default argument instead.
    new TEventosGradeEf(DBGridCPRPG, [this] { InserirDocumento(true); }, {});
    new TEventosGradeEf(DBGridDoc, {}, [this](bool comFoco) { MostrarSoParcelasMarcadas(comFoco); });

    // ---- lookups
    const QString publicas = SomentePublicas ? QStringLiteral(" and tcpublica = 'S'") : QString();
    // The first statement resolves a typed code and its columns line up with the edits in the last
    // argument: tctdoc goes to EditTCTDoc and tcdes to EditTCDes. The second one lists the
    // choices.
    VincularLookupCodigo(EditTCCod, bbTC, QStringLiteral("select tctdoc, tcdes from tc where tccod = :0") + publicas,
                         QStringLiteral("select tccod as Codigo, tctdoc as tipo, tcdes as Descricao from tc where cast(tccod as varchar(20)) like :0") +
                             publicas + QStringLiteral(" order by tcdes"),
                         {EditTCTDoc, EditTCDes});
    VincularLookupCodigo(EditCarCod, bbCar, QStringLiteral("select carcod from car where carcod = :0"),
                         QStringLiteral("select c.carcod as \"Número\", c.carcadhorario as \"Horário\", c.carempparcod as Empresa, c.carsta as Sta,"
                                        " p.pardes as Motorista from car c left join par p on p.parcod = c.carparcod"
                                        " where cast(c.carcod as varchar(20)) like :0 order by c.carcod desc"),
                         {});
    VincularLookupCodigo(EditFCarCliCod, nullptr,
                         QStringLiteral("select p.pardes from par p join cli c on c.cliparcod = p.parcod where p.parcod = :0 and p.parsit = 'A'"),
                         QStringLiteral("select p.parcod as Codigo, p.pardes as razao, p.parfan as fantasia from par p join cli c on c.cliparcod = p.parcod"
                                        " where p.pardes like :0 and p.parsit = 'A' order by p.pardes"),
                         {EditFCarCliDes});
    VincularLookupCodigo(EditMotCod, nullptr,
                         QStringLiteral("select p.parfan from par p join mot m on m.motparcod = p.parcod where p.parcod = :0 and p.parsit = 'A'"),
                         QStringLiteral("select p.parcod as Codigo, p.parfan as Descricao from par p join mot m on m.motparcod = p.parcod"
                                        " where p.parfan like :0 and p.parsit = 'A' order by p.parfan"),
                         {EditMotDes});
    VincularLookupCodigo(EditFCarEmpCod, nullptr,
                         QStringLiteral("select p.parfan from par p join emp e on e.empparcod = p.parcod where p.parcod = :0 and p.parsit = 'A'"),
                         QStringLiteral("select p.parcod as Codigo, p.parfan as Descricao from par p join emp e on e.empparcod = p.parcod"
                                        " where p.parfan like :0 and p.parsit = 'A' order by p.parfan"),
                         {EditFCarEmpDes});
    VincularLookupCodigo(EditCXCod, bbCx, QStringLiteral("select cxdes as Descricao from cx where cxcod = :0"),
                         QStringLiteral("select cxcod as Codigo, cxdes as Descricao from cx where cxdes like :0 order by cxdes"), {EditCXDes});
    PreencherCaixaFuncionario(EditCXCod, EditCXDes);
    // Without this right the cash desk stays as filled in above: the edit is read-only and its
    // list button disabled. The code in this edit is the one handed to the effectivation of the
    // instalments.
    const bool livre = ModeloPrivAcaoUsuario::PermitirSelecionarCaixaEfetivacao();
    EditCXCod->setReadOnly(!livre);
    bbCx->setEnabled(livre);
    // This filter sits on the first page but reaches further: SelecionarDocumentos limits the
    // documents by it, and ContextoValidacao reads the company's electronic invoice setting from
    // it.
    if (EmpresaAtual > 0) {
        EditFCarEmpCod->setText(QString::number(EmpresaAtual));
        EditFCarEmpDes->setText(ValorTexto(SelecionarValor(QStringLiteral("select parfan from par where parcod = :0"), EmpresaAtual)));
    }

    // ---- actions
    connect(tbSelecionar, &QPushButton::clicked, this, [this] { Selecionar(); });
    // another loading's code typed over the listed one: the listed documents and their marks go
    // (they are not the new loading's); "Selecionar" lists the new one's
    connect(EditCarCod, &QLineEdit::textChanged, this, [this] {
        // Does nothing while no list is open or the code is still the listed one. With 1520
        // listed, deleting the last digit leaves 152, which differs and closes the list; the keys
        // that follow find it closed and return here.
        if (!QueryNF.Q.ativo() || Carregamento() == m_carregamentoListado) return;
        QueryNF.Q.fechar();
        for (TDataSet *ds : {&QueryNFResCobOrig, &QueryNFResCobEfet, &QueryNFResOp}) ds->fechar();
        // Zero means that no loading is listed. Typing the old code again therefore counts as a
        // new one and lists its documents afresh.
        m_carregamentoListado = 0;
        // nor are the listed loading's totals
        VlCarregamento = Decimal();
        VlAbertoCarregamento = Decimal();
        MostrarTotaisCarregamento();
    });
    // Return or Tab on a typed loading code lists that loading's documents
    connect(EditCarCod, &QLineEdit::editingFinished, this, [this] {
        // Qt can emit editingFinished on Return and once more when the focus leaves. The
        // comparison with the listed loading stops the second query.
        if (PageControl1->currentIndex() != 1 || Carregamento() <= 0 || Carregamento() == m_carregamentoListado) return;
        ExecutarTratandoExcecao([this] { SelecionarDocumentos(); });
    });
    // effectivating settles the loading's documents, and a split document only serves it: the alter right
    protegerAcao(tbGravar, TDireito::Alterar);
    protegerAcao(bbImprExtPro, TDireito::Alterar);
    connect(tbGravar, &QPushButton::clicked, this, [this] { Efetivar(); });
    connect(tbImprimir, &QPushButton::clicked, this, [this] { Imprimir(); });
    connect(tbSair, &QPushButton::clicked, this, &QWidget::close);
    connect(bbSelAb, &QPushButton::clicked, this, [this] { Consultar(); });
    connect(bbImprExtPro, &QPushButton::clicked, this, [this] { InserirDocumento(); });
    // Connected after the tabs were added, because Qt emits currentChanged when the first tab is
    // inserted, which would already start a selection.
    connect(PageControl1, &QTabWidget::currentChanged, this, [this](int pagina) { MudouPagina(pagina); });
    connect(DBGridCar, &QAbstractItemView::doubleClicked, this, [this] { AbrirCarregamentoAtual(); });
    connect(DBGridCar->horizontalHeader(), &QHeaderView::sectionClicked, this, [this](int coluna) { BuscarNaColuna(DBGridCar, coluna); });
    // A click on the header of the mark column toggles all marks; on another column it opens a
    // search in that column.
    connect(DBGrid3->horizontalHeader(), &QHeaderView::sectionClicked, this, [this](int coluna) {
        if (coluna != 0) {
            BuscarNaColuna(DBGrid3, coluna, QStringLiteral("Busca de Documentos"), QStringLiteral("Documento não encontrado."));
            return;
        }
        // The flag remembers what the last click did, so clicks alternate between marking and
        // clearing. The header shows X while the last click marked all, even if single rows have
        // been changed since.
        m_tituloDocumentos = !m_tituloDocumentos;
        QueryNF.MarcarTodos(m_tituloDocumentos);
        if (TModeloDataSet *m = ModeloDaGrade(DBGrid3)) m->definirTituloColuna(0, m_tituloDocumentos ? QStringLiteral("X") : QStringLiteral(" "));
    });
    // a document marked by a double click on its row or Space on it
    TGridCustomizado::DaGrade(DBGrid3)->DefinirColunaMarcacao(0, [this](int) {
        // There is no current row to mark in a closed or empty list.
        if (QueryNF.Q.ativo() && !QueryNF.Q.vazio()) QueryNF.MarcarDesmarcar();
    });
    connect(DBGridCPRPG, &QAbstractItemView::doubleClicked, this, [this] { MarcarParcela(); });
    connect(DBGridCPRPG->horizontalHeader(), &QHeaderView::sectionClicked, this, [this](int coluna) {
        if (coluna == 0) MarcarTodasParcelas();
        else BuscarNaColuna(DBGridCPRPG, coluna, QStringLiteral("Busca de Parcelas"), QStringLiteral("Parcela não encontrada."));
    });
    for (QComboBox *c : {CBCarSituacao, CBSituacao, cbTipo})
        connect(c, &QComboBox::currentIndexChanged, this, [this] {
            // Changes made before the window is shown do not select. Afterwards a new filter
            // refreshes the page on view, which is the one that holds the changed combo.
            if (isVisible()) Selecionar();
        });
    resize(1300, 680);
    AtualizarBotaoImprimir();
}

// Text that is empty, not a number or too large for an int gives 0, which the callers treat as "no
// loading" by testing for a positive value.
int TFormEf::Carregamento() const { return EditCarCod->text().trimmed().toInt(); }

TContextoValidacaoEfetivacao TFormEf::ContextoValidacao() const
{
    TContextoValidacaoEfetivacao c;
    // Position 0 of the situation combo stands for the pending documents; the validations are told
    // whether the list is filtered that way.
    c.filtroPendentes = CBSituacao->currentIndex() == 0;
    const int empresa = EditFCarEmpCod->text().trimmed().toInt();
    // Without a company the answer is true and the database is not asked. With one, only an "S" in
    // its settings counts as using the electronic invoice.
    c.usaNFe = empresa <= 0 ||
               ValorTexto(SelecionarValor(QStringLiteral("select conf_usa_nfe from conf where confempparcod = :0"), empresa)).trimmed() == QLatin1String("S");
    return c;
}

void TFormEf::FormShow(QObject *sender)
{
    TFormBase::FormShow(sender);
    // The payment date comes from the database clock and is taken when the window is shown, so it
    // is set before the user can reach the split page.
    Desdobramento.DataPagamento = SelecionarValor(QStringLiteral("select localtimestamp")).toDateTime();
    AtualizarPaineis();
}

// Recomputed after a page change and after a listing, not while the code is typed, which is why
// Imprimir tests the loading again.
void TFormEf::AtualizarBotaoImprimir() { tbImprimir->setEnabled(PageControl1->currentIndex() == 1 && Carregamento() > 0); }

// Reacts to tab changes: the list of loadings is read again on return to it, and the split is
// loaded on arrival. The document page keeps what it shows, since its selection is started
// elsewhere.
void TFormEf::MudouPagina(int pagina)
{
    AtualizarBotaoImprimir();
    const int anterior = m_paginaAnterior;
    // Recorded before the test below, so that changes made by code count too. When
    // AbrirDesdobramento refuses and sends the user back to page 1, the nested call stores 1, and
    // the next click on the split tab tries again.
    m_paginaAnterior = pagina;
    // Code that changes the page under this flag loads the data itself; without the test the split
    // would be loaded twice or checked again.
    if (m_trocandoPagina) return;
    if (pagina == 0) ExecutarTratandoExcecao([this] { SelecionarCarregamentos(); });
    else if (pagina == 2 && anterior != 2) AbrirDesdobramento();
}

// Refreshes the page on view. The report page has no selection of its own and falls through to the
// default.
void TFormEf::Selecionar()
{
    ExecutarTratandoExcecao([this] {
        switch (PageControl1->currentIndex()) {
        case 0: SelecionarCarregamentos(); break;
        case 1: SelecionarDocumentos(); break;
        case 2:
            // Rebuilds the split from the same origin and the documents marked now, so marks
            // changed on the document page since the last load take effect.
            Desdobramento.Carregar(Desdobramento.Origem, DocumentosMarcados(QueryNF.Q));
            if (Desdobramento.Parcelas.Q.vazio()) {
                // With no instalments left there is nothing to split. This change is not flagged,
                // so MudouPagina reads the list of loadings again.
                PageControl1->setCurrentIndex(0);
            }
            AtualizarPaineis();
            break;
        default: break;
        }
    });
}

// Reads the loadings for the filters of the first page. An empty or non-numeric filter edit
// becomes 0. The user's tab change, the "Selecionar" button and the refresh after an effectivation
// all come through here.
void TFormEf::SelecionarCarregamentos()
{
    TFiltrosCarregamentos f;
    f.situacao = CBCarSituacao->currentIndex();
    f.empresa = EditFCarEmpCod->text().trimmed().toInt();
    f.notaFiscal = EdtNota->text().trimmed().toInt();
    f.cliente = EditFCarCliCod->text().trimmed().toInt();
    QueryCar.fechar();
    QueryCar.definirSQL(SQLCarregamentosEfetivacao());
    QueryCar.definirParametros(ValoresCarregamentosEfetivacao(f));
    QueryCar.abrir();
    Decimal total;
    const TCampo &vl = QueryCar.campo(QStringLiteral("vl"));
    // Summed by row position, so the cursor is not used for the loop. An empty result shows a
    // total of zero.
    for (int i = 0; i < QueryCar.quantidadeRegistros(); ++i) total += ValorDecimal(QueryCar.valorNaPosicao(i, vl));
    StatusBar5[0]->setText(QStringLiteral("Qtde de documentos: %1").arg(QueryCar.quantidadeRegistros()));
    StatusBar5[1]->setText(QStringLiteral("Valor Total: ") + TextoValor(total));
    QueryCar.primeiro();
}

// Lists the documents of the loading in EditCarCod, then its three summaries, its totals and the
// state of the print button. It throws when no loading is given, so callers need a handler around
// it.
void TFormEf::SelecionarDocumentos()
{
    const int carregamento = Carregamento();
    if (carregamento <= 0) {
        // The focus is set before the throw, because nothing after the throw runs and the user
        // should be left on the edit to fill in.
        EditCarCod->setFocus();
        throw Excecao(QStringLiteral("Informe o carregamento."));
    }
    TFiltrosDocumentosCarregamento f;
    f.carregamento = carregamento;
    f.situacao = CBSituacao->currentIndex();
    f.tipo = cbTipo->currentIndex();
    f.cobranca = EditTCCod->text().trimmed().toInt();
    f.empresa = EditFCarEmpCod->text().trimmed().toInt();
    QueryNF.Selecionar(SQLDocumentosCarregamento(), ValoresDocumentosCarregamento(f), TFiltroSQL{}, QString());
    // Set after the query has succeeded. The handlers of EditCarCod compare with it to decide
    // whether the list still belongs to the typed code.
    m_carregamentoListado = carregamento;
    // The header flag starts again with the new list, so that the first click on the header marks
    // all instead of clearing.
    m_tituloDocumentos = false;
    if (TModeloDataSet *m = ModeloDaGrade(DBGrid3)) m->definirTituloColuna(0, QStringLiteral(" "));
    DBGrid3->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // The summaries receive the loading alone, not the situation, type or charge filters. They can
    // therefore show more than the grid above them when that is narrowed.
    for (auto [ds, sql] : {std::pair{&QueryNFResCobOrig, SQLResumoCobrancaOriginal()}, std::pair{&QueryNFResCobEfet, SQLResumoCobrancaDesdobrada()},
                           std::pair{&QueryNFResOp, SQLResumoOperacao()}}) {
        ds->fechar();
        ds->definirSQL(sql);
        ds->definirParametros(QVariantList{carregamento});
        ds->abrir();
    }
    // the totals of the loading-list row under the cursor
    VlCarregamento = Decimal();
    VlAbertoCarregamento = Decimal();
    // The row under the cursor is used only when it is the same loading; the code may have been
    // typed while the cursor stood on another row.
    if (QueryCar.ativo() && !QueryCar.vazio() && QueryCar.campo(QStringLiteral("carcod")).inteiro() == carregamento) {
        VlCarregamento = QueryCar.campo(QStringLiteral("vl")).decimal();
        VlAbertoCarregamento = QueryCar.campo(QStringLiteral("vlaberto")).decimal();
    } else {
        // a loading typed on this page: its figures as the list would show them
        TDataSet linha;
        TFiltrosCarregamentos todos;
        todos.situacao = 2;
        // The inner statement takes the four filter values as parameters 0 to 3, so the loading
        // appended to them is :4. A filter added to that statement shifts this number.
        linha.definirSQL(QStringLiteral("select vl, vlaberto from (") + SQLCarregamentosEfetivacao() + QStringLiteral(") l where l.carcod = :4"));
        linha.definirParametros(ValoresCarregamentosEfetivacao(todos) + QVariantList{carregamento});
        linha.abrir();
        if (!linha.vazio()) {
            VlCarregamento = linha.campo(QStringLiteral("vl")).decimal();
            VlAbertoCarregamento = linha.campo(QStringLiteral("vlaberto")).decimal();
        }
    }
    MostrarTotaisCarregamento();
    AtualizarBotaoImprimir();
}

// The effectivated amount is not read but derived from the other two: a total of 1.000,00 with
// 250,00 open shows 750,00 as effectivated.
void TFormEf::MostrarTotaisCarregamento()
{
    LabelTotal->setText(QStringLiteral("Total: ") + TextoValor(VlCarregamento));
    LabelTotalEfet->setText(QStringLiteral("Total Efet: ") + TextoValor(VlCarregamento - VlAbertoCarregamento));
    LabelTotalPendente->setText(QStringLiteral("Total Pendente: ") + TextoValor(VlAbertoCarregamento));
}

// Goes from the current row of the list to its documents. Putting the code into the edit already
// closes the documents of another loading, through the textChanged handler.
void TFormEf::AbrirCarregamentoAtual()
{
    if (!QueryCar.ativo() || QueryCar.vazio()) return;
    EditCarCod->setText(QString::number(QueryCar.campo(QStringLiteral("carcod")).inteiro()));
    m_trocandoPagina = true;
    PageControl1->setCurrentIndex(1);
    m_trocandoPagina = false;
    // Called explicitly, since the page change loads nothing for the document page. The documents
    // are read again even when the same loading was listed before.
    ExecutarTratandoExcecao([this] { SelecionarDocumentos(); });
}

// The button is shared by the pages, so the one on view chooses the action; the loadings and the
// report page have none. The right is tested again in both branches because FormClose calls them
// directly.
void TFormEf::Efetivar()
{
    if (!exigirDireito(TDireito::Alterar)) return;
    if (PageControl1->currentIndex() == 1) EfetivarDocumentos();
    else if (PageControl1->currentIndex() == 2) EfetivarParcelas();
}

// Documents whose first marked entry has no account are settled here after a confirmation.
// Otherwise the split page is opened with all instalments marked and nothing is written yet: the
// user presses "Efetivar" again there, which runs EfetivarParcelas.
void TFormEf::EfetivarDocumentos()
{
    if (!exigirDireito(TDireito::Alterar)) return;
    try {
        // A row still being edited is stored first, so that its mark is among those read on the
        // next line.
        if (QueryNF.Q.editando()) QueryNF.Q.gravar();
        const QList<TDocumentoMarcado> marcados = DocumentosMarcados(QueryNF.Q);
        // Must come before the uses of first() below, which need at least one marked document.
        ValidarEfetivarDocumentos(marcados, ContextoValidacao());
        bool encontrado = false;
        // The type of the first marked document determines the origin for the whole selection, and
        // its account flag below determines the path.
        const TOrigemEfetivacao origem = OrigemEfetivacaoPorSigla(encontrado, marcados.first().tipo);
        if (!encontrado) throw Excecao(QStringLiteral("Não foi possível encontrar o tipo de efetivação para: ") + marcados.first().tipo);
        if (marcados.first().temConta) {
            // The flag keeps MudouPagina from running AbrirDesdobramento, which would validate and
            // load the split a second time.
            m_trocandoPagina = true;
            PageControl1->setCurrentIndex(2);
            m_trocandoPagina = false;
            Desdobramento.Carregar(origem, marcados);
            // MarcarTodasParcelas inverts this flag. Starting from false makes the call mark
            // everything and put the X in the header.
            m_tituloParcelas = false;
            MarcarTodasParcelas();
            DBGridCPRPG->setFocus();
            return;
        }
        if (MostrarMensagem(QStringLiteral("Tem certeza que deseja efetivar as notas sem conta selecionadas?"), tmConfirmacao) != mrYes) return;
        // Works on the data source of the document list, so the list must still hold the marked
        // rows here; it is read again afterwards.
        TServicoEfetivacaoSemContas(origem).Efetivar(m_fonteNF);
        ListarAposEfetivacao();
    } catch (const ExcecaoFiltroPendentes &e) {
        // An exception during the page change would leave the flag set, and MudouPagina would then
        // ignore later clicks on the tabs.
        m_trocandoPagina = false;
        // This refusal concerns the situation filter, so the user is brought to the page and the
        // combo where it can be changed.
        PageControl1->setCurrentIndex(1);
        CBSituacao->setFocus();
        MostrarMensagem(e.mensagem(), tmAdvertencia);
    } catch (const Excecao &e) {
        m_trocandoPagina = false;
        MostrarMensagem(e.mensagem(), tmAdvertencia);
    }
}

// Runs when the user clicks the split tab. Unlike the way through EfetivarDocumentos it leaves the
// instalments to be marked by the user, and a refusal returns to the document page.
void TFormEf::AbrirDesdobramento()
{
    try {
        if (QueryNF.Q.editando()) QueryNF.Q.gravar();
        const QList<TDocumentoMarcado> marcados = DocumentosMarcados(QueryNF.Q);
        ValidarAbrirDesdobramento(marcados, ContextoValidacao());
        bool encontrado = false;
        const TOrigemEfetivacao origem = OrigemEfetivacaoPorSigla(encontrado, marcados.first().tipo);
        if (!encontrado) throw Excecao(QStringLiteral("Não foi possível encontrar o tipo de efetivação para: ") + marcados.first().tipo);
        Desdobramento.Carregar(origem, marcados);
        m_tituloParcelas = false;
        if (TModeloDataSet *m = ModeloDaGrade(DBGridCPRPG)) m->definirTituloColuna(0, QStringLiteral(" "));
        AtualizarPaineis();
    } catch (const Excecao &e) {
        // The tab has already changed when the check fails, so the page is set back. The flag
        // keeps this return from being taken for a click of the user.
        m_trocandoPagina = true;
        PageControl1->setCurrentIndex(1);
        m_trocandoPagina = false;
        // The exception about the pending filter derives from Excecao and arrives in the same
        // handler; the cast singles it out to point at the combo.
        if (dynamic_cast<const ExcecaoFiltroPendentes *>(&e)) CBSituacao->setFocus();
        MostrarMensagem(e.mensagem(), tmAdvertencia);
    }
}

// Toggles the current instalment. The panels are refreshed because the marked quantity and total
// depend on it.
void TFormEf::MarcarParcela()
{
    ExecutarTratandoExcecao([this] {
        Desdobramento.MarcarDesmarcar();
        AtualizarPaineis();
    });
}

void TFormEf::MarcarTodasParcelas()
{
    // With nothing loaded the flag must not flip, or the first click after a load would clear
    // instead of mark.
    if (!Desdobramento.Carregado()) return;
    ExecutarTratandoExcecao([this] {
        m_tituloParcelas = !m_tituloParcelas;
        Desdobramento.MarcarTodos(m_tituloParcelas);
        if (TModeloDataSet *m = ModeloDaGrade(DBGridCPRPG)) m->definirTituloColuna(0, m_tituloParcelas ? QStringLiteral("X") : QStringLiteral(" "));
        AtualizarPaineis();
    });
}

// Called with true when the document grid gains the focus and with false when it loses it, so the
// user sees the instalments being split while typing documents and the full list otherwise.
void TFormEf::MostrarSoParcelasMarcadas(bool so)
{
    TDataSet &p = Desdobramento.Parcelas.Q;
    // A row being edited is left alone, as filtering could take it out from under the edit.
    if (!p.ativo() || p.editando()) return;
    if (so) {
        p.definirFiltro([](TDataSet &ds) { return ds.campo(QStringLiteral("check")).texto() == QLatin1String("X"); });
        p.definirFiltrado(true);
    } else if (p.filtrado()) {
        p.definirFiltrado(false);
    }
}

// Adds a document to the split, after up to two confirmations with password. With gravar the new
// document is stored immediately; without it the row stays open for the user to fill in.
void TFormEf::InserirDocumento(bool gravar)
{
    if (!exigirDireito(TDireito::Alterar)) return;
    if (!Desdobramento.Carregado()) return;
    // One marked instalment needs no question. With two or more, a result other than 6 from the
    // confirmation leaves everything as it was.
    if (Desdobramento.DocumentosSelecionados > 1 &&
        ConfirmarSenhaUsuario(QStringLiteral("Você selecionou mais de um Item para desdobrar ao mesmo tempo.\nTem certeza que deseja realmente "
                                             "desdobrar esses títulos?")) != 6)
        return;
    // The question about instalments processed through a return file is answered once: the flag is
    // set after acceptance and later insertions skip it while it stays set.
    if (!Desdobramento.ConfirmacaoRetorno && Desdobramento.ParcelaAtualVinculada()) {
        if (ConfirmarSenhaUsuario(QStringLiteral("Você selecionou um título que já foi processado via retorno.\nTem certeza que deseja realmente "
                                                 "desdobrar esses títulos?")) != 6)
            return;
        Desdobramento.ConfirmacaoRetorno = true;
    }
    try {
        Desdobramento.NovoDocumento();
        // from the Insert key the new document is stored at once
        if (gravar && Desdobramento.Documentos.editando()) Desdobramento.Documentos.gravar();
        // Moving the focus also triggers MostrarSoParcelasMarcadas(true), so the instalment grid
        // shrinks to the marked rows.
        DBGridDoc->setFocus();
    } catch (const Excecao &e) {
        // The beginning of the text selects the kind of message: those starting with "Indique" are
        // shown as information, others as warnings. Rewording such an exception changes how it
        // appears.
        MostrarMensagem(e.mensagem(), e.mensagem().startsWith(QStringLiteral("Indique")) ? tmInformacao : tmAdvertencia);
    }
    // Outside the try block, so the panels are also right after a refused insertion.
    AtualizarPaineis();
}

// Runs at each opening of the documents. Formats and change handlers are set every time, the
// lookups just once.
void TFormEf::ConfigurarDocumentos(TDataSet &ds)
{
    FormatarValores(ds, {"docv", "doclanccredcli", "docbaicredcli"});
    // The six fields share one handler, which tells them apart by name.
    for (const char *nome : {"doctccod", "docv", "doclanccredcli", "docbaicredcli", "docnum", "docdvenc"})
        ds.campo(QLatin1String(nome)).aoMudar = [this](TCampo &c) { CelulaDocumentoAlterada(c); };
    // A filled list means that an earlier opening has registered the lookups; going on would add
    // the four columns a second time.
    if (!m_lookupDocumentos || !m_lookupDocumentos->Colunas.isEmpty()) return;
    const QList<TColunaGrade> &cs = ColunasDocumentosEf();
    // Found by name: with the present list these are columns 1, 8, 14 and 16.
    const int cobranca = ColunaDe(cs, "doctccod"), banco = ColunaDe(cs, "docbancod"), conta = ColunaDe(cs, "doc_conta_id"), cc = ColunaDe(cs, "doc_cc_id");
    AdicionarPesquisaCodigoEfetivacao(*m_lookupDocumentos, cobranca, ds.campo(QStringLiteral("cobranca")), CodigoCobranca);
    AdicionarPesquisaCodigoEfetivacao(*m_lookupDocumentos, banco, ds.campo(QStringLiteral("banco")), CodigoBanco);
    AdicionarPesquisaCodigoEfetivacao(*m_lookupDocumentos, conta, ds.campo(QStringLiteral("conta")), CodigoConta);
    AdicionarPesquisaCodigoEfetivacao(*m_lookupDocumentos, cc, ds.campo(QStringLiteral("centro_custo")), CodigoCentroCusto);
}

// Applies the rule of the field that changed: charge, value and credit go to Desdobramento, while
// the cheque number and the due date are checked here. A refused check shows a warning and the
// panels are refreshed afterwards.
void TFormEf::CelulaDocumentoAlterada(TCampo &campo)
{
    // only what the user types is checked, not the defaults of a new document
    if (m_conferindo || Desdobramento.PreenchendoDocumento) return;
    // The checks write to fields themselves, for instance when a date is cleared or put back, and
    // each such write calls this handler again. The flag ends those calls at the test above.
    m_conferindo = true;
    const QString nome = campo.nome();
    TDataSet &ds = *campo.dataSet();
    ConferirEf([&] {
        if (nome == QLatin1String("doctccod")) {
            Desdobramento.SairCobranca();
        } else if (nome == QLatin1String("docv")) {
            Desdobramento.SairValor();
        } else if (nome == QLatin1String("doclanccredcli") || nome == QLatin1String("docbaicredcli")) {
            // Both credit fields follow one rule, and the name tells it which of them was typed.
            Desdobramento.SairCredito(nome);
        } else if (nome == QLatin1String("docnum")) {
            NumeroChequeDigitado = campo.texto().left(35);
            ValidarNumeroCheque(campo, ds.campo(QStringLiteral("doctccod")).inteiro(), ds.campo(QStringLiteral("docbancod")),
                                ds.campo(QStringLiteral("docag")), ds.campo(QStringLiteral("doccc")));
        } else if (nome == QLatin1String("docdvenc") && !campo.nulo()) {
            const QDate dia = campo.data();
            // 31/12/1899 is refused, 01/01/1900 passes. The cell is cleared before the throw
            // because ConferirEf shows the message but does not undo the value.
            if (dia < QDate(1900, 1, 1)) {
                campo.limpar();
                throw Excecao(QStringLiteral("Data de Vencimento não pode ser INFERIOR ao ano de 1900."));
            }
            const QDate hoje = SelecionarValor(QStringLiteral("select current_date")).toDate();
            // Today's date and later ones pass without a question. For an earlier date, an answer
            // other than yes puts the previous value back.
            if (dia < hoje &&
                MostrarMensagem(QStringLiteral("Data de Vencimento INFERIOR a data de hoje (") + dia.toString(QStringLiteral("dd/MM/yyyy")) +
                                    QStringLiteral("). Continuar mesmo assim?"),
                                tmConfirmacao) != mrYes)
                campo.definirValor(campo.valorAntigo());
        }
    });
    m_conferindo = false;
    AtualizarPaineis();
}

// Shows the figures Desdobramento computes: marked instalments in the first bar, documents in the
// second, the differences between them in the third. Nothing refreshes these labels by itself, so
// code that changes marks or documents has to call this.
void TFormEf::AtualizarPaineis()
{
    const TDesdobramentoEfetivacao &d = Desdobramento;
    const auto qtde = [](int n) { return QString::number(n); };
    StatusBar2[0]->setText(QStringLiteral("Qtde de documentos: ") + qtde(d.QuantidadeMarcadas()));
    StatusBar2[1]->setText(QStringLiteral("Total Parcelas a Efetivar: ") + TextoValor(d.TotalMarcado()));
    StatusBar2[2]->setText(QStringLiteral("Vl Total Devolução: ") + TextoValor(d.TotalDevolucao));
    StatusBar3[0]->setText(QStringLiteral("Qtde de documentos: ") + qtde(d.QuantidadeDocumentos()));
    StatusBar3[1]->setText(QStringLiteral("Total Parcelas: ") + TextoValor(d.TotalDocumentos()));
    StatusBar3[2]->setText(QStringLiteral("Crédito Cliente: ") + TextoValor(d.CreditoCliente()));
    StatusBar3[3]->setText(QStringLiteral("Devolução Lançada: ") + TextoValor(d.DevolucaoLancada()));
    StatusBar4[0]->setText(QStringLiteral("Diferença de Qtde: ") + qtde(d.DiferencaQuantidade()));
    StatusBar4[1]->setText(QStringLiteral("Diferença das Parcelas: ") + TextoValor(d.DiferencaParcelas()));
    StatusBar4[2]->setText(QStringLiteral("Diferença Devolução: ") + TextoValor(d.DiferencaDevolucao()));
}

// Effectivates the marked instalments of the split and goes back to the document page with fresh
// lists. On a refusal the page and its data stay as they are, so the user can correct them and try
// again.
void TFormEf::EfetivarParcelas()
{
    if (!exigirDireito(TDireito::Alterar)) return;
    if (MostrarMensagem(QStringLiteral("Deseja efetivar estas parcelas?"), tmConfirmacao) != mrYes) return;
    try {
        // An empty cash desk edit is passed on as 0.
        Desdobramento.Efetivar(EditCXCod->text().trimmed().toInt(), Carregamento());
    } catch (const Abortar &) {
        // A quiet abort ends without a message and without the refresh below.
        return;
    } catch (const Excecao &e) {
        MostrarMensagem(e.mensagem(), tmAdvertencia);
        AtualizarPaineis();
        return;
    }
    ExecutarTratandoExcecao([this] {
        m_tituloParcelas = false;
        // The marks are read from QueryNF here, before ListarAposEfetivacao runs that query again.
        Desdobramento.Carregar(Desdobramento.Origem, DocumentosMarcados(QueryNF.Q));
        AtualizarPaineis();
        // The documents are listed explicitly below, so the page change itself is kept from
        // counting as the user's.
        m_trocandoPagina = true;
        PageControl1->setCurrentIndex(1);
        m_trocandoPagina = false;
        ListarAposEfetivacao();
    });
}

void TFormEf::ListarAposEfetivacao()
{
    // the list row the totals are taken from still holds the figures read before the effectivation
    if (QueryCar.ativo()) {
        // Taken from the edit before the list is reread, as the new selection moves the cursor to
        // the first row.
        const int carregamento = Carregamento();
        SelecionarCarregamentos();
        // The loading may have left the list, for example when the situation filter no longer
        // covers it. The cursor then goes to the first row, and SelecionarDocumentos sees a
        // different code and fetches the totals with its own query.
        if (!QueryCar.localizar(QStringLiteral("carcod"), carregamento)) QueryCar.primeiro();
    }
    // Last, because it copies the totals from the list row positioned above.
    SelecionarDocumentos();
}

void TFormEf::Imprimir()
{
    // The button's state can be out of date after the code was edited, so the loading is tested
    // here too.
    if (Carregamento() <= 0) return;
    ExecutarTratandoExcecao([this] {
        TRelatorioVisualizador r(QStringLiteral("zb_demonstrativo_efetivacao"));
        r.AdicionarParametro(QStringLiteral("P_CAR"), QString::number(Carregamento()));
        r.Visualizar(frVisualizar);
    });
}

void TFormEf::Consultar()
{
    // Dates travel as yyyy-MM-dd, independent of the display format. The combos count from 0 and
    // the report from 1: "Geral" at position 2 is sent as 3, "Todas" at 0 as 1. Empty edits are
    // sent as empty values.
    const QString parametros = ParametroURL(QStringLiteral("P_DTDE"), DTPDe->date().toString(QStringLiteral("yyyy-MM-dd"))) +
                               ParametroURL(QStringLiteral("P_DTATE"), DTPAte->date().toString(QStringLiteral("yyyy-MM-dd"))) +
                               ParametroURL(QStringLiteral("P_MOT"), EditMotCod->text().trimmed()) +
                               ParametroURL(QStringLiteral("P_CAR"), EditFiltroCarCod->text().trimmed()) +
                               ParametroURL(QStringLiteral("P_GRUPO"), QString::number(cbGrupo->currentIndex() + 1)) +
                               ParametroURL(QStringLiteral("P_SITUACAO"), QString::number(CbFiltroSit->currentIndex() + 1));
    ExecutarTratandoExcecao([&] { AbrirGerenciadorImpressao(QStringLiteral("EFETIVACAO"), parametros); });
}

// Judges by the totals of the last listing, without asking the database again. With no loading in
// the edit the window closes without this question.
bool TFormEf::PerguntarAoFechar() const { return Carregamento() > 0 && PerguntarFechamentoEfetivacao(VlCarregamento, VlAbertoCarregamento); }

// Lets the window close after two hurdles: the warning about open instalments and the fate of rows
// still being edited. Setting caNone and returning early keeps it open, and the base class is not
// called in that case.
void TFormEf::FormClose(QObject *sender, TAcaoFechar &acao)
{
    if (PerguntarAoFechar() &&
        MostrarMensagem(QStringLiteral("Carregamento ainda possui parcelas não efetivadas. Continuar mesmo assim?"), tmConfirmacao) != mrYes) {
        acao = TAcaoFechar::caNone;
        return;
    }
    // a row of the instalments or of the documents (the split's new documents, the loading's
    // documents) being edited: save it by effectivating the current page, drop it, or stay
    for (TDataSet *ds : {&Desdobramento.Parcelas.Q, &Desdobramento.Documentos, &QueryNF.Q}) {
        // Closed data sets and those with no edit under way raise no question, so the user is
        // asked once per data set with unsaved changes.
        if (!ds->ativo() || !ds->editando()) continue;
        const int r = MostrarMensagem(QStringLiteral("Deseja salvar alterações antes de sair?"), tmGravacao);
        if (r == mrYes) {
            // Saving here means effectivating the page on view, with its own checks and
            // confirmations, so a yes can still end without anything being stored.
            if (PageControl1->currentIndex() == 2) EfetivarParcelas();
            else EfetivarDocumentos();
            // A row still in edit shows that the effectivation was refused or declined. Closing
            // now would lose what was typed, so the window stays.
            if (ds->ativo() && ds->editando()) {
                acao = TAcaoFechar::caNone;
                return;
            }
        } else if (r == mrNo) {
            // Drops the edited row and goes on with the remaining data sets.
            ds->cancelar();
        } else {
            acao = TAcaoFechar::caNone;
            return;
        }
    }
    TFormBase::FormClose(sender, acao);
}

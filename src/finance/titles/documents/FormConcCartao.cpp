/*
 * Window with two tabs: one lists the open documents, lets the user mark them, adjust fee and
 * dates and post them; the other lists the reconciled ones for reading. The filter widgets of a
 * tab are gathered into one structure that feeds both its query and its printed report. Between
 * selection and posting the first grid's cells are the working state: edits are recalculated into
 * them, and the posting reads marks, fees and payment dates back from them. Code that writes to
 * those cells blocks the grid's signals, because a change of cell is otherwise handled as typing.
 * After a posting attempt the list is read from the database again.
 */
#include "finance/titles/documents/FormConcCartao.h"

#include "finance/titles/documents/GradeDocumentos.h"
#include "framework/business/RotinasCaixa.h"
#include "framework/core/Excecao.h"
#include "framework/db/ConsultasSQL.h"
#include "framework/forms/Mensagem.h"
#include "framework/search/EscolhaSimples.h"
#include "framework/session/Sessao.h"
#include "framework/text/DataTexto.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QInputDialog>
#include <QToolButton>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

// Both lists are built once and handed out by reference. The reconciled one is a copy of the open
// one with editing switched off, so a column added to the first appears in both.
const QList<TColunaDocumento> &ColunasConcCartao(bool conciliados)
{
    static const QList<TColunaDocumento> abertos{
        {QStringLiteral("docempparcod"), QStringLiteral("Filial")},        {QStringLiteral("docdemi"), QStringLiteral("Dt.Emissão")},
        {QStringLiteral("doc_notafiscal"), QStringLiteral("Nota Fiscal")}, {QStringLiteral("docdvenc"), QStringLiteral("Dt.Vencimento")},
        {QStringLiteral("docv"), QStringLiteral("Valor")},                 {QStringLiteral("doctaxacartao"), QStringLiteral("%Taxa.Oper"), true},
        {QStringLiteral("vltaxa"), QStringLiteral("Vl.Taxa.Oper"), true},  {QStringLiteral("vlliq"), QStringLiteral("Vl.Líquido"), true},
        {QStringLiteral("docdpag"), QStringLiteral("Dt.Pagamento"), true}, {QStringLiteral("docdbai"), QStringLiteral("Dt. Baixa"), true},
        {QStringLiteral("doctccod"), QStringLiteral("Cód.Cob")},           {QStringLiteral("tcdes"), QStringLiteral("Cobrança")},
        {QStringLiteral("docnum"), QStringLiteral("Nº.Documento")},        {QStringLiteral("docbancod"), QStringLiteral("Cód.Banco")},
        {QStringLiteral("docdevparcod"), QStringLiteral("Cód.Cli")},       {QStringLiteral("pardes"), QStringLiteral("Cliente")},
        {QStringLiteral("doccod"), QStringLiteral("Cód.Doc")}};
    static const QList<TColunaDocumento> fechados = [] {
        QList<TColunaDocumento> c = abertos;
        for (auto &x : c) x.editavel = false;
        // Index 7 is the net value, counted from 0 at docempparcod. Inserting a column before it
        // means changing this number, or another column would be replaced.
        c[7] = {QStringLiteral("vlliq"), QStringLiteral("Vl.Pago")};
        return c;
    }();
    return conciliados ? fechados : abertos;
}

QDateEdit *DataConc(const QString &nome, QWidget *pai)
{
    auto *d = new QDateEdit(pai);
    d->setObjectName(nome);
    d->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    d->setCalendarPopup(true);
    return d;
}

QLineEdit *EditConc(const QString &nome, QWidget *pai)
{
    auto *e = new QLineEdit(pai);
    e->setObjectName(nome);
    e->setMaximumWidth(110);
    return e;
}

QString TextoValorConc(const Decimal &d, int casas = 2) { return d.paraTextoBR(casas); }

QToolButton *ListaConc(const QString &nome, QWidget *pai)
{
    auto *b = new QToolButton(pai);
    b->setObjectName(nome);
    b->setText(QStringLiteral("..."));
    return b;
}

// The describe and list SELECTs of the filters' code edits.
const QString kParDesConc = QStringLiteral("select pardes as Descrição from par where parcod = :0");
const QString kParListaConc = QStringLiteral("select parcod as \"Código\", pardes as \"Razão\", parfan as \"Fantasia\", parcnpjcpf as \"CNPJCPF\""
                                             " from par where pardes like :0 order by pardes");
const QString kGrupoDesConc = QStringLiteral("select cg_descricao from cliente_grupo where cg_codigo = :0");
const QString kGrupoListaConc = QStringLiteral("select cg_codigo as \"Código\", cg_descricao as \"Descrição\" from cliente_grupo"
                                               " where cg_descricao like :0 order by cg_descricao");
const QString kTcDesConc = QStringLiteral("select tcdes from tc where tccod = :0");
const QString kTcListaConc = QStringLiteral("select tccod as \"Código\", tcdes as \"Descrição\" from tc where tcdes like :0 order by tcdes");
// The box that receives the posting must be of type BANCO, both when its code is typed and when it
// is picked from the list. The pair further down, without that condition, serves the filter by
// settlement box on the second tab.
const QString kCxBancoDesConc = QStringLiteral("select cxdes from cx where cxcod = :0 and cxtipo = 'BANCO'");
const QString kCxBancoListaConc = QStringLiteral("select cxcod as \"Código\", cxdes as \"Descrição\" from cx where cxdes like :0 and cxtipo = 'BANCO'"
                                                 " order by cxdes");
const QString kCxDesConc = QStringLiteral("select cxdes from cx where cxcod = :0");
const QString kCxListaConc = QStringLiteral("select cxcod as \"Código\", cxdes as \"Descrição\" from cx where cxdes like :0 order by cxdes");
const QString kFunDesConc = QStringLiteral("select pardes as Nome from fun join par on funparcod = :0 and funparcod = parcod");
const QString kFunListaConc = QStringLiteral("select funparcod as \"Código\", pardes as \"Descrição\" from fun join par on pardes like :0"
                                             " and funparcod = parcod order by pardes");

// Asks a date in the box "Aplicação" until a valid one is given; invalid when given up.
QDate PerguntarDataConc(QWidget *pai, const QString &pergunta, const QDate &proposta)
{
    // The text lives outside the loop, so a refused entry such as 31/02/2024 is offered again for
    // correction instead of the original proposal. Giving up returns a null date, which the caller
    // has to test with isValid.
    QString texto = proposta.toString(QStringLiteral("dd/MM/yyyy"));
    for (;;) {
        bool ok = false;
        texto = QInputDialog::getText(pai, QStringLiteral("Aplicação"), pergunta, QLineEdit::Normal, texto, &ok);
        if (!ok) return {};
        const QDate d = QDate::fromString(texto.trimmed(), QStringLiteral("dd/MM/yyyy"));
        if (d.isValid()) return d;
        MostrarMensagem(QStringLiteral("Data no formato inválido."), tmAdvertencia);
    }
}

} // namespace

TFormConcCartao::TFormConcCartao(QWidget *pai) : TFormBase(pai)
{
    setObjectName(QStringLiteral("FormConcCartao"));
    setWindowTitle(QStringLiteral("Conciliação de Documentos"));
    setAttribute(Qt::WA_DeleteOnClose);
    // Today comes from the database, not from the workstation's clock, and is read once when the
    // window opens. The date edits, the marking of rows and the F5 questions all start from this
    // value.
    m_hoje = SelecionarValor(QStringLiteral("select current_date")).toDate();
    auto *layout = new QVBoxLayout(corpo());
    auto *cabecalho = new QLabel(QStringLiteral("CONCILIAÇÃO DE DOCUMENTOS [v24.05.21.01]"), corpo());
    cabecalho->setObjectName(QStringLiteral("PanelTitulo"));
    layout->addWidget(cabecalho);
    PageControl1 = new QTabWidget(corpo());
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    layout->addWidget(PageControl1, 1);

    // to reconcile
    auto *aba1 = new QWidget;
    auto *l1 = new QVBoxLayout(aba1);
    auto *filtro = new QGroupBox(QStringLiteral("Filtro"), aba1);
    auto *lf = new QGridLayout(filtro);
    ComboData = new QComboBox(filtro);
    ComboData->setObjectName(QStringLiteral("ComboData"));
    // The position of an entry is what the filter passes on: 0 selects docdemi and 1 docdvenc. The
    // payment date is missing here because this list holds documents not yet settled.
    ComboData->addItems({QStringLiteral("Dt. Emissão"), QStringLiteral("Dt. Vencimento")});
    ComboData->setCurrentIndex(1);
    DTPVenc1 = DataConc(QStringLiteral("DTPVenc1"), filtro);
    DTPVenc2 = DataConc(QStringLiteral("DTPVenc2"), filtro);
    CheckQData = new QCheckBox(QStringLiteral("Qualquer Data"), filtro);
    CheckQData->setObjectName(QStringLiteral("CheckQData"));
    EditDoc = EditConc(QStringLiteral("EditDoc"), filtro);
    EditNF = EditConc(QStringLiteral("EditNF"), filtro);
    EditDev = EditConc(QStringLiteral("EditDev"), filtro);
    EditGrupo = EditConc(QStringLiteral("EditGrupo"), filtro);
    EditTCCod = EditConc(QStringLiteral("EditTCCod"), filtro);
    EditTCCod->setMaxLength(3);
    cbOrdem = new QComboBox(filtro);
    cbOrdem->setObjectName(QStringLiteral("cbOrdem"));
    // The entries must stay in the order of the query's list of sort columns, since the index
    // alone is passed. The second tab's combo copies them from here.
    cbOrdem->addItems({QStringLiteral("Dt.Vencimento"), QStringLiteral("Dt.Emissão"), QStringLiteral("Nota Fiscal"), QStringLiteral("Nº Documento"),
                       QStringLiteral("Cliente")});
    rgTipo = new QComboBox(filtro);
    rgTipo->setObjectName(QStringLiteral("rgTipo"));
    // Filtro tests for index 1 to recognise "Factory", so the order of these two entries matters.
    rgTipo->addItems({QStringLiteral("Cartão"), QStringLiteral("Factory")});
    bbSelecionar1 = new QPushButton(QStringLiteral("&Selecionar"), filtro);
    bbSelecionar1->setObjectName(QStringLiteral("bbSelecionar1"));
    int c = 0;
    // Each widget takes two grid columns, one for its label and one for itself. An empty caption
    // still creates a label, which keeps the column count regular.
    for (auto [rotulo, w] : QList<std::pair<const char *, QWidget *>>{{"", ComboData}, {"", DTPVenc1}, {"a", DTPVenc2}, {"", CheckQData},
                                                                      {"Documento", EditDoc}, {"N.Fiscal", EditNF}}) {
        lf->addWidget(new QLabel(QString::fromUtf8(rotulo), filtro), 0, c++);
        lf->addWidget(w, 0, c++);
    }
    c = 0;
    bbDev = ListaConc(QStringLiteral("bbDev"), filtro);
    EditDevDes = EditConc(QStringLiteral("EditDevDes"), filtro);
    bbGrupo = ListaConc(QStringLiteral("bbGrupo"), filtro);
    EditGrupoDes = EditConc(QStringLiteral("EditGrupoDes"), filtro);
    bbTC = ListaConc(QStringLiteral("bbTC"), filtro);
    EditTCDes = EditConc(QStringLiteral("EditTCDes"), filtro);
    for (QLineEdit *e : {EditDevDes, EditGrupoDes, EditTCDes}) e->setReadOnly(true);
    for (auto [rotulo, w] : QList<std::pair<const char *, QWidget *>>{{"Cliente", EditDev}, {"", bbDev}, {"", EditDevDes},
                                                                      {"Grupo de Cliente", EditGrupo}, {"", bbGrupo}, {"", EditGrupoDes},
                                                                      {"Tipo de Cobrança", EditTCCod}, {"", bbTC}, {"", EditTCDes}}) {
        lf->addWidget(new QLabel(QString::fromUtf8(rotulo), filtro), 1, c++);
        lf->addWidget(w, 1, c++);
    }
    c = 0;
    for (auto [rotulo, w] : QList<std::pair<const char *, QWidget *>>{{"Ordenação", cbOrdem}, {"Tipo", rgTipo}, {"", bbSelecionar1}}) {
        lf->addWidget(new QLabel(QString::fromUtf8(rotulo), filtro), 2, c++);
        lf->addWidget(w, 2, c++);
    }
    l1->addWidget(filtro);
    l1->addWidget(new QLabel(QStringLiteral("(F5) para aplicar automaticamente a data de pagamento para todos os títulos selecionados."), aba1));
    DBGrid1 = new QTableWidget(0, 1, aba1);
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    DBGrid1->verticalHeader()->hide();
    l1->addWidget(DBGrid1, 1);
    auto *dados = new QGroupBox(QStringLiteral("Dados de Conciliação"), aba1);
    auto *ld = new QHBoxLayout(dados);
    EditCxCod = EditConc(QStringLiteral("EditCxCod"), dados);
    EditCxDes = new QLineEdit(dados);
    EditCxDes->setObjectName(QStringLiteral("EditCxDes"));
    EditCxDes->setReadOnly(true);
    bbConciliar = new QPushButton(QStringLiteral("Conciliar"), dados);
    bbConciliar->setObjectName(QStringLiteral("bbConciliar"));
    // Stays disabled until a selection brings at least one row; Selecionar sets it again on each
    // run.
    bbConciliar->setEnabled(false);
    bbCx = ListaConc(QStringLiteral("bbCx"), dados);
    bbImprimir1 = new QPushButton(QStringLiteral("&Imprimir"), dados);
    bbImprimir1->setObjectName(QStringLiteral("bbImprimir1"));
    ld->addWidget(new QLabel(QStringLiteral("Caixa"), dados));
    ld->addWidget(EditCxCod);
    ld->addWidget(bbCx);
    ld->addWidget(EditCxDes, 1);
    ld->addWidget(bbConciliar);
    ld->addWidget(bbImprimir1);
    l1->addWidget(dados);
    StatusLanc = new QLabel(aba1);
    StatusLanc->setObjectName(QStringLiteral("StatusLanc"));
    l1->addWidget(StatusLanc);
    // The page was created without a parent; the tab widget takes ownership of it here.
    PageControl1->addTab(aba1, QStringLiteral("Documentos a Conciliar"));

    // reconciled
    auto *aba2 = new QWidget;
    auto *l2 = new QVBoxLayout(aba2);
    auto *f2 = new QHBoxLayout;
    ComboData2 = new QComboBox(aba2);
    ComboData2->setObjectName(QStringLiteral("ComboData2"));
    // The third entry has index 2 and filters on docdpag, the date the posting fills with the
    // payment day. It is the one preselected.
    ComboData2->addItems({QStringLiteral("Dt. Emissão"), QStringLiteral("Dt. Vencimento"), QStringLiteral("Dt.Conciliação")});
    ComboData2->setCurrentIndex(2);
    DTConc1 = DataConc(QStringLiteral("DTConc1"), aba2);
    DTConc2 = DataConc(QStringLiteral("DTConc2"), aba2);
    CheckQData2 = new QCheckBox(QStringLiteral("Qualquer Data"), aba2);
    CheckQData2->setObjectName(QStringLiteral("CheckQData2"));
    bbSelecionar2 = new QPushButton(QStringLiteral("&Selecionar"), aba2);
    bbSelecionar2->setObjectName(QStringLiteral("bbSelecionar2"));
    bbImprimir2 = new QPushButton(QStringLiteral("&Imprimir"), aba2);
    bbImprimir2->setObjectName(QStringLiteral("bbImprimir2"));
    for (QWidget *w : QList<QWidget *>{ComboData2, DTConc1, DTConc2, CheckQData2}) f2->addWidget(w);
    f2->addStretch();
    l2->addLayout(f2);
    auto *g2 = new QGridLayout;
    EditDocConc = EditConc(QStringLiteral("EditDocConc"), aba2);
    EditNFConc = EditConc(QStringLiteral("EditNFConc"), aba2);
    // The pointers are passed by reference, so the call both creates the three widgets and assigns
    // the members. The description gives up the 110 pixel limit that EditConc sets, to use the
    // space left in the row.
    const auto codigo2 = [aba2](const char *edit, const char *botao, const char *des, QLineEdit *&e, QToolButton *&b, QLineEdit *&d) {
        e = EditConc(QString::fromLatin1(edit), aba2);
        b = ListaConc(QString::fromLatin1(botao), aba2);
        d = EditConc(QString::fromLatin1(des), aba2);
        d->setReadOnly(true);
        d->setMaximumWidth(QWIDGETSIZE_MAX);
    };
    codigo2("EditDevConc", "bbDevConc", "EditDevConcDes", EditDevConc, bbDevConc, EditDevConcDes);
    codigo2("EditGrupoConc", "bbGrupoConc", "EditGrupoConcDes", EditGrupoConc, bbGrupoConc, EditGrupoConcDes);
    codigo2("EditTCConc", "bbTCConc", "EditTCConcDes", EditTCConc, bbTCConc, EditTCConcDes);
    codigo2("EditCxBaixa", "bbCxBaixa", "EditCxBaixaDes", EditCxBaixa, bbCxBaixa, EditCxBaixaDes);
    codigo2("EditFuncB", "bbFuncB", "EditFuncBDes", EditFuncB, bbFuncB, EditFuncBDes);
    EditTCConc->setMaxLength(3);
    cbOrdemConc = new QComboBox(aba2);
    cbOrdemConc->setObjectName(QStringLiteral("cbOrdemConc"));
    // Copying the captions keeps both combos on the same indexes, so one list of sort columns
    // serves the two queries.
    for (int i = 0; i < cbOrdem->count(); ++i) cbOrdemConc->addItem(cbOrdem->itemText(i));
    int l = 0;
    g2->addWidget(new QLabel(QStringLiteral("Documento"), aba2), l, 0);
    g2->addWidget(EditDocConc, l, 1);
    g2->addWidget(new QLabel(QStringLiteral("N.Fiscal"), aba2), l, 2);
    g2->addWidget(EditNFConc, l, 3);
    g2->addWidget(new QLabel(QStringLiteral("Ordenação"), aba2), l, 4);
    g2->addWidget(cbOrdemConc, l, 5);
    g2->addWidget(bbSelecionar2, l, 6);
    g2->addWidget(bbImprimir2, l, 7);
    ++l;
    for (auto [rotulo, e, b, d] : QList<std::tuple<const char *, QLineEdit *, QToolButton *, QLineEdit *>>{
             {"Cliente", EditDevConc, bbDevConc, EditDevConcDes}, {"Grupo de Cliente", EditGrupoConc, bbGrupoConc, EditGrupoConcDes},
             {"Tipo de Cobrança", EditTCConc, bbTCConc, EditTCConcDes}, {"Caixa da Baixa", EditCxBaixa, bbCxBaixa, EditCxBaixaDes},
             {"Funcionário da Baixa", EditFuncB, bbFuncB, EditFuncBDes}}) {
        const int coluna = (l - 1) % 2 * 4;
        const int linha = 1 + (l - 1) / 2;
        g2->addWidget(new QLabel(QString::fromUtf8(rotulo), aba2), linha, coluna);
        g2->addWidget(e, linha, coluna + 1);
        g2->addWidget(b, linha, coluna + 2);
        g2->addWidget(d, linha, coluna + 3);
        ++l;
    }
    l2->addLayout(g2);
    DBGrid2 = new QTableWidget(0, 1, aba2);
    DBGrid2->setObjectName(QStringLiteral("DBGrid2"));
    DBGrid2->verticalHeader()->hide();
    DBGrid2->setEditTriggers(QAbstractItemView::NoEditTriggers);
    l2->addWidget(DBGrid2, 1);
    PageControl1->addTab(aba2, QStringLiteral("Documentos Conciliados"));

    for (QDateEdit *d : {DTPVenc1, DTPVenc2, DTConc1, DTConc2}) d->setDate(m_hoje);
    PreencherCaixaFuncionario(EditCxCod, EditCxDes);
    // Ties code, button and description together: the first SELECT describes a typed code, the
    // second fills the list to choose from. The description edit must already exist at this point.
    VincularLookupCodigo(EditCxCod, bbCx, kCxBancoDesConc, kCxBancoListaConc, {EditCxDes});
    VincularLookupCodigo(EditDev, bbDev, kParDesConc, kParListaConc, {EditDevDes});
    VincularLookupCodigo(EditGrupo, bbGrupo, kGrupoDesConc, kGrupoListaConc, {EditGrupoDes});
    VincularLookupCodigo(EditTCCod, bbTC, kTcDesConc, kTcListaConc, {EditTCDes});
    VincularLookupCodigo(EditDevConc, bbDevConc, kParDesConc, kParListaConc, {EditDevConcDes});
    VincularLookupCodigo(EditGrupoConc, bbGrupoConc, kGrupoDesConc, kGrupoListaConc, {EditGrupoConcDes});
    VincularLookupCodigo(EditTCConc, bbTCConc, kTcDesConc, kTcListaConc, {EditTCConcDes});
    VincularLookupCodigo(EditCxBaixa, bbCxBaixa, kCxDesConc, kCxListaConc, {EditCxBaixaDes});
    VincularLookupCodigo(EditFuncB, bbFuncB, kFunDesConc, kFunListaConc, {EditFuncBDes});
    // One handler serves both buttons and tells the tab from the button captured. The exception is
    // caught inside because Qt does not support exceptions leaving a slot.
    for (QPushButton *b : {bbImprimir1, bbImprimir2}) {
        declararSemGravacao(b);
        connect(b, &QPushButton::clicked, this, [this, b] {
            try {
                RelatorioImpressao(b == bbImprimir2).Visualizar(frVisualizar);
            } catch (const Excecao &e) {
                MostrarMensagem(e.mensagem(), tmAdvertencia);
            }
        });
    }
    connect(DBGrid2->horizontalHeader(), &QHeaderView::sectionClicked, this, [this](int s) { BuscarColuna(DBGrid2, s); });
    connect(bbSelecionar1, &QPushButton::clicked, this, &TFormConcCartao::Selecionar);
    connect(bbSelecionar2, &QPushButton::clicked, this, &TFormConcCartao::SelecionarConciliados);
    protegerAcao(bbConciliar, TDireito::Alterar);
    connect(bbConciliar, &QPushButton::clicked, this, &TFormConcCartao::bbConciliarClick);
    // A double click on whichever column of the row changes the mark, so the column is ignored.
    connect(DBGrid1, &QTableWidget::cellDoubleClicked, this, [this](int l, int) { MarcarLinha(l); });
    // A click on the heading of column 0 acts on the marks of the whole list; a click on another
    // heading searches in that column.
    connect(DBGrid1->horizontalHeader(), &QHeaderView::sectionClicked, this, [this](int s) {
        if (s != 0) {
            BuscarColuna(DBGrid1, s);
            return;
        }
        MarcarTodosDocumentos(DBGrid1);
        const QString dia = m_hoje.toString(QStringLiteral("dd/MM/yyyy"));
        // Without the blocker each date written below would arrive in AoEditarCelula as if it had
        // been typed.
        const QSignalBlocker b(DBGrid1);
        for (int l = 0; l < DBGrid1->rowCount(); ++l) {
            const bool marcado = DocumentoMarcado(DBGrid1, l);
            // Marked rows get today in both date columns and the others are emptied, so dates
            // typed before the click are replaced.
            DBGrid1->item(l, ColPag)->setText(marcado ? dia : QString());
            DBGrid1->item(l, ColBai)->setText(marcado ? dia : QString());
        }
        CalcularTotais();
    });
    // Remembers the content of the cell on entry. When cellChanged arrives the item already holds
    // the new text, so this copy is what a refused date is put back from.
    connect(DBGrid1, &QTableWidget::currentCellChanged, this, [this](int l, int c) {
        m_linhaAtual = l;
        m_colunaAtual = c;
        const QTableWidgetItem *i = DBGrid1->item(l, c);
        m_textoAtual = i ? i->text() : QString();
    });
    connect(DBGrid1, &QTableWidget::cellChanged, this, &TFormConcCartao::AoEditarCelula);
    resize(1280, 680);
}

// Reads the widgets of one tab and leaves the fields that tab lacks at their defaults: the
// reconciled list has no factory choice, the open list no settlement box or employee. An empty or
// non-numeric code becomes 0, which the query takes as no condition.
TFiltroConcCartao TFormConcCartao::Filtro(bool conciliados) const
{
    TFiltroConcCartao f;
    f.empresa = EmpresaAtual;
    if (conciliados) {
        f.tipoData = ComboData2->currentIndex();
        f.qualquerData = CheckQData2->isChecked();
        f.de = DTConc1->date();
        f.ate = DTConc2->date();
        f.documento = EditDocConc->text();
        f.notaFiscal = EditNFConc->text();
        f.cliente = EditDevConc->text().trimmed().toInt();
        f.grupo = EditGrupoConc->text().trimmed().toInt();
        f.cobranca = EditTCConc->text().trimmed().toInt();
        f.caixaBaixa = EditCxBaixa->text().trimmed().toInt();
        f.funcionarioBaixa = EditFuncB->text().trimmed().toInt();
        f.ordem = cbOrdemConc->currentIndex();
        return f;
    }
    f.tipoData = ComboData->currentIndex();
    f.qualquerData = CheckQData->isChecked();
    f.de = DTPVenc1->date();
    f.ate = DTPVenc2->date();
    f.documento = EditDoc->text();
    f.notaFiscal = EditNF->text();
    f.cliente = EditDev->text().toInt();
    f.grupo = EditGrupo->text().toInt();
    f.cobranca = EditTCCod->text().toInt();
    f.factory = rgTipo->currentIndex() == 1;
    f.ordem = cbOrdem->currentIndex();
    return f;
}

// Also runs after a posting attempt and after a declined confirmation. The button and the totals
// are set last, since both depend on the rows just loaded.
void TFormConcCartao::Selecionar()
{
    const auto [sql, valores] = ConsultaDocumentosConciliar(Filtro(false));
    PreencherGradeDocumentos(DBGrid1, sql, valores, ColunasConcCartao(false));
    bbConciliar->setEnabled(DBGrid1->rowCount() > 0);
    CalcularTotais();
}

void TFormConcCartao::SelecionarConciliados()
{
    const auto [sql, valores] = ConsultaDocumentosConciliados(Filtro(true));
    PreencherGradeDocumentos(DBGrid2, sql, valores, ColunasConcCartao(true));
}

// Changes the mark first and then reads it back to decide the dates: today when the row is now
// marked, blank when it no longer is. The payment date matters because the posting refuses a
// document without one.
void TFormConcCartao::MarcarLinha(int linha)
{
    if (linha < 0 || linha >= DBGrid1->rowCount()) return;
    MarcarDocumento(DBGrid1, linha);
    const bool marcado = DocumentoMarcado(DBGrid1, linha);
    // The dates are written by the program, so the edit handler must not run for them; the totals
    // are therefore refreshed by hand at the end.
    const QSignalBlocker b(DBGrid1);
    const QString dia = marcado ? m_hoje.toString(QStringLiteral("dd/MM/yyyy")) : QString();
    DBGrid1->item(linha, ColPag)->setText(dia);
    DBGrid1->item(linha, ColBai)->setText(dia);
    CalcularTotais();
}

// Runs after the cell already has its new text. Date columns are normalised or put back, the three
// fee columns are recalculated together, and changes in other columns, such as the mark, are
// ignored.
void TFormConcCartao::AoEditarCelula(int linha, int coluna)
{
    if (coluna == ColVenc || coluna == ColPag || coluna == ColBai) {
        // a date typed is read as dd/mm/yyyy; one that cannot be read is refused and the cell
        // keeps what it had
        QTableWidgetItem *item = DBGrid1->item(linha, coluna);
        const QString texto = item->text().trimmed();
        // An empty cell is accepted and clears the date; the posting will then ask for it if the
        // row is marked and the column is the payment date.
        const QString data = texto.isEmpty() ? QString() : NormalizarDataTexto(texto);
        // Both the restored and the normalised text go through setText, which would otherwise call
        // this method again.
        const QSignalBlocker b(DBGrid1);
        if (!data.isEmpty() && !QDate::fromString(data, QStringLiteral("dd/MM/yyyy")).isValid()) {
            // The remembered text belongs to the current cell, so it is used if that is the cell
            // being changed; a change elsewhere falls back to blank.
            item->setText(linha == m_linhaAtual && coluna == m_colunaAtual ? m_textoAtual : QString());
            MostrarMensagem(QStringLiteral("Data inválida."), tmInformacao);
            return;
        }
        item->setText(data);
        // Moves the remembered text on to the accepted date. Without this, a wrong entry made
        // later in the same cell would bring back the date from before this edit.
        if (linha == m_linhaAtual && coluna == m_colunaAtual) m_textoAtual = data;
        return;
    }
    TColunaTaxaCartao qual;
    if (coluna == ColPerc) qual = TColunaTaxaCartao::Percentual;
    else if (coluna == ColTaxa) qual = TColunaTaxaCartao::Taxa;
    else if (coluna == ColLiq) qual = TColunaTaxaCartao::Liquido;
    else return;
    // The row's four cells are the input, with the new text already in its column. Typing a net of
    // 194,00 on a value of 200,00 writes 6,00 as the fee and 3,0000 as the percentage.
    TTaxaCartao t{ValorCelulaDocumento(DBGrid1, linha, ColValor), ValorCelulaDocumento(DBGrid1, linha, ColPerc),
                  ValorCelulaDocumento(DBGrid1, linha, ColTaxa), ValorCelulaDocumento(DBGrid1, linha, ColLiq)};
    RecalcularTaxaCartao(qual, t);
    // Unblocked, a derived column would come back as the typed one. A fee of 10,01 on 100.000,00
    // derives 0,0100 percent, and calculating from that gives 10,00 instead of what the user
    // entered.
    const QSignalBlocker b(DBGrid1);
    // Four places match the rounding of the derived percentage. The cell text is what the next
    // calculation reads, so fewer places here would lose precision.
    DBGrid1->item(linha, ColPerc)->setText(TextoValorConc(t.percentual, 4));
    DBGrid1->item(linha, ColTaxa)->setText(TextoValorConc(t.taxa));
    DBGrid1->item(linha, ColLiq)->setText(TextoValorConc(t.liquido));
    CalcularTotais();
}

// Counts and sums the marked rows. Has to be called after a change of mark, fee or net, because
// the code making those changes blocks the grid's signals.
void TFormConcCartao::CalcularTotais()
{
    const auto [n, valor] = TotaisMarcados(DBGrid1, ColValor);
    const Decimal liquido = TotaisMarcados(DBGrid1, ColLiq).second;
    StatusLanc->setText(QStringLiteral("Qt Doc %1    Valor Total Doc %2    Valor Liquido %3").arg(n).arg(TextoValorConc(valor), TextoValorConc(liquido)));
}

void TFormConcCartao::bbConciliarClick()
{
    // The right is tested here as well as on the button, so it holds however the method is
    // reached.
    if (!exigirDireito(TDireito::Alterar)) return;
    bool ok = false;
    const int caixa = EditCxCod->text().trimmed().toInt(&ok);
    // A text that is not a number fails the conversion and is treated like an empty box. The focus
    // moves there if the edit can be changed.
    if (!ok || caixa == 0) {
        MostrarMensagem(QStringLiteral("Informe o Caixa."), tmAdvertencia);
        if (EditCxCod->isEnabled() && !EditCxCod->isReadOnly()) EditCxCod->setFocus();
        return;
    }
    QList<TDocumentoConciliacao> docs;
    for (int l = 0; l < DBGrid1->rowCount(); ++l) {
        if (!DocumentoMarcado(DBGrid1, l)) continue;
        const auto [codigo, empresa] = ChaveDocumento(DBGrid1, l);
        // The dates travel as cell text. A blank payment date becomes an invalid QDate, which
        // Conciliar refuses by name of the document's code.
        docs << TDocumentoConciliacao{empresa, codigo, ValorCelulaDocumento(DBGrid1, l, ColPerc), ValorCelulaDocumento(DBGrid1, l, ColTaxa),
                                      QDate::fromString(DBGrid1->item(l, ColPag)->text(), QStringLiteral("dd/MM/yyyy"))};
    }
    if (docs.isEmpty()) {
        MostrarMensagem(QStringLiteral("Selecione ao menos um Título."), tmInformacao);
        return;
    }
    if (MostrarMensagem(QStringLiteral("Deseja Conciliar os documentos selecionados?"), tmConfirmacao) != mrYes) {
        // Answering no also reads the list again, so the window shows the database's state and not
        // the edits made so far.
        Selecionar();
        return;
    }
    try {
        TConciliacaoCartao().Conciliar(docs, caixa);
    } catch (const Excecao &e) {
        MostrarMensagem(e.mensagem(), tmAdvertencia);
    }
    // Runs after success and after a refusal alike. When another workstation has settled one of
    // the documents, the warning is followed by a list that no longer contains it.
    Selecionar();
}

// Writes both dates into the marked rows and leaves the others untouched. The totals need no
// refresh, since they depend on values and marks.
void TFormConcCartao::AplicarDatas(const QDate &pagamento, const QDate &baixa)
{
    const QSignalBlocker b(DBGrid1);
    for (int l = 0; l < DBGrid1->rowCount(); ++l) {
        if (!DocumentoMarcado(DBGrid1, l)) continue;
        DBGrid1->item(l, ColPag)->setText(pagamento.toString(QStringLiteral("dd/MM/yyyy")));
        DBGrid1->item(l, ColBai)->setText(baixa.toString(QStringLiteral("dd/MM/yyyy")));
    }
}

void TFormConcCartao::BuscarColuna(QTableWidget *grade, int coluna) { BuscarColunaDocumentos(grade, coluna); }

// The report receives the filters as they stand when the button is pressed, not the grid's rows,
// so marks and unposted fee changes do not reach it. Codes go as trimmed text, which lets an empty
// filter stay empty instead of becoming 0.
TRelatorioVisualizador TFormConcCartao::RelatorioImpressao(bool conciliados) const
{
    TRelatorioVisualizador r(conciliados ? QStringLiteral("zb_ext_conc_cartao_conciliado") : QStringLiteral("zb_ext_conc_cartao_nao_conciliado"));
    const TFiltroConcCartao f = Filtro(conciliados);
    r.AdicionarParametro(QStringLiteral("P_DTQD"), f.qualquerData ? QStringLiteral("S") : QStringLiteral("N"));
    r.AdicionarParametroInteiro(QStringLiteral("P_TPDT"), f.tipoData);
    r.AdicionarParametroData(QStringLiteral("P_DTDE"), false, QDateTime(f.de, QTime(0, 0)));
    r.AdicionarParametroData(QStringLiteral("P_DTATE"), false, QDateTime(f.ate, QTime(0, 0)));
    r.AdicionarParametroInteiro(QStringLiteral("P_EMP"), EmpresaAtual);
    r.AdicionarParametro(QStringLiteral("P_NFNUM"), (conciliados ? EditNFConc : EditNF)->text().trimmed());
    r.AdicionarParametro(QStringLiteral("P_DOCNUM"), (conciliados ? EditDocConc : EditDoc)->text().trimmed());
    r.AdicionarParametro(QStringLiteral("P_COB"), (conciliados ? EditTCConc : EditTCCod)->text().trimmed());
    r.AdicionarParametro(QStringLiteral("P_CLI"), (conciliados ? EditDevConc : EditDev)->text().trimmed());
    r.AdicionarParametro(QStringLiteral("P_GRUPOCLI"), (conciliados ? EditGrupoConc : EditGrupo)->text().trimmed());
    r.AdicionarParametroInteiro(QStringLiteral("P_CLASSIF"), f.ordem);
    // The filters by settlement employee and box exist on the second tab alone, so their
    // parameters are added just for that report.
    if (conciliados) {
        r.AdicionarParametro(QStringLiteral("P_FUNBAIXA"), EditFuncB->text().trimmed());
        r.AdicionarParametro(QStringLiteral("P_CXBAIXA"), EditCxBaixa->text().trimmed());
    }
    return r;
}

void TFormConcCartao::FormKeyDown(QObject *sender, int &tecla, Qt::KeyboardModifiers shift)
{
    if (tecla == Qt::Key_F5) {
        // Setting the key to 0 marks it as handled, and it stays so when the grid is empty or a
        // question is given up.
        tecla = 0;
        if (DBGrid1->rowCount() == 0) return;
        // Both answers are collected before a cell is touched, so giving up at the second question
        // changes nothing.
        const QDate pagamento = PerguntarDataConc(this, QStringLiteral("Informe a data de concilição (dd/mm/yyyy)."), m_hoje);
        if (!pagamento.isValid()) return;
        const QDate baixa = PerguntarDataConc(this, QStringLiteral("Informe a data da baixa (dd/mm/yyyy)."), m_hoje);
        if (!baixa.isValid()) return;
        AplicarDatas(pagamento, baixa);
        return;
    }
    // Asks before closing while the first grid has rows, whichever tab is showing. With that grid
    // empty, Escape goes on to the base form.
    if (tecla == Qt::Key_Escape && DBGrid1->rowCount() > 0) {
        tecla = 0;
        if (MostrarMensagem(QStringLiteral("Deseja realmente desistir da operação?"), tmConfirmacao) == mrYes) close();
        return;
    }
    TFormBase::FormKeyDown(sender, tecla, shift);
}

/*
 * Builds a two-page query window: filters on the first page, and on the second the orders found
 * with their details. A search turns the filter fields into one SQL statement, fills the order
 * grid and selects its first row. From there data flows down a chain: MoverOP loads the lots,
 * items and note of the order, then MoverOPI loads the materials and costs of one item and narrows
 * the lots to it. m_ordem and m_item hold the current position, with 0 for none, and the detail
 * queries take their keys from them. Signals are blocked while a grid is refilled, so each level
 * is called once by hand.
 */
#include "production/orders/window/FormConsultaOP.h"

#include "framework/core/Aplicacao.h"
#include "framework/core/Excecao.h"
#include "framework/forms/Mensagem.h"
#include "framework/crud/BarraStatus.h"
#include "framework/crud/EventosForm.h"
#include "framework/db/AcessoServidor.h"
#include "framework/db/ConsultasSQL.h"
#include "framework/search/CriadorLookup.h"
#include "framework/search/EscolhaSimples.h"
#include "framework/session/Sessao.h"
#include "production/orders/ConsultaOP.h"
#include "sales/orders/GradeConsultaPedido.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSplitter>
#include <QTabWidget>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace {
// Used both for the empty grid at construction and for each reload, so the two stay equal. The
// code must stay in column 0, which MoverOP reads as the order key.
const QStringList kTitulosOrdensConsultaOP{QStringLiteral("Código"), QStringLiteral("Dt. Lanc."), QStringLiteral("Status"),
                                           QStringLiteral("Funcionário"), QStringLiteral(".")};

// Reads the number kept in the cell's UserRole, not the displayed text. A missing cell or a value
// that is no integer gives 0, which the callers take as "no record".
int inteiroCelulaConsultaOP(const QTableWidget *g, int linha, int coluna)
{
    const QTableWidgetItem *c = g->item(linha, coluna);
    return c ? c->data(Qt::UserRole).toInt() : 0;
}

// Removes the rows but leaves the columns and their headers in place.
void limparGradeConsultaOP(QTableWidget *g) { g->setRowCount(0); }
} // namespace

// Widgets are built from top to bottom, and the grid signals are connected last, when every widget
// their handlers touch exists.
TFormConsultaOP::TFormConsultaOP(QWidget *pai) : TFormBase(pai)
{
    setObjectName(QStringLiteral("FormConsultaOP"));
    setWindowTitle(QStringLiteral("Consulta Ordem de Produção"));
    auto *layout = new QVBoxLayout(corpo());
    PainelTitulo = new QLabel(QStringLiteral("ORDEM DE PRODUÇÃO [V15.05.14.01]"), corpo());
    PainelTitulo->setObjectName(QStringLiteral("PainelTitulo"));
    PainelTitulo->setStyleSheet(QStringLiteral("font-weight: bold"));
    layout->addWidget(PainelTitulo);

    auto *barra = new QHBoxLayout;
    ToolButton3 = new QPushButton(QStringLiteral("&Selecionar"), corpo());
    ToolButton3->setObjectName(QStringLiteral("ToolButton3"));
    tbAjuda = new QPushButton(QStringLiteral("A&juda"), corpo());
    tbAjuda->setObjectName(QStringLiteral("tbAjudaConsulta"));
    tbSair = new QPushButton(QStringLiteral("&Sair"), corpo());
    tbSair->setObjectName(QStringLiteral("tbSair"));
    for (QPushButton *b : {ToolButton3, tbAjuda, tbSair}) {
        declararSemGravacao(b);
        // Without focus on click, the filter field being typed in keeps the focus when a button is
        // pressed.
        b->setFocusPolicy(Qt::NoFocus);
        barra->addWidget(b);
    }
    barra->addStretch(1);
    layout->addLayout(barra);
    connect(ToolButton3, &QPushButton::clicked, this, [this] { ToolButton3Click(); });
    connect(tbSair, &QPushButton::clicked, this, &QWidget::close);

    PageControl1 = new QTabWidget(corpo());
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    layout->addWidget(PageControl1, 1);

    // ---- Filtros
    auto *filtros = new QWidget(PageControl1);
    auto *g = new QGridLayout(filtros);
    // Next free row of the grid layout; each block that fills a row advances it.
    int linha = 0;
    g->addWidget(new QLabel(QStringLiteral("Cod. O.P "), filtros), linha, 0);
    EditOPCod = CriarEditCodigoConsulta(filtros, QStringLiteral("EditOPCod"), true);
    g->addWidget(EditOPCod, linha++, 1);
    // Builds one row with code, button and description. The pointers come in by reference, so the
    // call itself fills the members of the form; until then they are null.
    const auto lookup = [&](const QString &rotulo, QLineEdit *&cod, QToolButton *&botao, QLineEdit *&des, const char *nCod, const char *nBotao,
                            const char *nDes) {
        g->addWidget(new QLabel(rotulo, filtros), linha, 0);
        cod = new QLineEdit(filtros);
        cod->setObjectName(QString::fromLatin1(nCod));
        // Nine digits at most reach 999999999, which still fits in an int.
        cod->setMaxLength(9);
        cod->setMaximumWidth(100);
        botao = new QToolButton(filtros);
        botao->setObjectName(QString::fromLatin1(nBotao));
        botao->setText(QStringLiteral("..."));
        botao->setFocusPolicy(Qt::NoFocus);
        des = new QLineEdit(filtros);
        des->setObjectName(QString::fromLatin1(nDes));
        // The description is filled by the lookup, so the user can neither type in it nor tab into
        // it.
        des->setReadOnly(true);
        des->setFocusPolicy(Qt::NoFocus);
        auto *l = new QHBoxLayout;
        l->addWidget(cod);
        l->addWidget(botao);
        l->addWidget(des, 1);
        g->addLayout(l, linha++, 1, 1, 3);
    };
    lookup(QStringLiteral("Funcionário"), EditFunCod, bbFun, EditFunDes, "EditFunCod", "bbFun", "EditFunDes");
    lookup(QStringLiteral("Matéria Prima"), EditMPCod, bbMP, EditMPDes, "EditMPCod", "bbMP", "EditMPDes");
    lookup(QStringLiteral("Item Produzido"), EditOPICod, bbOPI, EditOPIDes, "EditOPICod", "bbOPI", "EditOPIDes");
    // The bindings need the fields created by the three calls above. The employee lookup gets no
    // company parameter, unlike the two product lookups that follow.
    VincularLookupCodigo(EditFunCod, bbFun, SQLDescreverFuncionarioConsultaOP(), SQLListarFuncionarioConsultaOP(), {EditFunDes});
    // the products are those of the logged company, bound after the code or the pattern
    VincularLookupCodigo(EditMPCod, bbMP, SQLDescreverMateriaConsultaOP(), SQLListarMateriaConsultaOP(), {EditMPDes})->ParametrosAdicionais = {EmpresaAtual};
    VincularLookupCodigo(EditOPICod, bbOPI, SQLDescreverItemConsultaOP(), SQLListarItemConsultaOP(), {EditOPIDes})->ParametrosAdicionais = {EmpresaAtual};

    g->addWidget(new QLabel(QStringLiteral("Ordenar por"), filtros), linha, 0);
    cbOrdem = new QComboBox(filtros);
    cbOrdem->setObjectName(QStringLiteral("cbOrdem"));
    // The position in this list is what the query receives in f.ordem: 0 for the date, 1 for the
    // code. Reordering the entries changes the sort the SQL builder gets.
    cbOrdem->addItems({QStringLiteral("Dt. Lanc."), QStringLiteral("Código OP")});
    g->addWidget(cbOrdem, linha, 1);
    cbCresc = new QCheckBox(QStringLiteral("Crescente"), filtros);
    cbCresc->setObjectName(QStringLiteral("cbCresc"));
    cbCresc->setChecked(true);
    g->addWidget(cbCresc, linha++, 2);

    auto *periodo = new QGroupBox(QStringLiteral("Período"), filtros);
    auto *p = new QHBoxLayout(periodo);
    cbTipoDt = new QComboBox(periodo);
    cbTipoDt->setObjectName(QStringLiteral("cbTipoDt"));
    cbTipoDt->addItem(QStringLiteral("Dt. Lanc."));
    // A starting value from the local clock; FormShow replaces it with the server's date.
    const QDate hoje = QDate::currentDate();
    Dti = new QDateEdit(hoje, periodo);
    Dti->setObjectName(QStringLiteral("Dti"));
    Dtf = new QDateEdit(hoje, periodo);
    Dtf->setObjectName(QStringLiteral("Dtf"));
    for (QDateEdit *d : {Dti, Dtf}) {
        d->setCalendarPopup(true);
        d->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    }
    CheckQData = new QCheckBox(QStringLiteral("Qualquer Data"), periodo);
    CheckQData->setObjectName(QStringLiteral("CheckQData"));
    p->addWidget(cbTipoDt);
    p->addWidget(Dti);
    p->addWidget(new QLabel(QStringLiteral("a"), periodo));
    p->addWidget(Dtf);
    p->addWidget(CheckQData);
    p->addStretch(1);
    g->addWidget(periodo, linha++, 0, 1, 4);

    auto *status = new QGroupBox(QStringLiteral("Status da Ordem de Produção"), filtros);
    auto *s = new QVBoxLayout(status);
    clbOPSta = new QListWidget(status);
    clbOPSta->setObjectName(QStringLiteral("clbOPSta"));
    // Each status starts checked, so a first search leaves none out. The line's text is also its
    // key: ToolButton3Click passes the checked texts on to the filter builder.
    for (const QString &l : LinhasStatusConsultaOP()) {
        auto *item = new QListWidgetItem(l, clbOPSta);
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable | Qt::ItemIsSelectable);
        item->setCheckState(Qt::Checked);
    }
    clbOPSta->setMaximumHeight(80);
    s->addWidget(clbOPSta);
    g->addWidget(status, linha++, 0, 1, 4);
    // linha now points past the last used row, so the empty row below takes the spare height and
    // the filters stay at the top.
    g->setRowStretch(linha, 1);
    g->setColumnStretch(3, 1);
    PageControl1->addTab(filtros, QStringLiteral("Filtros"));

    // ---- Resultado
    auto *resultado = new QWidget(PageControl1);
    auto *r = new QVBoxLayout(resultado);
    auto *divisor = new QSplitter(Qt::Vertical, resultado);
    auto *ordens = new QGroupBox(QStringLiteral("Ordens de Produção"), divisor);
    auto *o = new QVBoxLayout(ordens);
    DBGridOP = CriarGradeConsulta(ordens, QStringLiteral("DBGridOP"));
    DBGridOP->setColumnCount(int(kTitulosOrdensConsultaOP.size()));
    DBGridOP->setHorizontalHeaderLabels(kTitulosOrdensConsultaOP);
    o->addWidget(DBGridOP);
    auto *itens = new QGroupBox(QStringLiteral("Itens Produção"), divisor);
    auto *i = new QVBoxLayout(itens);
    // No columns are set here or for the detail grids; their titles come with the first load in
    // MoverOP and MoverOPI.
    DBGridOPI = CriarGradeConsulta(itens, QStringLiteral("DBGridOPI"));
    i->addWidget(DBGridOPI);
    PaginasDetalhe = new QTabWidget(divisor);
    PaginasDetalhe->setObjectName(QStringLiteral("PaginasDetalhe"));
    DBGrid1 = CriarGradeConsulta(PaginasDetalhe, QStringLiteral("DBGrid1"));
    DBGrid2 = CriarGradeConsulta(PaginasDetalhe, QStringLiteral("DBGrid2"));
    MemoObs = new QPlainTextEdit(PaginasDetalhe);
    MemoObs->setObjectName(QStringLiteral("MemoObs"));
    MemoObs->setReadOnly(true);
    DBGridNFILotes = CriarGradeConsulta(PaginasDetalhe, QStringLiteral("DBGridNFILotes"));
    PaginasDetalhe->addTab(DBGrid1, QStringLiteral("Matéria-Prima"));
    PaginasDetalhe->addTab(DBGrid2, QStringLiteral("Itens de Custo"));
    PaginasDetalhe->addTab(MemoObs, QStringLiteral("Observação "));
    PaginasDetalhe->addTab(DBGridNFILotes, QStringLiteral("Lotes"));
    PaginasDetalhe->setCurrentIndex(0);
    r->addWidget(divisor);
    PageControl1->addTab(resultado, QStringLiteral("Resultado"));
    PageControl1->setCurrentIndex(0);

    // The signal also fires when only the column changes. Comparing the rows avoids running the
    // detail queries again while the user moves sideways within the same order.
    connect(DBGridOP, &QTableWidget::currentCellChanged, this, [this](int atual, int, int anterior) {
        if (atual != anterior) ExecutarTratandoExcecao([this, atual] { MoverOP(atual); });
    });
    connect(DBGridOPI, &QTableWidget::currentCellChanged, this, [this](int atual, int, int anterior) {
        if (atual != anterior) ExecutarTratandoExcecao([this, atual] { MoverOPI(atual); });
    });
    connect(DBGridOP->horizontalHeader(), &QHeaderView::sectionClicked, this,
            [this](int coluna) { BuscarNaGradeConsulta(DBGridOP, coluna, QStringLiteral("Busca de NF"), QStringLiteral("NF não encontrada.")); });
    resize(900, 640);
}

// Each showing puts both ends of the period back to today, by the server's clock, so a workstation
// with a wrong date still searches the right day. A period typed before is lost.
void TFormConsultaOP::FormShow(QObject *sender)
{
    TFormBase::FormShow(sender);
    const QDate hoje = DataHoraServidor().date();
    Dti->setDate(hoje);
    Dtf->setDate(hoje);
    PrepararExibicaoForm(this, nullptr);
}

// Works in two stages: the typed codes are validated first, and only then are the old results
// cleared and the query run. A refused code therefore leaves the previous result on the screen.
bool TFormConsultaOP::ToolButton3Click()
{
    QStringList marcadas;
    for (int k = 0; k < clbOPSta->count(); ++k)
        if (clbOPSta->item(k)->checkState() == Qt::Checked) marcadas << clbOPSta->item(k)->text();
    // every code is checked before anything is read
    FiltrosConsultaOP f;
    try {
        f = FiltrosConsultaOPDigitados(EditOPCod->text(), EditFunCod->text(), EditMPCod->text(), EditOPICod->text(), marcadas);
    } catch (const Excecao &e) {
        MostrarMensagem(e.mensagem(), tmAdvertencia);
        return false;
    }
    bool ok = false;
    // ok is set on the last step only, so an exception anywhere inside makes the method return
    // false.
    ExecutarTratandoExcecao([this, &ok, &f] {
        f.ordem = cbOrdem->currentIndex();
        f.crescente = cbCresc->isChecked();
        f.qualquerData = CheckQData->isChecked();
        f.tipoData = cbTipoDt->currentIndex();
        f.inicio = Dti->date();
        f.fim = Dtf->date();
        // Built before the grids are cleared: if this throws, the earlier details are still there.
        const TFiltroSQL sql = SQLConsultaOP(f, EmpresaAtual);
        for (QTableWidget *d : {DBGridOPI, DBGrid1, DBGrid2, DBGridNFILotes}) limparGradeConsultaOP(d);
        MemoObs->clear();
        // Reset before the load, so that a failing query does not leave the getters reporting an
        // order from the previous search.
        m_ordem = m_item = 0;
        // Filling the grid can change its current cell, which would call MoverOP in the middle of
        // the load. The block lasts to the end of the lambda, and MoverOP is called explicitly
        // below.
        const QSignalBlocker bloqueio(DBGridOP);
        const int ordens = CarregarGradeConsulta(DBGridOP, sql.sql, QVariant(sql.valores), kTitulosOrdensConsultaOP);
        StatusBar1->definirTextoPainel(2, QStringLiteral("Numero de OPs: ") + QString::number(ordens));
        // Row 0 shows the first order; -1 stands for an empty result and makes MoverOP clear the
        // details.
        MoverOP(ordens > 0 ? 0 : -1);
        PageControl1->setCurrentIndex(1);
        ok = true;
    });
    return ok;
}

// Makes the order in the given row current and reloads all that depends on it. A row outside the
// grid, such as the -1 Qt reports when there is no current cell, counts as no order.
void TFormConsultaOP::MoverOP(int linha)
{
    m_ordem = linha >= 0 && linha < DBGridOP->rowCount() ? inteiroCelulaConsultaOP(DBGridOP, linha, 0) : 0;
    m_item = 0;
    // Keeps the item grid from calling MoverOPI while it is being filled; the last line does it
    // once.
    const QSignalBlocker bloqueio(DBGridOPI);
    if (m_ordem == 0) {
        for (QTableWidget *d : {DBGridOPI, DBGrid1, DBGrid2, DBGridNFILotes}) limparGradeConsultaOP(d);
        MemoObs->clear();
        return;
    }
    // The lots of the whole order are read once, and before MoverOPI runs, because FiltrarLotes
    // only hides or shows rows already in the grid.
    CarregarGradeConsulta(DBGridNFILotes, SQLLotesConsultaOP(), m_ordem,
                          {QStringLiteral("Lote"), QStringLiteral("Descrição"), QStringLiteral("Partida"), QStringLiteral("Mult."),
                           QStringLiteral("Qtde. Atendida"), QStringLiteral("opiloteprocod")});
    // Column 5 holds the product code of the lot. It is hidden from the user, but FiltrarLotes
    // reads it, so it must remain in the query and in this position.
    DBGridNFILotes->setColumnHidden(5, true);
    const int itens = CarregarGradeConsulta(DBGridOPI, SQLItensConsultaOP(), m_ordem,
                                            {QStringLiteral("Código"), QStringLiteral("Referência"), QStringLiteral("Descrição"),
                                             QStringLiteral("Qtde "), QStringLiteral("Qtde Ate")});
    MemoObs->setPlainText(ValorTexto(SelecionarValor(SQLObservacaoConsultaOP(), m_ordem)));
    MoverOPI(itens > 0 ? 0 : -1);
}

// Makes one produced item current. Without an order or an item it empties materials and costs and
// hides the lots, which remain loaded for the order.
void TFormConsultaOP::MoverOPI(int linha)
{
    m_item = linha >= 0 && linha < DBGridOPI->rowCount() ? inteiroCelulaConsultaOP(DBGridOPI, linha, 0) : 0;
    if (m_ordem == 0 || m_item == 0) {
        limparGradeConsultaOP(DBGrid1);
        limparGradeConsultaOP(DBGrid2);
        FiltrarLotes(0);
        return;
    }
    // Order first, then item: both detail queries receive the values in this order.
    const QVariantList chave{m_ordem, m_item};
    CarregarGradeConsulta(DBGrid1, SQLMateriasConsultaOP(), chave,
                          {QStringLiteral("Código"), QStringLiteral("Referência"), QStringLiteral("Descrição"), QStringLiteral("Qtde")});
    CarregarGradeConsulta(DBGrid2, SQLCustosConsultaOP(), chave, {QStringLiteral("Código"), QStringLiteral("Descrição"), QStringLiteral("Custo")});
    FiltrarLotes(m_item);
}

// Shows the lots of one product. With lots for products 12, 12 and 30, item 12 leaves two rows
// visible. Item 0 is tested apart, since a row whose code reads as 0 would otherwise match it.
void TFormConsultaOP::FiltrarLotes(int item)
{
    for (int l = 0; l < DBGridNFILotes->rowCount(); ++l)
        DBGridNFILotes->setRowHidden(l, item == 0 || inteiroCelulaConsultaOP(DBGridNFILotes, l, 5) != item);
}

int TFormConsultaOP::ordemAtual() const { return m_ordem; }

int TFormConsultaOP::itemAtual() const { return m_item; }

// Counts rows not hidden by FiltrarLotes. It depends on the row flags alone, so the result is the
// same while another detail tab is in front.
int TFormConsultaOP::lotesVisiveis() const
{
    int n = 0;
    for (int l = 0; l < DBGridNFILotes->rowCount(); ++l)
        if (!DBGridNFILotes->isRowHidden(l)) ++n;
    return n;
}

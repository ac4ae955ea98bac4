/*
 * Builds and runs two modal dialogs that pick records: the first chooses one service invoice, the
 * second marks several merchandise invoices. Each owns a data set shown in its grid, and each
 * constructor ends with Selecionar, which turns the filter widgets into a statement and reopens
 * that data set through abrirBuscaServico. In the first, keys pressed in the grid pass through
 * eventFilter to Digitar, which searches the current column and keeps the typed text in the status
 * bar. In the second, marks are written into the check field of the rows and gathered afterwards
 * by Marcadas. Row colours are worked out while painting, from the fields of the row.
 */
#include "sales/invoicing/FormPVServBusca.h"

#include "framework/core/Excecao.h"
#include "framework/crud/BarraStatus.h"
#include "framework/data/Campo.h"
#include "framework/data/DataSet.h"
#include "framework/data/FonteDados.h"
#include "framework/db/ConsultasSQL.h"
#include "framework/forms/Mensagem.h"
#include "framework/grid/GradeDados.h"
#include "framework/grid/ModeloDataSet.h"
#include "framework/grid/PintorGrade.h"
#include "framework/search/OrdenacaoPesquisa.h"
#include "framework/search/PesquisarCodigo.h"
#include "framework/session/Sessao.h"
#include "framework/text/TextoParaValor.h"
#include "sales/invoicing/ConsultasNotaServico.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QStyledItemDelegate>
#include <QTableView>
#include <QVBoxLayout>
#include <functional>

namespace {

// Paints each row in the colour its dialog gives it.
class TPintorLinhas : public QStyledItemDelegate {
public:
    // The parent given to the base class is what deletes the delegate, because a view does not
    // take ownership of the one set on it.
    TPintorLinhas(std::function<QColor(int)> cor, QObject *pai) : QStyledItemDelegate(pai), m_cor(std::move(cor)) {}
    void paint(QPainter *pintor, const QStyleOptionViewItem &opcao, const QModelIndex &indice) const override
    {
        // The colour function is asked again for every cell painted, by row alone, so the cells of
        // a row share one colour and a reopened list needs no colour refresh.
        PintarCelulaGrade(pintor, opcao, indice, m_cor(indice.row()));
    }

private:
    std::function<QColor(int)> m_cor;
};

// The text of a field of a row, without moving the cursor.
QString textoDaLinha(TDataSet &ds, int linha, const QString &campo)
{
    // Painting reads rows by position because the data set's current record is the one Escolher
    // and Marcar act on. A missing field, a closed data set or a row out of range gives an empty
    // text, which the colour rules then treat like a blank field.
    TCampo *c = ds.localizarCampo(campo);
    if (!c || !ds.ativo() || linha < 0 || linha >= ds.quantidadeRegistros()) return QString();
    return ds.valorNaPosicao(linha, *c).toString().trimmed();
}

// Shared by both dialogs. The data set is closed before its statement changes, and the parameters
// are bound after the statement they belong to and before opening.
void abrirBuscaServico(TDataSet &ds, const TConsultaMontada &c)
{
    ds.fechar();
    ds.definirSQL(c.sql);
    ds.definirParametros(c.parametros);
    ds.abrir();
}

} // namespace

// The data set is created in the initializer list because the grid's source and the closing call
// to Selecionar both need it. That call comes last, since it reads the check boxes and the
// customer edit and writes to the grid and the status bar.
TFormPVServBusca::TFormPVServBusca(QWidget *pai) : QDialog(pai), m_ds(std::make_unique<TDataSet>())
{
    setWindowTitle(QStringLiteral("Busca - v24.11.14.01"));
    setModal(true);
    resize(900, 500);
    auto *l = new QVBoxLayout(this);
    auto *f = new QHBoxLayout;
    cbAberto = new QCheckBox(QStringLiteral("Aberto"), this);
    cbAberto->setChecked(true);
    cbFaturado = new QCheckBox(QStringLiteral("Faturado"), this);
    cbEntrada = new QCheckBox(QStringLiteral("Entrada"), this);
    EditCliente = new QLineEdit(this);
    EditCliente->setObjectName(QStringLiteral("EditCliente"));
    EditCliente->setMaximumWidth(90);
    bbCliente = new QPushButton(QStringLiteral("..."), this);
    bbCliente->setObjectName(QStringLiteral("bbCliente"));
    // Without focus on click, the button does not take the focus from EditCliente, so opening the
    // customers' list does not first fire editingFinished and run a query for a half-typed code.
    bbCliente->setFocusPolicy(Qt::NoFocus);
    bbCliente->setMaximumWidth(30);
    EditClienteDes = new QLineEdit(this);
    EditClienteDes->setObjectName(QStringLiteral("EditClienteDes"));
    EditClienteDes->setReadOnly(true);
    EditClienteDes->setFocusPolicy(Qt::NoFocus);
    for (QWidget *w : std::initializer_list<QWidget *>{cbAberto, cbFaturado, cbEntrada}) f->addWidget(w);
    f->addWidget(new QLabel(QStringLiteral("Cliente"), this));
    f->addWidget(EditCliente);
    f->addWidget(bbCliente);
    f->addWidget(EditClienteDes, 1);
    f->addStretch();
    l->addLayout(f);
    Grid = new QTableView(this);
    Grid->setObjectName(QStringLiteral("Grid"));
    // The order of these columns matters beyond display: the search, the sorting and the status
    // bar find the field through the column index.
    VincularGrade(Grid, new TFonteDados(m_ds.get(), this),
                  {{QStringLiteral("servcod"), QStringLiteral("Código"), 60},     {QStringLiteral("servnfnum"), QStringLiteral("Número"), 60},
                   {QStringLiteral("servcadhorario"), QStringLiteral("Dt.Lan"), 120}, {QStringLiteral("cliente"), QStringLiteral("Cliente"), 200},
                   {QStringLiteral("servvltotal"), QStringLiteral("Total"), 80},   {QStringLiteral("cob"), QStringLiteral("Cob"), 40},
                   {QStringLiteral("plpg"), QStringLiteral("Pl.Pg"), 80},          {QStringLiteral("opnf"), QStringLiteral("Oper"), 80},
                   {QStringLiteral("servsta"), QStringLiteral("Posição"), 80},     {QStringLiteral("fantasia"), QStringLiteral("Fantasia"), 120},
                   {QStringLiteral("localidade"), QStringLiteral("Localidade"), 100}, {QStringLiteral("cidade"), QStringLiteral("Cidade"), 100},
                   {QStringLiteral("uf"), QStringLiteral("UF"), 30}});
    l->addWidget(Grid, 1);
    StatusBar1 = new TBarraStatus(this, {300, 100});
    StatusBar1->setObjectName(QStringLiteral("StatusBar1"));
    l->addWidget(StatusBar1);
    // The dialog sees the grid's keys before the table does, which lets typed letters feed the
    // search instead of the table's own keyboard lookup.
    Grid->installEventFilter(this);
    connect(Grid->selectionModel(), &QItemSelectionModel::currentColumnChanged, this,
            [this](const QModelIndex &atual) {
                // the list reopened puts the cursor back on the same column: nothing entered
                if (atual.isValid() && atual.column() != m_colunaAtual) ColunaEntrou(atual.column());
            });
    connect(Grid->horizontalHeader(), &QHeaderView::sectionClicked, this, [this](int coluna) { OrdenarPorColuna(coluna); });
    // The clicked signal answers to the user and not to setChecked, so code that ticks a box has
    // to call Selecionar itself.
    for (QCheckBox *c : {cbAberto, cbFaturado, cbEntrada}) connect(c, &QCheckBox::clicked, this, [this] { Selecionar(); });
    connect(EditCliente, &QLineEdit::editingFinished, this, [this] { Selecionar(); });
    connect(bbCliente, &QPushButton::clicked, this, &TFormPVServBusca::ListarClientes);
    EditCliente->installEventFilter(this);
    connect(Grid, &QTableView::doubleClicked, this, [this] { Escolher(); });
    Grid->setItemDelegate(new TPintorLinhas([this](int linha) { return CorLinha(linha); }, Grid));
    Selecionar();
}

// Defined here and not in the header, where TDataSet is just forward declared: the unique_ptr
// needs the complete type to delete it.
TFormPVServBusca::~TFormPVServBusca() = default;

// The order of the tests decides the colour: an invoice with a protocol is green even when its
// status is FATURADO, so grey means billed with no protocol yet. The status is compared in exact
// upper case, and any other value, blank included, falls to the last green.
QColor TFormPVServBusca::CorLinha(int linha) const
{
    const QColor verde(0, 128, 0);
    if (!textoDaLinha(*m_ds, linha, QStringLiteral("nfeserv_infprot_nprot")).isEmpty()) return verde;
    const QString situacao = textoDaLinha(*m_ds, linha, QStringLiteral("servsta"));
    if (situacao == QLatin1String("FATURADO")) return QColor(128, 128, 128);
    if (situacao == QLatin1String("ABERTO")) return Qt::black;
    return verde;
}

// The filters are read before the data set is touched, so a refused customer code shows the
// warning and leaves the previous list and description on screen.
bool TFormPVServBusca::Selecionar()
{
    try {
        TFiltroBuscaServico f;
        f.empresa = EmpresaAtual;
        f.aberto = cbAberto->isChecked();
        f.faturado = cbFaturado->isChecked();
        f.entrada = cbEntrada->isChecked();
        // An empty customer edit becomes 0, which skips the name lookup below and clears the
        // description.
        f.cliente = CodigoDigitado(EditCliente->text(), QStringLiteral("Cliente")).value_or(0);
        // the customer's name and trade name
        const QVariantList d = f.cliente > 0 ? SelecionarValor(QStringLiteral("Select pardes,parfan from par join cli on parcod = cliparcod "
                                                                             "and parcod = :0 Order By pardes"),
                                                              f.cliente)
                                                   .toList()
                                             : QVariantList();
        // Name and trade name are joined with a dash when the second is not blank: "SILVA" and
        // "CASA" give "SILVA - CASA", while "SILVA" alone stays "SILVA". A code the lookup does
        // not find clears the description, yet the list is still filtered by that code.
        EditClienteDes->setText(d.isEmpty() ? QString()
                                            : (ValorTexto(d.value(0)).trimmed() +
                                               (ValorTexto(d.value(1)).trimmed().isEmpty() ? QString() : QStringLiteral(" - ") + ValorTexto(d.value(1)).trimmed())));
        // This puts a fresh statement in place of the one Digitar or OrdenarPorColuna may have
        // rewritten. The searched column must therefore be forgotten, or the next key typed would
        // skip the rewrite for its column.
        abrirBuscaServico(*m_ds, MontarBuscaServico(f));
        // the list searches the code again; the column under the cursor is named
        m_colunaBuscada = -1;
        // Entering the column again also empties the typed text, so a changed filter starts a new
        // search. With no current cell the first column is taken.
        if (StatusBar1) ColunaEntrou(Grid->currentIndex().isValid() ? Grid->currentIndex().column() : 0);
        return true;
    } catch (const Excecao &e) {
        MostrarMensagem(e.mensagem(), tmAdvertencia);
        return false;
    }
}

// Starts a new search on a column. It records the column in m_colunaAtual, which the grid's column
// signal compares against: when Digitar reopens the list and returns to the same column, this
// method is not run again and the text typed so far survives.
void TFormPVServBusca::ColunaEntrou(int coluna)
{
    auto *modelo = qobject_cast<TModeloDataSet *>(Grid->model());
    if (!modelo || coluna < 0) return;
    m_colunaAtual = coluna;
    StatusBar1->definirTextoPainel(0, QStringLiteral("Busca por ") + modelo->headerData(coluna, Qt::Horizontal, Qt::DisplayRole).toString().toUpper() +
                                          u':');
    StatusBar1->definirTextoPainel(1, QString());
    if (TCampo *c = modelo->campoDaColuna(coluna)) {
        // The panel for the typed text grows with the field: a display width of 10 gives 140.
        StatusBar1->definirLarguraPainel(1, c->larguraExibicao() * 14);
        m_modo = ModoDigitacaoColuna(c->tipo(), m_modo);
    }
}

// The status bar panel is the one place where the typed text is kept, so clearing the panel clears
// the search.
QString TFormPVServBusca::TextoDigitado() const { return StatusBar1->textoPainel(1); }

// Expects Enter, Esc and Backspace as the characters 13, 27 and 8, which is how eventFilter sends
// them. Each other accepted key changes the text and reopens the list at once.
void TFormPVServBusca::Digitar(QChar tecla)
{
    // The key is filtered for the column's kind of search first, and one that is null after that
    // is dropped without touching the text or the list.
    FiltrarTeclaPesquisa(tecla, m_modo, false);
    if (tecla.isNull()) return;
    if (tecla == QChar(13)) {
        Escolher();
        return;
    }
    if (tecla == QChar(27)) {
        m_ds->fechar();
        reject();
        return;
    }
    QString texto = TextoDigitado();
    if (tecla == QChar(8)) {
        // Backspace on an empty text changes nothing, but the search still runs with the empty
        // text.
        texto.chop(1);
    } else if (tecla == u' ' && texto.isEmpty()) {
        // A space cannot begin a search, though it is accepted once there is text, as in a name of
        // two words.
        return;
    } else {
        // Letters are added in upper case: "m" and then "a" make "MA".
        texto += tecla.toUpper();
    }
    StatusBar1->definirTextoPainel(1, texto);
    auto *modelo = qobject_cast<TModeloDataSet *>(Grid->model());
    const int coluna = Grid->currentIndex().isValid() ? Grid->currentIndex().column() : 0;
    TCampo *campo = modelo ? modelo->campoDaColuna(coluna) : nullptr;
    if (!campo || !m_ds->ativo()) return;
    // another column than the one searched last: the list is first rewritten for it
    if (coluna != m_colunaBuscada) {
        // The rewrite starts from the statement now in the data set, so the filters already built
        // into it are kept. It is done once per column: typing "MA" on a new column rewrites at
        // "M", while "A" just changes the parameter.
        const QString sql = m_ds->sql();
        m_ds->fechar();
        m_ds->definirSQL(SQLOrdenadoPorCampo(sql, campo->nome(), false));
        m_colunaBuscada = coluna;
    }
    m_ds->fechar();
    // The pattern goes into parameter 0, so the list's statement must keep its search parameter in
    // the first position. This method binds no other one.
    m_ds->definirParametro(0, PadraoPesquisa(texto, m_modo == ModoDigitacao::Texto, campo->nome()));
    m_ds->abrir();
    // Reopening loses the place in the grid. Going to the first row of the same column lets the
    // next key continue the same search.
    Grid->setCurrentIndex(Grid->model()->index(0, coluna));
}

// Recording the column as searched tells Digitar that the statement is already arranged for it.
// The focus goes to the grid so that the next keys reach the search, and moving to another column
// makes the column signal call ColunaEntrou.
void TFormPVServBusca::OrdenarPorColuna(int coluna)
{
    auto *modelo = qobject_cast<TModeloDataSet *>(Grid->model());
    TCampo *campo = modelo ? modelo->campoDaColuna(coluna) : nullptr;
    if (!campo || !m_ds->ativo()) return;
    OrdenarPesquisaPorColuna(*m_ds, coluna, campo->nome(), modelo->headerData(coluna, Qt::Horizontal, Qt::DisplayRole).toString(),
                             campo->larguraExibicao(), StatusBar1);
    m_colunaBuscada = coluna;
    m_modo = ModoDigitacaoColuna(campo->tipo(), m_modo);
    Grid->setFocus();
    Grid->setCurrentIndex(Grid->model()->index(0, coluna));
}

void TFormPVServBusca::ListarClientes()
{
    // Filling an edit from code does not emit editingFinished, so the list is reloaded here. When
    // the search returns false, the filter and the list stay as they were.
    if (PesquisarCodigoSemFonte({EditCliente}, {},
                                QStringLiteral("Select parcod,pardes as Descrição, parfan as Fantasia, parcnpjcpf as CNPJ from par join cli on "
                                               "parcod = cliparcod where pardes like :0 Order By pardes"),
                                false))
        Selecionar();
}

// Returning true consumes the key: the space that opens the customers' list is not typed into the
// edit, and Esc in the grid goes to Digitar, which closes the data set before rejecting. Keys that
// carry no text, such as the arrows, pass on and move the cursor as usual.
bool TFormPVServBusca::eventFilter(QObject *objeto, QEvent *evento)
{
    if (objeto == EditCliente && evento->type() == QEvent::KeyPress && static_cast<QKeyEvent *>(evento)->key() == Qt::Key_Space) {
        ListarClientes();
        return true;
    }
    if (objeto == Grid && evento->type() == QEvent::KeyPress) {
        auto *k = static_cast<QKeyEvent *>(evento);
        QChar tecla;
        if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) tecla = QChar(13);
        else if (k->key() == Qt::Key_Escape) tecla = QChar(27);
        else if (k->key() == Qt::Key_Backspace) tecla = QChar(8);
        else if (!k->text().isEmpty()) tecla = k->text().at(0);
        if (!tecla.isNull()) {
            Digitar(tecla);
            return true;
        }
    }
    return QDialog::eventFilter(objeto, evento);
}

void TFormPVServBusca::Escolher()
{
    // A list that is closed or has no rows leaves m_escolhido untouched. At its initial 0 the
    // dialog is rejected, so a caller can tell a choice by the result or by a code above 0.
    if (m_ds->ativo() && !m_ds->vazio()) m_escolhido = m_ds->campo(QStringLiteral("servcod")).inteiro();
    m_escolhido > 0 ? accept() : reject();
}

void TFormPVServBusca::keyPressEvent(QKeyEvent *e)
{
    if ((e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) && Grid->hasFocus()) {
        Escolher();
        return;
    }
    QDialog::keyPressEvent(e);
}

// The first list is asked for with both dates at today, the first date kind selected and "Qualquer
// Data" unticked. The invoices already listed by the caller are kept in m_listadas and go into
// each selection.
TFormPVServIncluirNF::TFormPVServIncluirNF(int cliente, QList<int> jaListadas, QWidget *pai)
    : QDialog(pai), m_cliente(cliente), m_listadas(std::move(jaListadas)), m_ds(std::make_unique<TDataSet>())
{
    setWindowTitle(QStringLiteral("Incluir Notas"));
    setModal(true);
    resize(900, 500);
    auto *l = new QVBoxLayout(this);
    LabelCliente = new QLabel(this);
    LabelCliente->setText(QStringLiteral("%1 - %2").arg(cliente).arg(ValorTexto(SelecionarValor(QStringLiteral("select pardes from par where parcod = :0"), cliente))));
    l->addWidget(LabelCliente);
    auto *f = new QHBoxLayout;
    ComboData = new QComboBox(this);
    ComboData->addItems({QStringLiteral("Dt.Emissão"), QStringLiteral("Dt.Lançamento"), QStringLiteral("Dt.Saída")});
    Dti = new QDateEdit(QDate::currentDate(), this);
    Dtf = new QDateEdit(QDate::currentDate(), this);
    CheckQData = new QCheckBox(QStringLiteral("Qualquer Data"), this);
    EditNumIni = new QLineEdit(this);
    EditNumFim = new QLineEdit(this);
    EditCarregamento = new QLineEdit(this);
    bbSelecionar = new QPushButton(QStringLiteral("&Selecionar"), this);
    bbCarregamento = new QPushButton(QStringLiteral("..."), this);
    bbCarregamento->setObjectName(QStringLiteral("bbCarregamento"));
    bbCarregamento->setFocusPolicy(Qt::NoFocus);
    bbCarregamento->setMaximumWidth(30);
    // The pair type is spelled out on the first entry because the nested braces after it cannot
    // supply a type; whichever entry comes first must keep it. The entries run from left to right
    // on screen, and an empty text means no label.
    for (const auto &[rotulo, w] : {std::pair<QString, QWidget *>{QString(), ComboData},
                                    {QString(), Dti},
                                    {QStringLiteral("até"), Dtf},
                                    {QString(), CheckQData},
                                    {QStringLiteral("N.Fiscal Ini."), EditNumIni},
                                    {QStringLiteral("N.Fiscal Fim"), EditNumFim},
                                    {QStringLiteral("Carregamento"), EditCarregamento},
                                    {QString(), bbCarregamento}}) {
        if (!rotulo.isEmpty()) f->addWidget(new QLabel(rotulo, this));
        f->addWidget(w);
    }
    f->addWidget(bbSelecionar);
    l->addLayout(f);
    Grid = new QTableView(this);
    // The check column has to stay first: the title click and the title mark in MarcarTodas both
    // refer to it as column 0.
    VincularGrade(Grid, new TFonteDados(m_ds.get(), this),
                  {{QStringLiteral("check"), QString(), 25},                {QStringLiteral("nfnum"), QStringLiteral("Número"), 70},
                   {QStringLiteral("nfserie"), QStringLiteral("Série"), 40},   {QStringLiteral("nfparcod"), QStringLiteral("Parceiro"), 60},
                   {QStringLiteral("pardes"), QStringLiteral("."), 200},       {QStringLiteral("nfdtemi"), QStringLiteral("Dt. Emissão"), 80},
                   {QStringLiteral("nfvl"), QStringLiteral("Valor"), 80},      {QStringLiteral("nfe_infprot_nprot"), QStringLiteral("Protocolo"), 120},
                   {QStringLiteral("nfechave"), QStringLiteral("Chave"), 200}});
    l->addWidget(Grid, 1);
    auto *b = new QHBoxLayout;
    bbIncluir = new QPushButton(QStringLiteral("&Incluir"), this);
    bbCancelar = new QPushButton(QStringLiteral("&Cancelar"), this);
    b->addStretch();
    b->addWidget(bbIncluir);
    b->addWidget(bbCancelar);
    l->addLayout(b);
    connect(bbSelecionar, &QPushButton::clicked, this, [this] { Selecionar(); });
    // the loadings are only listed: a typed code is taken as it is
    connect(bbCarregamento, &QPushButton::clicked, this, [this] {
        // The grouping gives one line per loading and driver however many invoices share it,
        // highest code first, and the cast lets the numeric code be matched with like. Choosing a
        // loading does not reload the invoices; that waits for "Selecionar".
        PesquisarCodigoSemFonte({EditCarregamento}, {},
                                QStringLiteral("select nfcarcod as Carregamento, pardes as Motorista from nf join car on nfcarcod = carcod "
                                               "left join par on carparcod = parcod where cast(carcod as varchar(254)) like :0 "
                                               "group by nfcarcod, pardes order by nfcarcod desc"),
                                false);
    });
    connect(Grid, &QTableView::doubleClicked, this, [this] { Marcar(); });
    Grid->installEventFilter(this);
    connect(Grid->horizontalHeader(), &QHeaderView::sectionClicked, this, [this](int coluna) {
        // Clicks on the other titles do nothing here, as this list has no sorting by column.
        if (coluna == 0) MarcarTodas();
    });
    Grid->setItemDelegate(new TPintorLinhas([this](int linha) { return CorLinha(linha); }, Grid));
    connect(bbIncluir, &QPushButton::clicked, this, [this] {
        // The flag is set before accept so that it is already right when the caller regains
        // control. Leaving by any way other than this button keeps it false.
        m_confirmado = true;
        accept();
    });
    connect(bbCancelar, &QPushButton::clicked, this, [this] {
        m_confirmado = false;
        reject();
    });
    Selecionar();
}

TFormPVServIncluirNF::~TFormPVServIncluirNF() = default;

// A refused invoice number throws before the data set is touched, so the warning leaves the
// current list and its marks in place.
bool TFormPVServIncluirNF::Selecionar()
{
    try {
        TFiltroNotasReferenciaveis f;
        f.empresa = EmpresaAtual;
        f.cliente = m_cliente;
        f.jaListadas = m_listadas;
        f.qualquerData = CheckQData->isChecked();
        // Any index other than 1 or 2, including the -1 of a combo with no selection, falls back
        // to 0, the issue date.
        f.colunaData = ComboData->currentIndex() == 1 ? 1 : ComboData->currentIndex() == 2 ? 2 : 0;
        f.de = Dti->date();
        f.ate = Dtf->date();
        // A blank number becomes 0, for the first number and the last alike.
        f.numeroInicial = CodigoDigitado(EditNumIni->text(), QStringLiteral("N.Fiscal Ini.")).value_or(0);
        f.numeroFinal = CodigoDigitado(EditNumFim->text(), QStringLiteral("N.Fiscal Fim")).value_or(0);
        f.carregamento = EditCarregamento->text();
        // The data set is reopened and nothing here carries the marks over, so invoices have to be
        // checked after the last selection.
        abrirBuscaServico(*m_ds, MontarNotasReferenciaveis(f));
        return true;
    } catch (const Excecao &e) {
        MostrarMensagem(e.mensagem(), tmAdvertencia);
        return false;
    }
}

// The mark lives in the check field of the current record: "X" is marked, and anything else counts
// as unmarked and becomes "X". The record must be put in edit before the value is set, and posted
// after it.
void TFormPVServIncluirNF::Marcar()
{
    if (!m_ds->ativo() || m_ds->vazio()) return;
    const bool marcada = m_ds->campo(QStringLiteral("check")).texto() == QLatin1String("X");
    m_ds->editar();
    m_ds->campo(QStringLiteral("check")).definirValor(marcada ? QString() : QStringLiteral("X"));
    m_ds->gravar();
}

void TFormPVServIncluirNF::MarcarTodas()
{
    if (!m_ds->ativo() || m_ds->vazio()) return;
    // The title's own state decides, not the marks of the rows: with rows X, blank, X and a blank
    // title, the first click marks all three and the second clears all three. An empty list
    // returns before the flip, so title and rows do not drift apart.
    m_marcaTitulo = !m_marcaTitulo;
    const QString marca = m_marcaTitulo ? QStringLiteral("X") : QString();
    if (auto *m = ModeloDaGrade(Grid)) m->definirTituloColuna(0, m_marcaTitulo ? QStringLiteral("X") : QStringLiteral(" "));
    for (m_ds->primeiro(); !m_ds->eof(); m_ds->proximo()) {
        m_ds->editar();
        m_ds->campo(QStringLiteral("check")).definirValor(marca);
        m_ds->gravar();
    }
    // The walk ends past the last record, so the cursor goes back to the first row and not to the
    // one that was current.
    m_ds->primeiro();
}

QColor TFormPVServIncluirNF::CorLinha(int linha) const
{
    return textoDaLinha(*m_ds, linha, QStringLiteral("jaselecionada")) == QLatin1String("S") ? QColor(0, 128, 0) : QColor(Qt::black);
}

// Marks the row on a space and consumes the key, so the table does not also act on it.
bool TFormPVServIncluirNF::eventFilter(QObject *objeto, QEvent *evento)
{
    if (objeto == Grid && evento->type() == QEvent::KeyPress && static_cast<QKeyEvent *>(evento)->key() == Qt::Key_Space) {
        Marcar();
        return true;
    }
    return QDialog::eventFilter(objeto, evento);
}

void TFormPVServIncluirNF::keyPressEvent(QKeyEvent *e)
{
    // Handled before QDialog, which would reject at once on Esc. Any answer but yes keeps the
    // dialog open with its marks.
    if (e->key() == Qt::Key_Escape) {
        if (MostrarMensagem(QStringLiteral("Deseja realmente desistir da operação?"), tmConfirmacao) == mrYes) {
            m_confirmado = false;
            reject();
        }
        return;
    }
    QDialog::keyPressEvent(e);
}

// Reads the marks without looking at Confirmado, so the caller has to test that first; after a
// cancel the checked rows would still be returned. A closed data set gives an empty list.
QList<int> TFormPVServIncluirNF::Marcadas() const
{
    QList<int> r;
    if (!m_ds->ativo()) return r;
    // Lives until the method returns, so it covers the whole walk and the return to the starting
    // row.
    TControlesDesabilitados parado(*m_ds);
    // The walk moves the cursor, so the current invoice is remembered by its code and found again
    // afterwards.
    const int atual = m_ds->campo(QStringLiteral("nfcod")).inteiro();
    for (m_ds->primeiro(); !m_ds->eof(); m_ds->proximo())
        if (m_ds->campo(QStringLiteral("check")).texto() == QLatin1String("X")) r << m_ds->campo(QStringLiteral("nfcod")).inteiro();
    m_ds->localizar(QStringLiteral("nfcod"), atual);
    return r;
}

/*
 * Lets the user pick one invoice from a list, with the items of the current invoice in a second
 * grid below. The caller sets Modo, VendaFutura and the other filters before showing the dialog,
 * because Preparar reads them in the show event. Typing in the invoice grid, confirming a loading
 * or picking one from its list leads to ListarNotas, which rebuilds the query from the current
 * filters and reopens m_nf; abrirItens then reloads m_itens. Aceitar closes the dialog with
 * success if the current invoice is accepted.
 */
#include "sales/invoicing/FormLNF.h"

#include "framework/core/Excecao.h"
#include "framework/data/Campo.h"
#include "framework/data/DataSet.h"
#include "framework/data/FonteDados.h"
#include "framework/forms/Mensagem.h"
#include "framework/grid/BuscaColuna.h"
#include "framework/grid/GradeDados.h"
#include "framework/grid/ModeloDataSet.h"
#include "framework/search/PadraoPesquisa.h"
#include "framework/search/PesquisarCodigo.h"
#include "framework/session/Sessao.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>

TFormLNF::TFormLNF(QWidget *pai) : QDialog(pai), m_nf(std::make_unique<TDataSet>()), m_itens(std::make_unique<TDataSet>())
{
    setModal(true);
    resize(900, 600);
    auto *l = new QVBoxLayout(this);
    auto *topo = new QHBoxLayout;
    topo->addWidget(new QLabel(QStringLiteral("Carregamento"), this));
    EditCarCod = new QLineEdit(this);
    EditCarCod->setObjectName(QStringLiteral("EditCarCod"));
    EditCarCod->setMaxLength(8);
    EditCarCod->setMaximumWidth(90);
    EditCarCod->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]{0,8}")), EditCarCod));
    LabelCarData = new QLabel(this);
    LabelCarMotorista = new QLabel(this);
    topo->addWidget(EditCarCod);
    BotaoListaCarregamento = new QToolButton(this);
    BotaoListaCarregamento->setObjectName(QStringLiteral("BotaoListaCarregamento"));
    BotaoListaCarregamento->setText(QStringLiteral("..."));
    BotaoListaCarregamento->setToolTip(QStringLiteral("Listagem de Carregamentos"));
    // Keeps the button out of the Tab order.
    BotaoListaCarregamento->setFocusPolicy(Qt::NoFocus);
    topo->addWidget(BotaoListaCarregamento);
    topo->addWidget(LabelCarData);
    topo->addWidget(LabelCarMotorista, 1);
    GroupDevolucao = new QGroupBox(QStringLiteral("Devolução"), this);
    auto *g = new QHBoxLayout(GroupDevolucao);
    RadioTotal = new QRadioButton(QStringLiteral("Total"), GroupDevolucao);
    RadioParcial = new QRadioButton(QStringLiteral("Parcial"), GroupDevolucao);
    // Unless changed, Devolucao() therefore answers 1.
    RadioParcial->setChecked(true);
    g->addWidget(RadioTotal);
    g->addWidget(RadioParcial);
    topo->addWidget(GroupDevolucao);
    l->addLayout(topo);

    DBGridNF = new QTableView(this);
    DBGridNF->setObjectName(QStringLiteral("DBGridNF"));
    DBGridNF->setSelectionBehavior(QAbstractItemView::SelectRows);
    DBGridNF->setEditTriggers(QAbstractItemView::NoEditTriggers);
    VincularGrade(DBGridNF, new TFonteDados(m_nf.get(), this),
                  {{QStringLiteral("nfnum"), QStringLiteral("Número"), 70},      {QStringLiteral("nfserie"), QStringLiteral("Série"), 45},
                   {QStringLiteral("nfparcod"), QStringLiteral("Cliente"), 60},   {QStringLiteral("pardes"), QStringLiteral("Descrição"), 260},
                   {QStringLiteral("nfdtemi"), QStringLiteral("Dt. Emi"), 90},    {QStringLiteral("nfcadhorario"), QStringLiteral("Dt. Lan"), 130},
                   {QStringLiteral("nfvl"), QStringLiteral("Valor"), 90}});
    l->addWidget(DBGridNF, 3);
    DBGridItens = new QTableView(this);
    DBGridItens->setObjectName(QStringLiteral("DBGridItens"));
    DBGridItens->setEditTriggers(QAbstractItemView::NoEditTriggers);
    VincularGrade(DBGridItens, new TFonteDados(m_itens.get(), this),
                  {{QStringLiteral("nfiprocod"), QStringLiteral("Cód.Prod"), 60}, {QStringLiteral("proref"), QStringLiteral("Ref"), 60},
                   {QStringLiteral("prodes"), QStringLiteral("Produto"), 240},    {QStringLiteral("nfiuvedes"), QStringLiteral("Embalagem"), 90},
                   {QStringLiteral("nficstcod"), QStringLiteral("CST"), 40},       {QStringLiteral("nficfopcod"), QStringLiteral("CFOP"), 50},
                   {QStringLiteral("qtde"), QStringLiteral("Qtde"), 70},           {QStringLiteral("qtde_disp_devol"), QStringLiteral("Qt.Disp.Devol"), 90},
                   {QStringLiteral("valor"), QStringLiteral("Valor"), 80}});
    l->addWidget(DBGridItens, 2);
    auto *status = new QHBoxLayout;
    PainelBusca = new QLabel(this);
    PainelTexto = new QLabel(this);
    status->addWidget(PainelBusca);
    status->addWidget(PainelTexto, 1);
    l->addLayout(status);

    // Moving to another invoice reloads the items, so the lower grid follows the current row.
    m_nf->aposRolar = [this](TDataSet &) { abrirItens(); };
    DBGridNF->installEventFilter(this);
    DBGridItens->installEventFilter(this);
    connect(DBGridNF, &QTableView::doubleClicked, this, [this] { Aceitar(); });
    connect(DBGridItens, &QTableView::doubleClicked, this, [this] { Aceitar(); });
    // Has to come after VincularGrade: a view gets a new selection model when its model is set,
    // and a connection to the earlier one would no longer fire.
    connect(DBGridNF->selectionModel(), &QItemSelectionModel::currentColumnChanged, this,
            [this](const QModelIndex &atual) { entrarColuna(atual.column()); });
    // a click on a title looks a value up in that column, which then takes the focus
    connect(DBGridNF->horizontalHeader(), &QHeaderView::sectionClicked, this, [this](int coluna) {
        // the question names the column by its title
        if (TCampo *c = CampoDaColunaGrade(DBGridNF, coluna)) c->definirRotulo(DBGridNF->model()->headerData(coluna, Qt::Horizontal).toString());
        // the future-sale picker names its search after the invoices it lists
        if (VendaFutura) BuscarNaColuna(DBGridNF, coluna, QStringLiteral("Busca de Notas"), QStringLiteral("Nota não encontrada."));
        else BuscarNaColuna(DBGridNF, coluna);
        // Read after the search, so a row found by it is kept; without a current cell, row 0 is
        // used. Making the clicked column current also triggers entrarColuna, which moves the
        // typed search to that column.
        const QModelIndex atual = DBGridNF->currentIndex();
        DBGridNF->setCurrentIndex(DBGridNF->model()->index(atual.isValid() ? atual.row() : 0, coluna));
        DBGridNF->setFocus();
    });
    // The date and driver belong to the code as last confirmed, so they go as soon as the user
    // edits it. textEdited does not fire for setText, so a code filled in by the program leaves
    // them alone.
    connect(EditCarCod, &QLineEdit::textEdited, this, [this] {
        LabelCarData->clear();
        LabelCarMotorista->clear();
    });
    connect(EditCarCod, &QLineEdit::returnPressed, this, [this] { ConfirmarCarregamento(); });
    connect(BotaoListaCarregamento, &QToolButton::clicked, this, &TFormLNF::ListarCarregamentos);
    // clicked, unlike toggled, ignores setChecked, so the changes Preparar makes to the radios do
    // not open the loading list.
    connect(RadioTotal, &QRadioButton::clicked, this, [this] {
        if (EditCarCod->isEnabled()) ListarCarregamentos();
    });
    connect(RadioParcial, &QRadioButton::clicked, this, [this] {
        if (EditCarCod->isEnabled()) ListarCarregamentos();
    });
    EditCarCod->installEventFilter(this);
    // editingFinished also fires when the edit merely loses focus; comparing with the last
    // confirmed text avoids running the queries again for an unchanged code.
    connect(EditCarCod, &QLineEdit::editingFinished, this, [this] {
        if (EditCarCod->text() != m_carregamentoLembrado) ConfirmarCarregamento();
    });
}

// Defined where DataSet.h is included: unique_ptr needs the complete TDataSet type to delete it.
TFormLNF::~TFormLNF() = default;

// 0 is total, 1 partial and -1 neither, which is the state Preparar leaves in mode L.
int TFormLNF::Devolucao() const
{
    if (RadioTotal->isChecked()) return 0;
    if (RadioParcial->isChecked()) return 1;
    return -1;
}

void TFormLNF::showEvent(QShowEvent *e)
{
    Preparar();
    QDialog::showEvent(e);
}

// Brings the controls in line with Modo and loads the first list. Modes N and L work with a
// loading; the return type is shown for N alone.
void TFormLNF::Preparar()
{
    setWindowTitle(TituloListaNF(Modo, VendaFutura));
    const bool comCarregamento = Modo == QLatin1Char('N') || Modo == QLatin1Char('L');
    EditCarCod->setEnabled(comCarregamento);
    GroupDevolucao->setVisible(Modo == QLatin1Char('N'));
    if (Modo == QLatin1Char('L')) {
        // An auto-exclusive group does not let its checked radio be unchecked, so exclusivity is
        // lifted while both are cleared and then restored. Without this "Parcial" would stay
        // checked and Devolucao() would give 1 instead of -1.
        RadioTotal->setAutoExclusive(false);
        RadioParcial->setAutoExclusive(false);
        RadioTotal->setChecked(false);
        RadioParcial->setChecked(false);
        RadioTotal->setAutoExclusive(true);
        RadioParcial->setAutoExclusive(true);
    }
    ListarNotas();
    if (comCarregamento) EditCarCod->setFocus();
}

// Rebuilds the whole query from the dialog's state, so filters, loading and typed search always
// apply together. An Excecao becomes a warning and the dialog stays open.
void TFormLNF::ListarNotas()
{
    try {
        TFiltroListaNF f;
        f.modo = Modo;
        f.empresa = EmpresaAtual;
        f.carregamento = EditCarCod->text();
        f.adicional = FiltroAdicional;
        f.vendaFutura = VendaFutura;
        f.emissaoPropria = EmissaoPropria;
        f.juncao = Juncao;
        f.colunaBusca = m_colunaBusca;
        // With nothing typed, "%" matches any text; otherwise the pattern depends on the typed
        // text, the typing mode and the search column.
        f.busca = m_textoBusca.isEmpty() ? QStringLiteral("%") : PadraoPesquisa(m_textoBusca, m_buscaTexto, m_colunaBusca);
        const TConsultaMontada c = MontarListaNF(f);
        m_nf->fechar();
        m_nf->definirSQL(c.sql);
        m_nf->definirParametros(c.parametros);
        m_nf->abrir();
        m_nf->campo(QStringLiteral("nfvl")).definirFormatoExibicao(QStringLiteral("#,##0.00"));
        abrirItens();
    } catch (const Excecao &e) {
        MostrarMensagem(e.mensagem(), tmAdvertencia);
    }
}

// Closing comes first, so that an empty or closed invoice list leaves no items of an earlier
// invoice on screen. The key is nfcod, which the grid does not show but the select must return.
void TFormLNF::abrirItens()
{
    m_itens->fechar();
    if (!m_nf->ativo() || m_nf->vazio()) return;
    const TConsultaMontada c = MontarItensListaNF(m_nf->campo(QStringLiteral("nfcod")).inteiro(), VendaFutura);
    m_itens->definirSQL(c.sql);
    m_itens->definirParametros(c.parametros);
    m_itens->abrir();
    for (const char *n : {"qtde", "qtde_disp_devol", "valor"})
        m_itens->campo(QString::fromLatin1(n)).definirFormatoExibicao(QStringLiteral("#,##0.00"));
}

// Reached by double click and by Enter. With no current invoice nfcod is 0: a future sale then
// does nothing, while in the other case AceitarNotaListaNF receives the 0 and decides. An Excecao
// is shown as a warning and the dialog stays open.
void TFormLNF::Aceitar()
{
    try {
        const int nfcod = m_nf->ativo() && !m_nf->vazio() ? m_nf->campo(QStringLiteral("nfcod")).inteiro() : 0;
        // a future sale is taken as it is: what is left to deliver shows in the delivery
        if (VendaFutura) {
            if (nfcod > 0) accept();
            return;
        }
        if (AceitarNotaListaNF(Modo, Devolucao(), nfcod)) accept();
    } catch (const Excecao &e) {
        MostrarMensagem(e.mensagem(), tmAdvertencia);
    }
}

void TFormLNF::ConfirmarCarregamento()
{
    // Remembered before the queries run, so an editingFinished that arrives meanwhile, or after a
    // failure, does not confirm the same text again.
    m_carregamentoLembrado = EditCarCod->text();
    try {
        // An empty code skips the description and lists without a loading.
        if (!EditCarCod->text().trimmed().isEmpty()) {
            const TCarregamentoListaNF c = DescreverCarregamentoListaNF(EmpresaAtual, EditCarCod->text());
            LabelCarData->setText(c.data);
            LabelCarMotorista->setText(c.motorista);
            // For an unknown loading the labels are updated but the invoices already listed stay.
            if (!c.encontrado) return;
        }
        ListarNotas();
    } catch (const Excecao &e) {
        MostrarMensagem(e.mensagem(), tmAdvertencia);
    }
}

// Makes the column just entered the target of the typed search and shows its title. A column
// without a field changes nothing.
void TFormLNF::entrarColuna(int coluna)
{
    auto *modelo = qobject_cast<TModeloDataSet *>(DBGridNF->model());
    TCampo *campo = modelo ? modelo->campoDaColuna(coluna) : nullptr;
    if (!campo) return;
    const auto colunas = modelo->colunas();
    PainelBusca->setText(QStringLiteral("Busca por ") + colunas.value(coluna).titulo.toUpper() + QStringLiteral(":"));
    PainelTexto->clear();
    // The typing mode follows the field's type, with the current mode passed in as well;
    // DigitarBusca uses it to filter keys.
    m_buscaTexto = ModoDigitacaoColuna(campo->tipo(), m_buscaTexto ? ModoDigitacao::Texto : ModoDigitacao::Numerico) == ModoDigitacao::Texto;
    // The search moves just to columns named by ColunasBuscaListaNF and starts there with empty
    // text. No query runs here; the rows change with the next ListarNotas.
    if (campo->nome() != m_colunaBusca && ColunasBuscaListaNF().contains(campo->nome())) {
        m_colunaBusca = campo->nome();
        m_textoBusca.clear();
    }
}

// Handles one key of the incremental search and runs the list again after each change: "a" then
// "b" searches for "A", then "AB".
void TFormLNF::DigitarBusca(QChar tecla)
{
    FiltrarTeclaPesquisa(tecla, m_buscaTexto ? ModoDigitacao::Texto : ModoDigitacao::Numerico, false);
    // A null character after the filter means there is nothing to add for this key.
    if (tecla.isNull()) return;
    if (tecla == QLatin1Char('\r')) {
        Aceitar();
        return;
    }
    if (tecla == QChar(27)) {
        reject();
        return;
    }
    // Backspace on an empty text changes nothing but still runs the list again. A leading space is
    // ignored; later ones count as part of the text.
    if (tecla == QLatin1Char('\b'))
        m_textoBusca.chop(1);
    else if (tecla == QLatin1Char(' ') && m_textoBusca.isEmpty())
        return;
    else
        m_textoBusca += tecla.toUpper();
    PainelTexto->setText(m_textoBusca);
    ListarNotas();
}

// Receives the keys that the event filter and the focused control leave over, such as Escape from
// the invoice grid.
void TFormLNF::keyPressEvent(QKeyEvent *e)
{
    if (e->key() == Qt::Key_Escape) {
        reject();
        return;
    }
    if ((e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) && (DBGridNF->hasFocus() || DBGridItens->hasFocus())) {
        Aceitar();
        return;
    }
    QDialog::keyPressEvent(e);
}

void TFormLNF::ListarCarregamentos()
{
    if (!EditCarCod->isEnabled()) return;
    const TConsultaMontada lista = MontarListaCarregamentosNF(EmpresaAtual);
    // The list writes the code with no textEdited signal, so the labels and the invoices are
    // refreshed by confirming it here.
    if (PesquisarCodigo(nullptr, {EditCarCod}, {}, lista.sql, false, true, true, lista.parametros)) ConfirmarCarregamento();
}

// Sees the keys of both grids and of the loading edit before they do; returning true keeps a key
// from them. Enter is tested first and accepts the current invoice.
bool TFormLNF::eventFilter(QObject *o, QEvent *e)
{
    if (e->type() == QEvent::KeyPress) {
        auto *k = static_cast<QKeyEvent *>(e);
        if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) {
            Aceitar();
            return true;
        }
        if (o == EditCarCod && k->key() == Qt::Key_Space) {
            ListarCarregamentos();
            return true;
        }
        // Arrows and other keys without text stay with the grid for navigation. Escape and Tab do
        // carry text, so they are excluded by name to keep closing the dialog and moving the
        // focus.
        if (o == DBGridNF && !k->text().isEmpty() && k->key() != Qt::Key_Escape && k->key() != Qt::Key_Tab) {
            DigitarBusca(k->text().at(0));
            return true;
        }
    }
    return QDialog::eventFilter(o, e);
}

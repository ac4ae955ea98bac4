/*
 * Lets the user choose one of the layouts registered for an operation and prints it. The caller
 * sets the operation and parameters first, then the layouts are loaded into a grid whose row
 * numbers are also indexes into the layout list. Moving through the grid shows or hides the output
 * formats, and printing takes the current row and format. A failed print keeps the window open for
 * another try; the caller learns the outcome from the printed flag, not from how the dialog
 * closed.
 */
#include "printing/FormGerImpr.h"

#include "framework/forms/AberturaJanelas.h"
#include "framework/forms/Mensagem.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include <memory>

TFormGerImpr::TFormGerImpr(QWidget *pai) : QDialog(pai)
{
    setObjectName(QStringLiteral("FormGerImpr"));
    setWindowTitle(QStringLiteral("Gerenciador de Impressão - [v22.08.12.01]"));
    setModal(true);
    auto *layout = new QVBoxLayout(this);

    GroupBox1 = new QGroupBox(QStringLiteral("Opções de Layout"), this);
    GroupBox1->setObjectName(QStringLiteral("GroupBox1"));
    auto *lg = new QVBoxLayout(GroupBox1);
    DBGrid1 = new QTableWidget(0, 2, GroupBox1);
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    DBGrid1->setHorizontalHeaderLabels({QStringLiteral("Relatório"), QStringLiteral("Arquivo")});
    DBGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    DBGrid1->setSelectionBehavior(QAbstractItemView::SelectRows);
    DBGrid1->setSelectionMode(QAbstractItemView::SingleSelection);
    DBGrid1->verticalHeader()->hide();
    DBGrid1->horizontalHeader()->setStretchLastSection(true);
    DBGrid1->setColumnWidth(0, 300);
    // The grid's key presses pass through eventFilter, which makes Enter print the current row.
    DBGrid1->installEventFilter(this);
    lg->addWidget(DBGrid1);
    layout->addWidget(GroupBox1);

    rgFormato = new QGroupBox(QStringLiteral("Formato de Saída"), this);
    rgFormato->setObjectName(QStringLiteral("rgFormato"));
    auto *lf = new QGridLayout(rgFormato);
    BotoesFormato = new QButtonGroup(this);
    const QStringList formatos = FormatosSaida();
    // three columns, filled down each column
    const int linhas = (int(formatos.size()) + 2) / 3;
    for (int i = 0; i < formatos.size(); ++i) {
        auto *b = new QRadioButton(formatos.at(i), rgFormato);
        b->setObjectName(QStringLiteral("rbFormato%1").arg(i));
        // The button's id is its index in the list of formats, and that id is what
        // FormatoEscolhido hands to the printing.
        BotoesFormato->addButton(b, i);
        // With 7 formats there are (7 + 2) / 3 = 3 rows, so format 4 goes to row 4 % 3 = 1, column
        // 4 / 3 = 1.
        lf->addWidget(b, i % linhas, i / linhas);
    }
    BotoesFormato->button(0)->setChecked(true);
    layout->addWidget(rgFormato);

    auto *baixo = new QHBoxLayout;
    cbNaoPerguntar = new QCheckBox(QStringLiteral("Não perguntar novamente"), this);
    cbNaoPerguntar->setObjectName(QStringLiteral("cbNaoPerguntar"));
    cbExibeParametros = new QCheckBox(QStringLiteral("Exibe parametros"), this);
    cbExibeParametros->setObjectName(QStringLiteral("cbExibeParametros"));
    bbImpr = new QPushButton(QStringLiteral("&Imprimir"), this);
    bbImpr->setObjectName(QStringLiteral("bbImpr"));
    // In a dialog a push button is auto-default, and Enter on another control could press it; with
    // this off, Enter prints only through the grid's filter.
    bbImpr->setAutoDefault(false);
    baixo->addWidget(cbNaoPerguntar);
    baixo->addWidget(cbExibeParametros);
    baixo->addStretch();
    baixo->addWidget(bbImpr);
    layout->addLayout(baixo);

    connect(bbImpr, &QPushButton::clicked, this, [this] { bbImprClick(); });
    connect(DBGrid1, &QTableWidget::currentCellChanged, this, [this] { QueryLayAfterScroll(); });
    rgFormato->hide();
    resize(560, 360);
    setFixedSize(size());
}

void TFormGerImpr::showEvent(QShowEvent *evento)
{
    QDialog::showEvent(evento);
    // AbrirFormGerImpr loads the data before showing, and a window can receive more than one show
    // event, so the flag prevents a second load that would reset the user's choice.
    if (!m_carregado) FormShow();
}

void TFormGerImpr::FormShow()
{
    // Set before the layouts are read, so a load that raises is not repeated by showEvent.
    m_carregado = true;
    GroupBox1->setTitle(QStringLiteral("Opções de Layout -> \"") + Operacao + QLatin1Char('"'));
    m_layouts = LayoutsImpressao(Operacao);
    // Filling the grid and choosing the row would fire currentCellChanged in the middle of the
    // load. The signals stay blocked to the end, which is why QueryLayAfterScroll is called by
    // hand below.
    const QSignalBlocker bloqueio(DBGrid1);
    DBGrid1->setRowCount(int(m_layouts.size()));
    for (int i = 0; i < m_layouts.size(); ++i) {
        DBGrid1->setItem(i, 0, new QTableWidgetItem(m_layouts.at(i).relatorio));
        DBGrid1->setItem(i, 1, new QTableWidgetItem(m_layouts.at(i).arquivo));
    }
    const int padrao = LayoutPadrao(m_layouts);
    // A negative index means there is no default: the grid is left without a chosen row, and
    // printing then asks the user to select a layout.
    if (padrao >= 0) DBGrid1->selectRow(padrao), DBGrid1->setCurrentCell(padrao, 0);
    QueryLayAfterScroll();
}

int TFormGerImpr::LayoutAtual() const
{
    const int linha = DBGrid1->currentRow();
    // Returns -1 both for a grid with no current row and for a row beyond the loaded list, so
    // callers only need to test the sign before indexing.
    return linha >= 0 && linha < m_layouts.size() ? linha : -1;
}

// checkedId is -1 when no button is checked; that falls back to the first format.
int TFormGerImpr::FormatoEscolhido() const { return qMax(0, BotoesFormato->checkedId()); }

void TFormGerImpr::QueryLayAfterScroll()
{
    const int atual = LayoutAtual();
    // Only server reports offer a choice of format. The sign test must come first, since at(-1)
    // would be out of range.
    rgFormato->setVisible(atual >= 0 && m_layouts.at(atual).relatorioServidor());
}

void TFormGerImpr::bbImprClick()
{
    const int atual = LayoutAtual();
    if (atual < 0) {
        MostrarMensagem(MensagemSelecioneLayout, tmAdvertencia);
        return;
    }
    const TLayoutImpressao layout = m_layouts.at(atual);
    try {
        // The parameters are shown before printing starts, and only for server reports; for other
        // layouts the checkbox has no effect.
        if (layout.relatorioServidor() && cbExibeParametros->isChecked()) MostrarMensagem(ParametrosRelatorio(Parametros), tmInformacao);
        // The result is kept apart from accept below: the window closes whenever nothing was
        // raised, even if this returned false.
        m_impresso = ImprimirLayoutImpressao(layout, Parametros, FormatoEscolhido());
    } catch (const std::exception &e) {
        // the window stays: the user may try another layout
        MostrarMensagem(QString::fromUtf8(e.what()), tmAdvertencia);
        return;
    }
    accept();
}

bool TFormGerImpr::eventFilter(QObject *objeto, QEvent *evento)
{
    if (objeto == DBGrid1 && evento->type() == QEvent::KeyPress) {
        const int tecla = static_cast<QKeyEvent *>(evento)->key();
        if (tecla == Qt::Key_Return || tecla == Qt::Key_Enter) {
            bbImprClick();
            // Returning true consumes the key, so neither the grid nor the dialog handles the same
            // Enter again.
            return true;
        }
    }
    return QDialog::eventFilter(objeto, evento);
}

bool AbrirFormGerImpr(const QString &operacao, const QString &parametros)
{
    // The dialog gets the active window as parent, yet the unique_ptr destroys it on return, also
    // when loading raises, so instances do not pile up under the parent.
    auto form = std::make_unique<TFormGerImpr>(QApplication::activeWindow());
    form->Operacao = operacao;
    form->Parametros = parametros;
    // loaded before the modal loop: a database error reaches the caller
    form->FormShow();
    form->exec();
    // Closing the window without printing gives false, since only bbImprClick sets the flag.
    return form->Impresso();
}

// Must run before the print manager is first requested, since this installs the function that
// opens it.
void RegistrarGerenciadorImpressao() { DefinirAberturaGerenciadorImpressao(AberturaGerenciadorImpressao(&AbrirFormGerImpr)); }

/*
 * Lets the user filter counter orders, browse them in a grid and hand one to the opener.
 * Selecionar packs the filter widgets into a TFiltroBuscaPV, m_busca runs it, and MostrarLista
 * redraws the grid from m_busca.linhas(); a title click or typing in the grid also works on
 * m_busca and redraws in the same way. The constructor has to settle m_rcaFixo first, because the
 * first showEvent runs Selecionar, which passes it on. Choosing a row calls m_carregar and closes
 * the dialog.
 */
#include "counter/FormPVBalcaoBusca.h"
#include "counter/FormPVBalcaoBuscaPro.h"

#include "framework/core/Excecao.h"
#include "framework/crud/BarraStatus.h"
#include "framework/db/ConsultasSQL.h"
#include "framework/forms/Mensagem.h"
#include "counter/JanelaBuscaPV.h"
#include "framework/session/Sessao.h"
#include "shell/ModeloPrivAcaoUsuario.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QIntValidator>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

// codigo separates the two kinds of field: a code takes whole numbers from 0 to 999999999, which
// fit an int, so toInt() in Selecionar does not overflow; a description is read-only and filled by
// the program. The validator is a child of the edit and is destroyed with it.
QLineEdit *EditBuscaPV(QWidget *pai, const char *nome, bool codigo)
{
    auto *e = new QLineEdit(pai);
    e->setObjectName(QString::fromLatin1(nome));
    if (codigo) e->setValidator(new QIntValidator(0, 999999999, e));
    else e->setReadOnly(true);
    return e;
}

QCheckBox *CaixaBuscaPV(QWidget *pai, const char *nome, const char *texto, bool marcada)
{
    auto *c = new QCheckBox(QString::fromUtf8(texto), pai);
    c->setObjectName(QString::fromLatin1(nome));
    c->setChecked(marcada);
    return c;
}

} // namespace

TFormPVBalcaoBusca::TFormPVBalcaoBusca(std::function<void(int, int)> carregar, QWidget *pai) : QDialog(pai), m_carregar(std::move(carregar))
{
    setObjectName(QStringLiteral("FormPVBalcaoBusca"));
    setWindowTitle(QStringLiteral("Busca - v23.02.22.01"));
    auto *v = new QVBoxLayout(this);
    auto *filtro = new QGroupBox(QStringLiteral("Filtro"), this);
    auto *g = new QGridLayout(filtro);
    EditDev = EditBuscaPV(filtro, "EditDev", true);
    EditDevDes = EditBuscaPV(filtro, "EditDevDes", false);
    EditDevFan = EditBuscaPV(filtro, "EditDevFan", false);
    EditCarCod = EditBuscaPV(filtro, "EditCarCod", true);
    EditCarMotDes = EditBuscaPV(filtro, "EditCarMotDes", false);
    EditRca = EditBuscaPV(filtro, "EditRca", true);
    EditRcaDes = EditBuscaPV(filtro, "EditRcaDes", false);
    EditNota = EditBuscaPV(filtro, "EditNota", true);
    const auto botao = [filtro](const char *nome, const char *texto) {
        auto *b = new QPushButton(QString::fromUtf8(texto), filtro);
        b->setObjectName(QString::fromLatin1(nome));
        // A click must not take the focus from the code field. If it did, editingFinished would
        // fire first and DescreverFiltro could open a list of its own just before ListarFiltro
        // opens one.
        b->setFocusPolicy(Qt::NoFocus);
        return b;
    };
    bbDev = botao("bbDev", "Cliente");
    bbCar = botao("bbCar", "Carregamento");
    bbRCA = botao("bbRCA", "Vendedor");
    g->addWidget(bbDev, 0, 0);
    g->addWidget(EditDev, 0, 1);
    g->addWidget(EditDevDes, 0, 2);
    g->addWidget(EditDevFan, 0, 3);
    g->addWidget(bbCar, 1, 0);
    g->addWidget(EditCarCod, 1, 1);
    g->addWidget(new QLabel(QStringLiteral("Motorista"), filtro), 1, 2, Qt::AlignRight);
    g->addWidget(EditCarMotDes, 1, 3);
    g->addWidget(bbRCA, 2, 0);
    g->addWidget(EditRca, 2, 1);
    g->addWidget(EditRcaDes, 2, 2);
    g->addWidget(new QLabel(QStringLiteral("Nota"), filtro), 3, 0);
    g->addWidget(EditNota, 3, 1);
    auto *caixas = new QHBoxLayout;
    // The marks set here and on the operation boxes below decide the first search, which runs
    // without the user touching anything: AA, MP and MT for the status, G and GC for the
    // operation.
    cbAP = CaixaBuscaPV(filtro, "cbAP", "Orçamento", false);
    cbAA = CaixaBuscaPV(filtro, "cbAA", "Venda", true);
    cbMP = CaixaBuscaPV(filtro, "cbMP", "Separando", true);
    cbMT = CaixaBuscaPV(filtro, "cbMT", "No Caixa", true);
    cbFT = CaixaBuscaPV(filtro, "cbFT", "Faturado", false);
    for (QCheckBox *c : {cbAP, cbAA, cbMP, cbMT, cbFT}) caixas->addWidget(c);
    auto *operacao = new QGroupBox(QStringLiteral("Operação"), filtro);
    auto *ho = new QHBoxLayout(operacao);
    CBG = CaixaBuscaPV(operacao, "CBG", "G", true);
    CBGC = CaixaBuscaPV(operacao, "CBGC", "GC", true);
    CBC = CaixaBuscaPV(operacao, "CBC", "C", false);
    for (QCheckBox *c : {CBG, CBGC, CBC}) ho->addWidget(c);
    caixas->addWidget(operacao);
    cbBloq = CaixaBuscaPV(filtro, "cbBloq", "Somente bloqueados de autorização", false);
    caixas->addWidget(cbBloq);
    g->addLayout(caixas, 4, 0, 1, 4);
    auto *periodo = new QHBoxLayout;
    // The period starts seven days back and ends today: opened on the 10th, it shows the 3rd to
    // the 10th.
    DTPVenc1 = new QDateEdit(QDate::currentDate().addDays(-7), filtro);
    DTPVenc1->setObjectName(QStringLiteral("DTPVenc1"));
    DTPVenc2 = new QDateEdit(QDate::currentDate(), filtro);
    DTPVenc2->setObjectName(QStringLiteral("DTPVenc2"));
    for (QDateEdit *d : {DTPVenc1, DTPVenc2}) {
        d->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
        d->setCalendarPopup(true);
    }
    periodo->addWidget(new QLabel(QStringLiteral("Período"), filtro));
    periodo->addWidget(DTPVenc1);
    periodo->addWidget(DTPVenc2);
    bbSelecionar = new QPushButton(QStringLiteral("&Selecionar"), filtro);
    bbSelecionar->setObjectName(QStringLiteral("bbSelecionar"));
    periodo->addWidget(bbSelecionar);
    periodo->addStretch();
    g->addLayout(periodo, 5, 0, 1, 4);
    v->addWidget(filtro);

    // Titles, cell texts and column entry all use the index into ColunasBuscaPV(), so a column
    // number means the same in each of them. GradeBuscaBalcao also installs this dialog as the
    // grid's event filter.
    DBGridB = GradeBuscaBalcao(this, TitulosGradeBusca(ColunasBuscaPV()));
    v->addWidget(DBGridB, 1);
    StatusBar1 = new TBarraStatus(this, {300, 200});
    StatusBar1->setObjectName(QStringLiteral("StatusBar1"));
    StatusBar1->definirTextoPainel(0, QStringLiteral("Busca por CÓDIGO:"));
    v->addWidget(StatusBar1);

    // a seller who may not see other sellers' sales keeps his own code in the filter
    m_rcaFixo = RcaFixoBuscaPV(EmpresaAtual, ParceiroUsuarioLogado, ModeloPrivAcaoUsuario::VisualizarVendaDeTerceiros());
    // A positive m_rcaFixo locks the seller. The names are filled by a direct call, since the
    // editingFinished handler below skips read-only fields; zero leaves the field and its button
    // free.
    if (m_rcaFixo > 0) {
        EditRca->setText(QString::number(m_rcaFixo));
        DescreverFiltro(EditRca);
        EditRca->setReadOnly(true);
        bbRCA->setEnabled(false);
    }
    const std::pair<QLineEdit *, QPushButton *> codigos[] = {{EditDev, bbDev}, {EditCarCod, bbCar}, {EditRca, bbRCA}};
    for (const auto &[codigo, lista] : codigos) {
        // A plain copy of the pointer, because before C++20 a lambda cannot capture a structured
        // binding. Captured by value, it also outlives the loop.
        QLineEdit *e = codigo;
        // Brings the field's keys to eventFilter, where a blank opens the list.
        codigo->installEventFilter(this);
        connect(codigo, &QLineEdit::editingFinished, this, [this, e] {
            if (!e->isReadOnly()) DescreverFiltro(e);
        });
        // a code changed empties its names
        connect(codigo, &QLineEdit::textEdited, this, [this, e] { LimparDescricoesBuscaPV(CodigoFiltroBuscaPV(EdicoesFiltroBuscaPV(*this), e)); });
        // The list is opened for the code field paired with the button, so the three buttons share
        // one path.
        connect(lista, &QPushButton::clicked, this, [this, e] { ListarFiltro(e); });
    }
    connect(bbSelecionar, &QPushButton::clicked, this, [this] { Selecionar(); });
    connect(DBGridB, &QTableWidget::cellDoubleClicked, this, [this] { EscolherPedido(); });
    // Moving between rows of one column does not enter it again. The column is -1 when the grid
    // has no current cell.
    connect(DBGridB, &QTableWidget::currentCellChanged, this, [this](int, int coluna, int, int anterior) {
        if (coluna >= 0 && coluna != anterior) EntrarColuna(coluna);
    });
    connect(DBGridB->horizontalHeader(), &QHeaderView::sectionClicked, this, [this](int coluna) {
        try {
            m_busca.OrdenarColuna(coluna);
        } catch (const Excecao &e) {
            MostrarMensagem(e.mensagem(), tmAdvertencia);
        }
        MostrarLista();
        EntrarColuna(coluna);
    });
    resize(1200, 680);
}

// Runs the search from the widgets as they stand. After a failure the message is shown and the
// grid is still redrawn, with the rows m_busca holds at that point.
void TFormPVBalcaoBusca::Selecionar()
{
    TFiltroBuscaPV f;
    f.empresa = EmpresaAtual;
    // An empty field gives 0, because toInt() returns 0 for a text that is no number: "" becomes 0
    // and "125" becomes 125.
    f.cliente = EditDev->text().toInt();
    f.carregamento = EditCarCod->text().toInt();
    f.rca = EditRca->text().toInt();
    f.nota = EditNota->text().toInt();
    f.status = CodigosMarcadosBuscaPV({{cbAP, "AP"}, {cbAA, "AA"}, {cbMP, "MP"}, {cbMT, "MT"}, {cbFT, "FT"}});
    f.operacoes = CodigosMarcadosBuscaPV({{CBG, "G"}, {CBGC, "GC"}, {CBC, "C"}});
    f.somenteBloqueados = cbBloq->isChecked();
    f.de = DTPVenc1->date();
    f.ate = DTPVenc2->date();
    try {
        // The locked seller goes along as a separate argument, besides the seller read from the
        // field.
        m_busca.Selecionar(f, m_rcaFixo);
    } catch (const Excecao &e) {
        MostrarMensagem(e.mensagem(), tmAdvertencia);
    }
    MostrarLista();
    EntrarColuna(m_coluna);
}

void TFormPVBalcaoBusca::MostrarLista() { MostrarPedidosBuscaPV(DBGridB, m_busca.linhas(), ColunasBuscaPV(), m_coluna, false); }

// This class does not assign m_coluna or m_digitado itself; it hands them to the grid helpers here
// and in eventFilter.
void TFormPVBalcaoBusca::EntrarColuna(int coluna) { EntrarColunaGradeBusca(StatusBar1, ColunasBuscaPV(), coluna, m_coluna, m_digitado); }

// Reached from a double click and from the grid's keys. The dialog stays open when no order was
// handed over.
void TFormPVBalcaoBusca::EscolherPedido()
{
    if (EscolherPedidoBuscaPV(DBGridB, m_busca.linhas(), m_carregar)) accept();
}

bool TFormPVBalcaoBusca::DescreverFiltro(QLineEdit *codigo)
{
    return DescreverCodigoBuscaPV(codigo, CodigoFiltroBuscaPV(EdicoesFiltroBuscaPV(*this), codigo));
}

bool TFormPVBalcaoBusca::ListarFiltro(QLineEdit *codigo)
{
    // Needed for the blank key: disabling bbRCA stops the click, but eventFilter still comes here
    // for a locked EditRca.
    if (codigo->isReadOnly()) return false;
    return ListarCodigoBuscaPV(codigo, CodigoFiltroBuscaPV(EdicoesFiltroBuscaPV(*this), codigo));
}

// Serves two sources: the three code fields, where a blank opens the list and is swallowed, and
// the grid, whose keys go to TeclaGradeBusca. A key that helper does not take returns to the grid,
// as do events of other types.
bool TFormPVBalcaoBusca::eventFilter(QObject *objeto, QEvent *evento)
{
    // The type is tested first, since the cast to QKeyEvent is valid only for key events.
    if (evento->type() == QEvent::KeyPress && static_cast<QKeyEvent *>(evento)->key() == Qt::Key_Space
        && (objeto == EditDev || objeto == EditCarCod || objeto == EditRca)) {
        ListarFiltro(static_cast<QLineEdit *>(objeto));
        return true;
    }
    if (objeto != DBGridB || evento->type() != QEvent::KeyPress) return QDialog::eventFilter(objeto, evento);
    if (TeclaGradeBusca(static_cast<QKeyEvent *>(evento), ColunasBuscaPV(), m_coluna, m_digitado, StatusBar1, [this] { EscolherPedido(); },
                        [this] { reject(); },
                        [this](int coluna, const QString &digitado) {
                            try {
                                m_busca.PesquisarColuna(coluna, digitado);
                            } catch (const Excecao &e) {
                                MostrarMensagem(e.mensagem(), tmAdvertencia);
                            }
                            MostrarLista();
                        }))
        return true;
    return QDialog::eventFilter(objeto, evento);
}

void TFormPVBalcaoBusca::showEvent(QShowEvent *e)
{
    QDialog::showEvent(e);
    // Show events can come again for the same window; later ones must not repeat the search and
    // throw away the current list.
    if (m_mostrada) return;
    m_mostrada = true;
    Selecionar();
    // With the focus in the grid the user can type a search or press Enter at once.
    DBGridB->setFocus();
}

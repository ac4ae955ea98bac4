/*
 * Builds two search dialogs, one over basket orders and one over priced products. In both, a
 * header click or a key typed in the grid changes m_busca, MostrarLista redraws the grid from its
 * rows, and EntrarColuna records in m_coluna the column that typing searches. A grid row number is
 * used directly as an index into m_busca.linhas(), so the grid has to be redrawn after a change to
 * that list. The order dialog hands its choice to the m_carregar callback, while the product
 * dialog leaves it in Escolha and Escolhido for the opener to read.
 */
#include "desk/FormPVCBBusca.h"

#include "framework/core/Excecao.h"
#include "framework/crud/BarraStatus.h"
#include "framework/forms/Mensagem.h"
#include "framework/session/Sessao.h"
#include "counter/JanelaBuscaPV.h"

#include <QApplication>
#include <QCheckBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>
#include <functional>

namespace {

// With codigo set the field takes typing; without it the field is read-only and takes no focus, so
// Tab goes from one code to the next.
QLineEdit *editBuscaCB(QWidget *pai, const char *nome, bool codigo)
{
    auto *e = new QLineEdit(pai);
    e->setObjectName(QString::fromLatin1(nome));
    if (codigo) {
        // digits and comma only
        e->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9,]*")), e));
        e->setMaximumWidth(90);
    } else {
        e->setReadOnly(true);
        e->setFocusPolicy(Qt::NoFocus);
    }
    return e;
}

QTableWidget *gradeBuscaCB(QWidget *pai, const QStringList &titulos)
{
    auto *g = new QTableWidget(0, int(titulos.size()), pai);
    g->setObjectName(QStringLiteral("DBGridB"));
    g->setHorizontalHeaderLabels(titulos);
    g->setEditTriggers(QAbstractItemView::NoEditTriggers);
    g->verticalHeader()->hide();
    return g;
}

// The case numbers are grid columns, so they must follow the order of ColunasBuscaProCB(), which
// supplies the titles. A column without a case shows an empty cell.
QString celulaProCB(const TLinhaBuscaProCB &l, int coluna)
{
    switch (coluna) {
    case 0: return QString::number(l.procod);
    case 1: return l.prodes;
    case 2: return l.uvedes;
    case 3: return QString::number(l.proembmaster);
    case 4: return l.estdisp.paraTextoBR(0);
    case 5: return l.vlven.paraTextoBR(2);
    case 6: return l.vlvenunit.paraTextoBR(2);
    case 7: return l.percdesc.paraTextoBR(2);
    default: return {};
    }
}

// A key in a basket search grid: the order searches' keys; any other key that brings a
// character (Tab, a control key) is swallowed as well. True when the key was taken.
bool TeclaGradeBuscaCB(QKeyEvent *k, const std::vector<TColunaBuscaCesta> &colunas, int &coluna, QString &digitado, TBarraStatus *barra,
                       const std::function<void()> &escolher, const std::function<void()> &desistir,
                       const std::function<void(int, const QString &)> &pesquisar)
{
    // The search gets the key first, and the text test applies to what it leaves. A Tab left over
    // carries a character, so it is taken and the focus stays in the grid; an arrow key left over
    // has no text, so this gives false and the grid still moves its cursor.
    return TeclaGradeBusca(k, colunas, coluna, digitado, barra, escolher, desistir, pesquisar) || !k->text().isEmpty();
}

} // namespace

TFormPVCBBusca::TFormPVCBBusca(std::function<void(int, int)> carregar, QWidget *pai) : QDialog(pai), m_carregar(std::move(carregar))
{
    setObjectName(QStringLiteral("FormPVCBBusca"));
    setWindowTitle(QStringLiteral("Busca - v13.11.05.1"));
    auto *v = new QVBoxLayout(this);
    auto *filtro = new QGroupBox(QStringLiteral("Filtro"), this);
    auto *g = new QGridLayout(filtro);
    EditDev = editBuscaCB(filtro, "EditDev", true);
    EditDevDes = editBuscaCB(filtro, "EditDevDes", false);
    EditDevFan = editBuscaCB(filtro, "EditDevFan", false);
    EditRca = editBuscaCB(filtro, "EditRca", true);
    EditRcaDes = editBuscaCB(filtro, "EditRcaDes", false);
    EditCarCod = editBuscaCB(filtro, "EditCarCod", true);
    EditCarMotDes = editBuscaCB(filtro, "EditCarMotDes", false);
    EditNota = editBuscaCB(filtro, "EditNota", true);
    // The buttons take no focus, so a click leaves the cursor in the code field and does not make
    // it send editingFinished before the pick list opens.
    const auto botao = [filtro](const char *nome) {
        auto *b = new QPushButton(QStringLiteral("..."), filtro);
        b->setObjectName(QString::fromLatin1(nome));
        b->setFocusPolicy(Qt::NoFocus);
        return b;
    };
    bbDev = botao("bbDev");
    bbRCA = botao("bbRCA");
    bbCar = botao("bbCar");
    g->addWidget(new QLabel(QStringLiteral("Cliente"), filtro), 0, 0);
    g->addWidget(EditDev, 0, 1);
    g->addWidget(bbDev, 0, 2);
    g->addWidget(EditDevDes, 0, 3);
    g->addWidget(EditDevFan, 0, 4);
    g->addWidget(new QLabel(QStringLiteral("Vendedor"), filtro), 1, 0);
    g->addWidget(EditRca, 1, 1);
    g->addWidget(bbRCA, 1, 2);
    g->addWidget(EditRcaDes, 1, 3, 1, 2);
    g->addWidget(new QLabel(QStringLiteral("Carregamento"), filtro), 2, 0);
    g->addWidget(EditCarCod, 2, 1);
    g->addWidget(bbCar, 2, 2);
    g->addWidget(new QLabel(QStringLiteral("Motorista"), filtro), 2, 3, Qt::AlignRight);
    g->addWidget(EditCarMotDes, 2, 4);
    g->addWidget(new QLabel(QStringLiteral("Nota"), filtro), 3, 0);
    g->addWidget(EditNota, 3, 1);
    auto *caixas = new QHBoxLayout;
    const auto caixa = [filtro, caixas](const char *nome, const char *texto, bool marcada) {
        auto *c = new QCheckBox(QString::fromUtf8(texto), filtro);
        c->setObjectName(QString::fromLatin1(nome));
        c->setChecked(marcada);
        caixas->addWidget(c);
        return c;
    };
    // The order of these calls is the order of the boxes on screen. With these starting marks the
    // first search asks for AA, MP and MT.
    cbAA = caixa("cbAA", "Venda", true);
    cbAP = caixa("cbAP", "Orçamento", false);
    cbMP = caixa("cbMP", "Separando", true);
    cbFT = caixa("cbFT", "Faturado", false);
    cbMT = caixa("cbMT", "No Caixa", true);
    g->addLayout(caixas, 4, 0, 1, 5);
    v->addWidget(filtro);
    DBGridB = gradeBuscaCB(this, TitulosGradeBusca(ColunasBuscaPVCB()));
    v->addWidget(DBGridB, 1);
    StatusBar1 = new TBarraStatus(this, {300, 300});
    v->addWidget(StatusBar1);
    resize(900, 520);

    for (QCheckBox *c : {cbAA, cbAP, cbMP, cbFT, cbMT}) connect(c, &QCheckBox::clicked, this, &TFormPVCBBusca::Selecionar);
    for (QLineEdit *e : {EditDev, EditRca, EditCarCod}) {
        e->installEventFilter(this);
        connect(e, &QLineEdit::editingFinished, this, [this, e] {
            // editingFinished can also come when the user just passes through the field, and the
            // modified mark keeps that from running a search. It is lowered before the lookup, so
            // a second signal during the lookup finds nothing to do.
            if (e->isModified()) {
                e->setModified(false);
                DescreverFiltro(e);
                Selecionar();
            }
        });
    }
    connect(EditNota, &QLineEdit::editingFinished, this, &TFormPVCBBusca::Selecionar);
    // The search is called here because setText lowers the modified mark of a line edit, so a code
    // put in from the list would not start one through editingFinished.
    connect(bbDev, &QPushButton::clicked, this, [this] { if (ListarFiltro(EditDev)) Selecionar(); });
    connect(bbRCA, &QPushButton::clicked, this, [this] { if (ListarFiltro(EditRca)) Selecionar(); });
    connect(bbCar, &QPushButton::clicked, this, [this] { if (ListarFiltro(EditCarCod)) Selecionar(); });
    connect(DBGridB, &QTableWidget::cellDoubleClicked, this, [this] { EscolherPedido(); });
    connect(DBGridB->horizontalHeader(), &QHeaderView::sectionClicked, this, [this](int coluna) {
        m_busca.OrdenarColuna(coluna);
        MostrarLista();
        EntrarColuna(coluna);
        DBGridB->setFocus();
    });
    connect(DBGridB, &QTableWidget::currentCellChanged, this, [this](int, int coluna) {
        if (coluna != m_coluna) EntrarColuna(coluna);
    });
    DBGridB->installEventFilter(this);
    // a representative who may not see the other sellers' orders sees his own
    m_rcaFixo = RcaFixoBuscaPV(EmpresaAtual, ParceiroUsuarioLogado, true);
}

void TFormPVCBBusca::showEvent(QShowEvent *e)
{
    QDialog::showEvent(e);
    // A window can be shown more than once, for example when restored after being minimised. The
    // flag keeps the later show events from running the search again and moving the focus.
    if (m_mostrada) return;
    m_mostrada = true;
    QApplication::alert(this);
    Selecionar();
    DBGridB->setFocus();
}

void TFormPVCBBusca::Selecionar()
{
    TFiltroBuscaPVCB f;
    f.empresa = EmpresaAtual;
    f.cliente = EditDev->text().toInt();
    f.rca = EditRca->text().toInt();
    f.carregamento = EditCarCod->text().toInt();
    f.nota = EditNota->text().toInt();
    f.status = CodigosMarcadosBuscaPV({{cbAP, "AP"}, {cbAA, "AA"}, {cbMP, "MP"}, {cbMT, "MT"}, {cbFT, "FT"}});
    try {
        m_busca.Selecionar(f, m_rcaFixo);
    } catch (const Excecao &e) {
        // A failed search is reported and the method goes on, so the grid is redrawn from whatever
        // m_busca then holds and the dialog stays open for another filter.
        MostrarMensagem(e.mensagem(), tmAdvertencia);
    }
    MostrarLista();
    EntrarColuna(m_coluna);
}

void TFormPVCBBusca::MostrarLista() { MostrarPedidosBuscaPV(DBGridB, m_busca.linhas(), ColunasBuscaPVCB(), m_coluna, true); }

void TFormPVCBBusca::EntrarColuna(int coluna) { EntrarColunaGradeBusca(StatusBar1, ColunasBuscaPVCB(), coluna, m_coluna, m_digitado); }

void TFormPVCBBusca::EscolherPedido()
{
    // The dialog closes only when the helper reports that an order was chosen; otherwise the user
    // stays in the list.
    if (EscolherPedidoBuscaPV(DBGridB, m_busca.linhas(), m_carregar)) accept();
}

bool TFormPVCBBusca::DescreverFiltro(QLineEdit *codigo)
{
    const TCodigoFiltroBuscaPV f = CodigoFiltroBuscaPV(EdicoesFiltroBuscaPV(*this), codigo);
    // An emptied code takes its descriptions with it and needs no lookup. The false result does
    // not stop the search: the editingFinished handler ignores it and calls Selecionar, where the
    // empty text reads as 0.
    if (codigo->text().trimmed().isEmpty()) {
        LimparDescricoesBuscaPV(f);
        return false;
    }
    return DescreverCodigoBuscaPV(codigo, f);
}

bool TFormPVCBBusca::ListarFiltro(QLineEdit *codigo) { return ListarCodigoBuscaPV(codigo, CodigoFiltroBuscaPV(EdicoesFiltroBuscaPV(*this), codigo)); }

bool TFormPVCBBusca::eventFilter(QObject *objeto, QEvent *evento)
{
    if (evento->type() != QEvent::KeyPress) return QDialog::eventFilter(objeto, evento);
    auto *k = static_cast<QKeyEvent *>(evento);
    // Space opens the pick list of the code field. The key is taken even when nothing is picked,
    // so it does not go on to the field.
    if (k->key() == Qt::Key_Space && (objeto == EditDev || objeto == EditCarCod || objeto == EditRca)) {
        if (ListarFiltro(static_cast<QLineEdit *>(objeto))) Selecionar();
        return true;
    }
    if (objeto != DBGridB) return QDialog::eventFilter(objeto, evento);
    if (TeclaGradeBuscaCB(k, ColunasBuscaPVCB(), m_coluna, m_digitado, StatusBar1, [this] { EscolherPedido(); }, [this] { reject(); },
                          [this](int coluna, const QString &digitado) {
                              m_busca.PesquisarColuna(coluna, digitado);
                              MostrarLista();
                          }))
        return true;
    return QDialog::eventFilter(objeto, evento);
}

// a window of its own (its own taskbar button), modal to the order window
TFormPVCBBuscaPro::TFormPVCBBuscaPro(const TContextoBuscaProCB &contexto, QWidget *pai) : QDialog(pai, Qt::Window)
{
    setObjectName(QStringLiteral("FormPVCBBuscaPro"));
    setWindowTitle(QStringLiteral("Busca Produto"));
    auto *v = new QVBoxLayout(this);
    auto *titulo = new QLabel(QStringLiteral("BUSCA DE PRODUTO [v15.08.28.01]"), this);
    titulo->setObjectName(QStringLiteral("PanelTitulo"));
    v->addWidget(titulo);
    DBGridB = gradeBuscaCB(this, TitulosGradeBusca(ColunasBuscaProCB()));
    v->addWidget(DBGridB, 1);
    auto *legenda = new QHBoxLayout;
    // The legend colours are fixed here, while the rows get theirs from CorLinhaBuscaProCB, so a
    // colour changed in one place has to be changed in the other.
    const std::pair<const char *, QColor> cores[] = {{"Brinde", QColor(0, 0, 255)},
                                                     {"Sem estoque", QColor(128, 0, 0)},
                                                     {"%Desc Flexível", palette().color(QPalette::WindowText)},
                                                     {"Promoção", QColor(0, 128, 0)},
                                                     {"Campanha", QColor(0, 128, 128)}};
    for (const auto &[texto, cor] : cores) {
        auto *c = new QCheckBox(QString::fromUtf8(texto), this);
        QPalette p = c->palette();
        p.setColor(QPalette::WindowText, cor);
        c->setPalette(p);
        c->setFocusPolicy(Qt::NoFocus);
        legenda->addWidget(c);
    }
    v->addLayout(legenda);
    StatusBar1 = new TBarraStatus(this, {300, 300});
    v->addWidget(StatusBar1);
    resize(900, 520);
    // An exception raised here leaves the constructor, so the opener gets no dialog. The rows must
    // be loaded before the MostrarLista call below.
    m_busca.Abrir(contexto);
    connect(DBGridB, &QTableWidget::cellDoubleClicked, this, [this] { Escolher(); });
    Timer1 = new QTimer(this);
    Timer1->setInterval(300);
    connect(Timer1, &QTimer::timeout, this, [this] { QApplication::alert(this, 300); });
    // a second click on the same title orders that column backwards
    connect(DBGridB->horizontalHeader(), &QHeaderView::sectionClicked, this, [this](int coluna) {
        m_busca.OrdenarColuna(coluna);
        MostrarLista();
        EntrarColuna(coluna);
        DBGridB->setFocus();
    });
    connect(DBGridB, &QTableWidget::currentCellChanged, this, [this](int, int coluna) {
        if (coluna != m_coluna) EntrarColuna(coluna);
    });
    DBGridB->installEventFilter(this);
    MostrarLista();
    EntrarColuna(1);
    DBGridB->setFocus();
}

void TFormPVCBBuscaPro::showEvent(QShowEvent *e)
{
    QDialog::showEvent(e);
    // Starting a timer that is already running restarts it, so repeated show events do not add up.
    // hideEvent stops it, and a hidden window no longer asks for attention.
    Timer1->start();
}

void TFormPVCBBuscaPro::hideEvent(QHideEvent *e)
{
    Timer1->stop();
    QDialog::hideEvent(e);
}

void TFormPVCBBuscaPro::MostrarLista()
{
    const auto &linhas = m_busca.linhas();
    // Refilling the grid and placing the cursor would otherwise send currentCellChanged, whose
    // handler may call EntrarColuna and disturb m_digitado in the middle of a typed search.
    const QSignalBlocker bloqueio(DBGridB);
    DBGridB->setRowCount(int(linhas.size()));
    for (int r = 0; r < int(linhas.size()); ++r) {
        const int rgb = CorLinhaBuscaProCB(linhas[size_t(r)]);
        // A negative value means the normal text colour. Others are read as red, green and blue
        // bytes, with full opacity added: 0x008000 becomes 0xFF008000, a green of 128.
        const QColor cor = rgb < 0 ? palette().color(QPalette::WindowText) : QColor::fromRgb(QRgb(0xFF000000u | unsigned(rgb)));
        for (int c = 0; c < DBGridB->columnCount(); ++c) {
            auto *item = new QTableWidgetItem(celulaProCB(linhas[size_t(r)], c));
            item->setForeground(cor);
            DBGridB->setItem(r, c, item);
        }
    }
    // The cursor goes to the first row in the current column, so choosing right after a search
    // takes the top row. An empty list gets no cursor, and Escolher then returns without a choice.
    if (!linhas.empty()) DBGridB->setCurrentCell(0, m_coluna);
}

void TFormPVCBBuscaPro::EntrarColuna(int coluna) { EntrarColunaGradeBusca(StatusBar1, ColunasBuscaProCB(), coluna, m_coluna, m_digitado); }

void TFormPVCBBuscaPro::Escolher()
{
    const auto &linhas = m_busca.linhas();
    const int r = DBGridB->currentRow();
    if (linhas.empty() || r < 0 || r >= int(linhas.size())) return;
    // The row is copied, so the choice does not depend on m_busca afterwards. Both members are set
    // before accept(), because the opener may go on as soon as the dialog closes.
    Escolha = linhas[size_t(r)];
    Escolhido = true;
    accept();
}

bool TFormPVCBBuscaPro::eventFilter(QObject *objeto, QEvent *evento)
{
    if (objeto != DBGridB || evento->type() != QEvent::KeyPress) return QDialog::eventFilter(objeto, evento);
    if (TeclaGradeBuscaCB(static_cast<QKeyEvent *>(evento), ColunasBuscaProCB(), m_coluna, m_digitado, StatusBar1, [this] { Escolher(); },
                          [this] { reject(); },
                          [this](int coluna, const QString &digitado) {
                              m_busca.PesquisarColuna(coluna, digitado);
                              MostrarLista();
                          }))
        return true;
    return QDialog::eventFilter(objeto, evento);
}

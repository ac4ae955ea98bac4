/*
 * Fills a window with a list of visits and a list of customers from one filter panel, and
 * schedules a visit for the customers marked in the second list. "Selecionar" loads both lists;
 * the customer query is kept in m_sqlClientes so that the list can be read again after a write.
 * Column 0 of the customer grid carries the mark and, hidden in its user data, the customer code
 * that scheduling collects. The scheduling controls start disabled and depend on that list having
 * rows.
 */
#include "commercial/visits/FrmManVisitas.h"

#include "commercial/visits/FrmManVisitasVisu.h"
#include "commercial/visits/GradeVisitas.h"
#include "commercial/visits/JanelaListaVisitas.h"
#include "commercial/visits/PainelFiltroVisitas.h"
#include "commercial/visits/ServicosVisitas.h"
#include "framework/core/Aplicacao.h"
#include "framework/crud/BarraCadastro.h"
#include "framework/crud/EventosForm.h"
#include "framework/crud/BarraStatus.h"
#include "framework/db/AcessoServidor.h"
#include "framework/db/ConsultasSQL.h"
#include "framework/forms/FormAguarde.h"
#include "framework/forms/Mensagem.h"
#include "framework/session/Sessao.h"
#include "sales/orders/GradeConsultaPedido.h"

#include <QComboBox>
#include <QDateTimeEdit>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QToolButton>
#include <QToolBar>
#include <QVBoxLayout>
#include <iterator>

namespace {

// Ties a field of the customer query to the caption of its grid column; a field named here must
// exist in the result of SQLListaClientesVisitas.
struct ColunaCliente {
    const char *campo;
    const char *titulo;
};
// The order here is the order on screen, shifted by one because grid column 0 is the mark:
// "razao", at index 2, is shown in column 3.
const ColunaCliente kColunasCliente[] = {
    {"tipocli", "Tipo"},          {"cliparcod", "Código"},      {"razao", "Razão"},         {"vt", "Acumulado de compras"},
    {"cliducomp", "Data Ult. Compra"}, {"diasatraso", "Dias Atraso"}, {"cli_cabecas_gado", "QtdeAnimais"}, {"ramo", "Ramo de Atividade"},
    {"mundes", "Município"},      {"munufsigla", "UF"},         {"locdes", "Localidade"},   {"dtultvisita", "Data Ult. Visita"},
    {"qtdev", "Qtde de visitas realizadas"}};

// Space in the customer grid toggles the current row's mark.
class TeclaMarca : public QObject {
public:
    using QObject::QObject;
    // Install this on a QTableWidget and nothing else, since the cast of the watched object is
    // unchecked. Returning true consumes Space, so the grid does not also handle it in its own
    // way.
    bool eventFilter(QObject *o, QEvent *e) override
    {
        if (e->type() == QEvent::KeyPress && static_cast<QKeyEvent *>(e)->key() == Qt::Key_Space) {
            auto *g = static_cast<QTableWidget *>(o);
            AlternarMarcaLinha(g, g->currentRow());
            return true;
        }
        return false;
    }
};

} // namespace

TFrmManVisitas::TFrmManVisitas(QWidget *pai) : TFormBase(pai)
{
    setObjectName(QStringLiteral("FrmManVisitas"));
    setWindowTitle(QStringLiteral("Manutenção de visitas"));
    // The server's time is read once and serves both the filter's starting date and the proposed
    // appointment, so the two agree.
    const QDateTime agora = DataHoraServidor();
    const TJanelaListaVisitas j = MontarJanelaListaVisitas(this, QStringLiteral("MANUTENÇÃO DE VISITAS [v26.12.15.01]"),
                                                           "Seleciona as visitas e os clientes", TPainelFiltroVisitas::Uso::Manutencao, agora.date(),
                                                           [this] { tbselecionarClick(); });
    tbselecionar = j.selecionar;
    PageControl1 = j.paginas;
    Filtro = j.filtro;
    DBGridVisitas = j.grade;
    QWidget *visitas = j.paginaVisitas;
    QVBoxLayout *vv = j.layoutVisitas;
    vv->addWidget(new QLabel(QStringLiteral("Observação"), visitas));
    MemoObs = new QPlainTextEdit(visitas);
    MemoObs->setObjectName(QStringLiteral("MemoObs"));
    MemoObs->setReadOnly(true);
    MemoObs->setMaximumHeight(70);
    vv->addWidget(MemoObs);
    vv->addWidget(CriarPainelTotaisVisitas(visitas, EditsTotais));

    auto *lancamento = new QWidget(PageControl1);
    auto *vl = new QVBoxLayout(lancamento);
    DBGridCli = CriarGradeConsulta(lancamento, QStringLiteral("DBGridCli"));
    vl->addWidget(DBGridCli, 1);
    PanelLancamento = new QWidget(lancamento);
    PanelLancamento->setObjectName(QStringLiteral("PanelLancamento"));
    auto *pl = new QVBoxLayout(PanelLancamento);
    auto *linha = new QHBoxLayout;
    DtVisita = CriarDataAgendamento(PanelLancamento, agora);
    ComboNat = new QComboBox(PanelLancamento);
    ComboNat->setObjectName(QStringLiteral("ComboNat"));
    ComboNat->addItems({QStringLiteral("Interna"), QStringLiteral("Externa")});
    // Stays disabled, like the button below, until carregarClientes finds at least one customer.
    ComboNat->setEnabled(false);
    sbIncluirVisita = new QPushButton(QStringLiteral("Incluir/Reagendar Visita"), PanelLancamento);
    sbIncluirVisita->setObjectName(QStringLiteral("sbIncluirVisita"));
    sbIncluirVisita->setToolTip(QStringLiteral("Se já possuir visita em aberto o sistema reagendará"));
    sbIncluirVisita->setEnabled(false);
    linha->addWidget(new QLabel(QStringLiteral("Data de Agendamento"), PanelLancamento));
    linha->addWidget(DtVisita);
    linha->addWidget(new QLabel(QStringLiteral("Natureza"), PanelLancamento));
    linha->addWidget(ComboNat);
    linha->addStretch();
    linha->addWidget(sbIncluirVisita);
    pl->addLayout(linha);
    MemoObsVi = new QPlainTextEdit(PanelLancamento);
    MemoObsVi->setObjectName(QStringLiteral("MemoObsVi"));
    MemoObsVi->setMaximumHeight(80);
    pl->addWidget(MemoObsVi);
    vl->addWidget(PanelLancamento);
    PageControl1->addTab(lancamento, QStringLiteral("Lançamento de Visitas"));

    connect(sbIncluirVisita, &QPushButton::clicked, this, [this] { sbIncluirVisitaClick(); });
    protegerAcao(sbIncluirVisita, TDireito::Incluir);
    connect(DBGridVisitas, &QTableWidget::currentCellChanged, this, [this](int l, int, int anterior) {
        // The signal also fires when the column alone changes; moving from column 2 to 5 within
        // row 4 gives 4 for both rows, and the observation is not queried again.
        if (l == anterior) return;
        const int visita = VisitaDaLinha(DBGridVisitas, l);
        ExecutarTratandoExcecao([&] {
            // A row without a visit code empties the memo, so the observation of the previous
            // visit does not linger.
            MemoObs->setPlainText(visita > 0 ? ValorTexto(SelecionarValor(QStringLiteral("select visitas_obs from visitas where visitas_cod=:0"), visita)) : QString());
        });
    });
    connect(DBGridVisitas->horizontalHeader(), &QHeaderView::sectionClicked, this, [this](int c) { BuscarNaGradeConsulta(DBGridVisitas, c); });
    connect(DBGridCli, &QTableWidget::cellDoubleClicked, this, [this](int l, int) { AlternarMarcaLinha(DBGridCli, l); });
    DBGridCli->installEventFilter(new TeclaMarca(DBGridCli));
    connect(DBGridCli->horizontalHeader(), &QHeaderView::sectionClicked, this, [this](int c) { clienteTituloClicado(c); });
    resize(1200, 690);
}

void TFrmManVisitas::tbselecionarClick()
{
    SelecionarVisitas();
    SelecionarClientes();
    // Reached once both lists have loaded; an exception from either one leaves the user on the
    // current tab.
    PageControl1->setCurrentIndex(1);
}

void TFrmManVisitas::SelecionarVisitas()
{
    const TFiltroSQL sql = SQLListaVisitas(Filtro->Filtro(), EmpresaAtual);
    QList<TLinhaTotalVisita> linhas;
    CarregarGradeVisitas(DBGridVisitas, sql, false, linhas);
    m_totais = CalcularTotaisVisitas(linhas);
    MostrarTotaisVisitas(EditsTotais, m_totais);
    // The first row's observation is fetched directly, so the memo matches the new list without
    // relying on a row change signal.
    const int visita = VisitaDaLinha(DBGridVisitas, 0);
    MemoObs->setPlainText(visita > 0 ? ValorTexto(SelecionarValor(QStringLiteral("select visitas_obs from visitas where visitas_cod=:0"), visita)) : QString());
}

void TFrmManVisitas::SelecionarClientes()
{
    // Keeps the statement with its bound values. The reload after scheduling repeats this
    // selection, even if the user has since typed something else in the filter.
    m_sqlClientes = SQLListaClientesVisitas(Filtro->Filtro());
    carregarClientes();
}

void TFrmManVisitas::carregarClientes()
{
    // The query is opened before the grid is cleared: if it fails, the previous rows stay in
    // place.
    auto q = AbrirConsulta(m_sqlClientes.sql, QVariant(m_sqlClientes.valores));
    // Holds back the grid's signals until the method returns, so neither the filling nor the
    // choice of the current cell sets off handlers.
    const QSignalBlocker bloqueio(DBGridCli);
    DBGridCli->clear();
    DBGridCli->setRowCount(0);
    // One column per table entry plus the mark: 13 fields give 14 columns, the first with an empty
    // caption.
    DBGridCli->setColumnCount(int(std::size(kColunasCliente)) + 1);
    QStringList titulos{QString()};
    for (const auto &c : kColunasCliente) titulos << QString::fromUtf8(c.titulo);
    DBGridCli->setHorizontalHeaderLabels(titulos);
    for (q->primeiro(); !q->eof(); q->proximo()) {
        const int l = DBGridCli->rowCount();
        DBGridCli->insertRow(l);
        auto *marca = new QTableWidgetItem(QString());
        // The code travels with the row's mark cell; sbIncluirVisitaClick reads it from there, not
        // from the "Código" text.
        marca->setData(Qt::UserRole, q->inteiro(QStringLiteral("cliparcod")));
        DBGridCli->setItem(l, 0, marca);
        for (int c = 0; c < int(std::size(kColunasCliente)); ++c)
            DBGridCli->setItem(l, c + 1, new QTableWidgetItem(TextoCelulaConsulta(q->valor(QString::fromLatin1(kColunasCliente[c].campo)))));
    }
    if (DBGridCli->rowCount() > 0) DBGridCli->setCurrentCell(0, 1);
    StatusBar1->definirTextoPainel(0, QStringLiteral("Qtde de clientes : ") + QString::number(DBGridCli->rowCount()));
    const bool comLinhas = DBGridCli->rowCount() > 0;
    ComboNat->setEnabled(comLinhas);
    // Rows alone are not enough: without the right to include, the button stays disabled on a full
    // list too.
    sbIncluirVisita->setEnabled(comLinhas && permiteAcao(TDireito::Incluir));
}

void TFrmManVisitas::clienteTituloClicado(int coluna)
{
    // The mark column has nothing to search, so a click on its header acts on all rows; the other
    // headers open the customer search.
    if (coluna == 0) {
        TAguardeProcessando aguarde;
        MarcarTodasLinhas(DBGridCli);
        return;
    }
    BuscarNaGradeConsulta(DBGridCli, coluna, QStringLiteral("Busca de Cliente"), QStringLiteral("Cliente não encontrado."));
}

bool TFrmManVisitas::sbIncluirVisitaClick()
{
    if (!exigirDireito(TDireito::Incluir)) return false;
    const QList<int> marcadas = LinhasMarcadas(DBGridCli);
    if (marcadas.isEmpty()) {
        MostrarMensagem(QStringLiteral("Marque algum cliente."), tmAdvertencia);
        return false;
    }
    if (!exigirDireito(TDireito::Incluir)) return false;
    QList<int> clientes;
    // Row numbers are turned into customer codes before the write, so what is scheduled does not
    // depend on grid positions.
    for (int l : marcadas) clientes << DBGridCli->item(l, 0)->data(Qt::UserRole).toInt();
    // Panel and grid are locked during the write, so the marks and the entered values cannot be
    // changed meanwhile.
    PanelLancamento->setEnabled(false);
    DBGridCli->setEnabled(false);
    // One date, nature and observation apply to the whole list of customers, which goes out in a
    // single call. An error is shown and makes ok false, so the lines that unlock the controls
    // still run.
    const bool ok = ExecutarMostrandoErro(
        [&] { AgendarVisitasClientes(clientes, DtVisita->dateTime(), ComboNat->currentText(), MemoObsVi->toPlainText(), ParceiroUsuarioLogado); });
    // the panel and the grid come back whatever happened; the list is read again after a write
    PanelLancamento->setEnabled(true);
    DBGridCli->setEnabled(true);
    // The reload builds new rows with empty mark cells. Its own failure is shown separately and
    // does not alter the result: the visits are already written and the method still returns true.
    if (ok) ExecutarMostrandoErro([this] { carregarClientes(); });
    return ok;
}

void TFrmManVisitas::Visualizar() { VisualizarVisitaDaGrade(this, DBGridVisitas); }

void TFrmManVisitas::FormClose(QObject *sender, TAcaoFechar &acao)
{
    // Both grids are emptied before the base class handles the closing, so no rows from this
    // session remain in them.
    DBGridVisitas->setRowCount(0);
    DBGridCli->setRowCount(0);
    TFormBase::FormClose(sender, acao);
}

/*
 * Selects open visits by customer filter, lets the user mark rows in a grid and moves the marked
 * ones to a single new date. Selecting builds the SQL, keeps it in m_sql, fills the grid and the
 * totals, then switches to the list page. Rescheduling turns the marks into visit codes, has them
 * written together and reloads the grid from the same m_sql. A selection must therefore come
 * before a reschedule, which holds because only loaded rows can be marked.
 */
#include "commercial/visits/FrmReagVisitas.h"

#include "commercial/visits/FrmManVisitasVisu.h"
#include "commercial/visits/GradeVisitas.h"
#include "commercial/visits/JanelaListaVisitas.h"
#include "commercial/visits/PainelFiltroVisitas.h"
#include "commercial/visits/ServicosVisitas.h"
#include "framework/core/Aplicacao.h"
#include "framework/crud/BarraCadastro.h"
#include "framework/db/AcessoServidor.h"
#include "framework/forms/Mensagem.h"
#include "framework/session/Sessao.h"
#include "sales/orders/GradeConsultaPedido.h"

#include <QDateTimeEdit>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QToolButton>
#include <QToolBar>
#include <QVBoxLayout>

// The server clock is read once here, and that one value feeds both the filter panel's date and
// the scheduling field, so the two start from the same day whatever the workstation's clock says.
TFrmReagVisitas::TFrmReagVisitas(QWidget *pai) : TFormBase(pai)
{
    setObjectName(QStringLiteral("FrmReagVisitas"));
    setWindowTitle(QStringLiteral("Reagendamento de visitas"));
    const QDateTime agora = DataHoraServidor();
    const TJanelaListaVisitas j = MontarJanelaListaVisitas(this, QStringLiteral("REAGENDAMENTO DE VISITAS [v26.12.15.01]"),
                                                           "Seleciona as visitas em aberto", TPainelFiltroVisitas::Uso::Reagendamento, agora.date(),
                                                           [this] { tbselecionarClick(); });
    tbselecionar = j.selecionar;
    PageControl1 = j.paginas;
    Filtro = j.filtro;
    DBGridVisitas = j.grade;
    QWidget *visitas = j.paginaVisitas;
    j.layoutVisitas->addWidget(CriarPainelTotaisVisitas(visitas, EditsTotais));
    PanelLancamento = new QWidget(visitas);
    PanelLancamento->setObjectName(QStringLiteral("PanelLancamento"));
    auto *pl = new QHBoxLayout(PanelLancamento);
    DtVisita = CriarDataAgendamento(PanelLancamento, agora);
    sbIncluirVisita = new QPushButton(QStringLiteral("Reagendar Visita"), PanelLancamento);
    sbIncluirVisita->setObjectName(QStringLiteral("sbIncluirVisita"));
    sbIncluirVisita->setToolTip(QStringLiteral("Se já possuir visita em aberto o sistema reagendará"));
    pl->addWidget(new QLabel(QStringLiteral("Data de Agendamento"), PanelLancamento));
    pl->addWidget(DtVisita);
    pl->addStretch();
    pl->addWidget(sbIncluirVisita);
    j.layoutVisitas->addWidget(PanelLancamento);

    connect(sbIncluirVisita, &QPushButton::clicked, this, [this] { sbIncluirVisitaClick(); });
    protegerAcao(sbIncluirVisita, TDireito::Alterar);
    // Only a double click on column 0, the mark column, toggles a row.
    connect(DBGridVisitas, &QTableWidget::cellDoubleClicked, this, [this](int l, int c) {
        if (c == 0 && DBGridVisitas->rowCount() > 0) AlternarMarcaLinha(DBGridVisitas, l);
    });
    // A click on the first header marks or clears the whole list, while any other header searches
    // in its own column.
    connect(DBGridVisitas->horizontalHeader(), &QHeaderView::sectionClicked, this, [this](int c) {
        if (c == 0) MarcarTodasLinhas(DBGridVisitas);
        else BuscarNaGradeConsulta(DBGridVisitas, c, QStringLiteral("Busca de Documentos"), QStringLiteral("Documento não encontrado."));
    });
    resize(1200, 690);
}

void TFrmReagVisitas::tbselecionarClick()
{
    SelecionarVisitas();
    PageControl1->setCurrentIndex(1);
}

// The SQL is kept so that carregar can repeat this selection after a write, even if the user has
// edited the filter meanwhile.
void TFrmReagVisitas::SelecionarVisitas()
{
    m_sql = SQLListaReagendamento(Filtro->Filtro(), EmpresaAtual);
    QList<TLinhaTotalVisita> linhas;
    CarregarGradeVisitas(DBGridVisitas, m_sql, true, linhas);
    MostrarTotaisVisitas(EditsTotais, CalcularTotaisVisitas(linhas));
}

void TFrmReagVisitas::carregar()
{
    QList<TLinhaTotalVisita> linhas;
    CarregarGradeVisitas(DBGridVisitas, m_sql, true, linhas);
}

// Returns -1 when the right is missing, nothing is marked or the write throws. Zero is a completed
// write that moved no visit, so it still reloads the list.
int TFrmReagVisitas::sbIncluirVisitaClick()
{
    if (!exigirDireito(TDireito::Alterar)) return -1;
    const QList<int> marcadas = LinhasMarcadas(DBGridVisitas);
    if (marcadas.isEmpty()) {
        MostrarMensagem(QStringLiteral("Marque algum cliente."), tmAdvertencia);
        return -1;
    }
    if (!exigirDireito(TDireito::Alterar)) return -1;
    QList<int> visitas;
    // Marks are row indexes, valid only until the grid is filled again, so they become visit codes
    // before anything is written.
    for (int l : marcadas) visitas << VisitaDaLinha(DBGridVisitas, l);
    PanelLancamento->setEnabled(false);
    DBGridVisitas->setEnabled(false);
    // Stays at -1 if ReagendarVisitas throws, because the assignment is then never reached; the
    // reload test below relies on this.
    int movidas = -1;
    ExecutarMostrandoErro([&] { movidas = ReagendarVisitas(visitas, DtVisita->dateTime()); });
    // the panel and the grid come back whatever happened; the list is read again after a write
    PanelLancamento->setEnabled(true);
    DBGridVisitas->setEnabled(true);
    if (movidas >= 0) ExecutarMostrandoErro([this] { carregar(); });
    return movidas;
}

void TFrmReagVisitas::Visualizar() { VisualizarVisitaDaGrade(this, DBGridVisitas); }

void TFrmReagVisitas::FormClose(QObject *sender, TAcaoFechar &acao)
{
    DBGridVisitas->setRowCount(0);
    TFormBase::FormClose(sender, acao);
}

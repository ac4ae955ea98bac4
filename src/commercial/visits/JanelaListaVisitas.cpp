/*
 * Assembles the toolbar, the filter page and the grid page inside a window's body and returns
 * their pointers in a plain struct; the widgets belong to the window through Qt's parent chain.
 * The buttons and the grid menu are wired here, and viewing a visit works from the grid's current
 * row at the moment of the call.
 */
#include "commercial/visits/JanelaListaVisitas.h"

#include "commercial/visits/FrmManVisitasVisu.h"
#include "commercial/visits/GradeVisitas.h"
#include "framework/core/Aplicacao.h"
#include "framework/crud/BarraCadastro.h"
#include "framework/forms/FormBase.h"
#include "sales/orders/GradeConsultaPedido.h"

#include <QDateTimeEdit>
#include <QLabel>
#include <QTabWidget>
#include <QTableWidget>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

TJanelaListaVisitas MontarJanelaListaVisitas(TFormBase *janela, const QString &titulo, const char *dicaSelecionar, TPainelFiltroVisitas::Uso uso,
                                             const QDate &hoje, std::function<void()> selecionar)
{
    TJanelaListaVisitas j;
    auto *v = new QVBoxLayout(janela->corpo());
    v->addWidget(CriarBarraCadastro(janela, {{"tbselecionar", "Selecionar", dicaSelecionar}, BotaoSair}));
    j.selecionar = BotaoBarra(janela, QStringLiteral("tbselecionar"));
    auto *rotulo = new QLabel(titulo, janela);
    rotulo->setObjectName(QStringLiteral("PanelTitulo"));
    v->addWidget(rotulo);
    j.paginas = new QTabWidget(janela);
    j.paginas->setObjectName(QStringLiteral("PageControl1"));
    v->addWidget(j.paginas, 1);
    j.filtro = new TPainelFiltroVisitas(uso, hoje, j.paginas);
    j.paginas->addTab(j.filtro, QStringLiteral("Filtro"));
    j.paginaVisitas = new QWidget(j.paginas);
    j.layoutVisitas = new QVBoxLayout(j.paginaVisitas);
    j.grade = CriarGradeConsulta(j.paginaVisitas, QStringLiteral("DBGridVisitas"));
    j.layoutVisitas->addWidget(j.grade, 1);
    j.paginas->addTab(j.paginaVisitas, QStringLiteral("Visitas"));
    // The lambda keeps its own copy of selecionar, so the caller's function may go out of scope;
    // whatever that function refers to must live as long as the window.
    QObject::connect(j.selecionar, &QToolButton::clicked, janela, [selecionar] { ExecutarMostrandoErro(selecionar); });
    QObject::connect(BotaoBarra(janela, QStringLiteral("tbSair")), &QToolButton::clicked, janela, [janela] { janela->close(); });
    // Copied out of j, which ends with this call, while the lambda below lives on with the window.
    QTableWidget *grade = j.grade;
    LigarMenuVisitas(grade, janela, [janela, grade](int) { VisualizarVisitaDaGrade(janela, grade); });
    return j;
}

QDateTimeEdit *CriarDataAgendamento(QWidget *pai, const QDateTime &agora)
{
    auto *d = new QDateTimeEdit(agora, pai);
    d->setObjectName(QStringLiteral("DtVisita"));
    d->setCalendarPopup(true);
    d->setDisplayFormat(QStringLiteral("dddd, dd/MM/yyyy"));
    return d;
}

void VisualizarVisitaDaGrade(QWidget *janela, QTableWidget *grade)
{
    const int visita = VisitaDaLinha(grade, grade->currentRow());
    // VisitaDaLinha gives 0 when the row has no visit, and then nothing opens.
    if (visita < 1) return;
    ExecutarTratandoExcecao([&] { AbrirVisualizacaoVisita(janela, visita, QStringLiteral("G")); });
}

/*
 * Filters by period, company and supervisor, then shows a commission summary per representative
 * and the invoices behind the current one. bbSelecionarClick validates the fields through
 * LerFiltro, keeps the accepted filter in m_filtro, fills m_resumo and its grid and switches to
 * the second tab. Moving through the summary grid calls MostrarDocumentos, which reads the
 * invoices with that stored filter. Printing differs: ParametrosImpressao and RelatorioDetalhe
 * take dates and codes from the fields as they stand at that moment. Row i of each grid is element
 * i of its list, and the row lookups depend on it.
 */
#include "commercial/commissions/FormRelComissao.h"

#include "commercial/commissions/ControlesComissao.h"
#include "framework/core/Aplicacao.h"
#include "framework/data/FormatoCampo.h"
#include "framework/db/AcessoServidor.h"
#include "framework/forms/AberturaJanelas.h"
#include "framework/forms/Mensagem.h"
#include "framework/input/CompCtrl.h"
#include "framework/search/EscolhaSimples.h"
#include "framework/session/RegistroUsuarioLogado.h"
#include "framework/session/Sessao.h"

#include <QButtonGroup>
#include <QDateEdit>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace {
// Creates the code, button and description widgets of one filter row and stores them in the
// members passed by reference, so the pointers are valid once the row has been built. The widgets
// belong to pai; the returned layout has no parent until the caller adds it to the form.
QHBoxLayout *LinhaCodigoFiltro(QWidget *pai, QLineEdit *&codigo, QToolButton *&botao, QLineEdit *&descricao, const char *nCodigo, const char *nBotao,
                         const char *nDescricao)
{
    codigo = EditComissao(pai, nCodigo, 90);
    // 999999999 is the largest code that can be typed, which fits an int.
    codigo->setMaxLength(9);
    TCompCtrl::Create(codigo)->SomenteNumeros();
    botao = BotaoListaComissao(pai, nBotao);
    descricao = EditComissao(pai, nDescricao, 0, true);
    auto *l = new QHBoxLayout;
    l->addWidget(codigo);
    l->addWidget(botao);
    l->addWidget(descricao, 1);
    return l;
}
} // namespace

TFormRelComissao::TFormRelComissao(QWidget *pai) : TFormBase(pai)
{
    setObjectName(QStringLiteral("FormRelComissao"));
    setWindowTitle(QStringLiteral("Relatório de Comissão por RCA"));
    definirChaveMenu(QStringLiteral("formrelcomissao"));
    auto *layout = new QVBoxLayout(corpo());
    auto *titulo = new QLabel(QStringLiteral("RELATÓRIO DE COMISSÃO POR RCA"), corpo());
    titulo->setStyleSheet(QStringLiteral("font-weight: bold"));
    layout->addWidget(titulo);
    Paginas = new QTabWidget(corpo());
    Paginas->setObjectName(QStringLiteral("Paginas"));
    layout->addWidget(Paginas, 1);

    auto *filtros = new QWidget(Paginas);
    auto *form = new QFormLayout(filtros);
    const QDate hoje = DataHoraServidor().date();
    Dti = new QDateEdit(hoje, filtros);
    Dti->setObjectName(QStringLiteral("Dti"));
    Dtf = new QDateEdit(hoje, filtros);
    Dtf->setObjectName(QStringLiteral("Dtf"));
    auto *periodo = new QHBoxLayout;
    for (QDateEdit *d : {Dti, Dtf}) {
        d->setCalendarPopup(true);
        d->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    }
    periodo->addWidget(Dti);
    periodo->addWidget(new QLabel(QStringLiteral("Até"), filtros));
    periodo->addWidget(Dtf);
    periodo->addStretch(1);
    form->addRow(QStringLiteral("De"), periodo);
    form->addRow(QStringLiteral("Empresa"), LinhaCodigoFiltro(filtros, EditEmp, bbEmp, EditEmpDes, "EditEmp", "bbEmp", "EditEmpDes"));
    form->addRow(QStringLiteral("Supervisor"), LinhaCodigoFiltro(filtros, EditSup, bbSup, EditSupDes, "EditSup", "bbSup", "EditSupDes"));
    // Bound after the rows above, which set EditEmp and bbEmp. The join through emp limits both
    // queries to partners that are companies: a code that exists just in par finds no description.
    VincularLookupCodigo(EditEmp, bbEmp, QStringLiteral("select pardes as Descrição from emp join par on parcod = empparcod where parcod =:0 "),
                         QStringLiteral("select parcod as Código, pardes as Descrição from emp join par on parcod = empparcod "
                                        "where cast(pardes as varchar(254)) like :0 order by pardes"),
                         {EditEmpDes});
    VincularLookupCodigo(EditSup, bbSup, QStringLiteral("select pardes as Descrição from supervisor join par on parcod = supparcod where parcod =:0 "),
                         QStringLiteral("select parcod as Código, pardes as Descrição from supervisor join par on parcod = supparcod "
                                        "where cast(pardes as varchar(254)) like :0 order by pardes"),
                         {EditSupDes});
    bbSelecionar = new QPushButton(QStringLiteral("&Selecionar"), filtros);
    bbSelecionar->setObjectName(QStringLiteral("bbSelecionar"));
    declararSemGravacao(bbSelecionar);
    form->addRow(QString(), bbSelecionar);
    connect(bbSelecionar, &QPushButton::clicked, this, [this] { bbSelecionarClick(); });
    Paginas->addTab(filtros, QStringLiteral("Filtros"));

    auto *comissao = new QWidget(Paginas);
    auto *c = new QVBoxLayout(comissao);
    GridRCA = GradeComissao(comissao, "GridRCA",
                            {QStringLiteral("RCA"), QStringLiteral("Vl.Faturado"), QStringLiteral("%Comissão"), QStringLiteral("Vl.Comissão"),
                             QStringLiteral("Vl.Devolução"), QStringLiteral("%Comissão"), QStringLiteral("Vl.Comissão"), QStringLiteral("%Penalidade"),
                             QStringLiteral("Vale"), QStringLiteral("Vl.Com.Pag")});
    GridRCA->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
    // The lambda takes the new row, the signal's first argument. It is -1 when the grid loses its
    // current cell, which makes MostrarDocumentos empty the invoice grid.
    connect(GridRCA, &QTableWidget::currentCellChanged, this, [this](int linha) { MostrarDocumentos(linha); });
    c->addWidget(new QLabel(QStringLiteral("RCA"), comissao));
    c->addWidget(GridRCA, 2);
    LabelTotais = new QLabel(comissao);
    LabelTotais->setObjectName(QStringLiteral("LabelTotais"));
    c->addWidget(LabelTotais);
    GridNF = GradeComissao(comissao, "GridNF",
                           {QStringLiteral("N.Fiscal"), QStringLiteral("Dt.Emissão"), QStringLiteral("Cód"), QStringLiteral("Cliente"),
                            QStringLiteral("Qt.Itens"), QStringLiteral("Natureza"), QStringLiteral("Valor"), QStringLiteral("%Comissão"),
                            QStringLiteral("%Penalidade"), QStringLiteral("Vl.Comissão")});
    GridNF->horizontalHeader()->setSectionResizeMode(3, QHeaderView::Stretch);
    c->addWidget(new QLabel(QStringLiteral("N.Fiscais"), comissao));
    c->addWidget(GridNF, 2);
    auto *rodape = new QHBoxLayout;
    auto *formato = new QGroupBox(QStringLiteral("Formato"), comissao);
    formato->setObjectName(QStringLiteral("rgFormato"));
    auto *f = new QHBoxLayout(formato);
    rgFormato = new QButtonGroup(formato);
    const QStringList formatos{QStringLiteral("Visualização"), QStringLiteral("PDF"), QStringLiteral("Excel(XLS)")};
    // The position becomes the button id: Visualização 0, PDF 1, Excel(XLS) 2. bbImprimirDocClick
    // passes checkedId() to the viewer, so reordering the labels changes the format requested.
    for (int i = 0; i < formatos.size(); ++i) {
        auto *rb = new QRadioButton(formatos.at(i), formato);
        rgFormato->addButton(rb, i);
        f->addWidget(rb);
    }
    // One button is checked from the start, and an exclusive group keeps one checked, so
    // checkedId() doesn't return -1.
    rgFormato->button(0)->setChecked(true);
    rodape->addWidget(formato);
    rodape->addStretch(1);
    bbImprimir = new QPushButton(QStringLiteral("&Imprimir"), comissao);
    bbImprimir->setObjectName(QStringLiteral("bbImprimir"));
    bbImprimirDoc = new QPushButton(QStringLiteral("&Imprimir Det."), comissao);
    bbImprimirDoc->setObjectName(QStringLiteral("bbImprimirDoc"));
    for (QPushButton *b : {bbImprimir, bbImprimirDoc}) {
        declararSemGravacao(b);
        rodape->addWidget(b);
    }
    connect(bbImprimir, &QPushButton::clicked, this, &TFormRelComissao::bbImprimirClick);
    connect(bbImprimirDoc, &QPushButton::clicked, this, &TFormRelComissao::bbImprimirDocClick);
    c->addLayout(rodape);
    Paginas->addTab(comissao, QStringLiteral("Comissão"));
    Paginas->setCurrentIndex(0);
}

// Checks company first, then supervisor, and stops at the first refused code with a message and
// the focus on its field. filtro is written only when both passed, so a caller never gets a
// half-filled one.
bool TFormRelComissao::LerFiltro(FiltroComissao &filtro)
{
    const std::optional<int> empresa = CodigoFiltroComissao(EditEmp->text());
    if (!empresa) {
        MostrarMensagem(QStringLiteral("Código da Empresa inválido."), tmAdvertencia);
        EditEmp->setFocus();
        return false;
    }
    const std::optional<int> supervisor = CodigoFiltroComissao(EditSup->text());
    if (!supervisor) {
        MostrarMensagem(QStringLiteral("Código do Supervisor inválido."), tmAdvertencia);
        EditSup->setFocus();
        return false;
    }
    filtro.inicio = Dti->date();
    filtro.fim = Dtf->date();
    filtro.empresa = *empresa;
    filtro.supervisor = *supervisor;
    return true;
}

bool TFormRelComissao::bbSelecionarClick()
{
    // A local copy: a refused filter returns before m_filtro, the lists and the grids are touched,
    // so the last selection stays on screen.
    FiltroComissao filtro;
    if (!LerFiltro(filtro)) return false;
    // Kept for MostrarDocumentos. If the user edits the dates afterwards, the invoices still
    // belong to the summary shown.
    m_filtro = filtro;
    // Replaced before the grid is resized below: fewer rows can move the current cell, and the
    // resulting MostrarDocumentos call must index the new list.
    m_resumo = LerResumoComissao(filtro);
    m_documentos.clear();
    GridNF->setRowCount(0);
    GridRCA->setRowCount(int(m_resumo.size()));
    for (int i = 0; i < m_resumo.size(); ++i) {
        const ResumoComissaoRCA &l = m_resumo.at(i);
        PreencherLinhaGrade(GridRCA, i,
                            {l.fat_rca_fan, ValorComissao(l.vl_fat), ValorComissao(l.perc_com_fat), ValorComissao(l.vl_com_fat), ValorComissao(l.vl_dc), ValorComissao(l.perc_com_dc),
                             ValorComissao(l.vl_com_dc), ValorComissao(l.fat_penalidade_dc), ValorComissao(l.vl_vale), ValorComissao(l.vl_com_pag)},
                            {1, 2, 3, 4, 5, 6, 7, 8, 9});
    }
    const TotaisComissao t = TotalizarComissao(m_resumo);
    // arg() with several arguments fills %1 to %8 in one pass, so text put in for one marker isn't
    // searched for others. The % of %Comissão is left alone because no digit follows it.
    LabelTotais->setText(QStringLiteral("Totais - Vl.Faturado: %1   %Comissão: %2   Vl.Comissão: %3   Vl.Devolução: %4   %Comissão: %5   "
                                        "Vl.Comissão: %6   Vale: %7   Vl.Com.Pag: %8")
                             .arg(ValorComissao(t.t_vl_fat), ValorComissao(t.t_perc_com_fat), ValorComissao(t.t_vl_com_fat), ValorComissao(t.t_vl_dc), ValorComissao(t.t_perc_com_dc),
                                  ValorComissao(t.t_vl_com_dc), ValorComissao(t.t_vl_vale), ValorComissao(t.t_vl_com_pag)));
    Paginas->setCurrentIndex(1);
    if (!m_resumo.isEmpty()) GridRCA->setCurrentCell(0, 0);
    return true;
}

void TFormRelComissao::MostrarDocumentos(int linha)
{
    m_documentos.clear();
    // A row outside the list, such as -1, leaves m_documentos empty, and the code below then
    // clears the grid.
    if (linha >= 0 && linha < m_resumo.size()) m_documentos = LerDocumentosComissao(m_filtro, m_resumo.at(linha).fat_rca_cod);
    GridNF->setRowCount(int(m_documentos.size()));
    for (int i = 0; i < m_documentos.size(); ++i) {
        const DocumentoComissao &d = m_documentos.at(i);
        PreencherLinhaGrade(GridNF, i,
                            {QString::number(d.fat_nf_num), d.dtemi, QString::number(d.fat_par_cod), d.fat_par_despadrao, QString::number(d.qt_itens),
                             d.natureza, ValorComissao(d.vl), ValorComissao(d.perc_com), ValorComissao(d.fat_penalidade_dc), ValorComissao(d.vl_com)},
                            {0, 2, 4, 6, 7, 8, 9});
    }
}

QString TFormRelComissao::ParametrosImpressao() const
{
    // A refused code becomes 0 here. With company 2 and a refused supervisor the text has
    // P_EMP=2&P_SUP=0; bbImprimirClick avoids that case by calling LerFiltro first.
    const int empresa = CodigoFiltroComissao(EditEmp->text()).value_or(0);
    const int supervisor = CodigoFiltroComissao(EditSup->text()).value_or(0);
    return QStringLiteral("P_DTDE=") + Dti->date().toString(QStringLiteral("dd/MM/yyyy")) + QStringLiteral("&P_DTATE=")
           + Dtf->date().toString(QStringLiteral("dd/MM/yyyy")) + QStringLiteral("&P_EMP=") + QString::number(empresa) + QStringLiteral("&P_SUP=")
           + QString::number(supervisor) + QStringLiteral("&P_USU=") + QString::number(FuncionarioUsuarioLogado());
}

void TFormRelComissao::bbImprimirClick()
{
    // Used for its check and messages alone; the values sent come from ParametrosImpressao, which
    // reads the fields again. No earlier selection is needed.
    FiltroComissao filtro;
    if (!LerFiltro(filtro)) return;
    try {
        AbrirGerenciadorImpressao(kChaveRelatorioComissao, ParametrosImpressao());
    } catch (const std::exception &e) {
        MostrarMensagem(QString::fromUtf8(e.what()), tmAdvertencia);
    }
}

TRelatorioVisualizador TFormRelComissao::RelatorioDetalhe() const
{
    const int linha = GridRCA->currentRow();
    TRelatorioVisualizador r(QStringLiteral("zb_comissao_vendedor_doc"));
    r.AdicionarParametroData(QStringLiteral("P_DTDE"), false, Dti->date().startOfDay());
    r.AdicionarParametroData(QStringLiteral("P_DTATE"), false, Dtf->date().startOfDay());
    r.AdicionarParametroInteiro(QStringLiteral("P_EMP"), CodigoFiltroComissao(EditEmp->text()).value_or(0));
    // currentRow() is -1 when the grid has no current cell; the range test then sends 0 instead of
    // reading outside m_resumo.
    r.AdicionarParametroInteiro(QStringLiteral("P_RCA"), linha >= 0 && linha < m_resumo.size() ? m_resumo.at(linha).fat_rca_cod : 0);
    // P_USU carries ParceiroUsuarioLogado here, while ParametrosImpressao puts
    // FuncionarioUsuarioLogado() under the same name.
    r.DefinirParametro(QStringLiteral("P_USU"), QString::number(ParceiroUsuarioLogado));
    return r;
}

void TFormRelComissao::bbImprimirDocClick()
{
    // The request is built inside the lambda, so an exception from building it is handled the same
    // way as one from the viewer.
    ExecutarTratandoExcecao([this] { RelatorioDetalhe().Visualizar(rgFormato->checkedId()); });
}

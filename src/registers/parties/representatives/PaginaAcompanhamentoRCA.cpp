/*
 * Builds one follow-up page of a sales representative: a filter area on top, one grid or a set of
 * tabs with grids below, and a totals label at the bottom. The page value given to the constructor
 * decides which filter controls exist, and a control that a page does not need keeps its pointer
 * null. The code here runs no query of its own: its buttons emit selecionar, imprimir and
 * exportar, and the receiver can read the user's choices through filtro and the visible sub-page
 * through paginaAtual. The grids are bound to data sources of the data module, with columns taken
 * from the page's report definition, so grid and report share one column list.
 */
#include "registers/parties/representatives/PaginaAcompanhamentoRCA.h"

#include "framework/input/CompCtrl.h"
#include "framework/grid/ModeloDataSet.h"
#include "framework/grid/PintorGrade.h"
#include "registers/parties/representatives/ControlesRCA.h"
#include "registers/parties/representatives/RelatorioRCA.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// Rows whose "clibloq" is "S" drawn in red (blocked customers of the portfolio).
class TPintorBloqueados : public QStyledItemDelegate {
public:
    // colunaBloqueio is the position of the blocking flag among the grid's columns, not a database
    // field number. It has to match the order in which criarGrade appends the columns.
    TPintorBloqueados(QObject *pai, int colunaBloqueio) : QStyledItemDelegate(pai), m_coluna(colunaBloqueio) {}
    void paint(QPainter *pintor, const QStyleOptionViewItem &opcao, const QModelIndex &indice) const override
    {
        // The flag is read from the same row whichever cell is being painted, so the whole row
        // takes one colour. An invalid sibling, such as for column -1, counts as not blocked and
        // paints black.
        const QModelIndex bloq = indice.sibling(indice.row(), m_coluna);
        // Trimming lets a padded value count too: "S " gives "S" and is red, while "N", a
        // lowercase "s" or an empty value stays black.
        const bool bloqueado = bloq.isValid() && bloq.data().toString().trimmed() == QLatin1String("S");
        PintarCelulaGrade(pintor, opcao, indice, bloqueado ? QColor(Qt::red) : QColor(Qt::black));
    }

private:
    int m_coluna;
};

// Fills the box with the texts only. The position in the option list is therefore the value that
// filtro later reports, and reordering a list changes what an index means. Qt selects the first
// item as it is added, so a filled box starts at 0 and one with no options stays at -1.
QComboBox *combo(QWidget *pai, const char *nome, const QList<TOpcaoFiltroRCA> &opcoes)
{
    auto *c = new QComboBox(pai);
    c->setObjectName(QString::fromLatin1(nome));
    for (const TOpcaoFiltroRCA &o : opcoes) c->addItem(o.texto);
    return c;
}

} // namespace

TPaginaAcompanhamentoRCA::TPaginaAcompanhamentoRCA(TPaginaRCA pagina, TDMRCA &dm, QWidget *pai) : QWidget(pai), m_pagina(pagina), m_dm(dm)
{
    auto *layout = new QVBoxLayout(this);
    auto *filtros = new QWidget(this);
    filtros->setObjectName(QStringLiteral("PanelFiltros"));
    layout->addWidget(filtros);
    // The filters are built before the tabs because the tab handler below uses bbExportar, which
    // montarFiltros creates.
    montarFiltros(filtros);

    // TitulosDetalhado stands for the whole group of title pages: it alone gets the tabs, and the
    // summary and collection variants are reached as its sub-pages. All three share one set of
    // filters.
    if (pagina == TPaginaRCA::TitulosDetalhado) {
        SubPaginas = new QTabWidget(this);
        SubPaginas->setObjectName(QStringLiteral("PageControlTitulos"));
        // The detailed and summarised tabs show the same data source with different columns; only
        // the third tab has a source of its own. The tab order is fixed by paginaAtual, which maps
        // index 1 to the summary and 2 to the collection view.
        SubPaginas->addTab(criarGrade(TPaginaRCA::TitulosDetalhado, dm.dsTit), QStringLiteral("por Cliente (Detalhado)"));
        SubPaginas->addTab(criarGrade(TPaginaRCA::TitulosResumido, dm.dsTit), QStringLiteral("por Cliente (Resumido)"));
        SubPaginas->addTab(criarGrade(TPaginaRCA::TitulosCobranca, dm.dsTitCob), QStringLiteral("Títulos por Cobrança"));
        layout->addWidget(SubPaginas, 1);
        // Export is offered per sub-page: a tab whose page has no export name disables the button.
        // Connecting after the tabs are added keeps the handler from running while they are being
        // inserted.
        connect(SubPaginas, &QTabWidget::currentChanged, this,
                [this] { bbExportar->setEnabled(!NomeExportacaoRCA(paginaAtual()).isEmpty()); });
    } else if (pagina == TPaginaRCA::Devolucoes) {
        auto *grupo = new QGroupBox(QStringLiteral("N.Fiscais Devolvidas"), this);
        grupo->setObjectName(QStringLiteral("GroupBoxNFDevolvidas"));
        auto *l = new QVBoxLayout(grupo);
        l->addWidget(criarGrade(pagina, dm.FontePagina(pagina)), 1);
        layout->addWidget(grupo, 1);
    } else {
        layout->addWidget(criarGrade(pagina, dm.FontePagina(pagina)), 1);
    }
    PainelTotais = new QLabel(this);
    PainelTotais->setObjectName(QStringLiteral("PanelTotais"));
    // A fixed-pitch font keeps figures aligned when the totals text is padded with spaces.
    PainelTotais->setFont(QFont(QStringLiteral("Monospace")));
    layout->addWidget(PainelTotais);
}

// Creates a read-only grid for the given page, binds it to the source and records it in Grades.
// The page passed in may differ from m_pagina, since each title tab asks for its own columns.
QTableView *TPaginaAcompanhamentoRCA::criarGrade(TPaginaRCA pagina, TFonteDados &fonte)
{
    auto *grade = new QTableView(this);
    // The number comes from the grids already recorded, so the title tabs get DBGrid1, DBGrid2 and
    // DBGrid3 in creation order. Appending to Grades before this line would shift the names.
    grade->setObjectName(QStringLiteral("DBGrid%1").arg(Grades.size() + 1));
    grade->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grade->setSelectionBehavior(QAbstractItemView::SelectRows);
    QList<TColunaGrade> colunas;
    int bloqueio = -1;
    for (const TColunaRelatorioRCA &c : ColunasPaginaRCA(pagina)) {
        // Taken before the append, the current size is exactly the index this column is about to
        // receive. Without such a column it stays -1 and the ordinary painter is used.
        if (c.campo == QLatin1String("clibloq")) bloqueio = colunas.size();
        // The width is the larger of the defined width and the title length plus 2, times 8
        // pixels. A width of 5 with the title "Cliente" gives max(5, 9) * 8 = 72, so a short
        // column still shows its heading.
        colunas.append({c.campo, c.titulo, int(qMax(c.largura, int(c.titulo.size()) + 2)) * 8, c.direita ? Qt::AlignRight | Qt::AlignVCenter : Qt::Alignment(), true});
    }
    VincularGrade(grade, &fonte, colunas);
    // The view does not take ownership of its delegate, so the grid is passed as parent to have it
    // deleted along with the grid. The cast gives both branches a common pointer type.
    grade->setItemDelegate(bloqueio >= 0 ? static_cast<QStyledItemDelegate *>(new TPintorBloqueados(grade, bloqueio))
                                         : new TPintorGrade(grade));
    Grades << grade;
    return grade;
}

// Creates the controls this page needs in two rows and leaves the other member pointers null,
// which filtro and definirDatas rely on to know what the page offers.
void TPaginaAcompanhamentoRCA::montarFiltros(QWidget *area)
{
    auto *linhas = new QVBoxLayout(area);
    linhas->setContentsMargins(0, 0, 0, 0);
    auto *primeira = new QHBoxLayout;
    auto *segunda = new QHBoxLayout;
    linhas->addLayout(primeira);
    linhas->addLayout(segunda);
    // Labels are decoded as UTF-8 because some hold accented letters, such as "até" and
    // "Cobrança".
    auto rotulo = [area](QHBoxLayout *l, const char *texto) { l->addWidget(new QLabel(QString::fromUtf8(texto), area)); };

    // date filter
    QList<TOpcaoFiltroRCA> datas;
    switch (m_pagina) {
    case TPaginaRCA::TitulosDetalhado: datas = DatasTitulosRCA(); break;
    case TPaginaRCA::Devolucoes: datas = DatasDevolucoesRCA(); break;
    case TPaginaRCA::Trocas: datas = DatasTrocasRCA(); break;
    case TPaginaRCA::Bonificacoes: datas = DatasBonificacoesRCA(); break;
    case TPaginaRCA::Cobranca: datas = DatasCobrancaRCA(); break;
    default: break;
    }
    // The four date controls are created together or not at all, so testing one of them is enough
    // elsewhere. The Carteira page has no date options and skips them.
    if (!datas.isEmpty()) {
        ComboData = combo(area, "ComboData", datas);
        DataDe = new QDateEdit(area);
        DataDe->setObjectName(QStringLiteral("DateTimePickerIni"));
        DataAte = new QDateEdit(area);
        DataAte->setObjectName(QStringLiteral("DateTimePickerFim"));
        for (QDateEdit *d : {DataDe, DataAte}) {
            d->setCalendarPopup(true);
            d->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
        }
        CheckQualquerData = new QCheckBox(QStringLiteral("Qualquer Data"), area);
        CheckQualquerData->setObjectName(QStringLiteral("CheckQualquerData"));
        primeira->addWidget(ComboData);
        primeira->addWidget(DataDe);
        rotulo(primeira, "até");
        primeira->addWidget(DataAte);
        primeira->addWidget(CheckQualquerData);
    }

    // code filters
    auto filtroCodigo = [&](QHBoxLayout *l, const char *texto, QLineEdit *&codigo, QToolButton *&botao, QLineEdit *&des, const char *nome,
                            const QString &sqlDes, const QString &sqlLista) {
        rotulo(l, texto);
        const TCodigoLookupRCA c = CriarCodigoLookupRCA(area, QString::fromLatin1(nome), sqlDes, sqlLista, 70);
        codigo = c.codigo;
        botao = c.botao;
        des = c.descricao;
        l->addLayout(c.linha(), 1);
    };
    const bool titulos = m_pagina == TPaginaRCA::TitulosDetalhado;
    if (m_pagina == TPaginaRCA::Carteira)
        filtroCodigo(primeira, "Localidade", EditLocalidade, bbLocalidade, EditLocalidadeDes, "EditLocalidade",
                     QStringLiteral("select locdes from loc where loccod=:0"),
                     QStringLiteral("select loccod,locdes from loc where locdes like :0 order by locdes"));
    if (titulos || m_pagina == TPaginaRCA::Cobranca) {
        filtroCodigo(segunda, "Cliente", EditCliente, bbCliente, EditClienteDes, "EditCliente",
                     QStringLiteral("select pardes as Descrição from par where parcod=:0"),
                     QStringLiteral("select parcod as Código,pardes as Descrição from par where pardes like :0 order by Descrição;"));
        filtroCodigo(segunda, "Cobrança", EditCobranca, bbCobranca, EditCobrancaDes, "EditCobranca",
                     QStringLiteral("select tcdes from tc where tccod=:0"),
                     QStringLiteral("select tccod,tcdes from tc where tcdes like :0 order by tcdes"));
    }
    if (titulos) {
        // leaving the customer after its lookup selects again at once
        connect(EditCliente, &QLineEdit::editingFinished, this, [this] { emit selecionar(); });
    }

    // situation / status
    if (m_pagina == TPaginaRCA::Carteira) {
        rotulo(primeira, "Situação");
        ComboSituacao = combo(area, "ComboSituacao", SituacoesCarteiraRCA());
        primeira->addWidget(ComboSituacao);
        CheckBloqueados = new QCheckBox(QStringLiteral("Somente os Clientes bloqueados"), area);
        CheckBloqueados->setObjectName(QStringLiteral("CheckBloqueados"));
        primeira->addWidget(CheckBloqueados);
    } else if (titulos) {
        rotulo(segunda, "Status");
        ComboSituacao = combo(area, "ComboSituacao", StatusTitulosRCA());
        segunda->addWidget(ComboSituacao);
    } else if (m_pagina == TPaginaRCA::Cobranca) {
        rotulo(segunda, "Situação");
        ComboSituacao = combo(area, "ComboSituacao", SituacoesCobrancaRCA());
        segunda->addWidget(ComboSituacao);
    }
    if (m_pagina == TPaginaRCA::Trocas || m_pagina == TPaginaRCA::Bonificacoes) {
        rotulo(segunda, "% Desconto");
        EditPercDesconto = CriarEditRCA(area, QStringLiteral("EditPercDesconto"), 0, 80);
        TCompCtrl::Create(EditPercDesconto)->SomenteValorDecimal();
        segunda->addWidget(EditPercDesconto);
    }

    // order
    QList<TOpcaoFiltroRCA> ordens;
    switch (m_pagina) {
    case TPaginaRCA::Carteira: ordens = OrdensCarteiraRCA(); break;
    case TPaginaRCA::TitulosDetalhado: ordens = OrdensTitulosRCA(); break;
    case TPaginaRCA::Devolucoes: ordens = OrdensDevolucoesRCA(); break;
    case TPaginaRCA::Trocas:
    case TPaginaRCA::Bonificacoes: ordens = OrdensFaturamentoRCA(); break;
    case TPaginaRCA::Cobranca: ordens = OrdensCobrancaRCA(); break;
    default: break;
    }
    rotulo(segunda, "Ordenar por");
    ComboOrdem = combo(area, "ComboOrdem", ordens);
    segunda->addWidget(ComboOrdem);
    CheckCrescente = new QCheckBox(QStringLiteral("Crescente"), area);
    CheckCrescente->setObjectName(QStringLiteral("CheckCrescente"));
    CheckCrescente->setChecked(true);
    segunda->addWidget(CheckCrescente);
    segunda->addStretch(1);

    bbSelecionar = new QPushButton(QStringLiteral("&Selecionar"), area);
    bbSelecionar->setObjectName(QStringLiteral("bbSelecionar"));
    bbImprimir = new QPushButton(QStringLiteral("Imprimir"), area);
    bbImprimir->setObjectName(QStringLiteral("bbImprimir"));
    segunda->addWidget(bbSelecionar);
    segunda->addWidget(bbImprimir);
    // The lambdas drop the checked flag that clicked carries, as the page's signals take no
    // argument.
    connect(bbSelecionar, &QPushButton::clicked, this, [this] { emit selecionar(); });
    connect(bbImprimir, &QPushButton::clicked, this, [this] { emit imprimir(); });
    // Pages without an export name get no button, and bbExportar stays null. For the title pages
    // this tests the detailed view, which is also the tab shown first.
    if (!NomeExportacaoRCA(m_pagina).isEmpty()) {
        bbExportar = new QPushButton(QStringLiteral("Exportar"), area);
        bbExportar->setObjectName(QStringLiteral("bbExportar"));
        segunda->addWidget(bbExportar);
        connect(bbExportar, &QPushButton::clicked, this, [this] { emit exportar(); });
    }
    primeira->addStretch(1);
}

// Tells which page the user is looking at. Without tabs that is the page itself; with tabs it
// follows the tab order set in the constructor, and index 0 or no current tab gives the detailed
// view.
TPaginaRCA TPaginaAcompanhamentoRCA::paginaAtual() const
{
    if (!SubPaginas) return m_pagina;
    switch (SubPaginas->currentIndex()) {
    case 1: return TPaginaRCA::TitulosResumido;
    case 2: return TPaginaRCA::TitulosCobranca;
    default: return TPaginaRCA::TitulosDetalhado;
    }
}

// Collects the filter state from the controls that exist; fields without a control keep the
// defaults of TFiltroPaginaRCA. Codes are passed on as typed, neither trimmed nor checked here.
TFiltroPaginaRCA TPaginaAcompanhamentoRCA::filtro() const
{
    TFiltroPaginaRCA f;
    // ComboData also vouches for the check box and both date edits, which are created with it. The
    // dates are filled in even when any date is accepted, so the reader must look at qualquerData
    // first.
    if (ComboData) {
        f.data = ComboData->currentIndex();
        f.qualquerData = CheckQualquerData->isChecked();
        f.de = DataDe->date();
        f.ate = DataAte->date();
    }
    if (ComboOrdem) f.ordem = ComboOrdem->currentIndex();
    if (CheckCrescente) f.crescente = CheckCrescente->isChecked();
    // An empty selection reports -1, which is raised to 0 and so means the first option.
    if (ComboSituacao) f.situacao = qMax(0, ComboSituacao->currentIndex());
    if (CheckBloqueados) f.somenteBloqueados = CheckBloqueados->isChecked();
    if (EditLocalidade) f.localidade = EditLocalidade->text();
    if (EditCliente) f.cliente = EditCliente->text();
    if (EditCobranca) f.cobranca = EditCobranca->text();
    return f;
}

// Sets both ends of the period to the same day, giving a one-day range to start from. On a page
// without date filters it does nothing.
void TPaginaAcompanhamentoRCA::definirDatas(const QDate &data)
{
    if (DataDe) DataDe->setDate(data);
    if (DataAte) DataAte->setDate(data);
}

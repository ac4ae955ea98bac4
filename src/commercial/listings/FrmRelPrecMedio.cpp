/*
 * Selects average sale prices by product and fiscal operation, shows them in a grid with totals,
 * and prints or exports them. Entrada gathers the raw texts and ToolButton1Click has them checked,
 * then fills m_linhas, m_totais and m_sql, which mostrar and the two output buttons work from.
 * Printing uses the rows in memory, while the export runs the stored statement again. A selection
 * must therefore come before either output, and a refused one leaves both with nothing to work on.
 */
#include "commercial/listings/FrmRelPrecMedio.h"

#include "commercial/listings/FiltrosCodigoRelatorio.h"
#include "framework/core/Excecao.h"
#include "framework/crud/BarraCadastro.h"
#include "framework/crud/BarraStatus.h"
#include "framework/crud/EventosForm.h"
#include "framework/db/AcessoServidor.h"
#include "framework/db/ConsultasSQL.h"
#include "framework/db/CursorConsulta.h"
#include "framework/forms/Ajuda.h"
#include "framework/forms/Mensagem.h"
#include "framework/output/FormExportaArq.h"
#include "framework/output/ImpressaoRAV.h"
#include "framework/search/EventoSQLLookup.h"
#include "framework/session/Sessao.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QFont>
#include <QGridLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QStandardItemModel>
#include <QTableView>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// The cell is created without a parent; the model takes ownership when mostrar appends the row.
// Numbers are passed with direita true so that their digits line up at the right.
QStandardItem *CelulaRelPrecMedio(const QString &texto, bool direita)
{
    auto *i = new QStandardItem(texto);
    if (direita) i->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    i->setEditable(false);
    return i;
}

// The product's packagings of the logged company (":1") marked commercial and open for sale:
// described by code (its first packaging), listed by segment and packaging description.
QPair<QString, QString> SQLProdutoRelPrecMedio()
{
    // In SQL, joining text with null gives null, so coalesce keeps one missing part from blanking
    // the whole description. With segment 'A', no brand and packaging 'B' the result is 'A', two
    // spaces, 'B'; trim cuts spaces at the ends but not inside.
    const QString descricao = QStringLiteral(
        "cast(trim(coalesce(segdes, '') || ' ' || coalesce(marcasdes, '') || ' ' || coalesce(ssegdes, '')) as varchar(254))");
    // The brand comes through a left join, so a product without one stays in the result. The other
    // joins are inner: a packaging with no matching est row for the same company drops out.
    const QString de = QStringLiteral(
        " from pro join seg on segcod = prosegcod join uve on procod = uveestprocod and uvecom = 'S' "
        "join est on estprocod = uveestprocod and estempparcod = uveestempparcod and estdispven = 'S' "
        "join sseg on ssegcod = uvessegcod left join marcas on promarcascod = marcascod where ");
    // The describe statement sorts by packaging code and takes one row: a product with packagings
    // 2 and 5 is described by 2. The list statement returns a row per packaging and "order by 3"
    // sorts by its third column, the description. Its search text is segment plus packaging, so a
    // brand name shown in the description is not searched.
    return {QStringLiteral("select uvessegcod as Embalagem, ") + descricao + QStringLiteral(" as Descrição") + de
                + QStringLiteral("procod = :0 and uveestempparcod = :1 order by uvessegcod limit 1"),
            QStringLiteral("select procod as Código, uvessegcod as Embalagem, ") + descricao + QStringLiteral(" as Descrição, proref as Referência") + de
                + QStringLiteral("(segdes || ' ' || ssegdes) like :0 and uveestempparcod = :1 order by 3")};
}

} // namespace

TFrmRelPrecMedio::TFrmRelPrecMedio(QWidget *pai) : TFormBase(pai)
{
    setObjectName(QStringLiteral("TFrmRelPrecMedio"));
    setWindowTitle(QStringLiteral("Relatório de Preço Médio"));
    definirKeyPreview(true);
    // Must exist before the first adicionar call below. It also keeps the statements that
    // ObterSQLPesquisa gives back later.
    m_filtros = new TFiltrosCodigoRelatorio(this);
    auto *layout = new QVBoxLayout(corpo());
    layout->addWidget(CriarBarraCadastro(corpo(), {{"ToolButton1", "&Selecionar", "Seleciona os produtos"},
                                                   {"ToolButton4", "Exportar", "Exporta a seleção"},
                                                   {"tbImprimir", "&Imprimir", "Imprime a seleção"},
                                                   BotaoAjuda,
                                                   BotaoSair}));
    ToolButton1 = BotaoBarra(this, QStringLiteral("ToolButton1"));
    ToolButton4 = BotaoBarra(this, QStringLiteral("ToolButton4"));
    tbImprimir = BotaoBarra(this, QStringLiteral("tbImprimir"));
    tbAjuda = BotaoBarra(this, QStringLiteral("tbAjuda"));
    tbSair = BotaoBarra(this, QStringLiteral("tbSair"));

    auto *filtros = new QWidget(corpo());
    auto *g = new QGridLayout(filtros);
    g->setContentsMargins(0, 0, 0, 0);
    g->addWidget(new QLabel(QStringLiteral("Data"), filtros), 0, 0);
    DTP1Qui = new QDateEdit(filtros);
    DTP1Qui->setObjectName(QStringLiteral("DTP1Qui"));
    DTP2Qui = new QDateEdit(filtros);
    DTP2Qui->setObjectName(QStringLiteral("DTP2Qui"));
    auto *datas = new QHBoxLayout;
    for (QDateEdit *d : {DTP1Qui, DTP2Qui}) {
        d->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
        d->setCalendarPopup(true);
        datas->addWidget(d);
    }
    g->addLayout(datas, 0, 1, 1, 3);
    // Hidden edit for the packaging that goes with the product; Entrada reads it as embalagem. It
    // is created before EditPro because adicionar receives its pointer.
    Edit2 = new QLineEdit(filtros);
    Edit2->setObjectName(QStringLiteral("Edit2"));
    Edit2->setVisible(false);
    const QPair<QString, QString> produto = SQLProdutoRelPrecMedio();
    // EmpresaAtual supplies the :1 of both product statements. Its value is taken here, while the
    // window is being built. The filters below use :0 alone and pass no extra value.
    EditPro = m_filtros->adicionar(g, 1, 0, QStringLiteral("Produto"), "EditPro", "bbPro", "EditProDes", produto.first, produto.second, &EditProDes,
                                   {Edit2}, {EmpresaAtual});
    EditDeppCod = m_filtros->adicionar(g, 2, 0, QStringLiteral("Departamento"), "EditDeppCod", "bbDepP", "EditDepPDes",
                                       QStringLiteral("select deppdes from depp where deppcod = :0"),
                                       QStringLiteral("select deppcod,deppdes from depp where deppdes like :0 order by deppdes"), &EditDepPDes);
    // The list shows the department of each section, but the search goes by description alone and
    // is not narrowed by the department typed above. Category and subcategory work the same way
    // with their own parent column.
    EditSecpCod = m_filtros->adicionar(g, 3, 0, QStringLiteral("Seção"), "EditSecpCod", "bbSecp", "EditSecpDes",
                                       QStringLiteral("select secpdes from secp where secpcod = :0"),
                                       QStringLiteral("select secpcod, secpdes as descricao,secpdeppcod as Departamento from secp  where (secpdes like :0) "
                                                      "order by secpdes"),
                                       &EditSecpDes);
    EditCatCod = m_filtros->adicionar(g, 4, 0, QStringLiteral("Categoria"), "EditCatCod", "bbCat", "EditCatDes",
                                      QStringLiteral("select catdes from cat where catcod = :0"),
                                      QStringLiteral("select  catcod, catdes ,catsecpcod as secao from cat where (catdes like :0) order by catdes"),
                                      &EditCatDes);
    EditSCatCod = m_filtros->adicionar(g, 5, 0, QStringLiteral("SubCategoria"), "EditSCatCod", "bbSCat", "EditSCatDes",
                                       QStringLiteral("select scatdes from scat where scatcod=:0"),
                                       QStringLiteral("select scatcod,scatdes,scatcatcod as Categoria from scat where scatdes like :0 order by scatdes"),
                                       &EditSCatDes);
    EditSegCod = m_filtros->adicionar(g, 6, 0, QStringLiteral("Segmento"), "EditSegCod", "bbSeg", "EditSegDes",
                                      QStringLiteral("select segdes from seg where segcod=:0"),
                                      QStringLiteral("select segcod,segdes from seg where segdes like :0 order by segdes"),
                                      &EditSegDes);

    auto *fornecedores = new QGroupBox(QStringLiteral("Fornecedores"), filtros);
    fornecedores->setObjectName(QStringLiteral("GroupFornecedores"));
    auto *gf = new QGridLayout(fornecedores);
    // One supplier can match many fpe rows, so distinct keeps it from being repeated. The join
    // also limits the lookup to those present in fpe; the alternative supplier below does the same
    // with fae.
    EditForCod = m_filtros->adicionar(gf, 0, 0, QStringLiteral("Principal"), "EditForCod", "bbFor", "EditForDes",
                                      QStringLiteral("select distinct pardes as fornecedor from par join fpe on fpeforparcod = parcod and fpeforparcod =:0 "),
                                      QStringLiteral("select distinct fpeforparcod,pardes as fornecedor from par join fpe on  fpeforparcod = parcod "
                                                     "and pardes like :0 order by fornecedor "),
                                      &EditForDes);
    EditForAltCod = m_filtros->adicionar(gf, 1, 0, QStringLiteral("Alternativo"), "EditForAltCod", "bbForAlt", "EditForAltDes",
                                         QStringLiteral("select distinct pardes as fornecedor from par join fae on faeforparcod = parcod and faeforparcod =:0 "),
                                         QStringLiteral("select distinct faeforparcod,pardes as fornecedor from par join fae on  faeforparcod = parcod "
                                                        "and pardes like :0 order by fornecedor "),
                                         &EditForAltDes);
    g->addWidget(fornecedores, 0, 4, 3, 4);
    g->addWidget(new QLabel(QStringLiteral("Ordenar por:"), filtros), 3, 4);
    ComboOrdem = new QComboBox(filtros);
    ComboOrdem->setObjectName(QStringLiteral("ComboOrdem"));
    // Entrada passes on the index and not the text, so the order of this list decides what each
    // choice means.
    ComboOrdem->addItems(OrdensPrecoMedioVenda());
    g->addWidget(ComboOrdem, 3, 5);
    CheckBox1 = new QCheckBox(QStringLiteral("Crescente"), filtros);
    CheckBox1->setObjectName(QStringLiteral("CheckBox1"));
    CheckBox1->setChecked(true);
    g->addWidget(CheckBox1, 3, 6);
    layout->addWidget(filtros);

    // These eight columns must keep the order in which mostrar appends its cells. Column 1, the
    // description, is also the one stretched to fill the grid below.
    QRelEst = new QStandardItemModel(0, 8, this);
    QRelEst->setHorizontalHeaderLabels({QStringLiteral("Produto"), QStringLiteral("Descrição"), QStringLiteral("Operação NF"), QStringLiteral("."),
                                        QStringLiteral("tipo"), QStringLiteral("Qtde"), QStringLiteral("Valor"), QStringLiteral("Média(Valor/Qtde)")});
    DBGrid1 = new QTableView(corpo());
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    DBGrid1->setModel(QRelEst);
    DBGrid1->setSelectionBehavior(QAbstractItemView::SelectRows);
    DBGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    DBGrid1->horizontalHeader()->setSectionResizeMode(1, QHeaderView::Stretch);
    layout->addWidget(DBGrid1, 1);
    Panel1 = new QLabel(corpo());
    Panel1->setObjectName(QStringLiteral("Panel1"));
    QFont negrito = Panel1->font();
    negrito.setBold(true);
    Panel1->setFont(negrito);
    layout->addWidget(Panel1);

    // A window without a status bar, or a bar without one of these panels, is passed over.
    for (int i = 0; i < 3; ++i)
        if (QLabel *p = StatusBar1 ? StatusBar1->painel(i) : nullptr) p->setAlignment(Qt::AlignCenter);
    // Taken from the server, so a wrong workstation clock does not shift the period. It is read
    // once for both edits, which makes the first period exactly one day.
    const QDate hoje = DataHoraServidor().date();
    DTP1Qui->setDate(hoje);
    DTP2Qui->setDate(hoje);
    declararSemGravacao(ToolButton4);
    declararSemGravacao(tbImprimir);
    connect(ToolButton1, &QToolButton::clicked, this, &TFrmRelPrecMedio::ToolButton1Click);
    connect(ToolButton4, &QToolButton::clicked, this, &TFrmRelPrecMedio::ToolButton4Click);
    connect(tbImprimir, &QToolButton::clicked, this, &TFrmRelPrecMedio::tbImprimirClick);
    // The topic is asked for at the click and not when the window is built.
    connect(tbAjuda, &QToolButton::clicked, this, [this] { AbrirTopicoAjuda(topicoAjudaJanela()); });
    connect(tbSair, &QToolButton::clicked, this, &QWidget::close);
}

QString TFrmRelPrecMedio::ObterSQLPesquisa(QWidget *edit, int tipo) const { return m_filtros->sql(edit, tipo); }

void TFrmRelPrecMedio::FormKeyDown(QObject *, int &, Qt::KeyboardModifiers)
{
    // this report closes by its button only: Esc and F1 stay with the controls
}

// Hands over the texts exactly as typed; codes and dates are checked afterwards by
// ConferirFiltrosPrecoMedioVenda.
TEntradaPrecoMedioVenda TFrmRelPrecMedio::Entrada() const
{
    TEntradaPrecoMedioVenda e;
    e.de = DTP1Qui->date();
    e.ate = DTP2Qui->date();
    e.produto = EditPro->text();
    e.embalagem = Edit2->text();
    e.fornecedor = EditForCod->text();
    e.fornecedorAlternativo = EditForAltCod->text();
    e.departamento = EditDeppCod->text();
    e.secao = EditSecpCod->text();
    e.categoria = EditCatCod->text();
    e.subcategoria = EditSCatCod->text();
    e.segmento = EditSegCod->text();
    // A combo with nothing selected reports -1, which qMax turns into 0, the first order.
    e.ordem = qMax(0, ComboOrdem->currentIndex());
    e.crescente = CheckBox1->isChecked();
    return e;
}

void TFrmRelPrecMedio::ToolButton1Click()
{
    // The previous result is cleared before the new filters are checked, so a refused entry cannot
    // leave old rows on screen or available for output. removeRows keeps the column titles, which
    // clear() on the model would drop.
    QRelEst->removeRows(0, QRelEst->rowCount());
    m_linhas.clear();
    m_totais = {};
    m_sql.reset();
    Panel1->clear();
    TFiltrosPrecoMedioVenda f;
    try {
        // Only an Excecao from the check is turned into a warning here; errors from the queries
        // below go up to the caller.
        f = ConferirFiltrosPrecoMedioVenda(Entrada());
    } catch (const Excecao &e) {
        MostrarMensagem(e.mensagem(), tmAdvertencia);
        return;
    }
    m_linhas = LerPrecoMedioVenda(f);
    m_totais = TotaisPrecoMedioVenda(m_linhas);
    // Stored after the rows have been read: if the reading throws, m_sql stays empty and the
    // export refuses to run.
    m_sql = SQLPrecoMedioVenda(f);
    mostrar();
}

void TFrmRelPrecMedio::mostrar()
{
    // Appends without clearing, so it relies on ToolButton1Click having emptied the model first.
    // The cells must follow the header order set in the constructor.
    for (const TLinhaPrecoMedioVenda &l : m_linhas)
        QRelEst->appendRow({CelulaRelPrecMedio(QString::number(l.produto), true), CelulaRelPrecMedio(l.descricao, false),
                            CelulaRelPrecMedio(QString::number(l.operacao), true), CelulaRelPrecMedio(l.operacaoDes, false),
                            CelulaRelPrecMedio(l.tipoOperacao, false), CelulaRelPrecMedio(TextoQtdePrecoMedioVenda(l.qtde), true),
                            CelulaRelPrecMedio(l.valor.paraTextoBR(2), true), CelulaRelPrecMedio(TextoMediaPrecoMedioVenda(l.media), true)});
    // Runs even when there are no rows, so the totals line then shows the text for the totals of
    // an empty list.
    Panel1->setText(TextoTotaisPrecoMedioVenda(m_totais));
}

QString TFrmRelPrecMedio::NomeExportacao() { return NomeBaseExportacao(QStringLiteral("PreçoMedio ")); }

void TFrmRelPrecMedio::ToolButton4Click()
{
    // m_sql is empty until a first selection succeeds and again after a refused one.
    if (!m_sql) {
        MostrarMensagem(QStringLiteral("Não há o que ser Exportado!"), tmAdvertencia);
        return;
    }
    // the rows of the last selection read again from the server a batch at a time, so a long
    // listing is never held twice in memory
    TCursorConsulta cursor(m_sql->sql, QVariant(m_sql->valores));
    // The filter values are those of the last selection, even if the controls have changed since.
    // The rows are read afresh, so data altered on the server in between can make the file differ
    // from the grid.
    ExportarDados(cursor, NomeExportacao());
}

void TFrmRelPrecMedio::tbImprimirClick()
{
    // Disabled before the work starts; processEvents then lets the button repaint and lets clicks
    // already queued arrive while it no longer reacts.
    tbImprimir->setEnabled(false);
    QApplication::processEvents();
    // The destructor enables the button again on every way out: the early return, the normal end
    // or an exception. Being declared before the other locals, it is destroyed last, once the
    // print object is gone.
    struct TReativarRelPrecMedio {
        QToolButton *b;
        ~TReativarRelPrecMedio() { b->setEnabled(true); }
    } reativar{tbImprimir};
    if (m_linhas.isEmpty()) {
        MostrarMensagem(QStringLiteral("Nestas condições não há o que ser impresso."), tmInformacao);
        return;
    }
    // Finds the city of the current company for the date line: its par row gives parmuncod, which
    // leads to the name in mun.
    const QString cidade =
        ValorTexto(SelecionarValor(QStringLiteral("select mundes from par join mun on parcod=:0 and parmuncod=muncod"), EmpresaAtual));
    // ImprimirRAV is not given the rows directly. This named local stays alive through that call;
    // written as an unnamed temporary, it would be destroyed before the report ran.
    TImpressaoPrecoMedioVenda impressao(m_linhas);
    // Values pair with names by position. The date fills "Data", so
    // ParametrosTotaisPrecoMedioVenda has to supply quantity, amount and average in that order.
    ImprimirRAV(QStringLiteral("PrecoMedio.RAV"), {QStringLiteral("Data"), QStringLiteral("qtde"), QStringLiteral("valor"), QStringLiteral("media")},
                QStringList{DataPorExtensoRAV(cidade, DataHoraServidor(), false)} + ParametrosTotaisPrecoMedioVenda(m_totais));
}

void TFrmRelPrecMedio::FormShow(QObject *sender)
{
    // The base handler runs first and the preparation of the display works on its outcome.
    TFormBase::FormShow(sender);
    PrepararExibicaoForm(this, nullptr);
}

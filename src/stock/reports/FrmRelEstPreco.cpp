/*
 * Lists stock with its costs and sale values, per product or per supplier, and exports the result.
 * The inner tab PageResultado is the switch between the two: it decides which statement runs,
 * which model is filled and which list of orders applies. A selection goes from filtro() through a
 * statement builder into carregarModelo, then reads the totals and turns to the result page. A
 * price book is required before anything is queried. m_ultimo remembers the model chosen by the
 * last selection. Tab positions are tested as numbers, so the order in which tabs are added
 * matters.
 */
#include "stock/reports/FrmRelEstPreco.h"

#include "framework/core/Excecao.h"
#include "framework/crud/BarraCadastro.h"
#include "framework/crud/EventosForm.h"
#include "framework/crud/ExcecaoEdit.h"
#include "framework/data/FormatoCampo.h"
#include "framework/db/AcessoServidor.h"
#include "framework/db/ConsultasSQL.h"
#include "framework/forms/Mensagem.h"
#include "framework/input/CompCtrl.h"
#include "framework/output/FonteModelo.h"
#include "framework/output/FormExportaArq.h"
#include "framework/session/Sessao.h"
#include "stock/common/GradesEstoque.h"
#include "stock/counts/AberturaInventario.h"
#include "stock/reports/PosicaoEstoque.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QStandardItemModel>
#include <QStyledItemDelegate>
#include <QTabWidget>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// Money columns drawn in their format; the model keeps the value itself for the export.
class TDelegateValores : public QStyledItemDelegate {
public:
    TDelegateValores(QString formato, QObject *pai) : QStyledItemDelegate(pai), m_formato(std::move(formato)) {}
    QString displayText(const QVariant &valor, const QLocale &local) const override
    {
        // Only values whose stored type is exactly Decimal take the format; a text or an empty
        // cell falls through to Qt's own display.
        if (valor.metaType() == QMetaType::fromType<Decimal>()) return FormatarNumero(m_formato, valor.value<Decimal>());
        return QStyledItemDelegate::displayText(valor, local);
    }

private:
    QString m_formato;
};

QLineEdit *campoPosicao(QWidget *pai, const char *nome)
{
    auto *e = new QLineEdit(pai);
    e->setObjectName(QString::fromLatin1(nome));
    return e;
}

QComboBox *comboPosicao(QWidget *pai, const char *nome, const QStringList &itens, int inicial)
{
    auto *c = new QComboBox(pai);
    c->setObjectName(QString::fromLatin1(nome));
    c->addItems(itens);
    c->setCurrentIndex(inicial);
    return c;
}

QTableView *gradePosicao(QWidget *pai, const char *nome, QStandardItemModel *modelo, const QString &formato)
{
    auto *g = new QTableView(pai);
    g->setObjectName(QString::fromLatin1(nome));
    g->setEditTriggers(QAbstractItemView::NoEditTriggers);
    g->setSelectionBehavior(QAbstractItemView::SelectRows);
    // The view does not own its model; the two models are children of the form, while the delegate
    // below is a child of the grid.
    g->setModel(modelo);
    g->setItemDelegate(new TDelegateValores(formato, g));
    PintarLinhasParesGrade(g);
    return g;
}

// The rows of a statement into the model, column by column as the statement gives them.
void carregarModelo(QStandardItemModel *m, const TFiltroSQL &s)
{
    // Emptied before the query opens, so a query that fails leaves no rows of an earlier selection
    // behind. The columns and their titles remain.
    m->removeRows(0, m->rowCount());
    auto q = AbrirConsulta(s.sql, s.valores);
    for (q->primeiro(); !q->eof(); q->proximo()) {
        QList<QStandardItem *> linha;
        // The model's own column count sets how many values are read: 14 for QRelEstPro, 6 for
        // QRelEstForn. The statement must give at least that many, in the order of the titles.
        for (int c = 0; c < m->columnCount(); ++c) {
            auto *item = new QStandardItem;
            item->setData(q->valor(c), Qt::EditRole);
            linha << item;
        }
        m->appendRow(linha);
    }
}

} // namespace

// Builds two pages, filters and result, and only afterwards fills ComboOrdem and connects the tab
// signal: preencherOrdens needs both ComboOrdem and PageResultado, which are created on different
// pages.
TFrmRelEstPreco::TFrmRelEstPreco(QWidget *pai) : TFormBase(pai)
{
    setObjectName(QStringLiteral("FrmRelEstPreco"));
    setWindowTitle(QStringLiteral("Relatório de Estoque - Preços"));
    auto *v = new QVBoxLayout(corpo());
    v->addWidget(CriarBarraCadastro(this, {{"tbSelecionar", "&Selecionar", "Seleciona o estoque"}, {"tbExportar", "Exportar", "Exporta o resultado"},
                                           BotaoAjuda, BotaoSair}));
    tbSelecionar = BotaoBarra(this, QStringLiteral("tbSelecionar"));
    tbExportar = BotaoBarra(this, QStringLiteral("tbExportar"));
    tbSair = BotaoBarra(this, QStringLiteral("tbSair"));
    auto *titulo = new QLabel(QStringLiteral("REL. POSIÇÃO DO ESTOQUE [V15.01.26.01]"), this);
    titulo->setObjectName(QStringLiteral("PanelTitulo"));
    v->addWidget(titulo);

    PageControl = new QTabWidget(this);
    PageControl->setObjectName(QStringLiteral("PageControl"));
    auto *paginaFiltros = new QWidget(PageControl);
    auto *g = new QGridLayout(paginaFiltros);
    EditAV2 = campoPosicao(paginaFiltros, "EditAV2");
    EditLP = campoPosicao(paginaFiltros, "EditLP");
    // In the first statement :0 is the exact code, in the second a pattern for like; the join with
    // forn keeps out rows of par that are not suppliers.
    const TFiltroCodigoEstoque forn = CriarFiltroCodigoEstoque(
        paginaFiltros, EditAV2, QStringLiteral("select pardes as Fornecedor from forn join par on parcod =:0 and forparcod=parcod"),
        QStringLiteral("select parcod as Código,pardes as Fornecedor from forn join par on  pardes like :0 and forparcod=parcod order by Fornecedor"));
    const TFiltroCodigoEstoque livro = CriarFiltroCodigoEstoque(paginaFiltros, EditLP, QStringLiteral("select lpdes from lp where lpcod=:0 order by lpdes"),
                                                                QStringLiteral("select lpcod,lpdes as Descrição from lp where lpdes like :0 order by lpdes"));
    EditAVDes2 = forn.descricao;
    EditLPDes = livro.descricao;
    g->addWidget(new QLabel(QStringLiteral("Fornecedor"), paginaFiltros), 0, 0);
    g->addWidget(forn.linha, 0, 1);
    g->addWidget(new QLabel(QStringLiteral("Livro"), paginaFiltros), 1, 0);
    g->addWidget(livro.linha, 1, 1);

    auto *departamentos = new QGroupBox(QStringLiteral("Departamentalização"), paginaFiltros);
    auto *gd = new QGridLayout(departamentos);
    EditRelDepCod = campoPosicao(departamentos, "EditRelDepCod");
    EditRelSecpCod = campoPosicao(departamentos, "EditRelSecpCod");
    EditRelCatCod = campoPosicao(departamentos, "EditRelCatCod");
    EditRelScatCod = campoPosicao(departamentos, "EditRelScatCod");
    EditMarcasCod = campoPosicao(departamentos, "EditMarcasCod");
    // One row per filter: label, field, statement that describes a code, statement that lists by
    // text. Each level is looked up alone: the list of secp is filtered by its description only
    // and shows secpdeppcod as a column instead of narrowing by the department chosen.
    const QList<std::tuple<const char *, QLineEdit *, const char *, const char *>> codigos = {
        {"Departamento", EditRelDepCod, "select deppdes from depp where deppcod = :0",
         "select deppcod,deppdes from depp where deppdes like :0 order by deppdes"},
        {"Seção", EditRelSecpCod, "select secpdes from secp where secpcod = :0",
         "select secpcod, secpdes as descricao,secpdeppcod as Departamento from secp  where (secpdes like :0) order by secpdes"},
        {"Categoria", EditRelCatCod, "select catdes from cat where catcod = :0",
         "select  catcod, catdes ,catsecpcod as secao from cat where (catdes like :0) order by catdes"},
        {"SubCategoria", EditRelScatCod, "select scatdes from scat where scatcod=:0",
         "select scatcod,scatdes,scatcatcod as Categoria from scat where scatdes like :0 order by scatdes"},
        {"Marcas", EditMarcasCod, "select marcasdes from marcas where marcascod=:0",
         "select marcascod,marcasdes from marcas where marcasdes like :0 order by marcasdes"}};
    int l = 0;
    for (const auto &[rotulo, edit, descrever, listar] : codigos) {
        const TFiltroCodigoEstoque f = CriarFiltroCodigoEstoque(departamentos, edit, QString::fromUtf8(descrever), QString::fromUtf8(listar));
        gd->addWidget(new QLabel(QString::fromUtf8(rotulo), departamentos), l, 0);
        gd->addWidget(f.linha, l, 1);
        ++l;
    }
    g->addWidget(departamentos, 2, 0, 1, 2);

    auto *valores = new QWidget(paginaFiltros);
    auto *hv = new QHBoxLayout(valores);
    hv->setContentsMargins(0, 0, 0, 0);
    // The two combos and the field read as one condition: ComboV at 1, ComboFlagV at 0 and 10 in
    // the field ask for "Valor de Venda" "Superior a" 10. The filter carries them as two indexes
    // and a text.
    ComboV = comboPosicao(valores, "ComboV", {QStringLiteral("Custo"), QStringLiteral("Valor de Venda")}, 0);
    ComboFlagV = comboPosicao(valores, "ComboFlagV", {QStringLiteral("Superior a :"), QStringLiteral("Inferior a   :")}, 0);
    EditValor = campoPosicao(valores, "EditValor");
    TCompCtrl::Create(EditValor)->SomenteValorDecimal();
    hv->addWidget(ComboV);
    hv->addWidget(ComboFlagV);
    hv->addWidget(EditValor);
    g->addWidget(valores, 3, 0, 1, 2);
    // Index 0 is a blank entry, so the conditions start at 1: "Qtde=0" is passed on as 2.
    ComboQtde = comboPosicao(paginaFiltros, "ComboQtde", {QStringLiteral(" "), QStringLiteral("Qtde>0"), QStringLiteral("Qtde=0"), QStringLiteral("Qtde<0")}, 0);
    // Has no blank entry: index 0 is already a condition. It starts at -1, which selects nothing,
    // and filtro() passes that -1 on until an item is chosen.
    ComboBox1 = comboPosicao(paginaFiltros, "ComboBox1",
                             {QStringLiteral(" Qtde>Estoque mínimo"), QStringLiteral("Qtde=Estoque mínimo"), QStringLiteral("Qtde<Estoque mínimo")}, -1);
    EditSemVenda = campoPosicao(paginaFiltros, "EditSemVenda");
    TCompCtrl::Create(EditSemVenda)->SomenteNumeros();
    cbEstoque = comboPosicao(paginaFiltros, "cbEstoque", {QStringLiteral("Todos"), QStringLiteral("Com Estoque"), QStringLiteral("Sem Estoque")}, 0);
    cbAgrup = comboPosicao(paginaFiltros, "cbAgrup",
                           {QStringLiteral("Geral"), QStringLiteral("Fornecedor"), QStringLiteral("Departamento"), QStringLiteral("Seção"),
                            QStringLiteral("Categoria"), QStringLiteral("Subcategoria"), QStringLiteral("Marca")},
                           0);
    // Rows 0 to 3 are taken by the supplier, the book, the classification group and the value
    // line. The five filters here use rows 4 to 8 and leave r at 9 for the group below, whose r++
    // puts the check box in row 10.
    int r = 4;
    for (const auto &[rotulo, w] : QList<std::pair<const char *, QWidget *>>{
             {"Qtde.:", ComboQtde}, {"Estoque mínimo", ComboBox1}, {"Sem venda a:", EditSemVenda}, {"Estoque", cbEstoque}, {"Agrupamento", cbAgrup}}) {
        g->addWidget(new QLabel(QString::fromUtf8(rotulo), paginaFiltros), r, 0);
        g->addWidget(w, r, 1);
        ++r;
    }
    // what a printed position would show; kept with the filters though nothing prints it yet
    auto *apuracao = new QGroupBox(QStringLiteral("(Impressão) Apuração do Estoque em:"), paginaFiltros);
    auto *ha = new QHBoxLayout(apuracao);
    for (const char *t : {"Custo Real", "Custo Compra", "Vlr. de venda", "Total"}) {
        auto *c = new QCheckBox(QString::fromUtf8(t), apuracao);
        c->setChecked(true);
        ha->addWidget(c);
    }
    g->addWidget(apuracao, r++, 0, 1, 2);
    CheckDispVen = new QCheckBox(QStringLiteral("Disponíveis p/ Venda"), paginaFiltros);
    CheckDispVen->setChecked(true);
    g->addWidget(CheckDispVen, r, 0, 1, 2);
    ComboOrdem = new QComboBox(paginaFiltros);
    ComboOrdem->setObjectName(QStringLiteral("ComboOrdem"));
    // Hidden, yet filtro() still reads its index, so the list must stay filled even though the
    // user cannot see it.
    ComboOrdem->setVisible(false);
    ComboSeq = comboPosicao(paginaFiltros, "ComboSeq", {QStringLiteral("Crescente"), QStringLiteral("Decrescente")}, 0);
    ComboSeq->setVisible(false);
    // Row 11, below the last control, takes the spare height so that the filters stay together at
    // the top.
    g->setRowStretch(r + 1, 1);
    PageControl->addTab(paginaFiltros, QStringLiteral("Filtros"));

    auto *paginaResultado = new QWidget(PageControl);
    auto *vr = new QVBoxLayout(paginaResultado);
    PageResultado = new QTabWidget(paginaResultado);
    PageResultado->setObjectName(QStringLiteral("PageResultado"));
    // The width given here also limits what carregarModelo reads; a new column needs a higher
    // count, a title and a value in the statement.
    QRelEstPro = new QStandardItemModel(0, 14, this);
    QRelEstPro->setHorizontalHeaderLabels({QStringLiteral("Código"), QStringLiteral("Referência"), QStringLiteral("Descrição"), QStringLiteral("Embalagem"),
                                           QStringLiteral("UN"), QStringLiteral("Qtde"), QStringLiteral("Master"), QStringLiteral("Emb.Compra"),
                                           QStringLiteral("Qtde. Disp."), QStringLiteral("Estoque mínimo"), QStringLiteral("C. Compra"),
                                           QStringLiteral("C. Real"), QStringLiteral("Vlr. Venda"), QStringLiteral("Vlr Venda*Qtde")});
    QRelEstForn = new QStandardItemModel(0, 6, this);
    QRelEstForn->setHorizontalHeaderLabels({QStringLiteral("Fornecedor"), QStringLiteral("."), QStringLiteral("C. Real"), QStringLiteral("C. Compra"),
                                            QStringLiteral("Vlr Venda"), QStringLiteral("Total")});
    GridProduto = gradePosicao(PageResultado, "GridProduto", QRelEstPro, QStringLiteral("#,#0.00"));
    GridFornecedor = gradePosicao(PageResultado, "GridFornecedor", QRelEstForn, QStringLiteral("#,##0.00"));
    // Products must be tab 0 and suppliers tab 1, since preencherOrdens, filtro and
    // tbExportarClick test for index 1.
    PageResultado->addTab(GridProduto, QStringLiteral("por Produto"));
    PageResultado->addTab(GridFornecedor, QStringLiteral("por Fornecedor"));
    vr->addWidget(PageResultado, 1);
    PanelTotais = new QLabel(paginaResultado);
    PanelTotais->setObjectName(QStringLiteral("PanelTotais"));
    vr->addWidget(PanelTotais);
    PageControl->addTab(paginaResultado, QStringLiteral("Resultado"));
    v->addWidget(PageControl, 1);

    // Called by hand because the tabs were added before the signal is connected, so no tab change
    // has filled the list yet.
    preencherOrdens();
    // Has to follow preencherOrdens, which ends on index 0; the first change of the result tab
    // puts it back to 0.
    ComboOrdem->setCurrentIndex(1);   // at creation by description
    connect(PageResultado, &QTabWidget::currentChanged, this, [this] { preencherOrdens(); });
    connect(tbSelecionar, &QToolButton::clicked, this, [this] { tbSelecionarClick(); });
    connect(tbExportar, &QToolButton::clicked, this, [this] { tbExportarClick(); });
    connect(tbSair, &QToolButton::clicked, this, [this] { close(); });
    declararSemGravacao(tbSelecionar);
    declararSemGravacao(tbExportar);
    tbExportar->setEnabled(false);
    resize(1000, 660);
}

// Fills in no company: it is not among this form's filters, and the selection takes EmpresaAtual
// at the time of the click.
void TFrmRelEstPreco::FormShow(QObject *sender)
{
    TFormBase::FormShow(sender);
    PrepararExibicaoForm(this, nullptr);
}

void TFrmRelEstPreco::preencherOrdens()
{
    // each tab change refills the order list and takes its first entry (by code)
    ComboOrdem->clear();
    // The argument is true on the supplier tab. The filter carries only an index, which has a
    // meaning only within the list of its own tab, so the position cannot be carried over from one
    // list to the other.
    ComboOrdem->addItems(OrdensPosicao(PageResultado->currentIndex() == 1));
    ComboOrdem->setCurrentIndex(0);
}

// Takes a snapshot of the fields as they are, texts untrimmed and unchecked. ordem and
// porFornecedor belong together: preencherOrdens refills the list on each change of the result
// tab, so the index fits the kind of statement requested.
TFiltroPosicaoEstoque TFrmRelEstPreco::filtro() const
{
    TFiltroPosicaoEstoque f;
    f.fornecedor = EditAV2->text();
    f.livro = EditLP->text();
    f.departamento = EditRelDepCod->text();
    f.secao = EditRelSecpCod->text();
    f.categoria = EditRelCatCod->text();
    f.subcategoria = EditRelScatCod->text();
    f.marca = EditMarcasCod->text();
    f.valorSobre = ComboV->currentIndex();
    f.valorSentido = ComboFlagV->currentIndex();
    f.valor = EditValor->text();
    f.qtde = ComboQtde->currentIndex();
    f.estoqueMinimo = ComboBox1->currentIndex();
    f.semVenda = EditSemVenda->text();
    f.estoque = cbEstoque->currentIndex();
    f.disponiveisVenda = CheckDispVen->isChecked();
    f.ordem = ComboOrdem->currentIndex();
    f.porFornecedor = PageResultado->currentIndex() == 1;
    return f;
}

void TFrmRelEstPreco::tbSelecionarClick()
{
    const TFiltroPosicaoEstoque f = filtro();
    // Blanks alone count as no book. This return comes before any model is touched, so the
    // previous result stays in place.
    if (f.livro.trimmed().isEmpty()) {
        MostrarMensagem(QStringLiteral("Selecione pelo menos o livro de preço."), tmAdvertencia);
        return;
    }
    try {
        m_ultimo = f.porFornecedor ? QRelEstForn : QRelEstPro;
        // The statement is an argument, so it is built before carregarModelo starts; a filter
        // refused while building it leaves the model's old rows in place.
        carregarModelo(m_ultimo, f.porFornecedor ? SQLPosicaoPorFornecedor(EmpresaAtual, f) : SQLPosicaoPorProduto(EmpresaAtual, f));
        // The totals come from a separate read with the same filter object, not from adding up the
        // grid.
        PanelTotais->setText(TextoTotaisPosicao(LerTotaisPosicao(EmpresaAtual, f)));
    } catch (const ErroFiltroInventario &e) {
        const QHash<QString, QLineEdit *> campos = {
            {QStringLiteral("fornecedor"), EditAV2},        {QStringLiteral("livro"), EditLP},          {QStringLiteral("departamento"), EditRelDepCod},
            {QStringLiteral("secao"), EditRelSecpCod},      {QStringLiteral("categoria"), EditRelCatCod}, {QStringLiteral("subcategoria"), EditRelScatCod},
            {QStringLiteral("marca"), EditMarcasCod},       {QStringLiteral("semVenda"), EditSemVenda}};
        MostrarExcecaoEdit(TExcecaoEdit(e.mensagem(), campos.value(e.campo())));
        return;
    }
    // m_ultimo is the model just filled, so a selection without rows disables the export.
    tbExportar->setEnabled(m_ultimo->rowCount() > 0);
    PageControl->setCurrentIndex(1);
}

void TFrmRelEstPreco::tbExportarClick()
{
    const bool fornecedor = PageResultado->currentIndex() == 1;
    TFonteModelo fonte(fornecedor ? QRelEstForn : QRelEstPro);
    // The stamp is common to both file names and goes down to the second, so an export made in
    // another second gets another name.
    const QString data = DataHoraServidor().toString(QStringLiteral("dd-MM-yyyy hhmmss"));
    ExportarDados(fonte, PastaAreaTrabalho() + (fornecedor ? QStringLiteral("/RelatorioDeEstoqueFornecedor ") : QStringLiteral("/RelatorioDeEstoqueProduto")) +
                             data);
}

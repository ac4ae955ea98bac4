/*
 * Drives the swap of a loading's order items for substitute products: a product is chosen in the
 * upper grid, then one of its order items, and substitutes with their quantities are entered
 * against that item. The selection runs downwards, from the product to its items and from the item
 * to its substitutes, and each grid is rebuilt from lists held in memory. Entered substitutes
 * gather in m_linhas, and the window hands them over for storing only on saving, through
 * GravarTrocaItens. A loading must be opened before editing can start, and opening one discards
 * the lines gathered so far.
 */
#include "logistics/conference/FormTrocaItem.h"

#include "logistics/conference/GradeConferencia.h"

#include "framework/forms/Ajuda.h"
#include "framework/crud/BarraCadastro.h"
#include "framework/crud/PerguntaRegistroExistente.h"
#include "framework/db/Consulta.h"
#include "framework/db/ConsultasSQL.h"
#include "framework/forms/Mensagem.h"
#include "framework/search/PesquisarCodigo.h"
#include "framework/session/Sessao.h"

#include <QApplication>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpressionValidator>
#include <QTableWidget>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// A product's description as the window shows it: its segment and brand, or its own
// description when it has neither.
const QString kDescricaoTroca = QStringLiteral(
    "coalesce(nullif(trim(coalesce((select segdes from seg where segcod = prosegcod), '') || ' ' || "
    "coalesce((select marcasdes from marcas where marcascod = promarcascod), '')), ''), prodes)");

} // namespace

// Builds the widgets first and connects them afterwards, since the handlers reach the grids and
// panel fields directly. The closing ajustarEdicao(false) also touches the buttons and fields, so
// it has to stay after their creation.
TFormTrocaItem::TFormTrocaItem(QWidget *pai) : TFormBase(pai)
{
    setObjectName(QStringLiteral("FormTrocaItem"));
    setWindowTitle(QStringLiteral("Trocar Itens do Carregamento"));
    auto *v = new QVBoxLayout(corpo());
    v->addWidget(CriarBarraCadastro(this, {BotaoAlterar, BotaoGravar, BotaoBuscar, BotaoAjuda, BotaoSair}));
    LigarBotaoAjuda(this);
    tbAlterar = BotaoBarra(this, QStringLiteral("tbAlterar"));
    tbGravar = BotaoBarra(this, QStringLiteral("tbGravar"));
    // the swap alters the loading's order items
    protegerAcao(tbGravar, TDireito::Alterar);
    tbBuscar = BotaoBarra(this, QStringLiteral("tbBuscar"));
    auto *titulo = new QLabel(QStringLiteral("TROCA DE ITENS"), this);
    titulo->setObjectName(QStringLiteral("PanelTitulo"));
    v->addWidget(titulo);
    GradeProdutos = CriarGradeConferencia(this, "GradeProdutos", {QStringLiteral("Código"), QStringLiteral("Descrição"), QStringLiteral("Embalagem"),
                                                       QStringLiteral("Endereçamento")});
    GradeProdutos->horizontalHeader()->setSectionResizeMode(1, QHeaderView::Stretch);
    GradeProdutos->setSelectionBehavior(QAbstractItemView::SelectRows);
    v->addWidget(new QLabel(QStringLiteral("Produtos"), this));
    v->addWidget(GradeProdutos, 3);
    auto *baixo = new QHBoxLayout;
    auto *gi = new QGroupBox(QStringLiteral("Itens do Carregamento"), this);
    auto *vi = new QVBoxLayout(gi);
    GradeItens = CriarGradeConferencia(gi, "GradeItens", {QStringLiteral("Pedido"), QStringLiteral("Qtde."), QStringLiteral("Qtde. Atend. Car.")});
    GradeItens->setSelectionBehavior(QAbstractItemView::SelectRows);
    vi->addWidget(GradeItens);
    baixo->addWidget(gi, 1);
    auto *gs = new QGroupBox(QStringLiteral("Ítens Substitutos"), this);
    auto *vs = new QVBoxLayout(gs);
    auto *painel = new QHBoxLayout;
    EditProCod = new QLineEdit(gs);
    EditProCod->setObjectName(QStringLiteral("EditProCod"));
    // At most nine digits are accepted, so the largest code, 999999999, still fits the int that
    // toInt() gives.
    EditProCod->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("\\d{0,9}")), EditProCod));
    bbPro = new QToolButton(gs);
    bbPro->setObjectName(QStringLiteral("bbPro"));
    bbPro->setText(QStringLiteral("..."));
    EditProDes = new QLineEdit(gs);
    EditProDes->setObjectName(QStringLiteral("EditProDes"));
    EditProDes->setReadOnly(true);
    EditSsegcod = new QLineEdit(gs);
    EditSsegcod->setObjectName(QStringLiteral("EditSsegcod"));
    // Holds the substitute's packaging code out of sight. An empty text means that the typed
    // product has not been resolved yet, and the lookup on leaving the code and the check in
    // EditQtdeEnter both depend on that.
    EditSsegcod->hide();
    EditEstoque = new QLineEdit(gs);
    EditEstoque->setObjectName(QStringLiteral("EditEstoque"));
    EditEstoque->setReadOnly(true);
    EditQtde = new QLineEdit(gs);
    EditQtde->setObjectName(QStringLiteral("EditQtde"));
    // Digits and commas only: neither a minus sign nor a dot can be typed, which lets
    // EditQtdeEnter treat a comma as the decimal mark.
    EditQtde->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9,]{0,12}")), EditQtde));
    painel->addWidget(new QLabel(QStringLiteral("Produto"), gs));
    painel->addWidget(EditProCod);
    painel->addWidget(bbPro);
    painel->addWidget(EditProDes, 3);
    painel->addWidget(new QLabel(QStringLiteral("Estoque"), gs));
    painel->addWidget(EditEstoque);
    painel->addWidget(new QLabel(QStringLiteral("Qtde."), gs));
    painel->addWidget(EditQtde);
    vs->addLayout(painel);
    GradeSubstitutos = CriarGradeConferencia(gs, "GradeSubstitutos", {QStringLiteral("Produto"), QStringLiteral("."), QStringLiteral("Qtde.")});
    GradeSubstitutos->horizontalHeader()->setSectionResizeMode(1, QHeaderView::Stretch);
    GradeSubstitutos->setSelectionBehavior(QAbstractItemView::SelectRows);
    vs->addWidget(GradeSubstitutos);
    baixo->addWidget(gs, 2);
    v->addLayout(baixo, 3);
    resize(910, 660);

    connect(tbAlterar, &QToolButton::clicked, this, [this] { tbAlterarClick(); });
    connect(tbGravar, &QToolButton::clicked, this, [this] { tbGravarClick(); });
    connect(tbBuscar, &QToolButton::clicked, this, [this] { tbBuscarClick(); });
    connect(BotaoBarra(this, QStringLiteral("tbSair")), &QToolButton::clicked, this, &QWidget::close);
    connect(GradeProdutos, &QTableWidget::currentCellChanged, this, [this] { mostrarItens(); });
    connect(GradeItens, &QTableWidget::currentCellChanged, this, [this] { mostrarSubstitutos(); });
    // leaving the code (Enter, Tab or a click elsewhere) looks the product up once per change
    connect(EditProCod, &QLineEdit::editingFinished, this, [this] {
        const QString codigo = EditProCod->text().trimmed();
        // The same code is skipped only while its packaging is still filled. After Enter,
        // calcularEstoque moves the focus to the quantity, which ends the editing of the code a
        // second time; this test stops a second lookup. Once the panel is cleared, the same code
        // typed again is looked up again.
        if (!m_editando || codigo.isEmpty() || (codigo == m_codigoLido && !EditSsegcod->text().isEmpty())) return;
        m_codigoLido = codigo;
        EditProCodExit();
    });
    // a space in the code opens the product list
    EditProCod->installEventFilter(this);
    // a double click on a substitute line brings it back into the panel
    connect(GradeSubstitutos, &QTableWidget::cellDoubleClicked, this, [this](int linha, int) { CarregarSubstituto(linha); });
    // leaving the substitutes' panel for another control of the window clears it
    m_painelSubstitutos = gs;
    // The signal comes from the whole application, so changes without an old or a new widget, or
    // towards another window such as a search list, are ignored and the panel survives them.
    // Moving to the items grid does clear it, so a half-entered substitute is not carried over to
    // another item.
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget *antes, QWidget *agora) {
        if (!m_editando || !antes || !agora || agora->window() != window()) return;
        if (m_painelSubstitutos->isAncestorOf(antes) && !m_painelSubstitutos->isAncestorOf(agora)) limparPainel();
    });
    // textEdited fires for the user's typing and not for setText, so code that fills the panel
    // keeps its packaging and description. Typing one digit more drops them, since they belong to
    // the former code.
    connect(EditProCod, &QLineEdit::textEdited, this, [this] {
        EditSsegcod->clear();
        EditProDes->clear();
        EditEstoque->clear();
    });
    connect(EditQtde, &QLineEdit::returnPressed, this, [this] { EditQtdeEnter(); });
    connect(bbPro, &QToolButton::clicked, this, [this] {
        // every sale packaging of the company's products; the company is the session's integer
        const QString sql = QStringLiteral("select procod as \"Código\", coalesce(uvessegcod, uvecod) as \"Embalagem\", ")
            + kDescricaoTroca
            + QStringLiteral(" || ' ' || coalesce((select ssegdes from sseg where ssegcod = uvessegcod), uvedes, '') as \"Descrição\" "
                             "from uve join pro on procod = uveprocod where uvecom = 'S' and coalesce(uveestempparcod, %1) = %1 "
                             "and prodes like :0 order by 3")
                  .arg(EmpresaAtual);
        // The list fills the code, the packaging and the description together, so only the unit,
        // the multiple and the stock remain to be read.
        if (PesquisarCodigoSemFonte({EditProCod, EditSsegcod}, {EditProDes}, sql, false)) calcularEstoque();
    });
    ajustarEdicao(false);
    tbAlterar->setEnabled(false);
}

TFormTrocaItem::~TFormTrocaItem() = default;

// Runs the two database functions for the session's company at the first showing of the window.
// The flag is set before the calls, so hiding and showing the window again does not repeat them.
void TFormTrocaItem::showEvent(QShowEvent *evento)
{
    QWidget::showEvent(evento);
    if (m_corrigido) return;
    m_corrigido = true;
    SelecionarValor(QStringLiteral("select f_corrige_res(:0)"), EmpresaAtual);
    SelecionarValor(QStringLiteral("select f_corrige_bloq(:0)"), EmpresaAtual);
}

// Switches the window between browsing and editing. The alter button also depends on m_carcod, so
// a caller that changes the loading must set it before calling this. Searching is disabled while
// editing, because opening a loading would throw away the lines entered.
void TFormTrocaItem::ajustarEdicao(bool editando)
{
    m_editando = editando;
    tbGravar->setEnabled(editando);
    tbBuscar->setEnabled(!editando);
    tbAlterar->setEnabled(!editando && m_carcod > 0);
    for (QWidget *w : {static_cast<QWidget *>(EditProCod), static_cast<QWidget *>(EditQtde), static_cast<QWidget *>(bbPro)})
        w->setEnabled(editando);
    if (!editando) limparPainel();
}

// Empties the hidden packaging along with the visible fields; a packaging left behind would make
// the next product look already resolved. The lines in m_linhas are not touched.
void TFormTrocaItem::limparPainel()
{
    for (QLineEdit *e : {EditProCod, EditProDes, EditSsegcod, EditEstoque, EditQtde}) e->clear();
}

// Offers the company's loadings that have at least one cars row in 'MP' and none in 'FT'. One with
// two rows in 'MP' and one in 'FT' is therefore left out. The code is cast to text so that the
// search text can be matched with like, which also reaches loadings older than the 200 newest.
void TFormTrocaItem::tbBuscarClick()
{
    // the company is the session's own integer, never typed: a loading of another company
    // would open with nothing to swap
    const QString sql = QStringLiteral("select carcod, carempparcod, carsta from car where carempparcod = %1 "
                                       "and cast(carcod as varchar(20)) like :0 and carsta <> 'EX' "
                                       "and exists (select 1 from cars where carscarcod = carcod and carscarempparcod = carempparcod and carscarsta = 'MP') "
                                       "and not exists (select 1 from cars where carscarcod = carcod and carscarempparcod = carempparcod and carscarsta = 'FT') "
                                       "order by carcod desc limit 200")
                            .arg(EmpresaAtual);
    QLineEdit escolhido;
    if (PesquisarCodigoSemFonte({&escolhido}, {}, sql, false)) AbrirCarregamento(escolhido.text().toInt());
}

// Loads the products and order items of a loading into memory and returns to browsing. A code that
// does not exist in the company, or is in 'EX', leaves m_carcod at 0 and the window empty, and the
// result is false. The 'MP' and 'FT' conditions of the search list are not tested again here.
bool TFormTrocaItem::AbrirCarregamento(int carcod)
{
    // The lists are emptied before the grid, because removing the rows can change the current cell
    // and so call mostrarItens, which must then find nothing to show.
    m_linhas.clear();
    m_itens.clear();
    m_produtos.clear();
    m_carcod = ExisteRegistro(QStringLiteral("select 1 from car where carcod = :0 and carempparcod = :1 and carsta <> 'EX'"), {carcod, EmpresaAtual})
        ? carcod
        : 0;
    GradeProdutos->setRowCount(0);
    if (m_carcod > 0) {
        // One row per product and packaging: a product ordered in two packagings gives two rows,
        // while the same pair in three orders gives one. The columns outside the group need max()
        // for that reason. The order 5, 3 means the address first and then the description.
        auto p = AbrirConsulta(QStringLiteral("select pviprocod, pviuvessegcod, max(") + kDescricaoTroca
                                   + QStringLiteral(") as prodes, coalesce(max(ssegdes), max(pviuvedes), '') as proemb, "
                                                    "coalesce(max(estend), '') as estend from pvi "
                                                    "join pv on pvcod = pvipvcod and pvempparcod = pvipvempparcod "
                                                    "join pro on procod = pviprocod left join sseg on ssegcod = pviuvessegcod "
                                                    "left join est on estempparcod = pvipvempparcod and estprocod = pviprocod "
                                                    "where pvcarcod = :0 and pvempparcod = :1 and pviqtdeate > 0 "
                                                    "group by pviprocod, pviuvessegcod order by 5, 3, pviprocod"),
                               {m_carcod, EmpresaAtual});
        for (p->primeiro(); !p->eof(); p->proximo()) {
            const int l = GradeProdutos->rowCount();
            GradeProdutos->insertRow(l);
            GradeProdutos->setItem(l, 0, CelulaConferencia(p->texto(QStringLiteral("pviprocod"))));
            GradeProdutos->setItem(l, 1, CelulaConferencia(p->texto(QStringLiteral("prodes"))));
            GradeProdutos->setItem(l, 2, CelulaConferencia(p->texto(QStringLiteral("proemb"))));
            GradeProdutos->setItem(l, 3, CelulaConferencia(p->texto(QStringLiteral("estend"))));
            // Pushed in the same order as the grid rows, so the row number is the index into
            // m_produtos. Sorting the grid by itself would break this pairing.
            m_produtos.emplace_back(p->inteiro(QStringLiteral("pviprocod")), p->inteiro(QStringLiteral("pviuvessegcod")));
        }
        // Here the items stay separate, one per order line, with the quantities the lower grid
        // shows. They are read once for the whole loading, so changing the product needs no new
        // query.
        auto i = AbrirConsulta(QStringLiteral("select pvipvcod, pviprocod, pviuvessegcod, pviqtdeate, coalesce(pviqtdeatecar, 0) as pviqtdeatecar "
                                              "from pvi join pv on pvcod = pvipvcod and pvempparcod = pvipvempparcod "
                                              "where pvcarcod = :0 and pvempparcod = :1 and pviqtdeate > 0 order by pvipvcod, pviseq"),
                               {m_carcod, EmpresaAtual});
        for (i->primeiro(); !i->eof(); i->proximo())
            m_itens.push_back({i->inteiro(QStringLiteral("pvipvcod")), i->inteiro(QStringLiteral("pviprocod")),
                               i->inteiro(QStringLiteral("pviuvessegcod")), i->decimal(QStringLiteral("pviqtdeate")),
                               i->decimal(QStringLiteral("pviqtdeatecar"))});
    }
    if (GradeProdutos->rowCount() > 0) GradeProdutos->setCurrentCell(0, 0);
    mostrarItens();
    ajustarEdicao(false);
    return m_carcod > 0;
}

// Rebuilds the order items of the current product from m_itens. m_itensProduto is cleared before
// the grid and filled row by row with it, so itemAtual can use the grid's row as an index.
void TFormTrocaItem::mostrarItens()
{
    m_itensProduto.clear();
    GradeItens->setRowCount(0);
    const int l = GradeProdutos->currentRow();
    if (l >= 0 && l < int(m_produtos.size())) {
        for (const ItemTroca &i : m_itens) {
            // Both the product and the packaging must match: the same product in another packaging
            // belongs to another row of the upper grid.
            if (i.Produto != m_produtos[size_t(l)].first || i.Embalagem != m_produtos[size_t(l)].second) continue;
            const int r = GradeItens->rowCount();
            GradeItens->insertRow(r);
            GradeItens->setItem(r, 0, CelulaConferencia(QString::number(i.Pedido)));
            GradeItens->setItem(r, 1, CelulaConferencia(i.Atendida.paraTextoBR(2)));
            GradeItens->setItem(r, 2, CelulaConferencia(i.Carregada.paraTextoBR(2)));
            m_itensProduto.push_back(i);
        }
    }
    if (GradeItens->rowCount() > 0) GradeItens->setCurrentCell(0, 0);
    // Called even when there is no item, since no cell is then selected to trigger it and the
    // former item's substitutes would stay on the screen.
    mostrarSubstitutos();
}

// Gives the selected order item, or null when no row is selected. The pointer leads into
// m_itensProduto and is valid only until mostrarItens rebuilds that list, so it must not be kept.
const TFormTrocaItem::ItemTroca *TFormTrocaItem::itemAtual() const
{
    const int l = GradeItens->currentRow();
    return l >= 0 && l < int(m_itensProduto.size()) ? &m_itensProduto[size_t(l)] : nullptr;
}

// Lists the substitutes entered for the current order item. The item is identified by order,
// product and packaging, so the same substitute may stand for other items too without appearing
// here.
void TFormTrocaItem::mostrarSubstitutos()
{
    GradeSubstitutos->setRowCount(0);
    m_substitutosMostrados.clear();
    const ItemTroca *i = itemAtual();
    if (!i) return;
    for (size_t k = 0; k < m_linhas.size(); ++k) {
        const TLinhaTroca &l = m_linhas[k];
        // Lines with a zero quantity are removed substitutes: they stay in m_linhas but are not
        // listed.
        if (l.Pedido != i->Pedido || l.ProdutoTrocado != i->Produto || l.EmbalagemTrocada != i->Embalagem || !(l.Quantidade > Decimal()))
            continue;
        m_substitutosMostrados.push_back(k);
        const int r = GradeSubstitutos->rowCount();
        GradeSubstitutos->insertRow(r);
        GradeSubstitutos->setItem(r, 0, CelulaConferencia(QString::number(l.Produto)));
        GradeSubstitutos->setItem(r, 1, CelulaConferencia(ValorTexto(SelecionarValor(
                                           QStringLiteral("select ") + kDescricaoTroca + QStringLiteral(" from pro where procod = :0"), l.Produto))));
        GradeSubstitutos->setItem(r, 2, CelulaConferencia(l.Quantidade.paraTextoBR(0)));
    }
}

// The space is consumed in browsing as well, where the list does not open, so it never reaches the
// code field.
bool TFormTrocaItem::eventFilter(QObject *objeto, QEvent *evento)
{
    if (objeto == EditProCod && evento->type() == QEvent::KeyPress && static_cast<QKeyEvent *>(evento)->key() == Qt::Key_Space) {
        if (m_editando) bbPro->click();
        return true;
    }
    return TFormBase::eventFilter(objeto, evento);
}

// Brings a listed substitute back for correction. Confirming it with the same product and
// packaging replaces its line, because the key is unchanged. The stock is calculated last, as it
// reads the code and packaging set here.
void TFormTrocaItem::CarregarSubstituto(int linha)
{
    if (!m_editando || linha < 0 || size_t(linha) >= m_substitutosMostrados.size()) return;
    const TLinhaTroca &l = m_linhas[m_substitutosMostrados[size_t(linha)]];
    EditProCod->setText(QString::number(l.Produto));
    EditSsegcod->setText(QString::number(l.Embalagem));
    EditProDes->setText(GradeSubstitutos->item(linha, 1)->text());
    // Written without decimals, in a form the quantity field's validator accepts.
    EditQtde->setText(l.Quantidade.paraTextoBR(0, false));
    calcularEstoque();
    EditQtde->setFocus();
}

void TFormTrocaItem::tbAlterarClick()
{
    if (!exigirDireito(TDireito::Alterar)) return;
    if (m_carcod > 0 && !m_editando) ajustarEdicao(true);
}

// Puts together the key of a line from the panel and the current item, with the quantity left for
// the caller to fill. Unit and multiple are those of the last calcularEstoque, so they match the
// product shown only after that call. Without a current item, the order and the replaced product
// are 0.
TLinhaTroca TFormTrocaItem::linhaDoPainel() const
{
    TLinhaTroca l;
    const ItemTroca *i = itemAtual();
    l.Pedido = i ? i->Pedido : 0;
    l.Produto = EditProCod->text().toInt();
    l.Embalagem = EditSsegcod->text().toInt();
    l.Unidade = m_unidade;
    l.Multiplo = m_multiplo;
    l.ProdutoTrocado = i ? i->Produto : 0;
    l.EmbalagemTrocada = i ? i->Embalagem : 0;
    return l;
}

// Resolves the typed product to one sale packaging, asks what to do if that substitute was already
// entered for the item, and then calculates the stock. True means that the panel is ready for a
// quantity.
bool TFormTrocaItem::EditProCodExit()
{
    if (!m_editando) return false;
    const int produto = EditProCod->text().trimmed().toInt();
    EditSsegcod->clear();
    EditProDes->clear();
    if (produto <= 0) return false;
    // the first sale packaging of the product and how many it has; the company is the session's integer
    const QString sale = QStringLiteral("uveprocod = :0 and uvecom = 'S' and coalesce(uveestempparcod, %1) = %1").arg(EmpresaAtual);
    // One row brings three values: the first packaging, the number of sale packagings and the
    // description. A result of any other size means that the product has no sale packaging for
    // this company.
    const QVariantList primeira = SelecionarValor(
                                      QStringLiteral("select coalesce(uvessegcod, uvecod), (select count(*) from uve where ") + sale
                                          + QStringLiteral("), ") + kDescricaoTroca
                                          + QStringLiteral(" || ' ' || coalesce((select ssegdes from sseg where ssegcod = uvessegcod), uvedes, '') "
                                                           "from uve join pro on procod = uveprocod where uveprocod = :1 and uvecom = 'S' "
                                                           "and coalesce(uveestempparcod, %1) = %1 order by uvecod limit 1")
                                                .arg(EmpresaAtual),
                                      {produto, produto})
                                      .toList();
    if (primeira.size() != 3) {
        MostrarMensagem(QStringLiteral("Produto não encontrado."), tmAdvertencia);
        EditProCod->clear();
        return false;
    }
    // With a single packaging there is nothing to choose and the row just read is used. With
    // three, for example, the list opens restricted to this product, and leaving it without a
    // choice ends the lookup.
    if (primeira[1].toInt() == 1) {
        EditSsegcod->setText(primeira[0].toString());
        EditProDes->setText(primeira[2].toString());
    } else {
        const QString sql = QStringLiteral("select procod as \"Código\", coalesce(uvessegcod, uvecod) as \"Embalagem\", ") + kDescricaoTroca
            + QStringLiteral(" || ' ' || coalesce((select ssegdes from sseg where ssegcod = uvessegcod), uvedes, '') as \"Descrição\", "
                             "uveun as \"UN\", uvemult as \"Mult\", proref as \"Referência\", uve_cod_barras as \"Código_Barras\" "
                             "from uve join pro on procod = uveprocod where procod = %1 and uvecom = 'S' "
                             "and coalesce(uveestempparcod, %2) = %2 and prodes like :0 order by 3")
                  .arg(produto)
                  .arg(EmpresaAtual);
        if (!PesquisarCodigoSemFonte({EditProCod, EditSsegcod}, {EditProDes}, sql, false) && EditSsegcod->text().isEmpty()) return false;
    }
    // a line already entered for this item and substitute
    const TLinhaTroca atual = linhaDoPainel();
    // Compares the five key fields and skips zeroed lines, so a substitute removed earlier can be
    // entered again without a question. Unit and multiple are not compared, as the panel's are not
    // read yet at this point.
    for (TLinhaTroca &l : m_linhas) {
        if (l.Pedido != atual.Pedido || l.Produto != atual.Produto || l.Embalagem != atual.Embalagem || l.ProdutoTrocado != atual.ProdutoTrocado
            || l.EmbalagemTrocada != atual.EmbalagemTrocada || !(l.Quantidade > Decimal()))
            continue;
        const QString resposta = PerguntarRegistroExistente();
        if (resposta == QLatin1String("mrAlterar")) {
            EditQtde->setText(l.Quantidade.paraTextoBR(0, false));
        } else {
            // Removal sets the quantity to zero and keeps the line in place. An answer other than
            // altering or deleting leaves the line as it was and just clears the panel.
            if (resposta == QLatin1String("mrExcluir")) l.Quantidade = Decimal();
            limparPainel();
            mostrarSubstitutos();
        }
        break;
    }
    // An empty code here means that the answer above cleared the panel, so there is no product
    // left to calculate.
    if (EditProCod->text().isEmpty()) return false;
    return calcularEstoque();
}

// Reads the unit and multiple of the chosen packaging and shows the stock figure for it. With a
// figure of zero the panel is cleared and the result is false; otherwise the focus goes on to the
// quantity.
bool TFormTrocaItem::calcularEstoque()
{
    const int produto = EditProCod->text().toInt();
    const int embalagem = EditSsegcod->text().toInt();
    // The packaging is identified by uvessegcod, or by uvecod where that is null. The lists and
    // EditProCodExit use the same expression, and a change in only one of them would stop the
    // packaging from being found.
    const QVariantList u = SelecionarValor(QStringLiteral("select uvemult, uveun from uve where uveprocod = :0 and coalesce(uvessegcod, uvecod) = :1 "
                                                          "order by uvecod limit 1"),
                                           {produto, embalagem})
                               .toList();
    m_multiplo = u.size() == 2 ? ValorDecimal(u[0]) : Decimal();
    m_unidade = u.size() == 2 ? u[1].toString() : QString();
    // m_multiplo and m_unidade must be set before this, since linhaDoPainel copies them. The lines
    // already entered take part in the calculation, not only the stock available in the database.
    const Decimal figura = EstoqueFiguraTroca(EstoqueDisponivelTroca(EmpresaAtual, produto, embalagem), m_multiplo, m_linhas, linhaDoPainel());
    EditEstoque->setText(figura.paraTextoBR(0, false));
    if (figura == Decimal()) {
        MostrarMensagem(QStringLiteral("Não existe estoque deste produto."), tmAdvertencia);
        limparPainel();
        EditProCod->setFocus();
        return false;
    }
    EditQtde->setFocus();
    return true;
}

// Checks the quantity and stores the panel as a line in memory, then clears the panel for the next
// substitute. A refused quantity stays in its field for correction.
bool TFormTrocaItem::EditQtdeEnter()
{
    if (!m_editando) return false;
    if (EditProCod->text().trimmed().isEmpty()) {
        MostrarMensagem(QStringLiteral("Informe o produto."), tmAdvertencia);
        EditProCod->setFocus();
        return false;
    }
    if (EditSsegcod->text().trimmed().isEmpty()) {
        MostrarMensagem(QStringLiteral("Informe a embalagem de venda."), tmAdvertencia);
        return false;
    }
    // A substitute must stand for an order item; without this the line would be stored with order
    // 0 and replaced product 0.
    if (!itemAtual()) return false;
    Decimal qtde;
    // The comma becomes a dot for the reading: "2,5" is read as 2.5. An empty field, or a text
    // that cannot be read such as "1,2,3", counts as zero and goes through the same validation.
    const QString texto = EditQtde->text().trimmed().replace(QLatin1Char(','), QLatin1Char('.'));
    if (!Decimal::tentarLer(texto.isEmpty() ? QStringLiteral("0") : texto, qtde)) qtde = Decimal();
    Decimal estoque;
    // The stock is shown without decimals, so a dot could only separate thousands: "1.200" is read
    // as 1200.
    Decimal::tentarLer(EditEstoque->text().trimmed().remove(QLatin1Char('.')), estoque);
    // one value checked, written and reserved: a fractional quantity is refused
    const QString erro = ValidarQuantidadeTroca(qtde, estoque);
    if (!erro.isEmpty()) {
        MostrarMensagem(erro, erro.startsWith(QStringLiteral("Essa quantidade")) ? tmAdvertencia : tmInformacao);
        EditQtde->setFocus();
        return false;
    }
    TLinhaTroca nova = linhaDoPainel();
    nova.Quantidade = qtde;
    bool achou = false;
    // A line with the same key is replaced, not added to: 10 entered first and 4 afterwards leave
    // 4, not 14. A zeroed line is found here as well and comes back with the new quantity.
    for (TLinhaTroca &l : m_linhas)
        if (l.Pedido == nova.Pedido && l.Produto == nova.Produto && l.Embalagem == nova.Embalagem && l.ProdutoTrocado == nova.ProdutoTrocado
            && l.EmbalagemTrocada == nova.EmbalagemTrocada) {
            l = nova;
            achou = true;
        }
    if (!achou) m_linhas.push_back(nova);
    limparPainel();
    mostrarSubstitutos();
    EditProCod->setFocus();
    return true;
}

// Passes all lines of the loading, zeroed ones included, to GravarTrocaItens, which returns an
// empty text on success. On an error the window stays in editing with the lines kept, so the user
// can correct them and try again.
bool TFormTrocaItem::tbGravarClick()
{
    if (!exigirDireito(TDireito::Alterar)) return false;
    if (!m_editando) return false;
    const QString erro = GravarTrocaItens(EmpresaAtual, m_carcod, m_linhas);
    if (!erro.isEmpty()) {
        MostrarMensagem(erro, tmAdvertencia);
        return false;
    }
    // Opening the same loading again reads the items as stored, empties m_linhas so that the swaps
    // are not sent twice, and returns to browsing.
    AbrirCarregamento(m_carcod);
    return true;
}

// Escape closes the window only in browsing. During editing it asks first, and a yes leads back to
// browsing with the window still open.
void TFormTrocaItem::keyPressEvent(QKeyEvent *evento)
{
    if (evento->key() == Qt::Key_F1) {
        AbrirTopicoAjuda(topicoAjudaJanela());
        return;
    }
    if (evento->key() != Qt::Key_Escape) return QWidget::keyPressEvent(evento);
    if (!m_editando) {
        close();
        return;
    }
    if (MostrarMensagem(QStringLiteral("Deseja realmente desistir da operação?"), tmConfirmacao) == mrYes) ajustarEdicao(false);
}

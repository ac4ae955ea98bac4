/*
 * Controls a stock inventory from opening to finishing: it opens or finds one, shows its products
 * and lots, lets the counts be corrected, prints and closes it. MostrarInventario is the centre:
 * the constructor, opening, searching, finishing and each product correction end there, and it
 * rebuilds the header, both grids and the button states from the database. An edited cell is
 * written at once, one row at a time, and the grid is then reloaded to show the stored result.
 * Grid rows and the m_linhas and m_lotes lists match by position. Writing needs the "AB"
 * situation, and m_carregando tells the edit handlers to ignore changes.
 */
#include "stock/counts/FrmCtrlContagemEst.h"

#include "framework/core/Excecao.h"
#include "framework/crud/BarraCadastro.h"
#include "framework/crud/ExcecaoEdit.h"
#include "framework/data/FormatoCampo.h"
#include "framework/db/AcessoServidor.h"
#include "framework/db/ConsultasSQL.h"
#include "framework/forms/Mensagem.h"
#include "framework/output/RelatorioJasper.h"
#include "framework/session/Sessao.h"
#include "stock/counts/AberturaInventario.h"
#include "stock/counts/ContagemInventario.h"
#include "stock/counts/FechamentoInventario.h"
#include "stock/counts/RevisaoInventario.h"
#include "stock/common/GradesEstoque.h"
#include "registers/products/window/LookupsProduto.h"
#include "framework/input/RotinaTecla.h"
#include "framework/input/TextoControle.h"
#include "framework/input/TratamentoTeclas.h"
#include "framework/search/CriadorLookup.h"
#include "framework/search/PesquisarCodigo.h"
#include <QComboBox>

#include <QCheckBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QStandardItemModel>
#include <QTableView>
#include <QSplitter>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// Whether a cell editor of the grid is open.
bool EditorAbertoGrade(const QTableView *grade)
{
    // Qt places cell editors directly under the viewport. A closed editor is hidden first and
    // deleted later, so its mere presence proves nothing and visibility is tested.
    for (const QWidget *w : grade->viewport()->findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
        if (w->isVisible()) return true;
    return false;
}

// The next row of the grid, same column (a row written as it is left).
void ProximaLinhaGrade(QTableView *grade)
{
    const QModelIndex atual = grade->currentIndex();
    // On the last row, or with no current cell, the position stays as it is.
    if (!atual.isValid() || atual.row() + 1 >= grade->model()->rowCount()) return;
    grade->setCurrentIndex(grade->model()->index(atual.row() + 1, atual.column()));
}

QLineEdit *campo(QWidget *pai, const char *nome, bool somenteLeitura = false)
{
    auto *e = new QLineEdit(pai);
    e->setObjectName(QString::fromLatin1(nome));
    e->setReadOnly(somenteLeitura);
    return e;
}

// Text for the stored situation code. The code itself, not this text, decides what may be edited;
// an unknown code shows as blank.
QString situacao(const QString &sta)
{
    if (sta == QLatin1String("AB")) return QStringLiteral("Contagem Aberta");
    if (sta == QLatin1String("FA")) return QStringLiteral("Contagem Finalizada e Aplicada");
    if (sta == QLatin1String("FN")) return QStringLiteral("Contagem Finalizada e Não Aplicada");
    return QString();
}

// Positions in kColunas of the two columns that can be typed in the product grid. Contagem 2,
// between them, is for reading.
constexpr int kColunaContagem1 = 5;
constexpr int kColunaContabil = 7;

std::optional<Decimal> quantidadeRevisao(const QString &texto)
{
    // "1.234,50" loses its thousands point, then the comma becomes the decimal point, giving
    // 1234.50. Blank and unreadable text both end as no quantity.
    const QString t = QString(texto).remove(u'.').replace(u',', u'.').trimmed();
    Decimal d;
    if (t.isEmpty() || !Decimal::tentarLer(t, d)) return std::nullopt;
    return d;
}

// Header and column order of the product grid. MostrarInventario reads query column c into grid
// column c, so this list, the index constants around it and the columns returned by
// SQLItensRevisao have to change together.
const QStringList kColunas = {QStringLiteral("Código"), QStringLiteral("Descrição"), QStringLiteral("Embalagem"), QStringLiteral("Ref"),
                              QStringLiteral("Cod.barras"), QStringLiteral("Contagem 1"), QStringLiteral("Contagem 2"),
                              QStringLiteral("Contábil"), QStringLiteral("Dif. Contagens"), QStringLiteral("Qtde Estoque"),
                              QStringLiteral("Dif. estoque"), QStringLiteral("Dif. estoque cont."), QStringLiteral("Usuário da Contagem 1"),
                              QStringLiteral("Usuário da Contagem 2"), QStringLiteral("i_estqtde"), QStringLiteral("i_estqtdebloq"),
                              QStringLiteral("i_estqtdepend"), QStringLiteral("i_estqtderes"), QStringLiteral("i_estqtdiverg")};
// Columns read as Decimal and shown with two places; the others are shown as plain text.
constexpr int kColunasNumericas[] = {5, 6, 7, 8, 9, 10, 11, 14, 15, 16, 17, 18};
constexpr int kColunasContagem[] = {5, 6, 7};   // painted $BFFFFF when the inventory is finished

// The background of the count columns of a finished inventory (read-only).
const QColor kCorContagemFinalizada(0xFF, 0xFF, 0xBF);

} // namespace

TFrmCtrlContagemEst::TFrmCtrlContagemEst(QWidget *pai) : TFormBase(pai)
{
    setObjectName(QStringLiteral("FrmCtrlContagemEst"));
    setWindowTitle(QString::fromLatin1(kTituloControleContagem));
    auto *v = new QVBoxLayout(corpo());
    v->addWidget(CriarBarraCadastro(this, {{"tbAbrir", "&Abrir", "Abre uma contagem de estoque"},
                                           {"tbGravar", "&Finalizar", "Finaliza a contagem de estoque"},
                                           {"tbBuscar", "&Buscar", "Busca um inventário"},
                                           {"tbLista", "&Lista de Produtos", "Lista os produtos do inventário"},
                                           {"tbInventario", "&Inventário", "Relatório do inventário"}, BotaoAjuda, BotaoSair}));
    tbAbrir = BotaoBarra(this, QStringLiteral("tbAbrir"));
    tbGravar = BotaoBarra(this, QStringLiteral("tbGravar"));
    tbBuscar = BotaoBarra(this, QStringLiteral("tbBuscar"));
    tbLista = BotaoBarra(this, QStringLiteral("tbLista"));
    tbInventario = BotaoBarra(this, QStringLiteral("tbInventario"));
    tbSair = BotaoBarra(this, QStringLiteral("tbSair"));
    auto *titulo = new QLabel(QStringLiteral("Controle da Contagem de Estoque"), this);
    titulo->setObjectName(QStringLiteral("PanelTitulo"));
    v->addWidget(titulo);

    // the inventory's header in two rows, so the filters and both grids fit a laptop screen
    auto *cab = new QGridLayout;
    EditContagem = campo(this, "EditContagem", true);
    EditDataAbertura = campo(this, "EditDataAbertura", true);
    EditUsuario = campo(this, "EditUsuario", true);
    EditSituacao = campo(this, "EditSituacao", true);
    EditUltimaContagem = campo(this, "EditUltimaContagem", true);
    const std::pair<const char *, QLineEdit *> cabecalho[] = {{"Contagem", EditContagem},
                                                              {"Data de Abertura", EditDataAbertura},
                                                              {"Usuário que Liberou", EditUsuario},
                                                              {"Situação", EditSituacao},
                                                              {"Ultima Contagem", EditUltimaContagem}};
    // Three pairs a row, each taking two grid columns. The fifth, i = 4, lands on row 1 with its
    // label in column 2 and its field in column 3.
    for (int i = 0; i < 5; ++i) {
        cab->addWidget(new QLabel(QString::fromUtf8(cabecalho[i].first), this), i / 3, (i % 3) * 2);
        cab->addWidget(cabecalho[i].second, i / 3, (i % 3) * 2 + 1);
    }
    // Columns 1, 3 and 5 hold the fields, so extra width goes to them and not to the labels.
    for (int c = 1; c < 6; c += 2) cab->setColumnStretch(c, 1);
    // the longest situation shown whole, whatever the window's width
    int larguraSituacao = 0;
    for (const char *sta : {"AB", "FA", "FN"})
        larguraSituacao = std::max(larguraSituacao, LarguraParaTexto(EditSituacao, situacao(QString::fromLatin1(sta))));
    EditSituacao->setMinimumWidth(larguraSituacao);
    v->addLayout(cab);

    auto *linha = new QHBoxLayout;
    auto *vazios = new QGroupBox(QStringLiteral("Campos Vazios"), this);
    auto *hv = new QHBoxLayout(vazios);
    RadioNaoZerar = new QRadioButton(QStringLiteral("Não Zerar Estoque"), vazios);
    RadioZerar = new QRadioButton(QStringLiteral("Zerar Estoque"), vazios);
    // Keeping the stock of uncounted products is the default; zeroing it takes a deliberate choice
    // here and a second confirmation when finishing.
    RadioNaoZerar->setChecked(true);
    hv->addWidget(RadioNaoZerar);
    hv->addWidget(RadioZerar);
    linha->addWidget(vazios);
    CheckRotativo = new QCheckBox(QStringLiteral("Inventário ROTATIVO"), this);
    CheckRotativo->setObjectName(QStringLiteral("CheckRotativo"));
    linha->addWidget(CheckRotativo);
    v->addLayout(linha);

    GroupFiltros = new QGroupBox(QStringLiteral("Filtros"), this);
    GroupFiltros->setObjectName(QStringLiteral("GroupFiltros"));
    auto *g = new QGridLayout(GroupFiltros);
    EditForn = campo(GroupFiltros, "EditForn");
    EditDep = campo(GroupFiltros, "EditDep");
    EditSec = campo(GroupFiltros, "EditSec");
    EditCat = campo(GroupFiltros, "EditCat");
    EditSCat = campo(GroupFiltros, "EditSCat");
    EditApp = campo(GroupFiltros, "EditApp");
    EditMarca = campo(GroupFiltros, "EditMarca");
    EditFam = campo(GroupFiltros, "EditFam");
    EditPro = campo(GroupFiltros, "EditPro");
    // the codes described and listed; the product list takes several ("VÁRIOS")
    const TFiltroCodigoEstoque forn =
        CriarFiltroCodigoEstoque(GroupFiltros, EditForn, LookupsProduto::Fornecedor().sqlDescricao, LookupsProduto::Fornecedor().sqlLista);
    const TFiltroCodigoEstoque dep = CriarFiltroCodigoEstoque(GroupFiltros, EditDep);
    const TFiltroCodigoEstoque sec = CriarFiltroCodigoEstoque(GroupFiltros, EditSec);
    const TFiltroCodigoEstoque cat = CriarFiltroCodigoEstoque(GroupFiltros, EditCat);
    const TFiltroCodigoEstoque scat = CriarFiltroCodigoEstoque(GroupFiltros, EditSCat);
    LigarDepartamentalizacaoEstoque(this, dep, sec, cat, scat);
    const TFiltroCodigoEstoque app =
        CriarFiltroCodigoEstoque(GroupFiltros, EditApp, LookupsProduto::Aplicacao().sqlDescricao, LookupsProduto::Aplicacao().sqlLista);
    const TFiltroCodigoEstoque marca =
        CriarFiltroCodigoEstoque(GroupFiltros, EditMarca, LookupsProduto::Marca().sqlDescricao, LookupsProduto::Marca().sqlLista);
    const TFiltroCodigoEstoque fam =
        CriarFiltroCodigoEstoque(GroupFiltros, EditFam, LookupsProduto::Familia().sqlDescricao, LookupsProduto::Familia().sqlLista);
    // In the list query :0 is the searched text and :1 the company, supplied below. It offers
    // products available for sale and not out of line, and the inner joins leave out those with no
    // 'P' barcode row or no stock row for the company.
    const TFiltroCodigoEstoque pro = CriarFiltroCodigoEstoque(
        GroupFiltros, EditPro, QStringLiteral("select prodes from pro where procod = :0"),
        QStringLiteral("select procod as Código, prodes as Descrição, uvecodbar as CodBarras from pro "
                       "join uve on uveprocod = procod and uvetipo = 'P' "
                       "join est on estprocod = procod and estdispven = 'S' and estforalinha = 'N' "
                       "where prodes like :0 and estempparcod = :1 order by prodes"));
    EditProDes = pro.descricao;
    // With several products chosen, the code field holds the "several" mark and the description
    // field holds the codes; filtro() depends on that arrangement.
    pro.lookup->MultiplaSelecao = true;
    // Fills :1 of the list query, so it must stay in step with the placeholders above.
    pro.lookup->ParametrosAdicionais = {EmpresaAtual};
    const QList<std::pair<const char *, TFiltroCodigoEstoque>> filtros = {
        {"Forn. Principal", forn}, {"Departamento", dep}, {"Seção", sec},     {"Categoria", cat}, {"SubCategoria", scat},
        {"Aplicação", app},        {"Marcas", marca},     {"Família", fam},   {"Produto", pro}};
    // three filters a row: shown with "Inventário ROTATIVO", the filters leave the products'
    // grid its rows and the window fits a laptop screen
    int l = 0;
    // Placed three to a row like the header: "SubCategoria", l = 4, gets its label at row 1,
    // column 2 and its field in column 3.
    for (const auto &[rotulo, f] : filtros) {
        g->addWidget(new QLabel(QString::fromUtf8(rotulo), GroupFiltros), l / 3, (l % 3) * 2);
        g->addWidget(f.linha, l / 3, (l % 3) * 2 + 1);
        ++l;
    }
    // Rounds up to the first free row: nine filters give (9 + 2) / 3 = 3, just below rows 0 to 2,
    // and a tenth would give 4.
    const int linhaFinal = (l + 2) / 3;
    CheckDispVenda = new QCheckBox(QStringLiteral("Somente os disponíveis para venda."), GroupFiltros);
    g->addWidget(CheckDispVenda, linhaFinal, 0, 1, 2);
    ComboCondicao = new QComboBox(GroupFiltros);
    ComboCondicao->setObjectName(QStringLiteral("ComboCondicao"));
    // The position goes to SQLItensRevisao as a number, so reordering the items changes which
    // products are shown.
    ComboCondicao->addItems({QStringLiteral("Todos"), QStringLiteral("Estoque Positivo"), QStringLiteral("Estoque Zero/Negativo")});
    g->addWidget(new QLabel(QStringLiteral("Condição do estoque"), GroupFiltros), linhaFinal, 2);
    g->addWidget(ComboCondicao, linhaFinal, 3);
    for (int c = 1; c < 6; c += 2) g->setColumnStretch(c, 1);
    // Shown by the "ROTATIVO" box through the connection below. Hiding the group does not empty
    // its fields, and filtro() reads them whether visible or not.
    GroupFiltros->setVisible(false);
    v->addWidget(GroupFiltros);
    connect(CheckRotativo, &QCheckBox::toggled, GroupFiltros, &QWidget::setVisible);

    auto *produtos = new QGroupBox(QStringLiteral("Produtos"), this);
    auto *vp = new QVBoxLayout(produtos);
    GridProdutos = new QTableView(produtos);
    GridProdutos->setObjectName(QStringLiteral("GridProdutos"));
    m_itens = new QStandardItemModel(0, int(kColunas.size()), this);
    // An edit in one of the two typed columns is saved straight away. Changes made while
    // m_carregando is set come from the code, not the user.
    connect(m_itens, &QStandardItemModel::itemChanged, this, [this](QStandardItem *i) {
        if (!m_carregando && (i->column() == kColunaContagem1 || i->column() == kColunaContabil)) GravarLinha(i->row());
    });
    m_itens->setHorizontalHeaderLabels(kColunas);
    GridProdutos->setModel(m_itens);
    vp->addWidget(GridProdutos);
    // a few rows of products always in view, whatever the filters take
    GridProdutos->setMinimumHeight(GridProdutos->verticalHeader()->defaultSectionSize() * 6 + GridProdutos->horizontalHeader()->sizeHint().height());
    auto *divisor = new QSplitter(Qt::Vertical, this);
    divisor->addWidget(produtos);
    auto *lotes = new QGroupBox(QStringLiteral("Lotes"), this);
    auto *vl = new QVBoxLayout(lotes);
    GridLotes = new QTableView(lotes);
    GridLotes->setObjectName(QStringLiteral("GridLotes"));
    m_modeloLotes = new QStandardItemModel(0, 9, this);
    m_modeloLotes->setHorizontalHeaderLabels({QStringLiteral("Código"), QStringLiteral("Descrição"), QStringLiteral("Partida"),
                                              QStringLiteral("Contagem 1"), QStringLiteral("Contagem 2"), QStringLiteral("Contábil"),
                                              QStringLiteral("Dif. Contagens"), QStringLiteral("Qtde Estoque"), QStringLiteral("Dif. Estoque")});
    GridLotes->setModel(m_modeloLotes);
    vl->addWidget(GridLotes);
    divisor->addWidget(lotes);
    v->addWidget(divisor, 1);
    // Connected after setModel, because setModel gives the view a new selection model and a
    // connection to the old one would be lost. When no row is current the index is invalid, its
    // row is -1 and the lots are emptied.
    connect(GridProdutos->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex &atual) { MostrarLotes(atual.row()); });
    // Columns 3 and 5 are "Contagem 1" and "Contábil" of the lot grid, the same two that
    // MostrarLotes makes editable.
    connect(m_modeloLotes, &QStandardItemModel::itemChanged, this, [this](QStandardItem *i) {
        if (!m_carregando && (i->column() == 3 || i->column() == 5)) GravarLote(i->row());
    });

    connect(tbAbrir, &QToolButton::clicked, this, [this] { tbAbrirClick(); });
    connect(tbGravar, &QToolButton::clicked, this, [this] { tbGravarClick(); });
    connect(tbBuscar, &QToolButton::clicked, this, [this] { tbBuscarClick(); });
    connect(tbLista, &QToolButton::clicked, this, [this] { tbListaClick(); });
    declararSemGravacao(tbBuscar);
    // a title click searches its column; Enter goes to the next row
    LigarBuscaTitulosGrade(GridProdutos, QStringLiteral("Busca"), QStringLiteral("Registro não encontrado."));
    LigarBuscaTitulosGrade(GridLotes, QStringLiteral("Busca de Lote"), QStringLiteral("Lote não encontrado."));
    // Both grids move down on Enter by two routes: the key routine when no editor is open, and the
    // closing of the editor when one is. The two must exclude each other or a single Enter would
    // skip a row.
    for (QTableView *grade : {GridProdutos, GridLotes}) {
        InstalarRotinaTecla(grade, [grade](QChar &t) {
            // an editor's Enter is the editor's: its close below moves once
            if (t == QChar(Tecla::Enter) && !EditorAbertoGrade(grade)) {
                t = QChar();
                ProximaLinhaGrade(grade);
            }
        });
        connect(grade->itemDelegate(), &QAbstractItemDelegate::closeEditor, this, [grade](QWidget *, QAbstractItemDelegate::EndEditHint dica) {
            // This is the hint for Enter; leaving the editor with Esc or Tab arrives with another
            // one and does not move down from here.
            if (dica == QAbstractItemDelegate::SubmitModelCache) ProximaLinhaGrade(grade);
        });
    }
    connect(tbInventario, &QToolButton::clicked, this, [this] { tbInventarioClick(); });
    connect(tbSair, &QToolButton::clicked, this, [this] { close(); });
    // opening inserts an inventory; finishing alters it
    protegerAcao(tbAbrir, TDireito::Incluir);
    protegerAcao(tbGravar, TDireito::Alterar);
    resize(900, 640);
    // Last step, since it fills the grids and sets button states that must exist by now. With no
    // open inventory the number is 0 and the window starts empty.
    MostrarInventario(LerInventarioAberto(EmpresaAtual).numero);
}

// Rebuilds the whole window for one inventory. Passing 0, as tbGravarClick does after finishing,
// matches no inventory and simply leaves everything empty.
void TFrmCtrlContagemEst::MostrarInventario(int inventario)
{
    // Cleared before the search, so a number that is not found leaves no inventory selected and
    // the guards of the other methods hold.
    m_inventario = 0;
    m_situacao.clear();
    for (QLineEdit *e : {EditContagem, EditDataAbertura, EditUsuario, EditSituacao, EditUltimaContagem}) e->clear();
    m_carregando = true;
    m_itens->removeRows(0, m_itens->rowCount());
    m_linhas.clear();
    // The company is part of the condition, so another company's inventory number finds nothing.
    // The left join keeps the inventory visible when its user has no matching record.
    auto q = AbrirConsulta(QStringLiteral("select inv_id, inv_dt, coalesce(pardes, '') as pardes, inv_sta, inv_ultcont from inventario "
                                          "left join par on parcod = inv_usrid where inv_id = :0 and inv_empparcod = :1"),
                           {inventario, EmpresaAtual});
    if (!q->vazia()) {
        m_inventario = inventario;
        m_situacao = q->texto(QStringLiteral("inv_sta"));
        EditContagem->setText(QString::number(inventario));
        EditDataAbertura->setText(q->dataHora(QStringLiteral("inv_dt")).toString(QStringLiteral("dd/MM/yyyy hh:mm:ss")));
        EditUsuario->setText(q->texto(QStringLiteral("pardes")));
        EditSituacao->setText(situacao(m_situacao));
        EditUltimaContagem->setText(QString::number(q->inteiro(QStringLiteral("inv_ultcont"))));
        // Filled in the try or by one of the catches, so a wrong filter code still ends in a list.
        // The fallbacks drop the code filters but keep the stock condition.
        TFiltroSQL itens;
        try {
            itens = SQLItensRevisao(inventario, filtro(), ComboCondicao->currentIndex());
        } catch (const ErroFiltroInventario &e) {
            // a code that is not one: said on its field, the list without the filters
            MostrarExcecaoEdit(TExcecaoEdit(e.mensagem(), campoFiltro(e.campo())));
            itens = SQLItensRevisao(inventario, TFiltroInventario{}, ComboCondicao->currentIndex());
        } catch (const TExcecaoEdit &e) {
            // Comes from filtro() for a bad code among several products. It already carries its
            // field, so no name lookup is needed.
            MostrarExcecaoEdit(e);
            itens = SQLItensRevisao(inventario, TFiltroInventario{}, ComboCondicao->currentIndex());
        }
        auto i = AbrirConsulta(itens.sql, itens.valores);
        const bool aberto = m_situacao == QLatin1String("AB");
        for (i->primeiro(); !i->eof(); i->proximo()) {
            QList<QStandardItem *> linha;
            for (int c = 0; c < kColunas.size(); ++c) {
                const QVariant v = i->valor(c);
                QString t;
                // A null stays blank, so a product not counted can be told from one counted as
                // zero, which is formatted as a number.
                if (!v.isNull())
                    t = std::find(std::begin(kColunasNumericas), std::end(kColunasNumericas), c) != std::end(kColunasNumericas)
                            ? FormatarNumero(QStringLiteral("#,##0.00"), v.value<Decimal>())
                            : v.toString();
                linha << new QStandardItem(t);
                // only the counts of an open inventory are typed here
                linha.back()->setEditable(aberto && (c == kColunaContagem1 || c == kColunaContabil));
                if (!aberto && std::find(std::begin(kColunasContagem), std::end(kColunasContagem), c) != std::end(kColunasContagem))
                    linha.back()->setBackground(kCorContagemFinalizada);
            }
            m_itens->appendRow(linha);
            // Keeps, per grid row, what a save needs and the cells cannot give exactly. The second
            // count stays a QVariant so that "not counted" survives until GravarLinha.
            m_linhas << Linha{i->inteiro(QStringLiteral("procod")), i->valor(QStringLiteral("qtde2")), i->decimal(QStringLiteral("estqtde")),
                              i->decimal(QStringLiteral("estqtdecont"))};
        }
    }
    m_carregando = false;
    // The rows were replaced, so the lots must follow the row that is current now. Without one the
    // row is -1 and the lot grid ends up empty.
    MostrarLotes(GridProdutos->currentIndex().row());
    // Comes last because the button states depend on how many rows were loaded.
    atualizarEstado();
}

// Stores one product row right after an edit and schedules a reload. The result tells whether the
// row was accepted; a row out of range, an inventory that is not open or a missing right ends it
// before anything is sent.
bool TFrmCtrlContagemEst::GravarLinha(int linha)
{
    if (linha < 0 || linha >= m_linhas.size() || m_situacao != QLatin1String("AB")) return false;
    if (!exigirDireito(TDireito::Alterar)) return false;
    const Linha &l = m_linhas[linha];
    TItemRevisao item;
    item.produto = l.produto;
    item.contagem1 = quantidadeRevisao(m_itens->item(linha, kColunaContagem1)->text());
    item.contabil = quantidadeRevisao(m_itens->item(linha, kColunaContabil)->text());
    // The second count cannot be typed in this window, so it is sent on as it was loaded; null
    // leaves it empty instead of turning it into zero.
    if (!l.contagem2.isNull()) item.contagem2 = l.contagem2.value<Decimal>();
    item.estoque = l.estoque;
    item.estoqueContabil = l.estoqueContabil;
    bool ok = true;
    try {
        GravarItemRevisao(m_inventario, item, this);
    } catch (const Excecao &e) {
        MostrarMensagem(e.mensagem(), tmAdvertencia);
        ok = false;
    }
    // the row shown again as stored (its differences); a refused count back in edit
    const int inventario = m_inventario;
    // The reload removes the item whose change is still being handled, so it waits for the event
    // loop. By then a pressed Enter has already moved to the next row.
    QTimer::singleShot(0, this, [this, inventario, linha, ok] {
        // a stored row keeps the place Enter moved to; a refused one comes back in edit
        const QModelIndex antes = GridProdutos->currentIndex();
        // Reads the row again from the database, so after a refusal the cell shows the stored
        // value and not the rejected text.
        MostrarInventario(inventario);
        // Taken by position in the reloaded grid. A refusal goes back to "Contagem 1" of the row
        // even if "Contábil" was the column typed; a position that no longer exists gives an
        // invalid index and no current cell.
        const QModelIndex i = ok && antes.isValid() ? m_itens->index(antes.row(), antes.column()) : m_itens->index(linha, kColunaContagem1);
        GridProdutos->setCurrentIndex(i);
        if (!ok) GridProdutos->edit(i);
    });
    return ok;
}

// Runs a report on the inventory shown, with the filters on screen as parameters. Callers check
// beforehand that there is an inventory, since its number goes in unchecked here.
void TFrmCtrlContagemEst::visualizar(const QString &relatorio)
{
    TRelatorioVisualizador r(relatorio);
    r.AdicionarParametroInteiro(QStringLiteral("P_INVCOD"), m_inventario);
    // the filter codes as typed; what is not a code goes as none
    for (const auto &[nome, e] : {std::pair{"P_FORN", EditForn}, std::pair{"P_DEPP", EditDep}, std::pair{"P_SECP", EditSec},
                                  std::pair{"P_CAT", EditCat}, std::pair{"P_SCAT", EditSCat}, std::pair{"P_MARCA", EditMarca},
                                  std::pair{"P_FAM", EditFam}}) {
        bool ok = false;
        // Normalises the code: " 007 " is sent as "7", while "abc", "0", "-3" and a blank field
        // are sent as empty text.
        const int codigo = e->text().trimmed().toInt(&ok);
        r.AdicionarParametro(QString::fromLatin1(nome), ok && codigo > 0 ? QString::number(codigo) : QString());
    }
    r.AdicionarParametro(QStringLiteral("P_DISPVEN"), CheckDispVenda->isChecked() ? QStringLiteral("S") : QStringLiteral("N"));
    try {
        r.Visualizar(frVisualizar);
    } catch (const Excecao &e) {
        MostrarMensagem(e.mensagem(), tmAdvertencia);
    }
}

void TFrmCtrlContagemEst::tbBuscarClick()
{
    // Never shown; it is just the field into which the search writes the chosen inventory number.
    QLineEdit escolhido;
    if (!PesquisarCodigoSemFonte({&escolhido}, {}, SQLBuscaInventarios(), false, true, true, {EmpresaAtual})) return;
    bool ok = false;
    const int inventario = escolhido.text().toInt(&ok);
    // The state is left alone when the search is cancelled or yields something that is not a
    // number.
    if (ok) MostrarInventario(inventario);
}

void TFrmCtrlContagemEst::tbListaClick()
{
    // m_inventario is 0 until MostrarInventario finds one, so this stops a report with no
    // inventory behind it.
    if (m_inventario <= 0) {
        MostrarMensagem(QStringLiteral("Inicie uma contagem ou busque um inventário."), tmInformacao);
        return;
    }
    visualizar(QStringLiteral("zb_contagem_estoque_inventario"));
}

void TFrmCtrlContagemEst::tbInventarioClick()
{
    if (m_inventario <= 0) {
        MostrarMensagem(QStringLiteral("Busque um inventário."), tmInformacao);
        return;
    }
    visualizar(QStringLiteral("zb_inventario"));
}

// Fills the lot grid for the product at the given row of the product grid. The old lots are
// removed first, so a row of -1, or one past the end, just empties it.
void TFrmCtrlContagemEst::MostrarLotes(int linha)
{
    m_carregando = true;
    m_modeloLotes->removeRows(0, m_modeloLotes->rowCount());
    m_lotes.clear();
    if (linha >= 0 && linha < m_linhas.size()) {
        // The first nine columns feed the grid in this order. The tenth repeats ilqtde2 without
        // coalesce: the grid shows 0 for a missing second count, while the save still needs to
        // know it was missing. A lot with no stock record counts as zero stock.
        auto q = AbrirConsulta(QStringLiteral(
            "select illotecod, lotedes, lotepartida, coalesce(ilqtde1, 0) as c1, coalesce(ilqtde2, 0) as c2, ilqtdecont, "
            "coalesce(ilqtde1, 0) - coalesce(ilqtde2, 0) as dif, coalesce(estloteqtde, 0) as estoque, ildifestoque, ilqtde2 "
            "from ilotes_inventario join lote on lotecod = illotecod "
            "left join estlote on estloteempparcod = ilestempparcod and estloteprocod = ilprocod and estlotelotecod = illotecod "
            "where ilinvcod = :0 and ilprocod = :1 order by lotedes, illotecod"),
            {m_inventario, m_linhas[linha].produto});
        const bool editavel = m_situacao == QLatin1String("AB");
        for (q->primeiro(); !q->eof(); q->proximo()) {
            QList<QStandardItem *> l;
            // Stops before the tenth column, which is not displayed.
            for (int c = 0; c < 9; ++c) {
                const QVariant v = q->valor(c);
                QString t;
                // From column 3 on the values are quantities; the first three are code,
                // description and batch.
                if (!v.isNull()) t = c >= 3 ? FormatarNumero(QStringLiteral("#,##0.00"), v.value<Decimal>()) : v.toString();
                l << new QStandardItem(t);
                l.back()->setEditable(editavel && (c == 3 || c == 5));
                if (!editavel && c >= 3 && c <= 5) l.back()->setBackground(kCorContagemFinalizada);
            }
            m_modeloLotes->appendRow(l);
            // The product is kept with the lot, so saving does not depend on which product row is
            // current at that moment.
            m_lotes << LinhaLote{m_linhas[linha].produto, q->inteiro(QStringLiteral("illotecod")), q->valor(QStringLiteral("ilqtde2")),
                                 q->decimal(QStringLiteral("estoque"))};
        }
    }
    m_carregando = false;
}

// The lot counterpart of GravarLinha, with the same guards: it sends one lot, reports a refusal
// and reloads the lots afterwards. The product row is not read again, so its figures stay as they
// were.
bool TFrmCtrlContagemEst::GravarLote(int linha)
{
    if (linha < 0 || linha >= m_lotes.size() || m_situacao != QLatin1String("AB")) return false;
    if (!exigirDireito(TDireito::Alterar)) return false;
    const LinhaLote &l = m_lotes[linha];
    TLoteRevisao lote;
    lote.produto = l.produto;
    lote.lote = l.lote;
    lote.contagem1 = quantidadeRevisao(m_modeloLotes->item(linha, 3)->text());
    lote.contabil = quantidadeRevisao(m_modeloLotes->item(linha, 5)->text());
    // Not editable here, so the loaded value is passed on and a null stays empty.
    if (!l.contagem2.isNull()) lote.contagem2 = l.contagem2.value<Decimal>();
    lote.estoque = l.estoque;
    bool ok = true;
    try {
        GravarLoteRevisao(m_inventario, lote, this);
    } catch (const Excecao &e) {
        MostrarMensagem(e.mensagem(), tmAdvertencia);
        ok = false;
    }
    // Remembered now because the reload runs later and has to list the lots of the product that
    // was current at the time of the edit.
    const int item = GridProdutos->currentIndex().row();
    // Deferred for the same reason as the product rows: the changed item would be deleted inside
    // its own signal. A stored lot keeps the position Enter reached; a refused one reopens its
    // "Contagem 1" cell.
    QTimer::singleShot(0, this, [this, item, linha, ok] {
        const QModelIndex antes = GridLotes->currentIndex();
        MostrarLotes(item);
        const QModelIndex i = ok && antes.isValid() ? m_modeloLotes->index(antes.row(), antes.column()) : m_modeloLotes->index(linha, 3);
        GridLotes->setCurrentIndex(i);
        if (!ok) GridLotes->edit(i);
    });
    return ok;
}

void TFrmCtrlContagemEst::atualizarEstado()
{
    // An inventory whose filtered list came out empty does not count as shown: opening, searching
    // and the filters stay available, so the filters can be changed and the search repeated.
    const bool mostrado = m_inventario > 0 && m_itens->rowCount() > 0;
    tbAbrir->setEnabled(!mostrado);
    tbLista->setEnabled(mostrado);
    tbBuscar->setEnabled(!mostrado);
    CheckRotativo->setEnabled(!mostrado);
    GroupFiltros->setEnabled(!mostrado);
    // Finishing depends on the situation alone, so it is offered for an open inventory even when
    // no product row is listed.
    tbGravar->setEnabled(m_inventario > 0 && m_situacao == QLatin1String("AB"));
}

QLineEdit *TFrmCtrlContagemEst::campoFiltro(const QString &membro) const
{
    // The names are those reported by the filter error, and one without an entry yields a null
    // field. A filter added to filtro() belongs here too.
    const QHash<QString, QLineEdit *> campos = {{QStringLiteral("produto"), EditPro},      {QStringLiteral("fornecedor"), EditForn},
                                                {QStringLiteral("aplicacao"), EditApp},    {QStringLiteral("departamento"), EditDep},
                                                {QStringLiteral("secao"), EditSec},        {QStringLiteral("categoria"), EditCat},
                                                {QStringLiteral("subcategoria"), EditSCat}, {QStringLiteral("marca"), EditMarca},
                                                {QStringLiteral("familia"), EditFam}};
    return campos.value(membro);
}

// Collects the filters as typed, leaving the check of single codes to whoever uses them. The list
// of several products is the exception: it is parsed here and can throw TExcecaoEdit, so callers
// must be ready for it.
TFiltroInventario TFrmCtrlContagemEst::filtro() const
{
    TFiltroInventario f;
    f.produto = EditPro->text();
    if (f.produto.trimmed() == QString::fromUtf8(kProdutoVarios)) {
        // The description field holds the codes separated by commas: "12, 45,,7" gives 12, 45 and
        // 7, with the empty part skipped and the blanks trimmed.
        for (const QString &c : EditProDes->text().split(u',', Qt::SkipEmptyParts)) {
            bool ok = false;
            const int codigo = c.trimmed().toInt(&ok);
            // One bad code rejects the whole list, so an inventory is not opened or listed with
            // part of the chosen products.
            if (!ok) throw TExcecaoEdit(QStringLiteral("Código inválido: ") + c.trimmed(), EditProDes);
            f.produtos << codigo;
        }
    }
    f.fornecedor = EditForn->text();
    f.aplicacao = EditApp->text();
    f.departamento = EditDep->text();
    f.secao = EditSec->text();
    f.categoria = EditCat->text();
    f.subcategoria = EditSCat->text();
    f.marca = EditMarca->text();
    f.familia = EditFam->text();
    f.disponiveisVenda = CheckDispVenda->isChecked();
    return f;
}

void TFrmCtrlContagemEst::tbAbrirClick()
{
    if (!exigirDireito(TDireito::Incluir)) return;
    const bool rotativo = CheckRotativo->isChecked();
    const QStringList falhas = VerificarAberturaInventario(EmpresaAtual, rotativo);
    // The user sees each reason in turn before the opening is abandoned, not just the first.
    for (const QString &m : falhas) MostrarMensagem(m, tmAdvertencia);
    if (!falhas.isEmpty()) return;
    try {
        // The filter is read before AbrirInventario runs, so a bad product list stops the opening.
        // The new number goes straight to MostrarInventario, which applies the filters on screen
        // again to the rows it lists.
        MostrarInventario(AbrirInventario(EmpresaAtual, ParceiroUsuarioLogado, rotativo, filtro(), this));
    } catch (const ErroFiltroInventario &e) {
        MostrarExcecaoEdit(TExcecaoEdit(e.mensagem(), campoFiltro(e.campo())));
    } catch (const TExcecaoEdit &e) {
        MostrarExcecaoEdit(e);
    } catch (const Excecao &e) {
        MostrarMensagem(e.mensagem(), tmAdvertencia);
    }
}

// Finishes the open inventory after a chain of checks and questions. FecharInventario is the last
// step, and each refusal on the way returns before reaching it.
void TFrmCtrlContagemEst::tbGravarClick()
{
    if (!exigirDireito(TDireito::Alterar)) return;
    if (m_inventario <= 0 || m_situacao != QLatin1String("AB")) return;
    const int inventario = m_inventario;
    // Read once, so the warning, the test for something to apply and the closing itself work with
    // the same choice.
    const bool zerar = RadioZerar->isChecked();
    try {
        // The server's time is taken before the questions, so the time handed to the closing is
        // that of the request and not of the last answer, however long the messages stay open.
        const QDateTime horario = DataHoraServidor();
        // A returned text is the reason the lots block the finish; an empty result lets it go on.
        if (const auto lotes = VerificarLotesInventario(inventario)) {
            MostrarMensagem(*lotes, tmAdvertencia);
            return;
        }
        if (MostrarMensagem(QStringLiteral("Deseja realmente finalizar este processo de contagem?"), tmConfirmacao) != mrYes) return;
        // Asked just when blank counts would zero the stock. "No" cancels the finish instead of
        // going on without zeroing.
        if (zerar && MostrarMensagem(QStringLiteral("Você selecionou a opção para zerar o estoque dos produtos com os campos vazios. "
                                                    "Tem certeza de que quer fazer isso?"),
                                     tmConfirmacao) != mrYes)
            return;
        // The question appears only if there is something to apply. Answering "no" does not
        // cancel: the inventory is still finished, with aplicar false.
        bool aplicar = HaContagemAplicar(inventario, zerar) &&
                       MostrarMensagem(QStringLiteral("Deseja aplicar esta contagem no estoque?"), tmConfirmacao) == mrYes;
        // Differences between the two counts matter when the stock will be changed, so without
        // aplicar the check is skipped. Here "no" abandons the finish altogether, unlike "no" to
        // the question before it.
        if (aplicar && ContagensProdutosDivergentes(inventario) &&
            MostrarMensagem(QStringLiteral("As contagens de Produtos estão divergentes!\r\nDeseja realmente aplicar no estoque a Contagem1?"),
                            tmConfirmacao) != mrYes)
            return;
        // The same confirmation for the lots, asked separately, so both warnings can appear one
        // after the other.
        if (aplicar && ContagensLotesDivergentes(inventario) &&
            MostrarMensagem(QStringLiteral("As contagens de Lotes estão divergentes!\r\nDeseja realmente aplicar no estoque a Contagem1?"),
                            tmConfirmacao) != mrYes)
            return;
        FecharInventario(EmpresaAtual, inventario, ParceiroUsuarioLogado, aplicar, zerar, horario, this);
    } catch (const Excecao &e) {
        MostrarMensagem(e.mensagem(), tmAdvertencia);
        // Reloads the inventory after a failure, so the window shows what the database holds and
        // not what was on screen before the attempt.
        MostrarInventario(inventario);
        return;
    }
    // Empties the window after a successful finish, which enables opening and searching again.
    MostrarInventario(0);
}

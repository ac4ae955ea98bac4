/*
 * Builds a read-only price query window, turns its filters into one statement and shows the rows
 * in a grid that can be exported. The constructor lays out the filters and an empty grid;
 * bbSelClick reads them through Filtro, opens the statement from SQLConsultaPreco and fills the
 * grid with the columns from ColunasConsultaPreco. The opened query stays in m_consulta, which the
 * export reads, so a selection has to succeed before there is anything to export.
 */
#include "pricing/queries/FormConsultaPreco.h"

#include "framework/core/Excecao.h"
#include "framework/crud/BarraCadastro.h"
#include "framework/forms/Mensagem.h"
#include "framework/output/FonteConsulta.h"
#include "framework/output/FormExportaArq.h"
#include "framework/search/ControlesCodigo.h"
#include "framework/search/CriadorLookup.h"
#include "framework/session/Sessao.h"
#include "pricing/queries/ConsultasPreco.h"
#include "registers/products/classification/CriadorLookUpDepartamentalizacao.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace {
// ":0" is the code typed in EditLP, matched exactly, while the list statement below takes a
// pattern for the description.
const char *const kDescricaoLivroConsulta = "select lpdes from lp where lpcod = :0";
const char *const kListaLivroConsulta = "select lpcod, lpdes as Descrição from lp where lpdes like :0 order by lpdes";

// Takes null or an open query. The first six columns are fixed; the eight plan columns take their
// titles from the data, so with null or with no rows those titles are empty while the count stays
// at fourteen. It moves the query to its first row, so a caller must not rely on the cursor's
// earlier position.
QList<TColunaGradePreco> ColunasConsultaPreco(TConsulta *q)
{
    QList<TColunaGradePreco> c{{QStringLiteral("procod"), QStringLiteral("Produto")},
                               {QStringLiteral("prodes"), QStringLiteral("Descrição"), {}, 260},
                               {QStringLiteral("uvedes"), QStringLiteral("Embalagem")},
                               {QStringLiteral("uvemult"), QStringLiteral("Mult."), {}, 0, true},
                               {QStringLiteral("preco"), QStringLiteral("Preço Base"), QStringLiteral("#,##0.00"), 0, true},
                               {QStringLiteral("precounit"), QStringLiteral("Preço Unit"), QStringLiteral("#,##0.00"), 0, true, false}};
    // the eight column titles are the first row's column descriptions
    const bool primeira = q && !q->vazia();
    if (primeira) q->primeiro();
    for (int n = 1; n <= 8; ++n) {
        // Title and value pair up by number: for n = 3 the title is the text of coldes3 and the
        // cells come from preco3.
        const QString des = primeira ? q->texto(QStringLiteral("coldes%1").arg(n)) : QString();
        c << TColunaGradePreco{QStringLiteral("preco%1").arg(n), des, QStringLiteral("#,##0.00"), 0, true};
    }
    return c;
}
} // namespace

TFormConsultaPreco::TFormConsultaPreco(QWidget *pai) : TFormBase(pai)
{
    setObjectName(QStringLiteral("FormConsultaPreco"));
    setWindowTitle(QStringLiteral("Cotação de Preço"));
    auto *v = new QVBoxLayout(corpo());
    v->addWidget(CriarBarraCadastro(this, {{"bbSel", "Selecionar", "Seleciona os preços"}, {"tbExportar", "Exportar", "Exporta a consulta"}, BotaoSair}));
    bbSel = BotaoBarra(this, QStringLiteral("bbSel"));
    tbExportar = BotaoBarra(this, QStringLiteral("tbExportar"));
    tbSair = BotaoBarra(this, QStringLiteral("tbSair"));
    PanelTitulo = new QLabel(QStringLiteral("CONSULTA DE PREÇOS [v16.09.29.01]"), corpo());
    PanelTitulo->setObjectName(QStringLiteral("PanelTitulo"));
    v->addWidget(PanelTitulo);

    auto *filtros = new QGroupBox(QStringLiteral("Filtros"), corpo());
    auto *g = new QGridLayout(filtros);
    EditLP = CriarLinhaCodigoPreco(filtros, QStringLiteral("EditLP"), QString::fromUtf8(kDescricaoLivroConsulta), QString::fromUtf8(kListaLivroConsulta));
    EditFornCod = CriarLinhaCodigoPreco(filtros, QStringLiteral("EditFornCod"),
                                        QStringLiteral("Select pardes from par join forn on parcod = :0 and parcod = forparcod Order By pardes"),
                                        QStringLiteral("Select parcod,pardes as Descrição,parcnpjcpf as CNPJ from par join forn on pardes like :0 "
                                                       "and parcod = forparcod Order By pardes"));
    EditMarca = CriarLinhaCodigoPreco(filtros, QStringLiteral("EditMarca"), QStringLiteral("select marcasdes from marcas where marcascod = :0"),
                                      QStringLiteral("select marcascod as Código, marcasdes as Descrição from marcas where marcasdes like :0 order by marcasdes"));
    EditFam = CriarLinhaCodigoPreco(filtros, QStringLiteral("EditFam"), QStringLiteral("select famdes from fam where famcod = :0"),
                                    QStringLiteral("select famcod, famdes as Descrição from fam where famdes like :0 order by famdes"));
    // the product with its sale packaging, among the products the company stocks
    EditProCod = CriarLinhaCodigoPreco(
        filtros, QStringLiteral("EditProCod"),
        QStringLiteral("select prodes, uvedes from pro join uve on uveprocod = procod and uvetipo = 'P' where procod = :0 "
                       "and exists (select 1 from est where estprocod = procod and estempparcod = :1) order by uvemult limit 1"),
        QStringLiteral("select procod, prodes as Descrição, uvedes as Embalagem from pro join uve on uveprocod = procod and uvetipo = 'P' "
                       "where prodes like :0 and exists (select 1 from est where estprocod = procod and estempparcod = :1) order by prodes limit 200"));
    EditEmbDes = CriarEditDescricao(EditProCod.linha, QStringLiteral("EditEmbDes"));
    EditProCod.linha->layout()->addWidget(EditEmbDes);
    // The description statement selects two fields, so the lookup gets a second description edit,
    // for uvedes after prodes.
    EditProCod.lookup->Descricoes << EditEmbDes;
    // Both product statements use ":1" for the company, after the code or pattern in ":0". The
    // value is taken here, as the window is built.
    EditProCod.lookup->ParametrosAdicionais = {EmpresaAtual};
    int l = 0;
    // Puts a caption and its control on row l and then moves l on, so the order of these calls is
    // the order of the rows, from 0 for the book to 5 for the stock.
    const auto rotulo = [&](const char *t, QWidget *w) {
        g->addWidget(new QLabel(QString::fromUtf8(t), filtros), l, 0);
        g->addWidget(w, l++, 1);
    };
    rotulo("Livro Base", EditLP.linha);
    rotulo("Fornecedor", EditFornCod.linha);
    // department > section > category > subcategory, tied together
    auto *dep = new QGroupBox(QStringLiteral("Departamentalização"), filtros);
    auto *gd = new QGridLayout(dep);
    // Index i ties together the code, button and description of one level: 0 is the department and
    // 3 the subcategory.
    QLineEdit *cod[4], *des[4];
    QToolButton *bot[4];
    const char *const nomes[] = {"EditDepCod", "EditSecCod", "EditCatCod", "EditSCatCod"};
    const char *const titulos[] = {"Departamento", "Seção", "Categoria", "SubCategoria"};
    for (int i = 0; i < 4; ++i) {
        cod[i] = new QLineEdit(dep);
        cod[i]->setObjectName(QString::fromLatin1(nomes[i]));
        cod[i]->setMaximumWidth(90);
        // Dropping the first four letters, "Edit", turns "EditDepCod" into "bbDepCod".
        bot[i] = CriarBotaoLista(dep, QStringLiteral("bb") + QString::fromLatin1(nomes[i]).mid(4));
        bot[i]->setEnabled(true);
        des[i] = CriarEditDescricao(dep, QString::fromLatin1(nomes[i]) + QStringLiteral("Des"));
        gd->addWidget(new QLabel(QString::fromUtf8(titulos[i]), dep), i, 0);
        gd->addWidget(cod[i], i, 1);
        gd->addWidget(bot[i], i, 2);
        gd->addWidget(des[i], i, 3);
    }
    EditDepCod = cod[0];
    EditSecCod = cod[1];
    EditCatCod = cod[2];
    EditSCatCod = cod[3];
    // The controls go in from the highest level to the lowest, as code, description and button;
    // swapping two levels would tie the wrong classifications together.
    Departamentalizacao = new TCriadorLookUpDepartamentalizacao(cod[0], des[0], bot[0], cod[1], des[1], bot[1], cod[2], des[2], bot[2], cod[3], des[3],
                                                                bot[3], this);
    // Starts beside row 0 and spans five rows: book, supplier, brand, family and product. The
    // stock row, number 5, comes below, so a new row placed before it needs a larger span to keep
    // this layout.
    g->addWidget(dep, 0, 2, 5, 1);
    rotulo("Marcas", EditMarca.linha);
    rotulo("Família", EditFam.linha);
    rotulo("Produto", EditProCod.linha);
    cbEstoque = new QComboBox(filtros);
    cbEstoque->setObjectName(QStringLiteral("cbEstoque"));
    // The items must keep the order of TEstoqueConsulta, because Filtro casts the index: "Sem
    // Estoque" is item 2 and becomes SemEstoque.
    cbEstoque->addItems({QStringLiteral("Todos"), QStringLiteral("Com Estoque"), QStringLiteral("Sem Estoque")});
    cbDispVen = new QCheckBox(QStringLiteral("Apenas disponíveis p/ Venda"), filtros);
    cbDispVen->setObjectName(QStringLiteral("cbDispVen"));
    auto *estoque = new QWidget(filtros);
    auto *he = new QHBoxLayout(estoque);
    he->setContentsMargins(0, 0, 0, 0);
    he->addWidget(cbEstoque);
    he->addWidget(cbDispVen);
    he->addStretch(1);
    rotulo("Estoque", estoque);
    v->addWidget(filtros);
    DBGridPrecos = CriarGradePreco(corpo(), QStringLiteral("DBGridPrecos"));
    // Shows the headers before the first selection; without a query the plan columns have blank
    // titles.
    for (const TColunaGradePreco &c : ColunasConsultaPreco(nullptr)) {
        DBGridPrecos->insertColumn(DBGridPrecos->columnCount());
        DBGridPrecos->setHorizontalHeaderItem(DBGridPrecos->columnCount() - 1, new QTableWidgetItem(c.titulo));
    }
    v->addWidget(DBGridPrecos, 1);
    connect(bbSel, &QToolButton::clicked, this, [this] { bbSelClick(); });
    connect(tbExportar, &QToolButton::clicked, this, [this] { tbExportarClick(); });
    connect(tbSair, &QToolButton::clicked, this, &QWidget::close);
    resize(1100, 640);
}

TFormConsultaPreco::~TFormConsultaPreco() = default;

// Reads the controls as they are now. Classification text that is empty or not a number becomes 0
// through toInt, which equals the struct's default. Nothing is checked here; bbSelClick is what
// refuses a missing book.
TFiltroConsultaPreco TFormConsultaPreco::Filtro() const
{
    TFiltroConsultaPreco f;
    f.livro = EditLP.valor();
    f.fornecedor = EditFornCod.valor();
    f.marca = EditMarca.valor();
    f.familia = EditFam.valor();
    f.produto = EditProCod.valor();
    f.departamento = EditDepCod->text().trimmed().toInt();
    f.secao = EditSecCod->text().trimmed().toInt();
    f.categoria = EditCatCod->text().trimmed().toInt();
    f.subcategoria = EditSCatCod->text().trimmed().toInt();
    f.estoque = TEstoqueConsulta(cbEstoque->currentIndex());
    f.apenasDisponiveis = cbDispVen->isChecked();
    return f;
}

// Opens the selection in a local query and hands it to m_consulta once it is open. A failure to
// build or open the statement ends in a warning, with the previous query and the grid's rows left
// as they were.
void TFormConsultaPreco::bbSelClick()
{
    const TFiltroConsultaPreco f = Filtro();
    if (f.livro <= 0) {
        MostrarMensagem(QStringLiteral("Selecione o livro de preço"), tmAdvertencia);
        return;
    }
    try {
        const TSQLMontado s = SQLConsultaPreco(f);
        auto q = std::make_unique<TConsulta>(s.sql);
        q->definirParametros(s.valores);
        QApplication::setOverrideCursor(Qt::WaitCursor);
        // The wait cursor must come off on both paths: Qt stacks override cursors, so a missed
        // restore would leave the application looking busy. The inner catch restores it before
        // rethrowing, so the outer one shows its message with the normal cursor.
        try {
            q->abrir();
        } catch (...) {
            QApplication::restoreOverrideCursor();
            throw;
        }
        QApplication::restoreOverrideCursor();
        // The assignment destroys the old query, and from here the export works on the new one.
        // The grid is filled from the member because q is empty after the move.
        m_consulta = std::move(q);
        PreencherGradePreco(DBGridPrecos, *m_consulta, ColunasConsultaPreco(m_consulta.get()));
    } catch (const std::exception &e) {
        MostrarMensagem(QString::fromUtf8(e.what()), tmAdvertencia);
    }
}

void TFormConsultaPreco::tbExportarClick()
{
    // No query exists until a first selection succeeds; one that opened with no rows passes this
    // test.
    if (!m_consulta) {
        MostrarMensagem(QStringLiteral("Não há o que ser Exportado!"), tmAdvertencia);
        return;
    }
    // The source is built on the open query, so the export covers the last successful selection
    // and not filters changed since then.
    TFonteConsulta fonte(*m_consulta);
    ExportarDados(fonte, NomeBaseExportacao(QStringLiteral("Consulta de Preço ")));
}

/*
 * Quotes a book's prices for one sales channel and lets the user sort and search the result from
 * the grid. bbSelClick builds the base statement and column list and resets the search; abrir then
 * runs the base text, or a variation that m_busca makes of it, with the search pattern put among
 * the bound values. Title clicks and typed keys both go through EntrarColuna and abrir. The
 * product filter works apart from this: leaving its edit finds the description and fills a hidden
 * packaging code that Filtro reads.
 */
#include "pricing/queries/FormLLP.h"

#include "framework/core/Excecao.h"
#include "framework/crud/BarraCadastro.h"
#include "framework/crud/BarraStatus.h"
#include "framework/db/ConsultasSQL.h"
#include "framework/forms/Ajuda.h"
#include "framework/forms/Mensagem.h"
#include "framework/input/TratamentoTeclas.h"
#include "framework/output/FonteConsulta.h"
#include "framework/output/FormExportaArq.h"
#include "framework/search/CriadorLookup.h"
#include "framework/search/PesquisarCodigo.h"
#include "framework/session/Sessao.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace {
// the product list: the composed description with its packaging, reference and stock (":0"
// the pattern, ":1" the company)
const char *const kListaProdutoLLP =
    "select pro.procod, trim(concat_ws(' ', coalesce(nullif(trim(seg.segdes), ''), pro.prodes), nullif(trim(marcas.marcasdes), ''), "
    "coalesce(nullif(trim(sseg.ssegdes), ''), u.uvedes))) as Descrição, pro.proref as Referência, e.estqtde as Estoque "
    "from pro join uve u on u.uveprocod = pro.procod and u.uvecom = 'S' left join seg on seg.segcod = pro.prosegcod "
    "left join marcas on marcas.marcascod = pro.promarcascod left join sseg on sseg.ssegcod = u.uvessegcod "
    "join est e on e.estprocod = pro.procod "
    "where upper(trim(concat_ws(' ', coalesce(nullif(trim(seg.segdes), ''), pro.prodes), nullif(trim(marcas.marcasdes), '')))) like :0 "
    "and e.estempparcod = :1 order by 2 limit 60";
} // namespace

TFormLLP::TFormLLP(QWidget *pai) : TFormBase(pai)
{
    setObjectName(QStringLiteral("FormLLP"));
    setWindowTitle(QStringLiteral("Cotação de Preço"));
    auto *v = new QVBoxLayout(corpo());
    v->addWidget(CriarBarraCadastro(this, {{"bbSel", "Selecionar", "Seleciona os preços"}, {"ToolButton1", "Exportar", "Exporta a cotação"}, BotaoAjuda, BotaoSair}));
    bbSel = BotaoBarra(this, QStringLiteral("bbSel"));
    ToolButton1 = BotaoBarra(this, QStringLiteral("ToolButton1"));
    tbAjuda = BotaoBarra(this, QStringLiteral("tbAjuda"));
    tbSair = BotaoBarra(this, QStringLiteral("tbSair"));
    PanelTitulo = new QLabel(QStringLiteral("COTAÇÃO DE PREÇO"), corpo());
    PanelTitulo->setObjectName(QStringLiteral("PanelTitulo"));
    v->addWidget(PanelTitulo);
    auto *filtros = new QGroupBox(QStringLiteral("Filtros"), corpo());
    auto *g = new QGridLayout(filtros);
    EditLP = CriarLinhaCodigoPreco(filtros, QStringLiteral("EditLP"), QStringLiteral("select lpdes from lp where lpcod = :0"),
                                   QStringLiteral("select lpcod, lpdes as Descrição from lp where lpdes like :0 order by lpdes"));
    // The description statement is empty because EditProCodExit composes the description itself,
    // packaging included.
    EditProCod = CriarLinhaCodigoPreco(filtros, QStringLiteral("EditProCod"), QString(), QString::fromUtf8(kListaProdutoLLP));
    EditProCod.lookup->ParametrosAdicionais = {EmpresaAtual};
    EditProCod.lookup->EntregarSaida();   // the window's own exit (packagings) describes the product
    // Holds the chosen packaging's code out of the user's sight. EditProCodExit fills it, directly
    // or through the packaging list, and Filtro sends it on.
    EditEmbCod = new QLineEdit(EditProCod.linha);
    EditEmbCod->setObjectName(QStringLiteral("EditEmbCod"));
    EditEmbCod->setVisible(false);
    EditFornCod = CriarLinhaCodigoPreco(filtros, QStringLiteral("EditFornCod"),
                                        QStringLiteral("select pardes from par join forn on parcod = :0 and parcod = forparcod"),
                                        QStringLiteral("select parcod, pardes as Descrição, parcnpjcpf as CNPJ from par join forn on pardes like :0 "
                                                       "and parcod = forparcod order by pardes"));
    g->addWidget(new QLabel(QStringLiteral("Livro"), filtros), 0, 0);
    g->addWidget(EditLP.linha, 0, 1);
    g->addWidget(new QLabel(QStringLiteral("Produto"), filtros), 1, 0);
    g->addWidget(EditProCod.linha, 1, 1);
    g->addWidget(new QLabel(QStringLiteral("Fornecedor"), filtros), 2, 0);
    g->addWidget(EditFornCod.linha, 2, 1);
    auto *canal = new QGroupBox(QStringLiteral("Canal de Atendimento"), filtros);
    canal->setObjectName(QStringLiteral("RgCanal"));
    auto *vc = new QVBoxLayout(canal);
    const QString legendas[] = {QStringLiteral("Telemarketing"), QStringLiteral("Balcão"), QString::fromUtf8(kLegendaForcaVendas)};
    // The index of a button is also its TCanalPreco value, which Canal relies on, so the captions
    // must stay in the enum's order.
    for (int i = 0; i < 3; ++i) {
        RgCanal[i] = new QRadioButton(legendas[i], canal);
        vc->addWidget(RgCanal[i]);
    }
    RgCanal[0]->setChecked(true);
    g->addWidget(canal, 0, 2, 3, 1);
    cbContribuinte = new QCheckBox(QStringLiteral("Contribuinte"), filtros);
    cbContribuinte->setObjectName(QStringLiteral("cbContribuinte"));
    cbContribuinte->setChecked(true);
    g->addWidget(cbContribuinte, 0, 3);
    v->addWidget(filtros);
    DBGridB = CriarGradePreco(corpo(), QStringLiteral("DBGridB"));
    // The grid's key presses reach TeclarGrade and the Escape handling through eventFilter.
    DBGridB->installEventFilter(this);
    v->addWidget(DBGridB, 1);
    connect(bbSel, &QToolButton::clicked, this, [this] { bbSelClick(); });
    connect(ToolButton1, &QToolButton::clicked, this, [this] { ToolButton1Click(); });
    LigarBotaoAjuda(this);
    connect(tbSair, &QToolButton::clicked, this, &QWidget::close);
    connect(DBGridB->horizontalHeader(), &QHeaderView::sectionClicked, this, [this](int c) { DBGridBTitleClick(c); });
    // Moving between rows of the same column keeps the search going; a change of column starts a
    // new one. A column of -1 means that the grid has no current cell, and is ignored.
    connect(DBGridB, &QTableWidget::currentCellChanged, this, [this](int, int c, int, int anterior) {
        if (c != anterior && c >= 0) EntrarColuna(c);
    });
    EditProCod.codigo->installEventFilter(this);
    connect(EditProCod.codigo, &QLineEdit::editingFinished, this, [this] { EditProCodExit(); });
    // the packaging belongs to the product: a product typed or chosen empties it, the product's exit fills it
    EditProCod.lookup->DefinirEditsDependentes({EditEmbCod});
    // Forgetting the remembered code lets EditProCodExit run even when the same product is chosen
    // again, and the emptied packaging makes it pick one afresh.
    connect(EditProCod.lookup, &TCriadorLookup::EscolhidoNaLista, this, [this] {
        m_produtoAoEntrar.clear();
        EditEmbCod->clear();
        EditProCodExit();
    });
    resize(1100, 620);
}

TFormLLP::~TFormLLP() = default;

void TFormLLP::FormShow(QObject *sender)
{
    TFormBase::FormShow(sender);
    // The window can be shown more than once; the test keeps the user's name from being added to
    // the title again.
    if (!windowTitle().contains(QStringLiteral(" - [")))
        setWindowTitle(windowTitle() + QStringLiteral(" - [") + UsuarioLogado.toUpper() + u']');
}

TCanalPreco TFormLLP::Canal() const
{
    // Button 1 checked gives TCanalPreco(1), Balcao. The return after the loop covers the case of
    // no button checked.
    for (int i = 0; i < 3; ++i)
        if (RgCanal[i]->isChecked()) return TCanalPreco(i);
    return TCanalPreco::Telemarketing;
}

TFiltroCotacao TFormLLP::Filtro() const
{
    TFiltroCotacao f;
    f.livro = EditLP.valor();
    f.empresa = EmpresaAtual;
    f.produto = EditProCod.valor();
    // Without a chosen packaging the edit is empty and toInt gives 0.
    f.embalagem = EditEmbCod->text().trimmed().toInt();
    f.fornecedor = EditFornCod.valor();
    f.canal = Canal();
    f.contribuinte = cbContribuinte->isChecked();
    return f;
}

// Handles a product code left in the edit, typed or chosen. Leading zeros are dropped, so "0012"
// and "12" are the same product and "0" counts as empty. If the code changed, it finds the
// description and settles the packaging: one already chosen is kept, a single one is taken, and
// otherwise a list opens.
void TFormLLP::EditProCodExit()
{
    QString codigo = EditProCod.codigo->text().trimmed();
    while (codigo.startsWith(u'0')) codigo.remove(0, 1);
    if (codigo == m_produtoAoEntrar) return;
    // Recorded before a dialog can open below: a dialog takes the focus, which can make the edit
    // emit editingFinished again, and the comparison above then ends that second call.
    m_produtoAoEntrar = codigo;
    if (codigo.isEmpty()) {
        EditEmbCod->clear();
        EditProCod.descricao->clear();
        return;
    }
    // emb is the sub-segment's code or, without one, the packaging's own: uvessegcod 7 gives 7, a
    // null one with uvecod 30 gives 30. The packaging list at the end uses the same expression, so
    // codes from either place compare equal. The left joins keep a product that has no sellable
    // packaging.
    auto q = AbrirConsulta(QStringLiteral("select coalesce(u.uvessegcod, u.uvecod) as emb, "
                                          "trim(concat_ws(' ', coalesce(nullif(trim(seg.segdes), ''), pro.prodes), nullif(trim(marcas.marcasdes), ''))) as des, "
                                          "coalesce(nullif(trim(sseg.ssegdes), ''), u.uvedes) as sseg "
                                          "from pro left join seg on seg.segcod = pro.prosegcod left join marcas on marcas.marcascod = pro.promarcascod "
                                          "left join uve u on u.uveprocod = pro.procod and u.uvecom = 'S' left join sseg on sseg.ssegcod = u.uvessegcod "
                                          "where pro.procod = :0 order by u.uvemult, u.uvecod"),
                           codigo.toInt());
    // No row means that no product has this code, so the product search opens instead.
    if (q->vazia()) {
        EditProCod.lookup->Pesquisar(EditProCod.botao);
        return;
    }
    q->primeiro();
    const int embalagem = EditEmbCod->text().trimmed().toInt();
    QString des = q->texto(QStringLiteral("des"));
    // With a packaging already chosen no list opens; the rows are walked just to add its name to
    // the description.
    if (embalagem > 0) {
        for (; !q->eof(); q->proximo())
            if (q->inteiro(QStringLiteral("emb")) == embalagem) des += u' ' + q->texto(QStringLiteral("sseg"));
        EditProCod.descricao->setText(des);
        return;
    }
    // One row is not proof of a packaging: a product with no sellable one also returns a single
    // row, with a null emb, and that must not be stored as a code.
    if (q->quantidadeLinhas() == 1 && !q->nulo(QStringLiteral("emb"))) {
        EditEmbCod->setText(QString::number(q->inteiro(QStringLiteral("emb"))));
        EditProCod.descricao->setText(des + u' ' + q->texto(QStringLiteral("sseg")));
        return;
    }
    // The product's description is shown before the list opens, and the list then works on
    // EditEmbCod. In its statement ":0" is the search pattern and ":1" the product.
    EditProCod.descricao->setText(des);
    // several packagings: the list of this product's
    PesquisarCodigoSemFonte({EditEmbCod}, {},
                            QStringLiteral("select coalesce(u.uvessegcod, u.uvecod) as Embalagem, coalesce(nullif(trim(sseg.ssegdes), ''), u.uvedes) as Descrição "
                                           "from uve u left join sseg on sseg.ssegcod = u.uvessegcod where coalesce(nullif(trim(sseg.ssegdes), ''), u.uvedes) like :0 "
                                           "and u.uveprocod = :1 and u.uvecom = 'S' order by u.uvemult"),
                            false, true, true, {codigo.toInt()});
}

// Runs a variation of the base statement and refills the grid. sql must keep the marks of
// m_base.sql, since the same values are bound to it. A copy of them is changed, so m_base stays as
// bbSelClick built it, and m_consulta is replaced after the new query has opened.
void TFormLLP::abrir(const QString &sql)
{
    QVariantList valores = m_base.valores;
    // With no search column entered the pattern is "%", which matches any text. An index of -1
    // means that the statement has no such value, and the list is bound unchanged.
    if (m_indicePadrao >= 0) valores[m_indicePadrao] = m_busca.campo().isEmpty() ? QStringLiteral("%") : m_busca.padrao();
    auto q = std::make_unique<TConsulta>(sql);
    q->definirParametros(valores);
    q->abrir();
    m_consulta = std::move(q);
    PreencherGradePreco(DBGridB, *m_consulta, m_colunas);
}

// Starts a new quotation. The statement, the pattern's position, the columns and the search state
// must be set before abrir, which reads them.
void TFormLLP::bbSelClick()
{
    const TFiltroCotacao f = Filtro();
    if (f.livro <= 0) {
        MostrarMensagem(QStringLiteral("Selecione o livro de preço"), tmInformacao);
        return;
    }
    const std::vector<TColunaCotacao> colunas = ColunasLivroCotacao(f.livro);
    m_base = SQLCotacaoPreco(f, colunas);
    // Finds the pattern by its value, the first one equal to "%", so abrir can replace it without
    // knowing how the statement was put together.
    m_indicePadrao = int(m_base.valores.indexOf(QVariant(QStringLiteral("%"))));
    m_colunas = {{QStringLiteral("procod"), QStringLiteral("Produto")},
                 {QStringLiteral("proref"), QStringLiteral("Referencia")},
                 {QStringLiteral("des"), QStringLiteral("Descrição"), {}, 350},
                 {QStringLiteral("uveun"), QStringLiteral("UN"), {}, 0, false, true},
                 {QStringLiteral("Qtde"), QStringLiteral("Estoque"), {}, 0, true},
                 {QStringLiteral("Reservada"), QStringLiteral("Est.Res."), {}, 0, true},
                 {QStringLiteral("Bloqueada"), QStringLiteral("Est.Bloq."), {}, 0, true},
                 {QStringLiteral("qtdeDisp"), QStringLiteral("Est. Disp."), {}, 0, true, false}};
    // Price fields count from 1 and the book's columns from 0: colunas[0] titles v1. With three
    // columns, v1 to v3 take places 8 to 10, after the eight fixed ones.
    for (size_t n = 0; n < colunas.size(); ++n)
        m_colunas << TColunaGradePreco{QStringLiteral("v%1").arg(n + 1), colunas[n].descricao, {}, 60, true};
    // An empty field makes abrir bind "%", so the new quotation opens unfiltered whatever was
    // searched before.
    m_busca.entrarColuna(QString(), true);
    m_colunaBusca = 0;
    m_descendente = false;
    abrir(m_base.sql);
    StatusBar1->definirTextoPainel(0, QStringLiteral("Busca por ") + m_colunas[0].titulo.toUpper() + u':');
    StatusBar1->definirTextoPainel(1, QString());
}

// Makes a column the target of the typed search and clears the text shown for the previous one. It
// does not reopen the query. Calls without a query or outside m_colunas are ignored, as the grid
// can signal before a first selection.
void TFormLLP::EntrarColuna(int coluna)
{
    if (coluna < 0 || coluna >= m_colunas.size() || !m_consulta) return;
    const QString campo = m_colunas[coluna].campo;
    const int c = m_consulta->indiceColuna(campo);
    // A field that the result doesn't have (index below 0) is treated as text.
    m_busca.entrarColuna(campo, c < 0 || m_consulta->tipoColuna(c) == TipoCampo::Texto);
    m_colunaBusca = coluna;
    StatusBar1->definirTextoPainel(0, QStringLiteral("Busca por ") + m_colunas[coluna].titulo.toUpper() + u':');
    StatusBar1->definirTextoPainel(1, QString());
}

void TFormLLP::DBGridBTitleClick(int coluna)
{
    if (!m_consulta || coluna < 0 || coluna >= m_colunas.size()) return;
    // Compared before EntrarColuna overwrites m_colunaBusca. With column 0 current and ascending,
    // a call for 0 gives descending and the next one ascending again; a call for another column
    // starts ascending.
    m_descendente = coluna == m_colunaBusca && !m_descendente;
    EntrarColuna(coluna);
    // Built from the base text and not from the last statement run, so orders and filters don't
    // pile up.
    abrir(m_busca.sql(m_base.sql, m_descendente));
    DBGridB->setFocus(Qt::OtherFocusReason);
}

// Adds one typed character to the search of the current column, reopens the query and returns to
// the first row in that column.
void TFormLLP::TeclarGrade(QChar tecla)
{
    if (!m_consulta) return;
    const int coluna = qMax(0, DBGridB->currentColumn());
    // After a selection m_colunaBusca is 0 but no field is entered, so the empty-field test is
    // what makes the first key in column 0 enter it.
    if (coluna != m_colunaBusca || m_busca.campo().isEmpty()) EntrarColuna(coluna);
    if (!m_busca.teclar(tecla)) return;
    StatusBar1->definirTextoPainel(1, m_busca.texto());
    abrir(m_busca.sql(m_base.sql, m_descendente));
    // Without the block, setCurrentCell could emit currentCellChanged and call EntrarColuna, which
    // would start the search over and erase the text just typed.
    DBGridB->blockSignals(true);
    if (DBGridB->rowCount() > 0) DBGridB->setCurrentCell(0, coluna);
    DBGridB->blockSignals(false);
}

void TFormLLP::ToolButton1Click()
{
    if (!m_consulta) {
        MostrarMensagem(QStringLiteral("Não há o que ser Exportado!"), tmAdvertencia);
        return;
    }
    // The query is the last one opened, so the file follows the sorting and search now in the
    // grid.
    TFonteConsulta fonte(*m_consulta);
    ExportarDados(fonte, NomeBaseExportacao(QStringLiteral("Cotação de Preço ")));
}

// Watches two controls: focus entering the product code, which is noted and passed on, and keys in
// the grid, where Escape and search characters are consumed by returning true.
bool TFormLLP::eventFilter(QObject *objeto, QEvent *evento)
{
    if (objeto == EditProCod.codigo && evento->type() == QEvent::FocusIn) {
        // Stored without leading zeros, the form that EditProCodExit compares, so leaving the edit
        // unchanged runs no query.
        m_produtoAoEntrar = EditProCod.codigo->text().trimmed();
        while (m_produtoAoEntrar.startsWith(u'0')) m_produtoAoEntrar.remove(0, 1);
    }
    if (objeto == DBGridB && evento->type() == QEvent::KeyPress) {
        auto *k = static_cast<QKeyEvent *>(evento);
        if (k->key() == Qt::Key_Escape) {
            // With the query gone, EntrarColuna, DBGridBTitleClick and TeclarGrade return at once
            // if the grid still signals during the close.
            m_consulta.reset();
            close();
            return true;
        }
        const QChar c = CaractereDaTecla(k);
        // Keys that give no character, such as the arrows, and Enter and Tab go on to the base
        // filter and keep their usual effect in the grid.
        if (!c.isNull() && c != QChar(Tecla::Enter) && c != QChar(Tecla::Tab)) {
            TeclarGrade(c);
            return true;
        }
    }
    return TFormBase::eventFilter(objeto, evento);
}

/*
 * Builds the price list window and runs its one query, shown read-only in a grid. Pesquisar takes
 * the filters, stores the base SQL in m_sqlBase and resets the column search; a title click or a
 * key typed in the grid then wraps that same base with a sort or search on one column. All three
 * paths end in abrir, which binds the values, opens the query and refills the grid. Title clicks
 * and keys do nothing until a search has opened a query, because m_consulta is still null.
 */
#include "pricing/queries/FormListaPrecoProduto.h"

#include "framework/crud/BarraStatus.h"
#include "framework/forms/Mensagem.h"
#include "framework/input/CompCtrl.h"
#include "framework/input/TratamentoTeclas.h"
#include "framework/search/OrdenacaoPesquisa.h"
#include "framework/session/Sessao.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTableWidget>
#include <QVBoxLayout>

TFormListaPrecoProduto::TFormListaPrecoProduto(QWidget *pai) : TFormBase(pai)
{
    setObjectName(QStringLiteral("FormListaPrecoProduto"));
    setWindowTitle(QStringLiteral("Lista de Preço por Produto"));
    auto *v = new QVBoxLayout(corpo());
    PanelTitulo = new QLabel(QStringLiteral("LISTA DE PREÇO POR PRODUTO [v21.07.27.1]"), corpo());
    PanelTitulo->setObjectName(QStringLiteral("PanelTitulo"));
    v->addWidget(PanelTitulo);
    auto *filtros = new QGroupBox(QStringLiteral("Filtros"), corpo());
    auto *h = new QHBoxLayout(filtros);
    auto *esq = new QVBoxLayout;
    esq->addWidget(new QLabel(QStringLiteral("Informe o Cód.Barras ou o Cód.Produto ou a Referência ou a Descrição:"), filtros));
    EditParametro = new QLineEdit(filtros);
    EditParametro->setObjectName(QStringLiteral("EditParametro"));
    TCompCtrl::Create(EditParametro)->MaiusculasSemAcento();
    esq->addWidget(EditParametro);
    h->addLayout(esq, 1);
    auto *estoque = new QGroupBox(QStringLiteral("Estoque"), filtros);
    estoque->setObjectName(QStringLiteral("rgEstoque"));
    auto *he = new QHBoxLayout(estoque);
    const char *const opcoes[] = {"Todos", "Com Estoque", "Sem Estoque"};
    for (int i = 0; i < 3; ++i) {
        rgEstoque[i] = new QRadioButton(QString::fromUtf8(opcoes[i]), estoque);
        he->addWidget(rgEstoque[i]);
        // The clicked signal comes from the user only, so the setChecked below does not start a
        // search while the window is still being built. A click on the choice already marked
        // searches again.
        connect(rgEstoque[i], &QRadioButton::clicked, this, [this] { Pesquisar(); });
    }
    rgEstoque[0]->setChecked(true);
    h->addWidget(estoque);
    v->addWidget(filtros);
    DBGridPreco = CriarGradePreco(corpo(), QStringLiteral("DBGridPreco"));
    // Keys pressed while the grid has the focus reach eventFilter first, which feeds them to the
    // search.
    DBGridPreco->installEventFilter(this);
    v->addWidget(DBGridPreco, 1);
    // The position in this list is also the column number in the grid, for the titles, the search
    // and the hidden columns.
    m_colunas = {{QStringLiteral("procod"), QStringLiteral("Cód.Produto")},
                 {QStringLiteral("proref"), QStringLiteral("Referência")},
                 {QStringLiteral("prodesreduzida"), QStringLiteral("Produto"), {}, 240},
                 {QStringLiteral("uvecodbar"), QStringLiteral("Cód.Barras"), {}, 110},
                 {QStringLiteral("uvedes"), QStringLiteral("Embalagem")},
                 {QStringLiteral("uveun"), QStringLiteral("UN")},
                 {QStringLiteral("uvedispven"), QStringLiteral("Disp.Venda")},
                 {QStringLiteral("estqtde"), QStringLiteral("Qt.Estoque"), {}, 0, true},
                 {QStringLiteral("vlbase"), QStringLiteral("Preço"), QStringLiteral("#,##0.00"), 0, true},
                 {QStringLiteral("vlunit"), QStringLiteral("Preço.Unit"), QStringLiteral("#,##0.00"), 0, true},
                 {QStringLiteral("aliipi"), QStringLiteral("Aliq.IPI"), QStringLiteral("#,##0.00"), 0, true},
                 {QStringLiteral("vl"), QStringLiteral("Preço c/Imp"), QStringLiteral("#,##0.00"), 0, true, false}};
    DBGridPreco->setColumnCount(int(m_colunas.size()));
    for (int i = 0; i < m_colunas.size(); ++i) DBGridPreco->setHorizontalHeaderItem(i, new QTableWidgetItem(m_colunas[i].titulo));
    // the company's settings hide the barcode and the IPI rate
    const TColunasListaPreco exibir = ColunasListaPreco(EmpresaAtual);
    // The numbers 3 and 10 are the positions of uvecodbar and aliipi in m_colunas; inserting or
    // moving a column above them means changing these too.
    DBGridPreco->setColumnHidden(3, !exibir.codigoBarras);
    DBGridPreco->setColumnHidden(10, !exibir.ipi);
    connect(DBGridPreco->horizontalHeader(), &QHeaderView::sectionClicked, this, [this](int c) { DBGridPrecoTitleClick(c); });
    connect(EditParametro, &QLineEdit::returnPressed, this, [this] { Pesquisar(); });
    resize(1100, 600);
}

TFormListaPrecoProduto::~TFormListaPrecoProduto() = default;

TEstoqueConsulta TFormListaPrecoProduto::Estoque() const
{
    // The button's index is cast straight to the enum, so the captions must stay in the order of
    // the enum's values: "Com Estoque" is button 1 and gives TEstoqueConsulta(1).
    for (int i = 0; i < 3; ++i)
        if (rgEstoque[i]->isChecked()) return TEstoqueConsulta(i);
    return TEstoqueConsulta::Todos;
}

void TFormListaPrecoProduto::abrir(const QString &sql)
{
    // Only the values of this result are used; the SQL to run comes in as the argument, either the
    // base or the one wrapped by m_busca.
    const TSQLMontado s = SQLListaPrecoProduto(EditParametro->text().trimmed(), Estoque(), EmpresaAtual);
    QVariantList valores = s.valores;
    // The last value is the search pattern, so SQLListaPrecoProduto must keep it in last place and
    // the list must not be empty. With no search column the pattern is "%", which lets every text
    // through.
    valores.last() = m_busca.campo().isEmpty() ? QStringLiteral("%") : m_busca.padrao();
    // The new query stays local until it has opened. If opening throws, m_consulta and the rows in
    // the grid remain those of the previous query.
    auto q = std::make_unique<TConsulta>(sql);
    q->definirParametros(valores);
    q->abrir();
    m_consulta = std::move(q);
    PreencherGradePreco(DBGridPreco, *m_consulta, m_colunas);
}

void TFormListaPrecoProduto::Pesquisar()
{
    m_sqlBase = SQLListaPrecoProduto(EditParametro->text().trimmed(), Estoque(), EmpresaAtual).sql;
    // The search must be cleared before abrir runs, since abrir reads the field to choose between
    // "%" and the typed pattern. Column -1 equals no grid column, so the next key or title click
    // enters its column afresh.
    m_busca.entrarColuna(QString(), true);
    m_colunaBusca = -1;
    m_descendente = false;
    try {
        abrir(m_sqlBase);
    } catch (const std::exception &e) {
        MostrarMensagem(QString::fromUtf8(e.what()), tmAdvertencia);
        return;
    }
    if (m_consulta->vazia()) MostrarMensagem(QStringLiteral("Não existem produtos com estes parâmetros, tente outros filtros."), tmAdvertencia);
}

void TFormListaPrecoProduto::DBGridPrecoTitleClick(int coluna)
{
    if (!m_consulta || coluna < 0 || coluna >= m_colunas.size()) return;
    // This must be worked out before m_colunaBusca changes. Clicking title 2 three times gives
    // ascending, descending, ascending; a click on another title starts ascending again. Typing in
    // a column also makes it the search column, so a first title click after that already sorts
    // descending.
    m_descendente = coluna == m_colunaBusca && !m_descendente;
    m_colunaBusca = coluna;
    const QString campo = m_colunas[coluna].campo;
    const int c = m_consulta->indiceColuna(campo);
    // The second argument tells the search whether the column holds text; a field that the query
    // does not return is treated as text.
    m_busca.entrarColuna(campo, c < 0 || m_consulta->tipoColuna(c) == TipoCampo::Texto);
    StatusBar1->definirTextoPainel(0, QStringLiteral("Busca por ") + m_colunas[coluna].titulo.toUpper() + u':');
    StatusBar1->definirTextoPainel(1, QString());
    abrir(m_busca.sql(m_sqlBase, m_descendente));
    // With the focus in the grid and the current cell in the clicked column, the next key typed
    // continues the search there without switching columns.
    DBGridPreco->setFocus(Qt::OtherFocusReason);
    if (DBGridPreco->rowCount() > 0) DBGridPreco->setCurrentCell(0, coluna);
}

void TFormListaPrecoProduto::TeclarGrade(QChar tecla)
{
    if (!m_consulta) return;
    // With no current cell Qt returns -1, and the search then falls on column 0.
    const int coluna = qMax(0, DBGridPreco->currentColumn());
    if (coluna != m_colunaBusca) {
        const QString campo = m_colunas[coluna].campo;
        const int c = m_consulta->indiceColuna(campo);
        // The text is copied before the new column is entered and then typed again key by key, so
        // a search begun in one column goes on in the next. With "AB" typed in column 2, moving to
        // column 1 and typing C searches for "ABC" there, as far as teclar accepts the characters.
        const QString texto = m_busca.texto();
        m_busca.entrarColuna(campo, c < 0 || m_consulta->tipoColuna(c) == TipoCampo::Texto);
        for (QChar t : texto) m_busca.teclar(t);
        m_colunaBusca = coluna;
    }
    // A key that the search does not take leaves the query and the status bar as they are.
    if (!m_busca.teclar(tecla)) return;
    StatusBar1->definirTextoPainel(1, m_busca.texto());
    abrir(m_busca.sql(m_sqlBase, m_descendente));
    // Refilling the grid may lose the current cell, so it is put back on the first row of the same
    // column, ready for the next key.
    if (DBGridPreco->rowCount() > 0) DBGridPreco->setCurrentCell(0, coluna);
}

void TFormListaPrecoProduto::FormKeyPress(QObject *sender, QChar &tecla)
{
    // Enter in this edit already starts the search through returnPressed, so the key is blanked
    // here and the base class does not handle it as well.
    if (EditParametro->hasFocus() && tecla == QChar(Tecla::Enter)) {
        tecla = QChar();
        return;
    }
    TFormBase::FormKeyPress(sender, tecla);
}

bool TFormListaPrecoProduto::eventFilter(QObject *objeto, QEvent *evento)
{
    if (objeto == DBGridPreco && evento->type() == QEvent::KeyPress) {
        auto *k = static_cast<QKeyEvent *>(evento);
        if (k->key() == Qt::Key_Escape) {
            close();
            return true;
        }
        const QChar c = CaractereDaTecla(k);
        // Enter, Tab and keys without a character, such as the arrows, go on to the base class and
        // keep their usual effect in the grid.
        if (!c.isNull() && c != QChar(Tecla::Enter) && c != QChar(Tecla::Tab)) {
            // An exception must not leave an event handler, as Qt does not carry it through the
            // event loop, so a failed query ends here as a message.
            try {
                TeclarGrade(c);
            } catch (const std::exception &e) {
                MostrarMensagem(QString::fromUtf8(e.what()), tmAdvertencia);
            }
            // Returning true stops the table from also using the key for its own built-in keyboard
            // search.
            return true;
        }
    }
    return TFormBase::eventFilter(objeto, evento);
}

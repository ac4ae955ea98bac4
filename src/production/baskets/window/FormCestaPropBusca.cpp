/*
 * Fills a modal proposal list whose SELECT depends on the filter boxes and on the searched column.
 * A filter change goes through pesquisarTexto to Pesquisar, which rebuilds the SQL, while a typed
 * key only reopens the current SQL with a new pattern, rewriting it first when the column changes.
 * Both paths take the pattern from padraoAtual, which depends on colunaReescrita, so that column
 * must be settled before the pattern is computed. duploClique stores the chosen code and accepts
 * the dialog; a code of 0 means that nothing was chosen.
 */
#include "production/baskets/window/FormCestaPropBusca.h"

#include "framework/core/Aplicacao.h"
#include "framework/data/Campo.h"
#include "framework/data/DataSet.h"
#include "framework/input/CompCtrl.h"
#include "framework/search/CriadorLookup.h"
#include "framework/search/EscolhaSimples.h"
#include "framework/search/OrdenacaoPesquisa.h"
#include "framework/session/RegistroUsuarioLogado.h"
#include "production/baskets/BuscaPropostaCesta.h"
#include "production/baskets/PrecificacaoProposta.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QToolButton>
#include <iterator>

namespace {

// The list's columns: field, title, width and whether it is searched as text.
struct ColunaBuscaPropostaCesta {
    const char *campo;
    const char *titulo;
    int largura;
    bool texto;
};
// The position in this table is the grid's column number: the constructor adds the columns in this
// order, and Pesquisar and padraoAtual index it with colunaReescrita. Moving an entry therefore
// moves the column, its sort field and its text flag together. Entry 0 is also the column searched
// when none has been picked.
const ColunaBuscaPropostaCesta kColunasBuscaPropostaCesta[] = {
    {"cbpropcod", "Cód.Prop", 70, false}, {"cbpropcadhorario", "Horário", 130, false}, {"cbpropdes", "Cesta", 220, true},
    {"cbpropvl", "Valor", 80, false},     {"cbproppercdesc", "%Desc", 60, false},      {"cbpropvlven", "Vl.Ven", 80, false},
    {"qtitens", "Qt.Itens", 60, false},   {"sta", "Status", 70, true},                 {"cliente", "Cliente", 180, true},
    {"vendedor", "Vendedor", 120, true},
};

// Read-only boxes show descriptions and are skipped by the focus; only the editable ones get input
// limits.
QLineEdit *EditBuscaProposta(QWidget *pai, const char *nome, bool somenteLeitura)
{
    auto *e = new QLineEdit(pai);
    e->setObjectName(QString::fromLatin1(nome));
    e->setReadOnly(somenteLeitura);
    if (somenteLeitura) e->setFocusPolicy(Qt::NoFocus);
    else {
        // Nine digits keep a code within a 32-bit int: 999999999 is below 2147483647, so toInt in
        // filtroCodigoSaiu cannot overflow.
        e->setMaxLength(9);
        TCompCtrl::Create(e)->SomenteNumeros();
    }
    return e;
}

} // namespace

TFormCestaPropBusca::TFormCestaPropBusca(QWidget *pai)
    : TFormPesquisa(pai, QStringLiteral("FormCestaPropBusca"), QStringLiteral("Busca Proposta"), QSize(1000, 560), 90)
{
    auto *topo = new QWidget(this);
    auto *lt = new QVBoxLayout(topo);
    auto *titulo = new QLabel(QStringLiteral("BUSCA PROPOSTA [V13.10.4.2]"), topo);
    titulo->setObjectName(QStringLiteral("PanelTitulo"));
    titulo->setAlignment(Qt::AlignCenter);
    lt->addWidget(titulo);
    auto *g = new QGridLayout;
    g->addWidget(new QLabel(QStringLiteral("Cesta Básica"), topo), 0, 0);
    EditCesta = EditBuscaProposta(topo, "EditCesta", false);
    bbCesta = new QToolButton(topo);
    bbCesta->setObjectName(QStringLiteral("bbCesta"));
    bbCesta->setText(QStringLiteral("..."));
    EditCestaDes = EditBuscaProposta(topo, "EditCestaDes", true);
    g->addWidget(EditCesta, 0, 1);
    g->addWidget(bbCesta, 0, 2);
    g->addWidget(EditCestaDes, 0, 3);
    g->addWidget(new QLabel(QStringLiteral("Cliente"), topo), 1, 0);
    EditCli = EditBuscaProposta(topo, "EditCli", false);
    bbCli = new QToolButton(topo);
    bbCli->setObjectName(QStringLiteral("bbCli"));
    bbCli->setText(QStringLiteral("..."));
    EditCliDes = EditBuscaProposta(topo, "EditCliDes", true);
    g->addWidget(EditCli, 1, 1);
    g->addWidget(bbCli, 1, 2);
    g->addWidget(EditCliDes, 1, 3);
    CheckMinhas = new QCheckBox(QStringLiteral("Minhas propostas"), topo);
    CheckMinhas->setObjectName(QStringLiteral("CheckMinhas"));
    CheckMinhas->setChecked(true);
    CheckPendente = new QCheckBox(QStringLiteral("Pendente"), topo);
    CheckPendente->setObjectName(QStringLiteral("CheckPendente"));
    CheckPendente->setChecked(true);
    g->addWidget(CheckMinhas, 0, 4);
    g->addWidget(CheckPendente, 1, 4);
    BtnFechar = new QPushButton(QStringLiteral("&Fechar"), topo);
    BtnFechar->setObjectName(QStringLiteral("BtnFechar"));
    BtnFechar->setAutoDefault(false);
    g->addWidget(BtnFechar, 0, 5, 2, 1);
    g->setColumnStretch(3, 1);
    lt->addLayout(g);
    // The cast is unchecked, so it relies on the base constructor having installed a box layout.
    // Index 0 places the filter panel above whatever that layout already holds.
    static_cast<QBoxLayout *>(layout())->insertWidget(0, topo);

    for (const char *campo : {"cbpropvl", "cbproppercdesc", "cbpropvlven"})
        QueryLoc->definirCampo(QString::fromLatin1(campo)).definirFormatoExibicao(QStringLiteral("#,##0.00"));
    QueryLoc->definirCampo(QStringLiteral("cbpropcadhorario")).definirFormatoExibicao(QStringLiteral("dd/mm/yyyy hh:nn:ss"));
    QList<TColunaGrade> colunas;
    // Titles carry accents and are read as UTF-8; the field names are plain ASCII.
    for (const auto &c : kColunasBuscaPropostaCesta)
        colunas << TColunaGrade{QString::fromLatin1(c.campo), QString::fromUtf8(c.titulo), c.largura};
    definirColunas(colunas);
    TDestaqueLinha aprovadas;
    aprovadas.campo = QStringLiteral("sta");
    aprovadas.valor = kStatusAprovadaBusca;
    aprovadas.cor = QColor(0x00, 0x80, 0x00);
    definirDestaque(aprovadas);

    // Qt calls slots in connection order, so a slot the lookup attaches to these boxes here runs
    // before the filter slots connected below.
    VincularLookupCodigo(EditCesta, bbCesta, SQLDescricaoCestaBusca(), SQLListaCestaBusca(), {EditCestaDes});
    VincularLookupCodigo(EditCli, bbCli, SQLDescricaoClienteBusca(), SQLListaClienteBusca(), {EditCliDes});
    // a code described (or chosen in its list) filters the list; one emptied stops filtering
    connect(EditCesta, &QLineEdit::editingFinished, this, [this] { filtroCodigoSaiu(EditCesta, EditCestaDes, m_cesta); });
    connect(EditCli, &QLineEdit::editingFinished, this, [this] { filtroCodigoSaiu(EditCli, EditCliDes, m_cliente); });
    // The description is watched as well as the code because it can change without the code box
    // losing focus. In turn, two codes with the same description emit no textChanged, and then
    // editingFinished catches the change. When both signals report one change, filtroCodigoSaiu
    // drops the second.
    connect(EditCestaDes, &QLineEdit::textChanged, this, [this] { filtroCodigoSaiu(EditCesta, EditCestaDes, m_cesta); });
    connect(EditCliDes, &QLineEdit::textChanged, this, [this] { filtroCodigoSaiu(EditCli, EditCliDes, m_cliente); });
    // Connected after both setChecked(true) calls, so building the window starts no query.
    for (QCheckBox *c : {CheckMinhas, CheckPendente})
        connect(c, &QCheckBox::toggled, this, [this] { ExecutarTratandoExcecao([this] { pesquisarTexto(); }); });
    connect(BtnFechar, &QPushButton::clicked, this, [this] { desistir(); });
}

// Qt can deliver this event more than once, for instance after a hide, so m_aberta limits the
// opening search to the first. It is set before the query runs, so a later show does not repeat
// the search and lose the user's column and text.
void TFormCestaPropBusca::showEvent(QShowEvent *evento)
{
    TFormPesquisa::showEvent(evento);
    if (m_aberta) return;
    m_aberta = true;
    // the list opens on everything, searching the first column
    ExecutarTratandoExcecao([this] { Pesquisar(QStringLiteral("%")); });
    selecionarColuna(0);
    UltimaColunaPesquisa = 0;
    DBGridB->setFocus(Qt::OtherFocusReason);
}

void TFormCestaPropBusca::Pesquisar(const QString &padrao)
{
    TFiltrosBuscaPropostaCesta f;
    f.minhas = CheckMinhas->isChecked();
    // The logged employee is looked up only when the own-proposals box is checked; otherwise 0 is
    // passed along with minhas false.
    f.funcionario = f.minhas ? FuncionarioUsuarioLogado() : 0;
    f.pendentes = CheckPendente->isChecked();
    f.cesta = m_cesta;
    f.cliente = m_cliente;
    const TFiltroSQL s = SQLBuscaPropostaCesta(f, padrao);
    // Read before the reset to 0 further down, which would otherwise lose the user's column. A
    // negative value, meaning no column rewritten yet, counts as column 0.
    const int pesquisada = colunaReescrita() < 0 ? 0 : colunaReescrita();
    QueryLoc->definirSQL(s.sql);
    // Values are bound by position, so they must keep the order in which SQLBuscaPropostaCesta
    // returned them.
    for (int i = 0; i < s.valores.size(); ++i) QueryLoc->definirParametro(i, s.valores[i]);
    definirColunaReescrita(0);
    // the column the user searches stays the searched one
    if (pesquisada > 0 && pesquisada < int(std::size(kColunasBuscaPropostaCesta))) {
        // The ordering starts from the fresh s.sql, not from the SQL already in the query, so sort
        // clauses do not pile up. With column 2 searched, the field is cbpropdes.
        QueryLoc->definirSQL(SQLOrdenadoPorCampo(s.sql, QString::fromLatin1(kColunasBuscaPropostaCesta[pesquisada].campo), false));
        definirColunaReescrita(pesquisada);
    }
    reabrirCom(padrao);
}

QString TFormCestaPropBusca::padraoAtual() const
{
    // Uses the column the SELECT was written for, not the selected cell, because the pattern has
    // to suit the column it is compared with. Column 2 (cbpropdes) gives a text pattern and column
    // 0 (cbpropcod) a non-text one; a number beyond the table counts as non-text.
    const int coluna = colunaReescrita() < 0 ? 0 : colunaReescrita();
    const bool texto = coluna < int(std::size(kColunasBuscaPropostaCesta)) && kColunasBuscaPropostaCesta[coluna].texto;
    return PadraoBuscaProposta(textoDigitado(), texto);
}

void TFormCestaPropBusca::pesquisarTexto() { Pesquisar(padraoAtual()); }

// The aplicado reference is m_cesta or m_cliente, so it has to be updated before the search that
// reads it. An empty description yields 0, so a code without one does not filter. Example: code 12
// gets its description, novo is 12 against 0 and the list is searched; the next signal finds 12
// equal to 12 and returns.
void TFormCestaPropBusca::filtroCodigoSaiu(QLineEdit *codigo, QLineEdit *descricao, int &aplicado)
{
    const int novo = descricao->text().isEmpty() ? 0 : codigo->text().trimmed().toInt();
    if (novo == aplicado) return;
    aplicado = novo;
    ExecutarTratandoExcecao([this] { pesquisarTexto(); });
}

void TFormCestaPropBusca::teclaDigitada(QChar tecla)
{
    if (tecla == u'\r') {
        duploClique();
        return;
    }
    if (tecla == QChar(27)) {
        desistir();
        return;
    }
    // A key that editarTexto does not take leaves the list as it is, with no new query.
    if (!editarTexto(tecla)) return;
    const int coluna = colunaSelecionada() < 0 ? 0 : colunaSelecionada();
    // another column becomes the searched one, sorted ascending
    if (coluna != colunaReescrita()) {
        reescreverPara(coluna, false);
        UltimaColunaPesquisa = coluna;
    }
    // Computed only after the column switch above; earlier it would use the text flag of the
    // previous column.
    reabrirCom(padraoAtual());
}

// Enter arrives here too. A closed or empty list, or a code that is not positive, leaves the
// dialog open.
void TFormCestaPropBusca::duploClique()
{
    if (!QueryLoc->ativo() || QueryLoc->vazio()) return;
    m_cbpropcod = QueryLoc->campo(QStringLiteral("cbpropcod")).valor().toInt();
    if (m_cbpropcod > 0) accept();
}

int TFormCestaPropBusca::quantidadeLinhas() const { return QueryLoc->ativo() ? QueryLoc->quantidadeRegistros() : 0; }

// Returns 0 for a closed query, a missing field or a row outside the list. With 3 records, row 2
// is the last valid one and row 3 gives 0. The null test comes first, so the record count is not
// asked of a closed query.
int TFormCestaPropBusca::codigoNaLinha(int linha) const
{
    TCampo *c = QueryLoc->ativo() ? QueryLoc->localizarCampo(QStringLiteral("cbpropcod")) : nullptr;
    if (!c || linha < 0 || linha >= QueryLoc->quantidadeRegistros()) return 0;
    return QueryLoc->valorNaPosicao(linha, *c).toInt();
}
